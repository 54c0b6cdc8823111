// A lookup of one kind on a sampler declared of another kind.
sampler3D lut;

float4 Main(float2 uv : TEXCOORD0) : COLOR0
{
    return tex2D(lut, uv);
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3013 6 12

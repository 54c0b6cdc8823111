// noise() exists only for texture shaders; a pixel shader cannot use it.
float4 Main(float2 uv : TEXCOORD0) : COLOR0
{
    return noise(uv);
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X4532 4 12

// discard exists only in pixel shaders.
float4 VS(float4 p : POSITION) : POSITION
{
    if (p.x < 0)
        discard;
    return p;
}

float4 PS() : COLOR0 { return 1; }

technique T { pass P { VertexShader = compile vs_3_0 VS(); PixelShader = compile ps_2_0 PS(); } }

//! error X3539 5 9

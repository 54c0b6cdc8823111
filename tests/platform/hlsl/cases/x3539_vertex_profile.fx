// A vertex shader compiled for a pixel profile.
float4 VS(float4 p : POSITION) : POSITION { return p; }
float4 PS() : COLOR0 { return 1; }

technique T
{
    pass P0 { VertexShader = compile ps_2_0 VS(); PixelShader = compile ps_2_0 PS(); }
}

//! error X3539 7 45

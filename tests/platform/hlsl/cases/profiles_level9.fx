// Attributes before a function, and the profiles of Direct3D 11 for
// hardware of Direct3D 9's level, which compile as shader model 2.
float4 Tint = { 0.5, 0.25, 1, 1 };

float4 VS(float4 p : POSITION) : POSITION { return p; }

[earlydepthstencil]
float4 PS() : COLOR0 { return Tint; }

technique T
{
    pass P
    {
        VertexShader = compile vs_4_0_level_9_1 VS();
        PixelShader = compile ps_4_0_level_9_3 PS();
    }
}

//! run T
//! expect rgba 0.5 0.25 1 1

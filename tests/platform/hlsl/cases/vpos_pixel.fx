// VPOS: integer pixel coordinates, the top-left pixel (0, 0), y down the
// rows; the same with the fixed vertex stage and with a vertex shader.
struct VSOut { float4 pos : POSITION; float2 uv : TEXCOORD0; };

VSOut VS(float4 p : POSITION, float2 uv : TEXCOORD0)
{
    VSOut o;
    o.pos = p;
    o.uv = uv;
    return o;
}

float4 PS(float2 p : VPOS) : COLOR { return float4(p, 0, 1); }

// The position beside other inputs, in a structure shared with the vertex shader.
struct PSIn { float2 uv : TEXCOORD0; float2 p : VPOS; };
float4 Shared(PSIn i) : COLOR { return float4(i.p, i.uv.x, 1); }

technique TFixed { pass P { PixelShader = compile ps_3_0 PS(); } }
technique TVertex
{
    pass P
    {
        VertexShader = compile vs_3_0 VS();
        PixelShader = compile ps_3_0 Shared();
    }
}

//! run TFixed
//! target 3 2
//! expect rgba 0 0 0 1  1 0 0 1  2 0 0 1
//! 0 1 0 1  1 1 0 1  2 1 0 1
//! run TVertex
//! target 2 2
//! ulps 64
//! expect rgba 0 0 0 1  1 0 0.5 1  0 1 0 1  1 1 0.5 1

// A pass with its own vertex shader: POSITION becomes the position with
// Direct3D's pixel centres (a quad over the target reaches texel (x, y)
// with TEXCOORD0 = (x / W, y / H)); outputs reach the pixel shader by
// semantic, and a POSITION member of a structure both shaders share is
// left unread by the pixel shader.
float4x4 WorldViewProj;
float Depth = 0.25;

struct VSOut
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float4 tint : COLOR0;
};

VSOut VS(float4 p : POSITION, float2 uv : TEXCOORD0)
{
    VSOut o;
    o.pos = mul(p, WorldViewProj);
    o.pos.z = Depth;
    o.uv = uv;
    o.tint = float4(uv.yx, 0.5, 1);
    return o;
}

float4 PS(VSOut i) : COLOR0
{
    return float4(i.uv, i.tint.x, i.tint.z);
}

float4 Plain(float2 uv : TEXCOORD0) : COLOR0 { return float4(uv, 0, 1); }

technique T
{
    pass P
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
    }
}

technique TFixed
{
    pass P
    {
        VertexShader = NULL;
        PixelShader = compile ps_2_0 Plain();
    }
}

//! ulps 64
//! run T
//! target 2 2
//! clear -1 -1 -1 -1
//! set WorldViewProj 1 0 0 0  0 1 0 0  0 0 1 0  0 0 0 1
//! expect rgba 0 0 0 0.5  0.5 0 0 0.5  0 0.5 0.5 0.5  0.5 0.5 0.5 0.5
//! run TFixed
//! target 2 2
//! expect rgba 0.25 0.25 0 1  0.75 0.25 0 1  0.25 0.75 0 1  0.75 0.75 0 1

// A pixel shader before ps_3_0 may declare POSITION (in a structure it
// shares with the vertex shader) but not read it; VPOS is ps_3_0's.
struct VSOut { float4 pos : POSITION; float2 uv : TEXCOORD0; };

float4 Unread(VSOut i) : COLOR { i.pos = 0; return float4(i.uv, 0, 1); }
float4 Member(VSOut i) : COLOR { return i.pos.x + float4(i.uv, 0, 1); }
float4 Param(float4 p : POSITION) : COLOR { return p; }
float4 Vpos(float2 p : VPOS) : COLOR { return float4(p, 0, 1); }
float4 Vpos3(float2 p : VPOS) : COLOR { return float4(p, 0, 1); }

technique T
{
    pass P0 { PixelShader = compile ps_2_0 Unread(); }
    pass P1 { PixelShader = compile ps_2_0 Member(); }
    pass P2 { PixelShader = compile ps_2_b Param(); }
    pass P3 { PixelShader = compile ps_2_0 Vpos(); }
    pass P4 { PixelShader = compile ps_3_0 Vpos3(); }
}

//! error X4502 6 43
//! error X4502 7 52
//! error X4502 8 54

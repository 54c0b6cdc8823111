// tex1D and its forms read a 2D texture at (u, 0.5), as Direct3D 9 does:
// every texel of a 4 x 1 texture, and the middle row of a taller one.
texture ramp;
sampler1D line = sampler_state { Texture = <ramp>; MinFilter = Point; MagFilter = Point; MipFilter = None; };
sampler anyLine = sampler_state { Texture = <ramp>; MinFilter = Point; MagFilter = Point; MipFilter = None; };

float4 Plain(float2 uv : TEXCOORD0) : COLOR0 { return tex1D(line, uv.x); }
float4 Undeclared(float2 uv : TEXCOORD0) : COLOR0 { return tex1D(anyLine, uv.x); }
float4 Lod(float2 uv : TEXCOORD0) : COLOR0 { return tex1Dlod(line, float4(uv.x, 7, 7, 0)); }
float4 Bias(float2 uv : TEXCOORD0) : COLOR0 { return tex1Dbias(line, float4(uv.x, 7, 7, 0)); }
float4 Grad(float2 uv : TEXCOORD0) : COLOR0 { return tex1Dgrad(line, uv.x, 0, 0); }
// w = 2 halves u: target texel x reads texture texel x / 2.
float4 Proj(float2 uv : TEXCOORD0) : COLOR0 { return tex1Dproj(line, float4(uv.x, 7, 7, 2)); }

technique T { pass P { PixelShader = compile ps_3_0 Plain(); } }
technique U { pass P { PixelShader = compile ps_3_0 Undeclared(); } }
technique L { pass P { PixelShader = compile ps_3_0 Lod(); } }
technique B { pass P { PixelShader = compile ps_3_0 Bias(); } }
technique G { pass P { PixelShader = compile ps_3_0 Grad(); } }
technique J { pass P { PixelShader = compile ps_3_0 Proj(); } }

//! run T
//! target 4 1
//! texture ramp rgba32f 4 1   1 2 3 4  5 6 7 8  9 10 11 12  13 14 15 16
//! expect rgba 1 2 3 4  5 6 7 8  9 10 11 12  13 14 15 16

//! run T
//! target 4 1
//! texture ramp r32f 4 3   1 2 3 4  5 6 7 8  9 10 11 12
//! expect r 5 6 7 8

//! run U
//! target 4 1
//! texture ramp r32f 4 1   1 2 3 4
//! expect r 1 2 3 4

//! run L
//! target 4 1
//! texture ramp r32f 4 1   1 2 3 4
//! expect r 1 2 3 4

//! run B
//! target 4 1
//! texture ramp r32f 4 1   1 2 3 4
//! expect r 1 2 3 4

//! run G
//! target 4 1
//! texture ramp r32f 4 1   1 2 3 4
//! expect r 1 2 3 4

//! run J
//! target 4 1
//! texture ramp r32f 4 1   1 2 3 4
//! expect r 1 1 2 2

// State blocks after declarators, read for their syntax and ignored: on a
// number, on a sampler, one per sampler of an array.
float u : register(c1) {};
float a { foo = bar; foo = (int)2; foo = float4(1, 2, 3, 4); index[3] = 1; };
sampler s { Filter = ANISOTROPIC; };
sampler pair[2] { { Filter = LINEAR; }, { Filter = POINT; } };

float4 Main() : COLOR { return float4(u, a, 0, 1); }

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! run T
//! expect rgba 0 0 0 1

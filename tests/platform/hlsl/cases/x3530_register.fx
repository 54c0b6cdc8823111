// Register reservations: the register kind must suit the variable, and a
// constant register belongs to one variable; samplers may share one.
float a : register(c0);
float b : register(c0);
int k : register(i0);
float c : register(banana);
sampler s : register(samply);
sampler s1 : register(s0);
sampler s2 : register(s0);
float4 fine : register(ps, c5);

float4 Main() : COLOR { return a + b + k + c + fine + tex2D(s, 0) + tex2D(s1, 0) + tex2D(s2, 0); }

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3530 4 20
//! error X3530 5 18
//! error X3530 6 20
//! error X3530 7 22

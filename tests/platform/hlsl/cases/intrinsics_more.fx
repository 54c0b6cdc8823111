// Intrinsics beyond the basic set: hyperbolic functions, dst and lit,
// D3DCOLORtoUBYTE4 (colour bytes in Direct3D's order, truncated),
// component-wise intrinsics on matrices, mul with a scalar, and intrinsic
// calls folded in constant initialisers.
float a = 0.5;
float4x4 m;
float p = sqrt(16.0) + abs(-1);
static const float3 L = normalize(float3(1, 1, -1));

float4 Hyperbolic() : COLOR0 { return float4(tanh(a), sinh(a), cosh(a), tanh(-a)); }

float4 MatrixWise() : COLOR0
{
    float2x2 x = { 0, 2, 4, 6 };
    float2x2 y = { 2, 4, 6, 8 };
    float2x2 r = lerp(x, y, 0.5);
    float2x2 s = saturate(x - 3);
    return float4(r[0][1], r[1][0], s[1][0], s[1][1] + s[0][0]);
}

float4 MulScalar() : COLOR0 { return mul(2.0, m)[1]; }

float4 Folded() : COLOR0 { return float4(L.xy, L.z * p, length(L)); }

float4 DstLit() : COLOR0
{
    float4 d = dst(float4(1, 2, 3, 4), float4(5, 6, 7, 8));
    float4 l = lit(0.5, 0.25, 2);
    float4 z = lit(-0.5, 0.25, 2);
    return float4(d.y + d.w, l.y, l.z, z.y + z.z);
}

float4 Ubyte4() : COLOR0 { return D3DCOLORtoUBYTE4(float4(0.2, 0.4, 1.0, 0.6)); }

technique TUbyte4 { pass P { PixelShader = compile ps_3_0 Ubyte4(); } }
technique THyperbolic { pass P { PixelShader = compile ps_3_0 Hyperbolic(); } }
technique TMatrixWise { pass P { PixelShader = compile ps_3_0 MatrixWise(); } }
technique TMulScalar { pass P { PixelShader = compile ps_3_0 MulScalar(); } }
technique TFolded { pass P { PixelShader = compile ps_3_0 Folded(); } }
technique TDstLit { pass P { PixelShader = compile ps_3_0 DstLit(); } }

//! ulps 256
//! run THyperbolic
//! expect rgba 0.46211716 0.52109531 1.12762597 -0.46211716
//! run TMatrixWise
//! expect rgba 3 5 1 1
//! run TMulScalar
//! set m 1 2 3 4  5 6 7 8  9 10 11 12  13 14 15 16
//! expect rgba 10 12 14 16
//! run TFolded
//! expect rgba 0.57735027 0.57735027 -2.88675135 1
//! run TUbyte4
//! expect rgba 255 102 51 153
//! run TDstLit
//! expect rgba 20 0.5 0.0625 0

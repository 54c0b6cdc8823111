// A cast from or to a matrix keeps every component: no truncation.
float4 Main() : COLOR
{
    float2x2 m = { 1, 2, 3, 4 };
    float3 v = (float3)m;
    float arr[5] = { 1, 2, 3, 4, 5 };
    float2x2 n = (float2x2)arr;
    return float4(v, n._m00);
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3017 5 24
//! error X3017 7 28

// Casts component by component between arrays, structs, vectors and
// matrices (truncating when no matrix is involved), and initialiser elements
// that span two variables.
struct Apple { float2 aa; float3 bb; };
struct Pear { float2 aa; float2 bb; };

float4 Main() : COLOR
{
    float arr[5] = { 1, 2, 3, 4, 5 };
    Apple a = (Apple)arr;
    int b[3] = (int[3])a;
    float2x2 m = { 6, 7, 8, 9 };
    Pear fromMatrix = (Pear)m;
    float2 span[2] = { float3(10, 11, 12), 13 };
    return float4(a.bb.z + b[2], span[1].x, span[1].y, m._m11 + fromMatrix.aa.y);
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! run T
//! expect rgba 8 12 13 16

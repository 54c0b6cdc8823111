// Small effects as authors of the Direct3D 9 era wrote them: matrices of one
// row, arrays of arrays, `struct S` as a type name, one structure shared by
// the vertex and the pixel shader, keywords and type names in other cases,
// TEXCOORDn_centroid, casts of vectors to arrays.
Matrix m;

float4 OneRow() : COLOR
{
    float1x4 r = float1x4(1, 2, 3, 4);
    float4x1 c = { 5, 6, 7, 8 };
    float4 v = r;
    v.w += c[3].x + c._m10 - 14;
    return v;
}

static const float d[2][2] = { { 0, 0.5 }, { 0.75, 0.25 } };
float4 ArrayOfArrays(float2 uv : TEXCOORD0) : COLOR
{
    float k[2][3] = { 1, 2, 3, 4, 5, 6 };
    k[1][2] += 10;
    return float4(d[uv.x > 0.5][uv.y > 0.5], k[1][2], k[0][1], 0);
}

struct S { float4 c; };
struct U { struct S s; float w; };
float4 StructNames() : COLOR
{
    struct U u = (struct U)0;
    u.s.c = float4(1, 2, 3, 4);
    return u.s.c + u.w;
}

struct VSOut { float4 pos : POSITION; float2 uv : TEXCOORD0; };
float4 SharedInput(VSOut i) : COLOR { return float4(i.uv, 0, 1); }

float4 MatrixRow() : COLOR { return m[1]; }

float4 ArrayCast() : COLOR
{
    int4 v = int4(7, 6, 5, 4);
    int a[4] = (int[4])v;
    float b[1] = (float[1])m._m00;
    return float4(a[0], a[3], b[0], 0);
}

float4 Centroid(float2 uv : TEXCOORD0_centroid) : COLOR { return float4(uv, 0, 1); }

Technique TOneRow { Pass P { PixelShader = Compile ps_3_0 OneRow(); } }
technique TArrayOfArrays { pass P { PixelShader = compile ps_3_0 ArrayOfArrays(); } }
TECHNIQUE TStructNames { PASS P { PIXELSHADER = COMPILE ps_3_0 StructNames(); } }
technique TSharedInput { pass P { VertexShader = null; PixelShader = compile ps_3_0 SharedInput(); } }
technique TMatrixRow { pass P { PixelShader = compile ps_2_0 MatrixRow(); } }
technique TArrayCast { pass P { PixelShader = compile ps_3_0 ArrayCast(); } }
technique TCentroid { pass P { PixelShader = compile ps_3_0 Centroid(); } }

//! run TOneRow
//! expect rgba 1 2 3 4
//! run TArrayOfArrays
//! target 2 2
//! expect r 0 0.75 0.5 0.25
//! run TArrayOfArrays
//! expect rgba 0 16 2 0
//! run TStructNames
//! expect rgba 1 2 3 4
//! run TSharedInput
//! expect rgba 0.5 0.5 0 1
//! run TMatrixRow
//! set m 1 2 3 4  5 6 7 8  9 10 11 12  13 14 15 16
//! expect rgba 5 6 7 8
//! run TArrayCast
//! set m 9 0 0 0  0 0 0 0  0 0 0 0  0 0 0 0
//! expect rgba 7 4 9 0
//! run TCentroid
//! expect rgba 0.5 0.5 0 1

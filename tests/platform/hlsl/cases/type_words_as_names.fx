// A word that is a type only in another case than its keyword (matrix,
// vector, texture, string, sampler) is a type where a type is expected and
// a name wherever a name is: globals, parameters, locals, members,
// expressions. "Pass" is a pass only in a technique.
texture Texture;
sampler2D Matrix = sampler_state { Texture = <Texture>; MinFilter = Point; MagFilter = Point; };
float4 Vector = float4(1, 2, 3, 4);
float String = 2;
struct Parts { float Pass; float Matrix; float Sampler; };

float Twice(float Vector) { return Vector * 2; }

float4 Main(float2 uv : TEXCOORD0) : COLOR0
{
    Matrix m = (Matrix)0;
    m[0][0] = 1;
    Vector v = Vector;
    float Pass = 3;
    float Sampler = 5;
    Parts p;
    p.Pass = Pass;
    p.Matrix = m[0][0];
    p.Sampler = Sampler;
    Pass = Pass + 1;
    return tex2D(Matrix, uv) * v * String + float4(p.Pass, p.Matrix, Twice(p.Sampler), Pass);
}

technique T { pass Pass { PixelShader = compile ps_3_0 Main(); } }

//! run T
//! texture Texture r32f 1 1 0.5
//! expect rgba 4 5 16 12

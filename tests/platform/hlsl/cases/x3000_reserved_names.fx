// The object type keywords cannot name a variable or a type: string in its
// keyword spelling, the shader types in either usual spelling; other
// spellings of them are ordinary names (type_words_as_names.fx).
float4 vertexshader;
float4 PixelShader;
typedef float4 string;
float4 string;

float4 vertexShadeR;
typedef float4 sTring;

float4 Main() : COLOR0
{
    sTring s = vertexShadeR;
    return s;
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3000 4 8
//! error X3000 5 8
//! error X3000 6 16
//! error X3000 7 8

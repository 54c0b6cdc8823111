// Shader models 2 and 3 run integers as floats: 16777217 is 16777216 there,
// so 16777217 % 10 is 6; division truncates the float quotient.
int b = 10;

float4 Main() : COLOR
{
    int a = 16777217;
    static const int folded = 16777217 % 10;
    return float4(a % b, folded, -7 / 2, (a - 1) / b);
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! run T
//! expect rgba 6 6 -3 1677721

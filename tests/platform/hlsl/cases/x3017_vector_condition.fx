// A condition must be a scalar, and lit takes scalars.
float2 f;

float4 Main() : COLOR
{
    float r = 0;
    if (f)
        r = 2;
    while (f.xy) r += 1;
    return r + lit(float2(1, 1), 0, 1).x;
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3017 7 9
//! error X3017 9 14
//! error X3013 10 16

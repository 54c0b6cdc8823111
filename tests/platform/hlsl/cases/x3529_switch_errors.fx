// Labels of a switch: literal, once each; one default.
float4 k;

float4 Main() : COLOR
{
    switch ((int)k.x) {
    case 1: return 1;
    case 1: return 2;
    case k.y: return 3;
    default: return 4;
    default: return 5;
    }
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3529 8 5
//! error X3011 9 10
//! error X3529 11 5

// Shader models 2 and 3: a case with statements may not fall into the next
// label, a label needs a statement after it, no discard inside a switch,
// no float labels.
float4 k;

float4 Main() : COLOR
{
    float4 c = 0;
    switch ((int)k.x) {
    case 0:
        c = 1;
    case 1:
        c += 2;
        break;
    case 2:
        discard;
    case 2.5:
        break;
    case 3:
    }
    return c;
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3000 12 5
//! error X3000 16 9
//! error X3011 17 10
//! error X3000 19 5

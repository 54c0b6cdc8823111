// Declarations the reference compiler refuses: parameter modifiers on
// globals and locals, static uniform, a modifier twice, type names and
// effect keywords as names, an unnamed struct that declares nothing, a
// uniform return value, output parameters that are uniform or have a
// default, a parameter without default after one with, loop and unroll
// together.
in float4 g;
static uniform float4 h;
const const float4 cc = 0;
typedef float2 dword;
float4 technique10;
struct { float4 a; };
uniform float4 F() { return 0; }
void Sub(out uniform float4 o) { o = 0; }
void Sub2(out float4 o = 1) { o = 0; }
float D(float a = 1, float b) { return a + b; }

float4 Main() : COLOR
{
    uniform float u = 0;
    float r = 0;
    [loop] [unroll(2)] for (int i = 0; i < 2; ++i) r += 1;
    return r;
}

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3000 7 1
//! error X3000 8 1
//! error X3000 9 7
//! error X3000 10 16
//! error X3000 11 8
//! error X3000 12 1
//! error X3000 13 1
//! error X3000 14 10
//! error X3000 15 22
//! error X3000 16 28
//! error X3000 20 5
//! error X3524 22 5

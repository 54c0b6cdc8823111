// Struct parameters, arrays of them and nested ones: described part by part
// ("Lights[1].color"), set part by part, initial values shared out in order.
struct Light
{
    float3 dir;
    float4 color;
    int count;
};
struct Scene
{
    Light key;
    float weights[2];
};

Light Lights[2];
Scene S = { { 1, 2, 3, 4, 5, 6, 7, 8 }, { 0.25, 0.5 } };

float4 Main() : COLOR
{
    return Lights[1].color * Lights[0].count + float4(S.key.dir, S.weights[1]) + S.key.count;
}

technique T { pass P { PixelShader = compile ps_2_0 Main(); } }

//! run T
//! set Lights[0].count 2
//! set Lights[1].color 1 2 3 4
//! expect rgba 11 14 17 16.5

// What a state block after a declarator may not hold: a type as a value, a
// call, an index that is no literal, a block per element of a non-sampler,
// a trailing comma, fewer blocks than elements. (Recovery after each
// reports the rest of its line too.)
float b { foo = float; };
float c { foo = bar(); };
float d { dogs[3 + 4] = 10; };
float2 arr[2] { { }, { } };
sampler sams[2] { { Filter = LINEAR; }, };
sampler three[3] { { }, { } };

float4 Main() : COLOR { return 0; }

technique T { pass P { PixelShader = compile ps_3_0 Main(); } }

//! error X3000 5 17
//! error X3000 6 17
//! error X3000 7 18
//! error X3000 8 17
//! error X3000 9 41
//! error X3000 10 29
//! other-errors

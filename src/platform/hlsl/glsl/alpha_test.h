#pragma once
// GLSL for Direct3D 9's alpha test, which GL core lacks: the pixel shader of
// a pass that names AlphaTestEnable among its states ends, when it writes
// render target 0, by discarding the pixel when the test fails. Other passes
// go without: a discard in the shader, even one never taken, costs Mesa's
// software device about a fifth of a draw's time. The stand-in sets `uniform int kd_alphaTest` to the comparison
// (D3DCMP_NEVER 1 .. D3DCMP_ALWAYS 8) while the test is on, else 0 (the GL
// default: no test), and `uniform float kd_alphaRef` to the reference / 255.
#include <string>

#include "effect.h"

namespace hlsl {

// Whether the pass's pixel shader carries the alpha test.
bool PassRunsAlphaTest(const PassDesc& pass);

// Declarations of the two uniforms and of kd_alpha_passes(float).
std::string AlphaTestDeclarations();

// The statement that ends main(), after kd_TARGET0 is written.
std::string AlphaTestStatement();

}  // namespace hlsl

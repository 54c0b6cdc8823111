#pragma once
// GLSL for asin, acos and atan2 as Direct3D 9 shaders compute them.
#include <string>

namespace hlsl {

// Code of kd_acos, kd_asin and kd_atan2 for float and vec2 to vec4.
// Shader models 2 and 3 have no inverse trigonometric instruction: the
// reference compiler expands acos into sqrt(1 - |x|) times a cubic in |x|
// (mirrored for x < 0, absolute error below 7e-5), and asin into pi/2 minus
// that. atan2 treats a y of -0 as +0.
std::string InverseTrigHelpers();

}  // namespace hlsl

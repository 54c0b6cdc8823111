#include "alpha_test.h"

#include "hlsl/glsl_interface.h"

namespace hlsl {

bool PassRunsAlphaTest(const PassDesc& pass) {
    for (const RenderState& rs : pass.renderStates)
        if (rs.name == "alphatestenable") return true;
    return false;
}

std::string AlphaTestDeclarations() {
    // The output alpha is compared as written: a float target keeps values
    // above 1, and so does the test.
    return std::string("uniform int ") + kAlphaTestUniform + ";\n" + "uniform float " + kAlphaRefUniform +
           ";\n"
           "bool kd_alpha_passes(float a) {\n"
           "    switch (kd_alphaTest) {\n"
           "    case 1: return false;\n"
           "    case 2: return a < kd_alphaRef;\n"
           "    case 3: return a == kd_alphaRef;\n"
           "    case 4: return a <= kd_alphaRef;\n"
           "    case 5: return a > kd_alphaRef;\n"
           "    case 6: return a != kd_alphaRef;\n"
           "    case 7: return a >= kd_alphaRef;\n"
           "    default: return true;\n"
           "    }\n"
           "}\n";
}

std::string AlphaTestStatement() {
    return "    if (kd_alphaTest != 0 && !kd_alpha_passes(kd_TARGET0.a)) discard;\n";
}

}  // namespace hlsl

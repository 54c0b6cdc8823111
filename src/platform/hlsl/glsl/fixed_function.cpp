#include "fixed_function.h"

#include <string>

#include "alpha_test.h"
#include "hlsl/glsl_interface.h"
#include "states.h"

namespace hlsl {
namespace {

bool StageZero(const StateAssignment& a) {
    return a.index <= 0;
}

bool IsSamplerStageState(const std::string& lower) {
    for (const char* s :
         {"minfilter", "magfilter", "mipfilter", "addressu", "addressv", "addressw", "bordercolor"})
        if (lower == s) return true;
    return false;
}

const char* SamplerType(int dimension) {
    return dimension == 3 ? "sampler3D" : dimension == 4 ? "samplerCube" : "sampler2D";
}

}  // namespace

bool FixedFunctionApplies(const StateAssignment& a) {
    const std::string l = Lower(a.name);
    if (l == "texture" || l == "sampler") return StageZero(a);
    for (const char* s :
         {"colorop", "colorarg0", "colorarg1", "colorarg2", "alphaop", "alphaarg0", "alphaarg1", "alphaarg2",
          "resultarg", "texcoordindex", "texturetransformflags", "constant"})
        if (l == s) return false;
    return l.rfind("bumpenv", 0) != 0;
}

void WriteFixedFunctionPixel(const Pass& p, const Checker& checker, std::vector<SamplerDesc>& samplers,
                             PassDesc& pass) {
    const Var* texture = nullptr;
    const Var* sampler = nullptr;
    for (const StateAssignment& a : p.states) {
        if (!StageZero(a) || a.ident.empty()) continue;
        const std::string l = Lower(a.name);
        const Var* v = l == "texture" || l == "sampler" ? checker.FindGlobal(a.ident) : nullptr;
        if (!v || v->type.IsArray()) continue;
        // The last assignment to stage 0 wins.
        if (l == "texture" && v->type.base == Base::Texture) {
            texture = v;
            sampler = nullptr;
        } else if (l == "sampler" && v->type.base == Base::Sampler) {
            sampler = v;
            texture = nullptr;
        }
    }

    // Stage 0 by default: colour = texture * diffuse, alpha = the texture's.
    // A stage without a texture passes the diffuse colour on.
    std::string glsl = "#version 330 core\nin vec4 kd_COLOR0;\nin vec4 kd_TEXCOORD0;\n";
    glsl += kCentredInputGlsl;
    const std::string inputs = "    vec4 colour = kd_centred(kd_COLOR0);\n";
    std::string body = "    kd_TARGET0 = colour;\n";
    if (texture || sampler) {
        SamplerBinding b;
        b.glslName = "kd_stage0";
        b.unit = 0;
        b.dimension = sampler ? sampler->type.dim : texture->type.dim;
        if (b.dimension != 3 && b.dimension != 4) b.dimension = 2;
        if (sampler) {
            b.sampler = sampler->name;
        } else {
            // A name no effect variable can have.
            SamplerDesc s;
            s.name = "Texture[0] of pass " + std::to_string(samplers.size()) + " " + p.name;
            s.texture = texture->name;
            for (const StateAssignment& a : p.states) {
                std::string error;
                if (StageZero(a) && IsSamplerStageState(Lower(a.name))) ApplySamplerState(a, s, error);
            }
            b.sampler = s.name;
            samplers.push_back(s);
        }
        glsl += std::string("uniform ") + SamplerType(b.dimension) + " kd_stage0;\n";
        // The parameter may hold no texture when the pass runs: the stand-in
        // says so, and the stage passes the diffuse colour on.
        glsl += std::string("uniform float ") + kStageZeroMissingUniform + ";\n";
        body =
            "    vec4 t = texture(kd_stage0, kd_centred(kd_TEXCOORD0)." +
            std::string(b.dimension == 2 ? "xy" : "xyz") +
            ");\n    kd_TARGET0 = kd_stage0Missing != 0.0 ? colour : vec4(t.rgb * colour.rgb, t.a);\n";
        pass.samplers.push_back(b);
    }
    const bool alphaTest = PassRunsAlphaTest(pass);
    pass.fragmentGlsl = glsl + "layout(location = 0) out vec4 kd_TARGET0;\n" +
                        (alphaTest ? AlphaTestDeclarations() : "") + "void main()\n{\n" + inputs + body +
                        (alphaTest ? AlphaTestStatement() : "") + "}\n";
}

}  // namespace hlsl

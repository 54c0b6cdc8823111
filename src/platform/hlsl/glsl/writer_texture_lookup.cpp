#include "writer_texture_lookup.h"

namespace hlsl {
namespace {

struct Form {
    int dimension;
    TextureForm form;
    const char *name, *sampler, *params, *body;  // a helper `vec4 name(sampler s, params)` returning body
};

// tex1D reads a 2D texture at (u, 0.5). In the other forms the
// coordinate's w carries the bias, the level or the projection divisor.
const Form kForms[] = {
    {1, TextureForm::Plain, "kd_tex1D", "sampler2D", "float u", "texture(s, vec2(u, 0.5))"},
    {1, TextureForm::Bias, "kd_tex1Dbias", "sampler2D", "vec4 c", "texture(s, vec2(c.x, 0.5), c.w)"},
    {1, TextureForm::Lod, "kd_tex1Dlod", "sampler2D", "vec4 c", "textureLod(s, vec2(c.x, 0.5), c.w)"},
    {1, TextureForm::Grad, "kd_tex1Dgrad", "sampler2D", "float u, float dx, float dy",
     "textureGrad(s, vec2(u, 0.5), vec2(dx, 0.0), vec2(dy, 0.0))"},
    {1, TextureForm::Proj, "kd_tex1Dproj", "sampler2D", "vec4 c", "texture(s, vec2(c.x / c.w, 0.5))"},
    {2, TextureForm::Bias, "kd_tex2Dbias", "sampler2D", "vec4 c", "texture(s, c.xy, c.w)"},
    {2, TextureForm::Lod, "kd_tex2Dlod", "sampler2D", "vec4 c", "textureLod(s, c.xy, c.w)"},
    {3, TextureForm::Bias, "kd_tex3Dbias", "sampler3D", "vec4 c", "texture(s, c.xyz, c.w)"},
    {3, TextureForm::Lod, "kd_tex3Dlod", "sampler3D", "vec4 c", "textureLod(s, c.xyz, c.w)"},
    {4, TextureForm::Bias, "kd_texCUBEbias", "samplerCube", "vec4 c", "texture(s, c.xyz, c.w)"},
    {4, TextureForm::Lod, "kd_texCUBElod", "samplerCube", "vec4 c", "textureLod(s, c.xyz, c.w)"},
    {4, TextureForm::Proj, "kd_texCUBEproj", "samplerCube", "vec4 c", "texture(s, c.xyz / c.w)"},
};

std::string Call(const std::string& function, const std::vector<std::string>& args) {
    std::string s = function + "(";
    for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
    return s + ")";
}

}  // namespace

TextureLookupText WriteTextureLookup(int dimension, TextureForm form, const std::vector<std::string>& args) {
    for (const Form& f : kForms)
        if (f.dimension == dimension && f.form == form) {
            const std::string name = f.name;
            return {Call(name, args), name,
                    "vec4 " + name + "(" + f.sampler + " s, " + f.params + ") { return " + f.body + "; }\n"};
        }
    // The remaining forms map onto one GLSL call that takes each argument whole.
    switch (form) {
    case TextureForm::Grad: return {Call("textureGrad", args), "", ""};
    case TextureForm::Proj: return {Call("textureProj", args), "", ""};
    default: return {Call("texture", args), "", ""};
    }
}

}  // namespace hlsl

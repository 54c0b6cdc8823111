// Building an effect from its compiled description: parameter storage, GL
// sampler objects, and one linked program per pass.
#include <cstring>
#include <iterator>

#include "d3dx_effect.h"
#include "hlsl/glsl_interface.h"
#include "gl_objects.h"

namespace kd3d9 {

namespace {

// The lookup below compares each pass state name with these entries by exact string, so a name
// spelled otherwise (for example with capitals) matches none and is dropped without an error.
struct NamedState {
    const char* name;
    D3DRENDERSTATETYPE state;
};

// Pass render states by the compiler's canonical names; names not listed are
// accepted and change nothing.
const NamedState kNamedStates[] = {
    {"zenable", D3DRS_ZENABLE},
    {"fillmode", D3DRS_FILLMODE},
    {"shademode", D3DRS_SHADEMODE},
    {"zwriteenable", D3DRS_ZWRITEENABLE},
    {"alphatestenable", D3DRS_ALPHATESTENABLE},
    {"srcblend", D3DRS_SRCBLEND},
    {"destblend", D3DRS_DESTBLEND},
    {"cullmode", D3DRS_CULLMODE},
    {"zfunc", D3DRS_ZFUNC},
    {"alpharef", D3DRS_ALPHAREF},
    {"alphafunc", D3DRS_ALPHAFUNC},
    {"ditherenable", D3DRS_DITHERENABLE},
    {"alphablendenable", D3DRS_ALPHABLENDENABLE},
    {"fogenable", D3DRS_FOGENABLE},
    {"specularenable", D3DRS_SPECULARENABLE},
    {"stencilenable", D3DRS_STENCILENABLE},
    {"lighting", D3DRS_LIGHTING},
    {"multisampleantialias", D3DRS_MULTISAMPLEANTIALIAS},
    {"colorwriteenable", D3DRS_COLORWRITEENABLE},
    {"blendop", D3DRS_BLENDOP},
    {"scissortestenable", D3DRS_SCISSORTESTENABLE},
    {"srgbwriteenable", D3DRS_SRGBWRITEENABLE},
};

// Anisotropic counts as linear, and no anisotropy level is set. Traced: min Linear with mip Point
// gives GL_LINEAR_MIPMAP_NEAREST; min Point with mip Linear gives GL_NEAREST_MIPMAP_LINEAR; any
// mip value other than Point, Linear or Anisotropic gives a filter that reads no mip levels
// (GL_LINEAR or GL_NEAREST).
GLint MinFilter(hlsl::Filter min, hlsl::Filter mip) {
    const bool linear = min == hlsl::Filter::Linear || min == hlsl::Filter::Anisotropic;
    switch (mip) {
    case hlsl::Filter::Point: return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    case hlsl::Filter::Linear:
    case hlsl::Filter::Anisotropic: return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    default: return linear ? GL_LINEAR : GL_NEAREST;
    }
}

GLint MagFilter(hlsl::Filter mag) {
    return mag == hlsl::Filter::Linear || mag == hlsl::Filter::Anisotropic ? GL_LINEAR : GL_NEAREST;
}

// MirrorOnce falls back to plain mirrored repeat when the adapter reports no mirror-clamp support;
// Wrap and any other value become GL_REPEAT.
GLint Wrap(hlsl::Address address, bool mirrorClamp) {
    switch (address) {
    case hlsl::Address::Mirror: return GL_MIRRORED_REPEAT;
    case hlsl::Address::Clamp: return GL_CLAMP_TO_EDGE;
    case hlsl::Address::Border: return GL_CLAMP_TO_BORDER;
    case hlsl::Address::MirrorOnce:
        return mirrorClamp ? 0x8743 /* GL_MIRROR_CLAMP_TO_EDGE */
                           : GL_MIRRORED_REPEAT;
    default: return GL_REPEAT;
    }
}

// The info log of a shader or a program, without its trailing line ends.
std::string InfoLog(GLuint object, void (*getLength)(GLuint, GLenum, GLint*),
                    void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // The reported length counts the terminating NUL, which the trimming loop strips together with
    // trailing line ends; a length of zero or less yields an empty string without calling getLog.
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) getLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

std::string ShaderLog(GLuint shader) {
    return InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
}

std::string ProgramLog(GLuint program) {
    return InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
}

// A compiled shader of `type`, or 0 after a line "WHAT does not compile: LOG"
// in `errors`.
GLuint CompileStage(GLenum type, const std::string& glsl, const std::string& what, std::string& errors) {
    // On failure the shader object is deleted before returning, so the caller owns a shader only
    // when the result is non-zero.
    const GLuint shader = CreateShader(type);
    const char* text = glsl.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    errors += what + " does not compile: " + ShaderLog(shader) + "\n";
    DeleteShader(shader);
    return 0;
}

// The GL target of a GLSL sampler of the compiler's kind (2, 3, 4 for cube);
// 1D samplers come as sampler2D and read a 2D texture, as in Direct3D 9.
GLenum SamplerTarget(int dimension) {
    // Any dimension other than 3 or 4 falls to GL_TEXTURE_2D, which is what lets 1D samplers read
    // 2D textures.
    switch (dimension) {
    case 3: return GL_TEXTURE_3D;
    case 4: return GL_TEXTURE_CUBE_MAP;
    default: return GL_TEXTURE_2D;
    }
}

bool MatrixShapeSupported(int rows, int columns) {
    // Both sides must be 2 to 4: a 4x3 parameter passes, while a 1x4 one is refused as a matrix
    // and has to be bound as a vector instead.
    return rows >= 2 && rows <= 4 && columns >= 2 && columns <= 4;
}

}  // namespace

// Parameters come first, then samplers (which look parameters up by name), then passes (which look
// up both). Errors are collected rather than stopping the build, so one call reports every
// problem; the result is true only if this call appended nothing to `errors`, even when it arrived
// non-empty.
bool Effect::Build(const hlsl::Effect& desc, const std::string& fileName, std::string& errors) {
    const size_t errorsBefore = errors.size();
    parameters_.reserve(desc.parameters.size());
    for (const hlsl::ParameterDesc& pd : desc.parameters) {
        Parameter p;
        p.desc = pd;
        const bool numeric = pd.type == hlsl::ParameterType::Float || pd.type == hlsl::ParameterType::Int ||
                             pd.type == hlsl::ParameterType::Bool;
        if (numeric) {
            // Zero or negative dimensions count as 1. Example: a float4x4 array of 3 gives 4 x 4 x
            // 3 = 48 floats. Extra initial values are ignored, and missing ones stay 0.
            const size_t size = static_cast<size_t>(pd.rows > 0 ? pd.rows : 1) *
                                static_cast<size_t>(pd.columns > 0 ? pd.columns : 1) *
                                static_cast<size_t>(pd.arraySize > 0 ? pd.arraySize : 1);
            // Textures and other non-numeric parameters keep an empty `values`, which LinkPass
            // uses to refuse them as uniforms and as render-state sources.
            p.values.assign(size, 0.0f);
            for (size_t i = 0; i < size && i < pd.initialValue.size(); ++i) p.values[i] = pd.initialValue[i];
        }
        parameters_.push_back(std::move(p));
    }

    const bool mirrorClamp = device_->Adapter().mirrorClampToEdge;
    for (const hlsl::SamplerDesc& sd : desc.samplers) {
        Sampler s;
        s.name = sd.name;
        s.object = GenSampler();
        glSamplerParameteri(s.object, GL_TEXTURE_MIN_FILTER, MinFilter(sd.minFilter, sd.mipFilter));
        glSamplerParameteri(s.object, GL_TEXTURE_MAG_FILTER, MagFilter(sd.magFilter));
        glSamplerParameteri(s.object, GL_TEXTURE_WRAP_S, Wrap(sd.addressU, mirrorClamp));
        glSamplerParameteri(s.object, GL_TEXTURE_WRAP_T, Wrap(sd.addressV, mirrorClamp));
        glSamplerParameteri(s.object, GL_TEXTURE_WRAP_R, Wrap(sd.addressW, mirrorClamp));
        // D3DCOLOR is ARGB, while GL wants RGBA. Example: 0x80FF0000 gives red 1, green 0, blue 0,
        // alpha 128/255 ≈ 0.502.
        const float border[4] = {((sd.borderColor >> 16) & 0xFF) / 255.0f,
                                 ((sd.borderColor >> 8) & 0xFF) / 255.0f, (sd.borderColor & 0xFF) / 255.0f,
                                 ((sd.borderColor >> 24) & 0xFF) / 255.0f};
        glSamplerParameterfv(s.object, GL_TEXTURE_BORDER_COLOR, border);
        if (!sd.texture.empty()) {
            // Only texture-typed parameters qualify, and with duplicate names the last one wins.
            for (size_t i = 0; i < parameters_.size(); ++i)
                if (parameters_[i].desc.name == sd.texture &&
                    parameters_[i].desc.type == hlsl::ParameterType::Texture)
                    s.textureParameter = static_cast<int>(i);
            // The sampler is still stored, with textureParameter -1, so pass bindings that name it
            // still resolve and NoteTextureReads skips it.
            if (s.textureParameter < 0)
                errors += fileName + ": error: sampler '" + sd.name + "' reads unknown texture '" +
                          sd.texture + "'\n";
        }
        samplers_.push_back(s);
    }

    techniques_.reserve(desc.techniques.size());
    for (const hlsl::TechniqueDesc& td : desc.techniques) {
        Technique t;
        t.name = td.name;
        // Sizing first keeps pass indices equal to the description's, even for passes that fail to
        // link.
        t.passes.resize(td.passes.size());
        for (size_t i = 0; i < td.passes.size(); ++i) {
            const std::string where =
                fileName + ": technique '" + td.name + "', pass '" + td.passes[i].name + "'";
            // The result is not needed here: every failure has already appended to `errors`, and
            // that is what Build's return value checks.
            LinkPass(td.passes[i], where, t.passes[i], errors);
        }
        techniques_.push_back(std::move(t));
    }
    // This must come after all passes are linked, since it walks their sampler slots.
    NoteTextureReads();
    // Never more saved states than named ones: BeginPass then cannot run out of memory.
    savedStates_.reserve(std::size(kNamedStates));
    // The first technique is current until the application picks one.
    if (!techniques_.empty()) current_ = 0;
    return errors.size() == errorsBefore;
}

void Effect::NoteTextureReads() {
    for (const Technique& t : techniques_)
        for (const Pass& pass : t.passes)
            for (const SamplerSlot& slot : pass.samplers) {
                // slot.sampler is never negative here, because LinkPass stores only slots whose
                // sampler was found.
                const int index = samplers_[static_cast<size_t>(slot.sampler)].textureParameter;
                if (index < 0) continue;
                parameters_[static_cast<size_t>(index)].readKinds |= ReadKind(slot.target);
            }
}

bool Effect::LinkPass(const hlsl::PassDesc& desc, const std::string& where, struct Pass& pass,
                      std::string& errors) {
    // A pass with a vertex shader of its own draws untransformed vertices
    // through it; the others use the device's fixed vertex stage.
    GLuint vertex = device_->FixedVertexShader();
    // Without a vertex shader of its own, the pass links the device's shared fixed shader.
    if (!desc.vertexGlsl.empty()) {
        vertex = CompileStage(GL_VERTEX_SHADER, desc.vertexGlsl, where + ": error: vertex shader", errors);
        if (vertex == 0) return false;
        pass.ownVertexShader = true;
    }
    const GLuint fragment =
        CompileStage(GL_FRAGMENT_SHADER, desc.fragmentGlsl, where + ": error: fragment shader", errors);
    if (fragment == 0) {
        // Only a shader compiled here is deleted; the device's fixed vertex shader is used by
        // other passes as well.
        if (pass.ownVertexShader) DeleteShader(vertex);
        return false;
    }
    pass.program = CreateProgram();
    glAttachShader(pass.program, vertex);
    glAttachShader(pass.program, fragment);
    glLinkProgram(pass.program);
    // The linked program keeps its code once the shaders are detached, so deleting them here frees
    // the pass's own shader objects right away.
    glDetachShader(pass.program, vertex);
    glDetachShader(pass.program, fragment);
    DeleteShader(fragment);
    if (pass.ownVertexShader) DeleteShader(vertex);
    GLint linked = GL_FALSE;
    glGetProgramiv(pass.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        errors += where + ": error: program does not link: " + ProgramLog(pass.program) + "\n";
        return false;
    }

    bool good = true;
    // With duplicate parameter names the last one wins. A bad binding is reported and skipped, and
    // the loop goes on so that one link reports all of them.
    for (const hlsl::UniformBinding& ub : desc.uniforms) {
        UniformSlot slot;
        slot.kind = ub.kind;
        for (size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].desc.name == ub.parameter) slot.parameter = static_cast<int>(i);
        const Parameter* p =
            slot.parameter >= 0 ? &parameters_[static_cast<size_t>(slot.parameter)] : nullptr;
        // Example: a float4 (rows 1, columns 4) passes as a vector; a float4x4 bound as a vector
        // fails the rows check; any texture fails because its values are empty.
        if (p == nullptr || p->values.empty() ||
            (ub.kind == hlsl::UniformKind::Matrix && !MatrixShapeSupported(p->desc.rows, p->desc.columns)) ||
            (ub.kind != hlsl::UniformKind::Matrix && p->desc.rows != 1)) {
            errors += where + ": error: uniform '" + ub.glslName + "' has no usable parameter '" +
                      ub.parameter + "'\n";
            good = false;
            continue;
        }
        slot.location = glGetUniformLocation(pass.program, ub.glslName.c_str());
        if (slot.location >= 0) pass.uniforms.push_back(slot);  // -1: optimised away
    }

    // glUniform1i below writes to the current program, so this pass's program must be bound first;
    // binding through the cache keeps its record in step.
    device_->Gl().UseProgram(pass.program);
    // The location is -1 when the fragment shader does not declare that uniform.
    pass.stageZeroMissing = glGetUniformLocation(pass.program, hlsl::kStageZeroMissingUniform);
    for (const hlsl::SamplerBinding& sb : desc.samplers) {
        SamplerSlot slot;
        slot.unit = sb.unit;
        slot.target = SamplerTarget(sb.dimension);
        for (size_t i = 0; i < samplers_.size(); ++i)
            if (samplers_[i].name == sb.sampler) slot.sampler = static_cast<int>(i);
        // The unit must lie in [0, kTextureUnits).
        if (slot.sampler < 0 || sb.unit < 0 || sb.unit >= kTextureUnits) {
            errors += where + ": error: sampler '" + sb.glslName + "' has no usable binding\n";
            good = false;
            continue;
        }
        const GLint location = glGetUniformLocation(pass.program, sb.glslName.c_str());
        // Units are fixed once at link time, so drawing only has to bind textures and sampler
        // objects to those units. The slot is kept even when the uniform was optimised away, so
        // the texture read is still noted.
        if (location >= 0) glUniform1i(location, sb.unit);
        pass.samplers.push_back(slot);
    }

    // States keep the description's order; a name with no entry in kNamedStates adds no slot.
    for (const hlsl::RenderState& rs : desc.renderStates)
        for (const NamedState& ns : kNamedStates) {
            if (rs.name != ns.name) continue;
            StateSlot slot{ns.state, rs.value, -1};
            // When the state names a numeric parameter, slot.parameter records it, and the last
            // match wins; otherwise the fixed value in rs.value is used.
            for (size_t i = 0; i < parameters_.size() && !rs.parameter.empty(); ++i)
                if (parameters_[i].desc.name == rs.parameter && IsNumeric(parameters_[i]) &&
                    !parameters_[i].values.empty())
                    slot.parameter = static_cast<int>(i);
            pass.states.push_back(slot);
        }
    return good;
}

}  // namespace kd3d9

#include "bare_gl_elimination.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "d3d9/egl_adapter.h"
#include "d3d9/egl_context.h"
#include "d3d9/vertex_mapping.h"
#include "hlsl/effect.h"
#include "hlsl/glsl_interface.h"
#include "kordane_adapters.h"

namespace {

// The Direct3D 9 stand-in keeps its own GL context current between calls and
// does not look again; every bare-GL step hands the thread back to it.
struct ContextSwitch {
    EGLDisplay display;
    EGLContext previous;
    ContextSwitch(EGLDisplay d, EGLContext mine) : display(d), previous(eglGetCurrentContext()) {
        if (mine != EGL_NO_CONTEXT) kd3d9::MakeContextCurrent(display, mine);
    }
    ~ContextSwitch() { kd3d9::MakeContextCurrent(display, previous); }
};

// A context of its own on the adapter the DX9 section runs on, through the
// stand-in's EGL set-up (the one the program, the tests and the benches share).
bool OpenContext(EGLDisplay& display, EGLContext& context, std::string& error) {
    const int chosen = KordaneChosenAdapter(&error);
    if (chosen < 0) return false;
    kd3d9::AdapterInfo adapter;
    if (!kd3d9::AcquireAdapter(chosen, adapter)) {
        error = "adapter " + std::to_string(chosen) + " cannot be opened";
        return false;
    }
    display = adapter.display;
    context = kd3d9::CreateGlContext(display, &error);
    if (context == EGL_NO_CONTEXT) return false;
    if (!kd3d9::MakeContextCurrent(display, context)) {
        error = "the GL context cannot be made current";
        return false;
    }
    return true;
}

GLuint CompileProgram(const std::string& fragment, std::string& error) {
    auto compile = [&](GLenum type, const char* source) {
        GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetShaderInfoLog(shader, sizeof log, nullptr, log);
            error += log;
        }
        return shader;
    };
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, hlsl::kFixedVertexProgram));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragment.c_str()));
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) error += "link failed";
    return ok ? program : 0;
}

bool BuildPass(const hlsl::Effect& effect, const char* technique, BareGlPass& pass, std::string& error) {
    for (const hlsl::TechniqueDesc& t : effect.techniques) {
        if (t.name != technique || t.passes.empty()) continue;
        const hlsl::PassDesc& desc = t.passes[0];
        pass.program = CompileProgram(desc.fragmentGlsl, error);
        if (pass.program == 0) return false;
        for (const hlsl::UniformBinding& u : desc.uniforms) {
            if (u.parameter == "COLOR1") pass.color1 = glGetUniformLocation(pass.program, u.glslName.c_str());
        }
        glUseProgram(pass.program);
        for (const hlsl::SamplerBinding& s : desc.samplers) {
            glUniform1i(glGetUniformLocation(pass.program, s.glslName.c_str()), s.unit);
            for (const hlsl::SamplerDesc& sd : effect.samplers) {
                if (sd.name == s.sampler) pass.samplerUnits[sd.texture] = s.unit;
            }
        }
        return true;
    }
    error = std::string("no technique ") + technique;
    return false;
}

GLuint MakeTarget(int width, int height, const float* data) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, width, height, 0, GL_RED, GL_FLOAT, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return texture;
}

GLuint MakeFramebuffer(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return framebuffer;
}

void Draw(const BareGlPass& pass, GLuint framebuffer, const BareGlQuad& quad, int targetWidth,
          int targetHeight, float width, float height, float k,
          const std::map<std::string, GLuint>& textures) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, targetWidth, targetHeight);
    glBindVertexArray(quad.vertexArray);
    glUseProgram(pass.program);
    glUniform4f(pass.color1, width, height, 1.0f, k);
    for (const auto& [parameter, unit] : pass.samplerUnits) {
        glActiveTexture(GL_TEXTURE0 + unit);
        auto found = textures.find(parameter);
        glBindTexture(GL_TEXTURE_2D, found == textures.end() ? 0 : found->second);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// The quad of `width` x `height` pixels with texture coordinates 0 to 1, as
// the DX9 back-end draws it, mapped for a target of the given size.
void MakeQuad(BareGlQuad& quad, int width, int height, int targetWidth, int targetHeight) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float pixels[] = {-0.5f, -0.5f,    0, 1, 0, 0, w - 0.5f, -0.5f,    0, 1, 1, 0,
                            -0.5f, h - 0.5f, 0, 1, 0, 1, w - 0.5f, h - 0.5f, 0, 1, 1, 1};
    float clip[4 * kd3d9::kMappedVertexFloats];
    kd3d9::MapPretransformedVertices(pixels, 4, 6 * sizeof(float), true, static_cast<float>(targetWidth),
                                     static_cast<float>(targetHeight), clip);
    glGenVertexArrays(1, &quad.vertexArray);
    glBindVertexArray(quad.vertexArray);
    glGenBuffers(1, &quad.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, quad.buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof clip, clip, GL_STATIC_DRAW);
    const GLsizei stride = static_cast<GLsizei>(kd3d9::kMappedVertexFloats * sizeof(float));
    glVertexAttribPointer(hlsl::kPositionAttribute, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(hlsl::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glEnableVertexAttribArray(hlsl::kPositionAttribute);
    glEnableVertexAttribArray(hlsl::kTexCoordAttribute);
}

}  // namespace

namespace {

bool OpenInOwnContext(BareGlElimination& gl, const std::string& effectSource,
                      const std::vector<float>& matrix, int width, int height, std::string& error) {
    hlsl::CompileResult compiled = hlsl::CompileEffect(effectSource, "kordane02_DX9.fx");
    if (!compiled.effect) {
        error = hlsl::FormatDiagnostics(compiled.diagnostics);
        return false;
    }
    if (!OpenContext(gl.display, gl.context, error)) return false;
    if (!BuildPass(*compiled.effect, "poctyRow", gl.row, error) ||
        !BuildPass(*compiled.effect, "poctySubMat", gl.subMat, error)) {
        return false;
    }
    gl.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    gl.width = width;
    gl.height = height;
    gl.matrix = matrix;

    // The back-end's quad over the matrix, mapped to clip space once for
    // each target it is drawn into (the matrix and the factor column).
    MakeQuad(gl.matrixQuad, width, height, width, height);
    MakeQuad(gl.factorQuad, width, height, 1, height);

    glGenSamplers(1, &gl.sampler);
    glSamplerParameteri(gl.sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(gl.sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(gl.sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(gl.sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (GLuint unit = 0; unit < 4; ++unit) glBindSampler(unit, gl.sampler);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return true;
}

}  // namespace

bool OpenBareGl(BareGlElimination& gl, const std::string& effectSource, const std::vector<float>& matrix,
                int width, int height, std::string& error) {
    const EGLContext previous = eglGetCurrentContext();
    const EGLDisplay previousDisplay = eglGetCurrentDisplay();
    const bool ok = OpenInOwnContext(gl, effectSource, matrix, width, height, error);
    if (previousDisplay != EGL_NO_DISPLAY)
        eglMakeCurrent(previousDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, previous);
    return ok;
}

double RunBareGlElimination(BareGlElimination& gl, std::vector<float>& lastRow) {
    ContextSwitch use(gl.display, gl.context);
    const int width = gl.width, height = gl.height;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const std::vector<float> zeros(static_cast<size_t>(width) * height, 0.0f);
    GLuint matrixTexture = MakeTarget(width, height, gl.matrix.data());
    GLuint matrixFramebuffer = MakeFramebuffer(matrixTexture);
    glFinish();

    const auto start = std::chrono::steady_clock::now();
    GLuint factorTexture = MakeTarget(1, height, zeros.data());
    GLuint factorFramebuffer = MakeFramebuffer(factorTexture);
    GLuint pongTexture = MakeTarget(width, height, zeros.data());
    GLuint pongFramebuffer = MakeFramebuffer(pongTexture);
    GLuint in = matrixTexture, inFramebuffer = matrixFramebuffer;
    for (int k = 0; k + 1 < height; ++k) {
        Draw(gl.row, factorFramebuffer, gl.factorQuad, 1, height, w, h, static_cast<float>(k),
             {{"mytex", in}});
        Draw(gl.subMat, pongFramebuffer, gl.matrixQuad, width, height, w, h, static_cast<float>(k),
             {{"mytex", in}, {"mytexTemp", factorTexture}});
        std::swap(in, pongTexture);
        std::swap(inFramebuffer, pongFramebuffer);
    }
    glFinish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    lastRow.assign(static_cast<size_t>(width), 0.0f);
    glBindFramebuffer(GL_FRAMEBUFFER, inFramebuffer);
    glReadPixels(0, height - 1, width, 1, GL_RED, GL_FLOAT, lastRow.data());
    const GLuint textures[] = {in, pongTexture, factorTexture};
    const GLuint framebuffers[] = {inFramebuffer, pongFramebuffer, factorFramebuffer};
    glDeleteFramebuffers(3, framebuffers);
    glDeleteTextures(3, textures);
    return ms;
}

void CloseBareGl(BareGlElimination& gl) {
    if (gl.context == EGL_NO_CONTEXT) return;
    {
        ContextSwitch use(gl.display, gl.context);
        glDeleteSamplers(1, &gl.sampler);
        for (const BareGlQuad* quad : {&gl.matrixQuad, &gl.factorQuad}) {
            glDeleteBuffers(1, &quad->buffer);
            glDeleteVertexArrays(1, &quad->vertexArray);
        }
        glDeleteProgram(gl.row.program);
        glDeleteProgram(gl.subMat.program);
    }
    eglDestroyContext(gl.display, gl.context);
    gl.context = EGL_NO_CONTEXT;
}

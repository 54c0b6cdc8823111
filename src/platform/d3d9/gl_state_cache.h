#pragma once
// The GL bindings of one context as last set through this cache, so that a
// pass that binds what is already bound costs no GL call. GL reuses freed
// names: the owner of an object tells the cache when it frees it.
#include <epoxy/gl.h>

namespace kd3d9 {

constexpr int kTextureUnits = 16;

class GlStateCache {
public:
    void UseProgram(GLuint program);
    // Leaves `unit` active. A unit holds one texture of one target: binding
    // another target first unbinds the old one, so no unit serves two kinds.
    void BindTexture(int unit, GLuint texture, GLenum target = GL_TEXTURE_2D);
    GLuint BoundTexture(int unit) const { return textures_[unit]; }
    GLenum BoundTarget(int unit) const { return targets_[unit]; }
    void BindSampler(int unit, GLuint sampler);
    void BindDrawFramebuffer(GLuint framebuffer);
    void BindVertexArray(GLuint vertexArray);

    void ForgetTexture(GLuint texture);
    void ForgetProgram(GLuint program);
    void ForgetSampler(GLuint sampler);

private:
    GLuint program_ = 0;
    GLuint drawFramebuffer_ = 0;
    GLuint vertexArray_ = 0;
    int activeUnit_ = 0;
    GLuint textures_[kTextureUnits] = {};
    GLenum targets_[kTextureUnits] = {GL_TEXTURE_2D, GL_TEXTURE_2D, GL_TEXTURE_2D, GL_TEXTURE_2D,
                                      GL_TEXTURE_2D, GL_TEXTURE_2D, GL_TEXTURE_2D, GL_TEXTURE_2D,
                                      GL_TEXTURE_2D, GL_TEXTURE_2D, GL_TEXTURE_2D, GL_TEXTURE_2D,
                                      GL_TEXTURE_2D, GL_TEXTURE_2D, GL_TEXTURE_2D, GL_TEXTURE_2D};
    GLuint samplers_[kTextureUnits] = {};
};

}  // namespace kd3d9

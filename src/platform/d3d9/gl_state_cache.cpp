#include "gl_state_cache.h"

namespace kd3d9 {

void GlStateCache::UseProgram(GLuint program) {
    if (program_ == program) return;
    glUseProgram(program);
    program_ = program;
}

void GlStateCache::BindTexture(int unit, GLuint texture, GLenum target) {
    if (unit != activeUnit_) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        activeUnit_ = unit;
    }
    if (textures_[unit] == texture && targets_[unit] == target) return;
    if (targets_[unit] != target && textures_[unit] != 0) glBindTexture(targets_[unit], 0);
    glBindTexture(target, texture);
    textures_[unit] = texture;
    targets_[unit] = target;
}

void GlStateCache::BindSampler(int unit, GLuint sampler) {
    if (samplers_[unit] == sampler) return;
    glBindSampler(static_cast<GLuint>(unit), sampler);
    samplers_[unit] = sampler;
}

void GlStateCache::BindDrawFramebuffer(GLuint framebuffer) {
    if (drawFramebuffer_ == framebuffer) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    drawFramebuffer_ = framebuffer;
}

void GlStateCache::BindVertexArray(GLuint vertexArray) {
    if (vertexArray_ == vertexArray) return;
    glBindVertexArray(vertexArray);
    vertexArray_ = vertexArray;
}

void GlStateCache::ForgetTexture(GLuint texture) {
    for (GLuint& t : textures_)
        if (t == texture) t = 0;
}

void GlStateCache::ForgetProgram(GLuint program) {
    if (program_ != program) return;
    glUseProgram(0);
    program_ = 0;
}

void GlStateCache::ForgetSampler(GLuint sampler) {
    for (GLuint& s : samplers_)
        if (s == sampler) s = 0;
}

}  // namespace kd3d9

#include "gl_objects.h"

namespace kd3d9 {
namespace {

long liveObjects = 0;
long liveContexts = 0;

GLuint Counted(GLuint name) {
    if (name != 0) ++liveObjects;
    return name;
}

void Uncount(GLuint name) {
    if (name != 0) --liveObjects;
}

// One new name from a glGen* function, counted.
GLuint GenName(void (*genNames)(GLsizei, GLuint*)) {
    GLuint name = 0;
    genNames(1, &name);
    return Counted(name);
}

}  // namespace

GLuint GenTexture() {
    return GenName(glGenTextures);
}
GLuint GenFramebuffer() {
    return GenName(glGenFramebuffers);
}
GLuint GenBuffer() {
    return GenName(glGenBuffers);
}
GLuint GenVertexArray() {
    return GenName(glGenVertexArrays);
}
GLuint GenSampler() {
    return GenName(glGenSamplers);
}
GLuint GenQuery() {
    return GenName(glGenQueries);
}
GLuint CreateShader(GLenum type) {
    return Counted(glCreateShader(type));
}
GLuint CreateProgram() {
    return Counted(glCreateProgram());
}

// Frees one name made by a Gen function above; 0 names no object.
void FreeName(GLuint name, void (*deleteNames)(GLsizei, const GLuint*)) {
    if (name == 0) return;
    deleteNames(1, &name);
    Uncount(name);
}

void DeleteTexture(GLuint name) {
    FreeName(name, glDeleteTextures);
}
void DeleteFramebuffer(GLuint name) {
    FreeName(name, glDeleteFramebuffers);
}
void DeleteBuffer(GLuint name) {
    FreeName(name, glDeleteBuffers);
}
void DeleteVertexArray(GLuint name) {
    FreeName(name, glDeleteVertexArrays);
}
void DeleteSampler(GLuint name) {
    FreeName(name, glDeleteSamplers);
}
void DeleteQuery(GLuint name) {
    FreeName(name, glDeleteQueries);
}
void DeleteShader(GLuint name) {
    if (name == 0) return;
    glDeleteShader(name);
    Uncount(name);
}
void DeleteProgram(GLuint name) {
    if (name == 0) return;
    glDeleteProgram(name);
    Uncount(name);
}

long LiveGlObjects() {
    return liveObjects;
}
long LiveContexts() {
    return liveContexts;
}
void CountContext(int delta) {
    liveContexts += delta;
}

void ClearGlErrors() {
    // Bounded: a lost context may report errors for ever.
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {}
}

}  // namespace kd3d9

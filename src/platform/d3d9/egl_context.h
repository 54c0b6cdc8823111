#pragma once
// GL 3.3 core contexts on an adapter's EGL display. Vendor EGLs differ in
// what a display offers: contexts without a config and contexts current
// without a surface are extensions (EGL_KHR_no_config_context,
// EGL_KHR_surfaceless_context). Where either is missing the display gets a
// pbuffer config, and where surfaceless contexts are missing also a 1 x 1
// pbuffer surface that its contexts are made current on; every context
// renders into framebuffer objects of its own, never into that surface.
#include <epoxy/egl.h>

#include <string>

namespace kd3d9 {

// True when `word` is one of the space-separated words of `list`.
bool ExtensionListed(const char* list, const char* word);

// The name of an EGL error code ("EGL_BAD_MATCH"), or its number.
std::string EglErrorName(EGLint error);

// Chooses how contexts are made on an initialised display. False, with the
// reason in `why`, when the display offers no way to make one current.
bool PrepareDisplay(EGLDisplay display, std::string& why);

// Frees what PrepareDisplay made for `display`; before eglTerminate.
void ForgetDisplay(EGLDisplay display);

// A GL 3.3 core context on a prepared display; EGL_NO_CONTEXT on failure,
// with the reason in `why` when given.
EGLContext CreateGlContext(EGLDisplay display, std::string* why = nullptr);
void DestroyGlContext(EGLDisplay display, EGLContext context);

// Makes `context` current on this thread unless it is already.
bool MakeContextCurrent(EGLDisplay display, EGLContext context);

}  // namespace kd3d9

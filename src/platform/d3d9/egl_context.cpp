#include "egl_context.h"

#include <cstring>
#include <vector>

#include "gl_objects.h"

namespace kd3d9 {
namespace {

// How contexts are made and made current on one display.
struct DisplaySetup {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = EGL_NO_CONFIG_KHR;  // none where the display takes no-config contexts
    EGLSurface pbuffer = EGL_NO_SURFACE;   // none where contexts can be current without a surface
};
std::vector<DisplaySetup> setups;  // one per prepared display

thread_local EGLContext currentContext = EGL_NO_CONTEXT;

const DisplaySetup* FindSetup(EGLDisplay display) {
    for (const DisplaySetup& setup : setups)
        if (setup.display == display) return &setup;
    return nullptr;
}

}  // namespace

bool ExtensionListed(const char* list, const char* word) {
    if (list == nullptr) return false;
    const size_t n = std::strlen(word);
    for (const char* p = list; (p = std::strstr(p, word)) != nullptr; p += n) {
        const bool startOk = p == list || p[-1] == ' ';
        const bool endOk = p[n] == '\0' || p[n] == ' ';
        if (startOk && endOk) return true;
    }
    return false;
}

std::string EglErrorName(EGLint error) {
    static const struct {
        EGLint code;
        const char* name;
    } names[] = {
        {EGL_SUCCESS, "EGL_SUCCESS"},
        {EGL_NOT_INITIALIZED, "EGL_NOT_INITIALIZED"},
        {EGL_BAD_ACCESS, "EGL_BAD_ACCESS"},
        {EGL_BAD_ALLOC, "EGL_BAD_ALLOC"},
        {EGL_BAD_ATTRIBUTE, "EGL_BAD_ATTRIBUTE"},
        {EGL_BAD_CONFIG, "EGL_BAD_CONFIG"},
        {EGL_BAD_CONTEXT, "EGL_BAD_CONTEXT"},
        {EGL_BAD_CURRENT_SURFACE, "EGL_BAD_CURRENT_SURFACE"},
        {EGL_BAD_DISPLAY, "EGL_BAD_DISPLAY"},
        {EGL_BAD_MATCH, "EGL_BAD_MATCH"},
        {EGL_BAD_NATIVE_PIXMAP, "EGL_BAD_NATIVE_PIXMAP"},
        {EGL_BAD_NATIVE_WINDOW, "EGL_BAD_NATIVE_WINDOW"},
        {EGL_BAD_PARAMETER, "EGL_BAD_PARAMETER"},
        {EGL_BAD_SURFACE, "EGL_BAD_SURFACE"},
        {EGL_CONTEXT_LOST, "EGL_CONTEXT_LOST"},
        {EGL_BAD_DEVICE_EXT, "EGL_BAD_DEVICE_EXT"},
    };
    for (const auto& entry : names)
        if (entry.code == error) return entry.name;
    return "EGL error " + std::to_string(error);
}

bool PrepareDisplay(EGLDisplay display, std::string& why) {
    ForgetDisplay(display);
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    const bool noConfig = ExtensionListed(extensions, "EGL_KHR_no_config_context");
    const bool surfaceless = ExtensionListed(extensions, "EGL_KHR_surfaceless_context");
    DisplaySetup setup;
    setup.display = display;
    if (!noConfig || !surfaceless) {
        // Device displays offer pbuffer configs only; the default surface
        // type (window) would find none.
        const EGLint want[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLint found = 0;
        if (!eglChooseConfig(display, want, &setup.config, 1, &found)) {
            why = "no EGL config for desktop GL (eglChooseConfig: " + EglErrorName(eglGetError()) + ")";
            return false;
        }
        if (found < 1) {
            why = "no EGL config for desktop GL on a pbuffer";
            return false;
        }
    }
    if (!surfaceless) {
        const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        setup.pbuffer = eglCreatePbufferSurface(display, setup.config, size);
        if (setup.pbuffer == EGL_NO_SURFACE) {
            why = "no surfaceless contexts and no 1 x 1 pbuffer (" + EglErrorName(eglGetError()) + ")";
            return false;
        }
    }
    setups.push_back(setup);
    return true;
}

void ForgetDisplay(EGLDisplay display) {
    for (size_t i = 0; i < setups.size(); ++i) {
        if (setups[i].display != display) continue;
        if (setups[i].pbuffer != EGL_NO_SURFACE) {
            MakeContextCurrent(display, EGL_NO_CONTEXT);
            eglDestroySurface(display, setups[i].pbuffer);
        }
        setups.erase(setups.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

EGLContext CreateGlContext(EGLDisplay display, std::string* why) {
    const DisplaySetup* setup = FindSetup(display);
    if (setup == nullptr) {
        if (why != nullptr) *why = "the display was not prepared";
        return EGL_NO_CONTEXT;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        if (why != nullptr) *why = "no desktop GL (eglBindAPI: " + EglErrorName(eglGetError()) + ")";
        return EGL_NO_CONTEXT;
    }
    const EGLint attribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                              3,
                              EGL_CONTEXT_MINOR_VERSION,
                              3,
                              EGL_CONTEXT_OPENGL_PROFILE_MASK,
                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                              EGL_NONE};
    EGLContext context = eglCreateContext(display, setup->config, EGL_NO_CONTEXT, attribs);
    if (context == EGL_NO_CONTEXT) {
        if (why != nullptr) *why = "no GL 3.3 core context (eglCreateContext: " + EglErrorName(eglGetError()) + ")";
        return EGL_NO_CONTEXT;
    }
    CountContext(1);
    return context;
}

void DestroyGlContext(EGLDisplay display, EGLContext context) {
    if (context == EGL_NO_CONTEXT) return;
    if (currentContext == context) MakeContextCurrent(display, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    CountContext(-1);
}

bool MakeContextCurrent(EGLDisplay display, EGLContext context) {
    if (context == currentContext) return true;
    const DisplaySetup* setup = FindSetup(display);
    const EGLSurface surface =
        context != EGL_NO_CONTEXT && setup != nullptr ? setup->pbuffer : EGL_NO_SURFACE;
    if (!eglMakeCurrent(display, surface, surface, context)) return false;
    currentContext = context;
    return true;
}

}  // namespace kd3d9

#include "egl_adapter.h"

#include <dlfcn.h>
#include <unistd.h>
#include <epoxy/gl.h>

#include <cstring>
#include <string>
#include <vector>

#include "gl_objects.h"

namespace kd3d9 {
namespace {

// Device string of EGL_EXT_device_persistent_id; not in every EGL header.
constexpr EGLint kDriverNameExt = 0x335E;

// A listed adapter's display: initialised while anyone holds it. The
// listing leaves the displays initialised, so that the first adapter opened
// after it does not start its driver twice; that first opening closes the
// others again.
struct OpenDisplay {
    EGLDisplay display = EGL_NO_DISPLAY;
    int users = 0;
};
std::vector<OpenDisplay> openAdapters;  // one per listed adapter

void CloseDisplay(OpenDisplay& open) {
    if (open.display == EGL_NO_DISPLAY) return;
    MakeContextCurrent(open.display, EGL_NO_CONTEXT);
    eglTerminate(open.display);
    eglReleaseThread();
    open.display = EGL_NO_DISPLAY;
}

thread_local EGLContext currentContext = EGL_NO_CONTEXT;

bool HasWord(const char* list, const char* word) {
    if (list == nullptr) return false;
    const size_t n = std::strlen(word);
    for (const char* p = list; (p = std::strstr(p, word)) != nullptr; p += n) {
        const bool startOk = p == list || p[-1] == ' ';
        const bool endOk = p[n] == '\0' || p[n] == ' ';
        if (startOk && endOk) return true;
    }
    return false;
}

bool SoftwareRenderer(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (renderer.find(name) != std::string::npos) return true;
    return false;
}

std::string GlString(GLenum name) {
    const char* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// The kernel driver behind a DRM device file (/dev/dri/card0 -> "i915").
std::string KernelDriver(const char* deviceFile) {
    if (deviceFile == nullptr) return "";
    const char* base = std::strrchr(deviceFile, '/');
    const std::string link =
        std::string("/sys/class/drm/") + (base ? base + 1 : deviceFile) + "/device/driver";
    char target[4096];
    const ssize_t n = readlink(link.c_str(), target, sizeof(target) - 1);
    if (n <= 0) return "";
    target[n] = '\0';
    const char* name = std::strrchr(target, '/');
    return name ? name + 1 : target;
}

// The driver's own name for the device, from the first source that has one.
std::string DriverName(EGLDeviceEXT device, EGLDisplay display) {
    const char* deviceExt = eglQueryDeviceStringEXT(device, EGL_EXTENSIONS);
    if (HasWord(deviceExt, "EGL_EXT_device_persistent_id")) {
        const char* name = eglQueryDeviceStringEXT(device, kDriverNameExt);
        if (name != nullptr && *name != '\0') return name;
    }
    if (HasWord(eglQueryString(display, EGL_EXTENSIONS), "EGL_MESA_query_driver")) {
        // Looked up directly: libepoxy ends the process when it misses a
        // provider, and it checks the current display, which is none here.
        using DriverNameProc = const char* (*)(EGLDisplay);
        auto proc = reinterpret_cast<DriverNameProc>(eglGetProcAddress("eglGetDisplayDriverName"));
        const char* name = proc ? proc(display) : nullptr;
        if (name != nullptr && *name != '\0') return name;
    }
    if (HasWord(deviceExt, "EGL_EXT_device_drm")) {
        const std::string name = KernelDriver(eglQueryDeviceStringEXT(device, EGL_DRM_DEVICE_FILE_EXT));
        if (!name.empty()) return name;
    }
    if (HasWord(deviceExt, "EGL_MESA_device_software")) return "swrast";
    return "unknown";
}

enum class Usable { No, Yes, RendersInSoftware };

// Initialises the display of `device`, checks that it gives what the
// stand-in needs and fills `info` from a short-lived context; the display of
// a usable device stays initialised. A device that renders in software
// although it is not Mesa's software device (a driver falling back) says so.
Usable DescribeDevice(EGLDeviceEXT device, AdapterInfo& info) {
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
    if (display == EGL_NO_DISPLAY) return Usable::No;
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return Usable::No;
    Usable usable = Usable::No;
    if (HasWord(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        EGLContext context = CreateGlContext(display);
        if (context != EGL_NO_CONTEXT && MakeContextCurrent(display, context)) {
            GLint maxSize = 0;
            glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
            info.device = device;
            info.display = display;
            info.renderer = GlString(GL_RENDERER);
            info.vendor = GlString(GL_VENDOR);
            info.version = GlString(GL_VERSION);
            info.eglDriver = DriverName(device, display);
            info.maxTextureSize = maxSize;
            info.mirrorClampToEdge =
                epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_texture_mirror_clamp_to_edge");
            if (epoxy_gl_version() >= 33 && maxSize > 0)
                usable = SoftwareRenderer(info.renderer) ? Usable::RendersInSoftware : Usable::Yes;
        }
        DestroyGlContext(display, context);
    }
    if (usable == Usable::No) eglTerminate(display);
    return usable;
}

// libepoxy ends the process when it cannot load EGL or GL; a machine without
// them must see no adapter instead.
bool LibrariesPresent() {
    static const bool present = [] {
        const bool egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_LOCAL) != nullptr;
        const bool gl = dlopen("libOpenGL.so.0", RTLD_LAZY | RTLD_LOCAL) != nullptr ||
                        dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL) != nullptr;
        return egl && gl;  // the handles stay open for libepoxy
    }();
    return present;
}

std::vector<EGLDeviceEXT> EglDevices() {
    if (!LibrariesPresent()) return {};
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasWord(clientExt, "EGL_EXT_platform_device") || !HasWord(clientExt, "EGL_EXT_device_enumeration"))
        return {};
    EGLint count = 0;
    if (!eglQueryDevicesEXT(0, nullptr, &count) || count <= 0) return {};
    std::vector<EGLDeviceEXT> devices(static_cast<size_t>(count));
    if (!eglQueryDevicesEXT(count, devices.data(), &count)) return {};
    devices.resize(static_cast<size_t>(count));
    return devices;
}

// Hardware devices that render in hardware first, in the driver's order;
// then Mesa's software devices; then hardware devices that fall back to
// software rendering.
std::vector<AdapterInfo> EnumerateAdapters() {
    std::vector<AdapterInfo> hardware, software, fallback;
    for (EGLDeviceEXT device : EglDevices()) {
        const bool mesaSoftware =
            HasWord(eglQueryDeviceStringEXT(device, EGL_EXTENSIONS), "EGL_MESA_device_software");
        AdapterInfo info;
        const Usable usable = DescribeDevice(device, info);
        if (usable == Usable::No) continue;
        info.software = mesaSoftware || usable == Usable::RendersInSoftware;
        if (mesaSoftware)
            software.push_back(info);
        else
            (usable == Usable::Yes ? hardware : fallback).push_back(info);
    }
    std::vector<AdapterInfo> all = hardware;
    all.insert(all.end(), software.begin(), software.end());
    all.insert(all.end(), fallback.begin(), fallback.end());
    return all;
}

}  // namespace

const std::vector<AdapterInfo>& ListedAdapters() {
    static const std::vector<AdapterInfo> adapters = [] {
        std::vector<AdapterInfo> list = EnumerateAdapters();
        openAdapters.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            openAdapters[i].display = list[i].display;
            list[i].display = EGL_NO_DISPLAY;
        }
        return list;
    }();
    return adapters;
}

bool AcquireAdapter(int index, AdapterInfo& info) {
    const std::vector<AdapterInfo>& list = ListedAdapters();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return false;
    for (size_t i = 0; i < openAdapters.size(); ++i)
        if (openAdapters[i].users == 0 && i != static_cast<size_t>(index)) CloseDisplay(openAdapters[i]);
    OpenDisplay& open = openAdapters[static_cast<size_t>(index)];
    if (open.display == EGL_NO_DISPLAY) {
        EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT,
                                                      list[static_cast<size_t>(index)].device, nullptr);
        EGLint major = 0, minor = 0;
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) return false;
        open.display = display;
    }
    ++open.users;
    info = list[static_cast<size_t>(index)];
    info.display = open.display;
    return true;
}

void ReleaseAdapter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= openAdapters.size()) return;
    OpenDisplay& open = openAdapters[static_cast<size_t>(index)];
    if (open.users <= 0) return;
    if (--open.users == 0) CloseDisplay(open);
}

EGLContext CreateGlContext(EGLDisplay display) {
    if (!eglBindAPI(EGL_OPENGL_API)) return EGL_NO_CONTEXT;
    const EGLint attribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                              3,
                              EGL_CONTEXT_MINOR_VERSION,
                              3,
                              EGL_CONTEXT_OPENGL_PROFILE_MASK,
                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                              EGL_NONE};
    EGLConfig config = EGL_NO_CONFIG_KHR;
    if (!HasWord(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context")) {
        const EGLint want[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLint found = 0;
        if (!eglChooseConfig(display, want, &config, 1, &found) || found < 1) return EGL_NO_CONTEXT;
    }
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attribs);
    if (context != EGL_NO_CONTEXT) CountContext(1);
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
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return false;
    currentContext = context;
    return true;
}

}  // namespace kd3d9

#include "egl_adapter.h"

#include <dlfcn.h>
#include <unistd.h>
#include <epoxy/gl.h>

#include <cstring>
#include <string>
#include <vector>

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

std::vector<std::string> problems;  // why discovery found what it found

// Device strings can be read with EGL_EXT_device_query, or with
// EGL_EXT_device_base, which vendor EGLs report in its place.
bool deviceStrings = false;

void TerminateDisplay(EGLDisplay display) {
    ForgetDisplay(display);
    eglTerminate(display);
}

void CloseDisplay(OpenDisplay& open) {
    if (open.display == EGL_NO_DISPLAY) return;
    MakeContextCurrent(open.display, EGL_NO_CONTEXT);
    TerminateDisplay(open.display);
    eglReleaseThread();
    open.display = EGL_NO_DISPLAY;
}

const char* DeviceString(EGLDeviceEXT device, EGLint name) {
    return deviceStrings ? eglQueryDeviceStringEXT(device, name) : nullptr;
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
    const char* deviceExt = DeviceString(device, EGL_EXTENSIONS);
    if (ExtensionListed(deviceExt, "EGL_EXT_device_persistent_id")) {
        const char* name = DeviceString(device, kDriverNameExt);
        if (name != nullptr && *name != '\0') return name;
    }
    if (ExtensionListed(eglQueryString(display, EGL_EXTENSIONS), "EGL_MESA_query_driver")) {
        // Looked up directly: libepoxy ends the process when it misses a
        // provider, and it checks the current display, which is none here.
        using DriverNameProc = const char* (*)(EGLDisplay);
        auto proc = reinterpret_cast<DriverNameProc>(eglGetProcAddress("eglGetDisplayDriverName"));
        const char* name = proc ? proc(display) : nullptr;
        if (name != nullptr && *name != '\0') return name;
    }
    if (ExtensionListed(deviceExt, "EGL_EXT_device_drm")) {
        const std::string name = KernelDriver(DeviceString(device, EGL_DRM_DEVICE_FILE_EXT));
        if (!name.empty()) return name;
    }
    if (ExtensionListed(deviceExt, "EGL_MESA_device_software")) return "swrast";
    return "unknown";
}

// "EGL device 1 (/dev/dri/card0)": how the problems name a device.
std::string DeviceLabel(EGLDeviceEXT device, size_t index) {
    std::string label = "EGL device " + std::to_string(index);
    if (ExtensionListed(DeviceString(device, EGL_EXTENSIONS), "EGL_EXT_device_drm")) {
        const char* file = DeviceString(device, EGL_DRM_DEVICE_FILE_EXT);
        if (file != nullptr && *file != '\0') label += std::string(" (") + file + ")";
    }
    return label;
}

enum class Usable { No, Yes, RendersInSoftware };

// Fills `info` from the current context; says why the context is not enough.
Usable DescribeContext(EGLDeviceEXT device, EGLDisplay display, AdapterInfo& info, std::string& why) {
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
    if (epoxy_gl_version() < 33) {
        why = "no GL 3.3 core context (the context says GL " + info.version + ")";
        return Usable::No;
    }
    if (maxSize <= 0) {
        why = "no GL 3.3 core context (GL_MAX_TEXTURE_SIZE is 0)";
        return Usable::No;
    }
    return SoftwareRenderer(info.renderer) ? Usable::RendersInSoftware : Usable::Yes;
}

// Initialises the display of `device`, checks that it gives what the
// stand-in needs and fills `info` from a short-lived context; the display of
// a usable device stays initialised. A device that renders in software
// although it is not Mesa's software device (a driver falling back) says so.
// An unusable device says why in `why`.
Usable DescribeDevice(EGLDeviceEXT device, AdapterInfo& info, std::string& why) {
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
    if (display == EGL_NO_DISPLAY) {
        why = "no EGL display (eglGetPlatformDisplayEXT: " + EglErrorName(eglGetError()) + ")";
        return Usable::No;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        why = "its display does not initialise (eglInitialize: " + EglErrorName(eglGetError()) + ")";
        return Usable::No;
    }
    Usable usable = Usable::No;
    if (PrepareDisplay(display, why)) {
        EGLContext context = CreateGlContext(display, &why);
        if (context != EGL_NO_CONTEXT) {
            if (MakeContextCurrent(display, context))
                usable = DescribeContext(device, display, info, why);
            else
                why = "its GL context cannot be made current (eglMakeCurrent: " + EglErrorName(eglGetError()) + ")";
        }
        DestroyGlContext(display, context);
    }
    if (usable == Usable::No) TerminateDisplay(display);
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

// The EGL devices, or none with the step that failed in `problems`.
// EGL_EXT_device_base stands for enumeration and query together.
std::vector<EGLDeviceEXT> EglDevices() {
    if (!LibrariesPresent()) {
        problems.push_back("no EGL or GL library (libEGL.so.1, libOpenGL.so.0 or libGL.so.1) can be loaded");
        return {};
    }
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    const bool base = ExtensionListed(clientExt, "EGL_EXT_device_base");
    deviceStrings = base || ExtensionListed(clientExt, "EGL_EXT_device_query");
    if (!ExtensionListed(clientExt, "EGL_EXT_platform_device")) {
        problems.push_back("EGL has no device platform (EGL_EXT_platform_device)");
        return {};
    }
    if (!base && !ExtensionListed(clientExt, "EGL_EXT_device_enumeration")) {
        problems.push_back("EGL cannot list its devices (neither EGL_EXT_device_enumeration nor EGL_EXT_device_base)");
        return {};
    }
    EGLint count = 0;
    if (!eglQueryDevicesEXT(0, nullptr, &count) || count <= 0) {
        problems.push_back("EGL lists no device");
        return {};
    }
    std::vector<EGLDeviceEXT> devices(static_cast<size_t>(count));
    if (!eglQueryDevicesEXT(count, devices.data(), &count)) {
        problems.push_back("EGL lists no device (eglQueryDevicesEXT: " + EglErrorName(eglGetError()) + ")");
        return {};
    }
    devices.resize(static_cast<size_t>(count));
    return devices;
}

// Hardware devices that render in hardware first, in the driver's order;
// then Mesa's software devices; then hardware devices that fall back to
// software rendering.
std::vector<AdapterInfo> EnumerateAdapters() {
    std::vector<AdapterInfo> hardware, software, fallback;
    const std::vector<EGLDeviceEXT> devices = EglDevices();
    for (size_t i = 0; i < devices.size(); ++i) {
        const EGLDeviceEXT device = devices[i];
        const bool mesaSoftware = ExtensionListed(DeviceString(device, EGL_EXTENSIONS), "EGL_MESA_device_software");
        AdapterInfo info;
        std::string why;
        const Usable usable = DescribeDevice(device, info, why);
        if (usable == Usable::No) {
            problems.push_back(DeviceLabel(device, i) + ": " + why);
            continue;
        }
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

const std::vector<std::string>& AdapterProblems() {
    ListedAdapters();
    return problems;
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
        std::string why;
        if (!PrepareDisplay(display, why)) {
            eglTerminate(display);
            return false;
        }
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

}  // namespace kd3d9

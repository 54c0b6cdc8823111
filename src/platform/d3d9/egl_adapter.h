#pragma once
// The adapters: EGL devices reached without a window system, one EGL display
// on each while in use, and the GL 3.3 core contexts made on them.
#include <epoxy/egl.h>

#include <string>
#include <vector>

#include "egl_context.h"

namespace kd3d9 {

struct AdapterInfo {
    EGLDeviceEXT device = EGL_NO_DEVICE_EXT;
    EGLDisplay display = EGL_NO_DISPLAY;  // set while acquired
    std::string renderer;                 // GL_RENDERER
    std::string vendor;                   // GL_VENDOR
    std::string version;                  // GL_VERSION
    std::string eglDriver;                // the driver's name for the device; "unknown" when it cannot tell
    int maxTextureSize = 0;
    bool software = false;           // renders on the processor
    bool mirrorClampToEdge = false;  // GL 4.4 or ARB_texture_mirror_clamp_to_edge
};

// The EGL devices that give a GL 3.3 core context, described once per
// process: hardware devices first (in the driver's order), then Mesa's
// software device, then hardware devices whose driver renders in software.
// Empty without a usable EGL or GL.
const std::vector<AdapterInfo>& ListedAdapters();

// Why devices gave no adapter, a sentence each: the step of the discovery
// that failed (no device platform, no device) or, per device, what it lacks.
// Filled by ListedAdapters.
const std::vector<std::string>& AdapterProblems();

// Opens entry `index` of the list: its display stays initialised while
// anyone holds it. False when there is no such entry or it cannot be opened.
bool AcquireAdapter(int index, AdapterInfo& info);
void ReleaseAdapter(int index);

}  // namespace kd3d9

#pragma once
// The graphics adapters this machine offers, and which of them
// D3DADAPTER_DEFAULT stands for. An extension of our Direct3D 9 stand-in,
// not a Direct3D name.
//
// The list is in the stand-in's order: hardware EGL devices first, Mesa's
// software device after (and last, hardware devices whose driver renders in
// software). KORDANE_ADAPTER=N in the environment makes entry N the adapter
// that D3DADAPTER_DEFAULT means; without it, entry 0. While the variable
// names no adapter, CreateDevice fails with D3DERR_NOTAVAILABLE.
#include <string>
#include <vector>

struct KordaneAdapterInfo {
    int index = 0;
    bool software = false;  // renders on the processor
    std::string renderer;   // GL_RENDERER
    std::string vendor;     // GL_VENDOR
    std::string glVersion;  // GL_VERSION
    std::string eglDriver;  // the EGL device's driver name; "unknown" when it cannot tell
};

// The adapters that give a GL 3.3 core context; empty when there is no
// usable EGL or GL. Enumerated once per process.
std::vector<KordaneAdapterInfo> KordaneListAdapters();

// Why EGL devices gave no adapter, a sentence each: the step of the
// discovery that failed ("EGL has no device platform ...") or, per device,
// what it lacks ("EGL device 1 (/dev/dri/card0): no GL 3.3 core context
// (eglCreateContext: EGL_BAD_MATCH)"). Empty when every device is listed.
std::vector<std::string> KordaneAdapterProblems();

// The index of the adapter that D3DADAPTER_DEFAULT means: KORDANE_ADAPTER's
// value, or 0 when the variable is not set. -1 when the value is not a
// number or names no adapter of the list (or the list is empty); `reason`,
// when given, then says why, naming the variable.
int KordaneChosenAdapter(std::string* reason);

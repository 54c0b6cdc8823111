#include "gl_context.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include "d3d9/egl_adapter.h"
#include "kordane_adapters.h"

namespace hlsltest {
namespace {

// KORDANE_ADAPTER as the program reads it; without it the software device.
int ChosenAdapter(const std::vector<KordaneAdapterInfo>& adapters, std::string& error) {
    if (std::getenv("KORDANE_ADAPTER") != nullptr) return KordaneChosenAdapter(&error);
    for (const KordaneAdapterInfo& adapter : adapters)
        if (adapter.software) return adapter.index;
    return 0;
}

}  // namespace

bool CreateHeadlessContext(std::string& renderer, std::string& error) {
    error.clear();
    const std::vector<KordaneAdapterInfo> adapters = KordaneListAdapters();
    if (adapters.empty()) {
        error = "no graphics adapter";
        for (const std::string& problem : KordaneAdapterProblems()) error += "; " + problem;
        return false;
    }
    const int index = ChosenAdapter(adapters, error);
    if (index < 0) return false;
    kd3d9::AdapterInfo adapter;
    if (!kd3d9::AcquireAdapter(index, adapter)) {
        error = "adapter " + std::to_string(index) + " cannot be opened";
        return false;
    }
    // The context and the adapter stay for the life of the process.
    const EGLContext context = kd3d9::CreateGlContext(adapter.display, &error);
    if (context == EGL_NO_CONTEXT) return false;
    if (!kd3d9::MakeContextCurrent(adapter.display, context)) {
        error = "the GL context cannot be made current";
        return false;
    }
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer = name ? name : "(unknown)";
    return true;
}

}  // namespace hlsltest

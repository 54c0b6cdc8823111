#include "draw_device.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kordane_adapters.h"

namespace hlsltest {
namespace {

// Without KORDANE_ADAPTER the software device becomes the default adapter,
// chosen the way a user would choose it: through the variable.
void PreferSoftwareAdapter(const std::vector<KordaneAdapterInfo>& adapters) {
    if (std::getenv("KORDANE_ADAPTER") != nullptr) return;
    for (const KordaneAdapterInfo& adapter : adapters)
        if (adapter.software) {
            setenv("KORDANE_ADAPTER", std::to_string(adapter.index).c_str(), 1);
            return;
        }
}

}  // namespace

bool OpenDrawDevice(DrawDevice& out, std::string& error) {
    error.clear();
    const std::vector<KordaneAdapterInfo> adapters = KordaneListAdapters();
    if (adapters.empty()) {
        error = "no graphics adapter";
        for (const std::string& problem : KordaneAdapterProblems()) error += "; " + problem;
        return false;
    }
    PreferSoftwareAdapter(adapters);
    std::string reason;
    if (KordaneChosenAdapter(&reason) < 0) {
        error = reason;
        return false;
    }
    out.d3d = ComRef<IDirect3D9>(Direct3DCreate9(D3D_SDK_VERSION));
    if (out.d3d == nullptr) {
        error = "Direct3DCreate9 failed";
        return false;
    }
    // The back buffer is never drawn on: every run has a target of its own.
    D3DPRESENT_PARAMETERS pp;
    std::memset(&pp, 0, sizeof(pp));
    pp.Windowed = TRUE;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferWidth = 1;
    pp.BackBufferHeight = 1;
    const HRESULT hr = out.d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                             D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, out.device.Put());
    if (FAILED(hr)) {
        error = "CreateDevice failed (" + std::to_string(static_cast<long>(hr)) + ")";
        return false;
    }
    D3DADAPTER_IDENTIFIER9 identifier;
    out.renderer = SUCCEEDED(out.d3d->GetAdapterIdentifier(D3DADAPTER_DEFAULT, 0, &identifier))
                       ? identifier.Description
                       : "(unknown)";
    return true;
}

}  // namespace hlsltest

// The adapter list and the choice of the default adapter.
#include "kordane_adapters.h"

#include "egl_adapter.h"

// First version: the one adapter the stand-in opens.
std::vector<KordaneAdapterInfo> KordaneListAdapters() {
    kd3d9::AdapterInfo info;
    if (!kd3d9::AcquireAdapter(info)) return {};
    KordaneAdapterInfo adapter{0, info.software, info.renderer, "unknown", info.version, "unknown"};
    kd3d9::ReleaseAdapter();
    return {adapter};
}

int KordaneChosenAdapter(std::string* reason) {
    if (reason != nullptr) reason->clear();
    return 0;
}

// --list-adapters: which graphics adapters the DX9 sections can run on.
#include "list_adapters.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kordane_adapters.h"

int ListAdapters() {
    const std::vector<KordaneAdapterInfo> adapters = KordaneListAdapters();
    if (adapters.empty()) std::printf("no graphics adapter\n");
    for (const KordaneAdapterInfo& a : adapters)
        std::printf("adapter %d: %s | vendor: %s | GL: %s | EGL driver: %s%s\n", a.index, a.renderer.c_str(),
                    a.vendor.c_str(), a.glVersion.c_str(), a.eglDriver.c_str(),
                    a.software ? " | software" : "");
    // What was left out, and why: the first thing to read on a machine
    // whose card is missing from the list.
    for (const std::string& problem : KordaneAdapterProblems()) std::printf("not listed: %s\n", problem.c_str());
    std::string reason;
    const int chosen = KordaneChosenAdapter(&reason);
    if (chosen < 0)
        std::printf("chosen: none, %s\n", reason.c_str());
    else if (const char* value = std::getenv("KORDANE_ADAPTER"))
        std::printf("chosen: adapter %d (KORDANE_ADAPTER=%s)\n", chosen, value);
    else if (!adapters.empty())
        std::printf("chosen: adapter %d (KORDANE_ADAPTER is not set)\n", chosen);
    std::fflush(stdout);
    return 0;
}

/*
 * Looks for the adapter whose index equals the chosen one and copies its text facts and index. It
 * returns nullopt when no listed adapter matches.
 */
#include "results/graphics_facts.h"

#include <string>

#include "kordane_adapters.h"

std::optional<GraphicsFacts> ChosenAdapterFacts() {
    const int chosen = KordaneChosenAdapter(nullptr);
    for (const KordaneAdapterInfo& adapter : KordaneListAdapters()) {
        // Other adapters are skipped, and the first match is returned.
        if (adapter.index != chosen) continue;
        GraphicsFacts facts;
        facts.vendor = adapter.vendor;
        facts.renderer = adapter.renderer;
        facts.glVersion = adapter.glVersion;
        facts.eglDriver = adapter.eglDriver;
        facts.adapterIndex = adapter.index;
        return facts;
    }
    return std::nullopt;
}

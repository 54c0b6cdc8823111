#pragma once
// The card's own time for a run of passes, from Direct3D 9 timestamp
// queries: a disjoint query around two timestamps, and the timestamp
// frequency. Used only in results mode; a device without the queries gives
// no time.
#include <d3d9.h>

#include <optional>

struct PassTimer {
    IDirect3DQuery9* disjoint = nullptr;
    IDirect3DQuery9* frequency = nullptr;
    IDirect3DQuery9* start = nullptr;
    IDirect3DQuery9* end = nullptr;
    bool issued = false;
};

// Creates the queries on pDevice; false (and nothing held) when the device
// has none of them.
bool CreatePassTimer(PassTimer& timer, IDirect3DDevice9* pDevice);
void ReleasePassTimer(PassTimer& timer);

// Around the passes; both do nothing when the timer has no queries.
void BeginPassTiming(PassTimer& timer);
void EndPassTiming(PassTimer& timer);

// Milliseconds between the two timestamps, once the card has them; none when
// the timer was not issued, the ticks were disjoint or a query failed.
std::optional<double> ReadPassTimeMs(PassTimer& timer);

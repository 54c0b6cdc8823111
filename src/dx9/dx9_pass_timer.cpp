/*
 * Measures the card's time for a run of passes with timestamp queries: BeginPassTiming opens a
 * disjoint interval and stamps the start, EndPassTiming stamps the end, asks for the frequency,
 * closes the interval and marks the timer issued, and ReadPassTimeMs waits for the four answers
 * once and turns ticks into milliseconds. CreatePassTimer must come first; without its queries the
 * other calls give no time.
 */
#include "dx9_pass_timer.h"

#include "dx9_release.h"

namespace {

// Polls with flushes; Present has waited for the card already, so the
// answer is normally there at once. The bound keeps a broken driver from
// hanging the run.
constexpr int kMaxPolls = 1000000;

template <class T>
bool WaitForData(IDirect3DQuery9* query, T& data) {
    for (int i = 0; i < kMaxPolls; ++i) {
        // S_OK means the data is there, S_FALSE that it is still pending; any other result ends
        // the wait as a failure. The flush sends queued commands to the card.
        const HRESULT hr = query->GetData(&data, sizeof data, D3DGETDATA_FLUSH);
        if (hr == S_OK) return true;
        if (hr != S_FALSE) return false;
    }
    return false;
}

}  // namespace

bool CreatePassTimer(PassTimer& timer, IDirect3DDevice9* pDevice) {
    // Starting from an empty timer keeps a repeated call from holding two sets of queries.
    ReleasePassTimer(timer);
    if (pDevice == nullptr || FAILED(pDevice->CreateQuery(D3DQUERYTYPE_TIMESTAMPDISJOINT, &timer.disjoint)) ||
        FAILED(pDevice->CreateQuery(D3DQUERYTYPE_TIMESTAMPFREQ, &timer.frequency)) ||
        FAILED(pDevice->CreateQuery(D3DQUERYTYPE_TIMESTAMP, &timer.start)) ||
        FAILED(pDevice->CreateQuery(D3DQUERYTYPE_TIMESTAMP, &timer.end))) {
        // All four queries or none: partial creations are released.
        ReleasePassTimer(timer);
        return false;
    }
    return true;
}

void ReleasePassTimer(PassTimer& timer) {
    ReleaseAndNull(timer.end);
    ReleaseAndNull(timer.start);
    ReleaseAndNull(timer.frequency);
    ReleaseAndNull(timer.disjoint);
    timer.issued = false;
}

void BeginPassTiming(PassTimer& timer) {
    timer.issued = false;
    // end is created last, so a non-null end means all four queries exist.
    if (timer.end == nullptr) return;
    timer.disjoint->Issue(D3DISSUE_BEGIN);
    timer.start->Issue(D3DISSUE_END);
}

void EndPassTiming(PassTimer& timer) {
    if (timer.end == nullptr) return;
    timer.end->Issue(D3DISSUE_END);
    timer.frequency->Issue(D3DISSUE_END);
    timer.disjoint->Issue(D3DISSUE_END);
    timer.issued = true;
}

std::optional<double> ReadPassTimeMs(PassTimer& timer) {
    if (!timer.issued) return std::nullopt;
    // Cleared first so each issued measurement is read at most once, even when a wait fails.
    timer.issued = false;
    BOOL disjoint = TRUE;
    UINT64 frequency = 0, start = 0, end = 0;
    if (!WaitForData(timer.disjoint, disjoint) || !WaitForData(timer.frequency, frequency) ||
        !WaitForData(timer.start, start) || !WaitForData(timer.end, end))
        return std::nullopt;
    // A disjoint interval means the tick rate changed in between, so the two stamps cannot be
    // compared.
    if (disjoint || frequency == 0 || end < start) return std::nullopt;
    // For example 2,500,000 ticks at 1,000,000,000 per second give 2.5 ms.
    return static_cast<double>(end - start) * 1000.0 / static_cast<double>(frequency);
}

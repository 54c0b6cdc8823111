#pragma once
// What results mode asks of each back-end, as overloads that the timed
// section calls for its back-end type: what it prepares before the first
// iteration, the verification of the eliminated matrix against the
// pristine input, and the card's time for the passes. A new back-end adds
// its three overloads here; without them the timed section does not compile.
#include <optional>
#include <vector>

#include "cpu/cpu_gpgpu.h"
#include "cpu/elimination_multipliers.h"
#include "dx9/dx9_gpgpu.h"
#include "results/verification.h"

// The CPU kernels keep their factors as they go when the result is checked.
template <class T>
void PrepareBackendResults(CPUgpgpu<T>& backend, bool verifies) {
    if (verifies) backend.KeepMultipliers();
}

// The processor has no separate time of its own for the work.
template <class T>
std::optional<double> BackendPassTimeMs(CPUgpgpu<T>&) {
    return std::nullopt;
}

template <class T>
Verification VerifyBackend(CPUgpgpu<T>& backend, double epsilon) {
    return VerifyElimination(backend.data, backend.dataOrig, backend.multipliers, backend.width, backend.height,
                             epsilon);
}

// The card's factors stay on the card, overwritten at every pivot step; the
// check refits them to the card's result, after the timed interval.
inline Verification VerifyBackend(DX9gpgpu& backend, double epsilon) {
    std::vector<float> current, original;
    backend.ReadMatrices(current, original);
    const RefittedMultipliers fit =
        RefitMultipliers(original.data(), current.data(), backend.MatrixWidth(), backend.MatrixHeight());
    // No refit (a matrix that is not n x (n + 1), no memory): the check says
    // which, as for a CPU section.
    const bool refitted = !fit.multipliers.empty();
    return VerifyElimination(current.data(), original.data(), refitted ? fit.multipliers.data() : nullptr,
                             backend.MatrixWidth(), backend.MatrixHeight(), epsilon,
                             refitted ? fit.spread.data() : nullptr, refitted ? fit.terms.data() : nullptr);
}

inline void PrepareBackendResults(DX9gpgpu& backend, bool) {
    backend.EnablePassTiming();
}

inline std::optional<double> BackendPassTimeMs(DX9gpgpu& backend) {
    return backend.TakePassTimeMs();
}

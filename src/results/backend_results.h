#pragma once
// What results mode asks of each back-end, as overloads that the timed
// section finds for its back-end type: the verification of the eliminated
// matrix against the pristine input, and on the card the pass timer. A new
// back-end joins results mode by adding its overloads here.
#include <optional>
#include <vector>

#include "cpu/cpu_gpgpu.h"
#include "dx9/dx9_gpgpu.h"
#include "results/verification.h"

template <class T>
Verification VerifyBackend(CPUgpgpu<T>& backend, double epsilon) {
    return VerifyElimination(backend.data, backend.dataOrig, backend.width, backend.height, epsilon);
}

inline Verification VerifyBackend(DX9gpgpu& backend, double epsilon) {
    std::vector<float> current, original;
    backend.ReadMatrices(current, original);
    return VerifyElimination(current.data(), original.data(), backend.MatrixWidth(), backend.MatrixHeight(),
                             epsilon);
}

inline void PrepareBackendResults(DX9gpgpu& backend) {
    backend.EnablePassTiming();
}

inline std::optional<double> BackendPassTimeMs(DX9gpgpu& backend) {
    return backend.TakePassTimeMs();
}

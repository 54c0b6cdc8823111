// What results mode asks of the GPU back-end beyond the benchmark: the
// card's time for the passes and the matrices for the verification. All of
// it runs outside the measured interval.
#include <cstring>

#include "dx9_gpgpu.h"
#include "report/report.h"

namespace {

// Copies a locked width x height R32F level into `out`, row by row.
void CopyLocked(const D3DLOCKED_RECT& locked, int w, int h, std::vector<float>& out) {
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        const auto* src =
            static_cast<const unsigned char*>(locked.pBits) + static_cast<size_t>(row) * locked.Pitch;
        std::memcpy(out.data() + static_cast<size_t>(row) * w, src, sizeof(float) * static_cast<size_t>(w));
    }
}

}  // namespace

void DX9gpgpu::EnablePassTiming() {
    CreatePassTimer(passTimer, pDevice);
}

std::optional<double> DX9gpgpu::TakePassTimeMs() {
    return ReadPassTimeMs(passTimer);
}

void DX9gpgpu::ReadMatrices(std::vector<float>& current, std::vector<float>& original) {
    current.clear();
    original.clear();
    if (width <= 0 || height <= 0 || pSurfIn == nullptr || pTexRel == nullptr) return;

    IDirect3DTexture9* pStaging = CreateStagingTexture(width, height);
    IDirect3DSurface9* pStagingSurface = nullptr;
    D3DLOCKED_RECT locked = {};
    if (pStaging == nullptr || FAILED(pStaging->GetSurfaceLevel(0, &pStagingSurface)) ||
        FAILED(pDevice->GetRenderTargetData(pSurfIn, pStagingSurface)) ||
        FAILED(pStaging->LockRect(0, &locked, nullptr, 0))) {
        Error("Error, couldn't copy texture", true, 0);
        return;
    }
    CopyLocked(locked, width, height, current);
    pStaging->UnlockRect(0);
    pStagingSurface->Release();
    pStaging->Release();

    if (FAILED(pTexRel->LockRect(0, &locked, nullptr, D3DLOCK_READONLY))) {
        Error("Error, couldn't copy texture", true, 0);
        return;
    }
    CopyLocked(locked, width, height, original);
    pTexRel->UnlockRect(0);
}

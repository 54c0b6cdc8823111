/*
 * Compiles the effect file on a device and turns a failure into one Error, built from the
 * compiler's own messages when it gave some.
 */
#include "dx9_effect_file.h"

#include "report/report.h"

ID3DXEffect* LoadEffectFile(IDirect3DDevice9* pDevice) {
    ID3DXEffect* pNewEffect = nullptr;
    ID3DXBuffer* pMessages = nullptr;
    HRESULT hr = D3DXCreateEffectFromFileA(pDevice, DX9_EFFECT_FILE, nullptr, nullptr, 0, nullptr,
                                           &pNewEffect, &pMessages);
    if (FAILED(hr)) {
        if (pMessages == nullptr) {
            Error("Error, couldn't create effect from file kordane02_DX9.fx", true, 0);
        } else {
            // The messages go through EscapeFormat, since Error treats its text as a format
            // string.
            Error(EscapeFormat(static_cast<const char*>(pMessages->GetBufferPointer())).c_str(), true, 0);
            pMessages->Release();
        }
        return nullptr;
    }
    if (pMessages != nullptr) pMessages->Release();
    return pNewEffect;
}

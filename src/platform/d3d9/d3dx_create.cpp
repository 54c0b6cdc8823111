// D3DXCreateTexture and D3DXCreateEffectFromFileA.
#include <filesystem>
#include <new>
#include <string>

#include "d3dx_buffer.h"
#include "d3dx_effect.h"
#include "d3dx_internal.h"
#include "hlsl/effect.h"
#include "kordane_data_files.h"

namespace {

bool ReadWholeFile(const char* path, std::string& contents) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;  // a folder opens, too
    return hlsl::ReadFileFromDisk(path, contents);
}

void HandBack(const std::string& text, LPD3DXBUFFER* ppBuffer) {
    if (ppBuffer != nullptr && !text.empty()) *ppBuffer = kd3d9::Buffer::FromText(text);
}

}  // namespace

HRESULT WINAPI D3DXCreateTexture(LPDIRECT3DDEVICE9 pDevice, UINT Width, UINT Height, UINT MipLevels,
                                 DWORD Usage, D3DFORMAT Format, D3DPOOL Pool, LPDIRECT3DTEXTURE9* ppTexture) {
    if (ppTexture != nullptr) *ppTexture = nullptr;
    if (pDevice == nullptr || ppTexture == nullptr) return D3DERR_INVALIDCALL;
    // D3DX_DEFAULT, like 0, asks for the whole chain.
    const UINT levels = MipLevels == D3DX_DEFAULT ? 0 : MipLevels;
    return pDevice->CreateTexture(Width, Height, levels, Usage, Format, Pool, ppTexture, nullptr);
}

namespace {

HRESULT CreateEffectFromFile(LPDIRECT3DDEVICE9 pDevice, LPCSTR pSrcFile, const D3DXMACRO* pDefines,
                             LPD3DXEFFECT* ppEffect, LPD3DXBUFFER* ppCompilationErrors) {
    std::string source;
    if (!ReadWholeFile(pSrcFile, source)) return D3DXERR_INVALIDDATA;
    if (pDefines != nullptr && pDefines->Name != nullptr) {
        std::string prefix;
        for (const D3DXMACRO* m = pDefines; m->Name != nullptr; ++m)
            prefix += std::string("#define ") + m->Name + " " + (m->Definition ? m->Definition : "") + "\n";
        // Diagnostics keep the file's own line numbers.
        source = prefix + "#line 1\n" + source;
    }
    const hlsl::CompileResult result = hlsl::CompileEffect(source, pSrcFile);
    std::string messages = hlsl::FormatDiagnostics(result.diagnostics);
    if (!result.effect) {
        if (messages.empty()) messages = std::string(pSrcFile) + ": error: the effect does not compile\n";
        HandBack(messages, ppCompilationErrors);
        return E_FAIL;
    }
    const HRESULT hr =
        kd3d9::CreateEffectFromDescription(pDevice, *result.effect, pSrcFile, ppEffect, &messages);
    // Warnings come back with a working effect too.
    HandBack(messages, ppCompilationErrors);
    return hr;
}

}  // namespace

// The include handler, flags and pool are not used: includes are read from
// disk relative to the including file. A file name that the current folder
// lacks is read from the installed program's data folder
// (kordane_data_files.h).
HRESULT WINAPI D3DXCreateEffectFromFileA(LPDIRECT3DDEVICE9 pDevice, LPCSTR pSrcFile,
                                         const D3DXMACRO* pDefines, LPD3DXINCLUDE, DWORD, LPD3DXEFFECTPOOL,
                                         LPD3DXEFFECT* ppEffect, LPD3DXBUFFER* ppCompilationErrors) {
    if (ppCompilationErrors != nullptr) *ppCompilationErrors = nullptr;
    if (ppEffect != nullptr) *ppEffect = nullptr;
    if (pDevice == nullptr || pSrcFile == nullptr || ppEffect == nullptr) return D3DERR_INVALIDCALL;
    try {
        const std::string path = KordaneDataFilePath(pSrcFile);
        return CreateEffectFromFile(pDevice, path.c_str(), pDefines, ppEffect, ppCompilationErrors);
    } catch (const std::bad_alloc&) {
        if (ppEffect != nullptr && *ppEffect != nullptr) {
            (*ppEffect)->Release();
            *ppEffect = nullptr;
        }
        return E_OUTOFMEMORY;
    }
}

// Construction, destruction, device set-up and the adapter line.
#include <cstdio>

#include "dx9_adapter_choice.h"
#include "dx9_effect_file.h"
#include "dx9_release.h"
#include "dx9_gpgpu.h"
#include "report/run_configuration.h"
#include "report/report.h"

// One counter for all instances; OutputData passes its address to OutputResultRows only for a
// debug-block read of an explicit surface.
int DX9gpgpu::dbgCnt = 0;

// Every interface pointer starts null, so the destructor's ReleaseAndNull calls skip whatever was
// never created; passTimer starts from its own null members.
DX9gpgpu::DX9gpgpu()
    : pD3D(nullptr),
      pEffect(nullptr),
      pTexIn(nullptr),
      pTexRel(nullptr),
      pTexTemp(nullptr),
      pTexPong(nullptr),
      pSurfIn(nullptr),
      pSurfTemp(nullptr),
      pSurfPong(nullptr),
      caps(),
      pDevice(nullptr),
      width(0),
      height(0),
      pLockedRow(nullptr) {}

// Releases run from the timer queries, effect and textures made on the device, to the device, and
// last to pD3D, which created the device.
DX9gpgpu::~DX9gpgpu() {
    ReleasePassTimer(passTimer);
    ReleaseAndNull(pEffect);
    ReleaseAndNull(pTexIn);
    ReleaseAndNull(pTexRel);
    ReleaseAndNull(pSurfIn);
    ReleaseAndNull(pDevice);
    ReleaseAndNull(pD3D);
}

void DX9gpgpu::InitDirect3D(HWND hWnd) {
    pD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (pD3D == nullptr) {
        Error("Error, couldn't initialize DirectX!?!", true, 0);
        return;
    }

    // The back buffer takes this format, so the windowed device matches the desktop's current
    // mode.
    D3DDISPLAYMODE displayMode = {};
    if (FAILED(pD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &displayMode))) {
        Error("Error setting the display mode.", true, 0);
        return;
    }

    // Windowed on the host window; the back buffer takes the window's client
    // size, everything else stays at zero.
    D3DPRESENT_PARAMETERS presentParameters = {};
    presentParameters.Windowed = TRUE;
    presentParameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    presentParameters.BackBufferFormat = displayMode.Format;

    // The caps stay in the member: LogInfo later prints their maximum texture size.
    if (FAILED(pD3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps))) {
        Error("GetDeviceCaps() failed!!", true, 0);
        return;
    }
    if (caps.VertexProcessingCaps == 0) {
        Error("Hardware vertex processing not supported by your hardware!!", true, 0);
        return;
    }
    // The version macros pack major and minor into one ordered number, so a plain comparison
    // works; for example PS 3.0 passes and PS 1.4 fails.
    if (static_cast<uint32_t>(caps.VertexShaderVersion) < D3DVS_VERSION(1, 1) ||
        static_cast<uint32_t>(caps.PixelShaderVersion) < D3DPS_VERSION(2, 0)) {
        Error("Too low shader version. Need VS 1.1 and PS 2.0 at least!!", true, 0);
        return;
    }

    // D3DCREATE_FPU_PRESERVE keeps Direct3D from switching the FPU to single precision, which
    // would otherwise also hold for the CPU code's double arithmetic.
    HRESULT hr = pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd,
                                    D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_FPU_PRESERVE,
                                    &presentParameters, &pDevice);
    if (FAILED(hr)) {
        // The text carries a %d that Error fills with hr.
        Error(CreateDeviceFailureText().c_str(), true, hr);
        return;
    }
    if (pDevice == nullptr) {
        Error("D3D_Device is equal to NULL!?!", true, 0);
        return;
    }

    // Lighting is off and nothing is culled so the pre-transformed quads and triangles cover their
    // pixels whatever their winding; without multisampling each pixel maps to one texel.
    pDevice->SetRenderState(D3DRS_LIGHTING, FALSE);
    pDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    pDevice->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, FALSE);

    // The effect loaded here serves Render; RenderTest and RenderMulMat load it again through
    // ReplaceEffect.
    pEffect = LoadEffectFile(pDevice);
}

void DX9gpgpu::LogInfo() {
    D3DADAPTER_IDENTIFIER9 identifier = {};
    // The description is filled on failure so the adapter line is still written.
    if (FAILED(pD3D->GetAdapterIdentifier(D3DADAPTER_DEFAULT, 0, &identifier))) {
        std::snprintf(identifier.Description, sizeof identifier.Description, "%s", "Unknown adapter");
    }
    std::snprintf(buf, TEXT_BUFFER_SIZE, " %s ( %d x %d ) \n\n", identifier.Description,
                  static_cast<int>(caps.MaxTextureWidth), static_cast<int>(caps.MaxTextureHeight));
    OutputNote(buf);
}

void DX9gpgpu::ReplaceEffect() {
    // The new effect is loaded before the old one is released; when loading fails it is null after
    // Error, and pEffect then becomes null.
    ID3DXEffect* pNewEffect = LoadEffectFile(pDevice);
    ReleaseAndNull(pEffect);
    pEffect = pNewEffect;
}

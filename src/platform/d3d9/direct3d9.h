#pragma once
// IDirect3D9: the adapter object that Direct3DCreate9 hands out.
//
// Adapter ordinal 0 (D3DADAPTER_DEFAULT) is the listed adapter that
// KORDANE_ADAPTER names (entry 0 without it); the other ordinals are the
// remaining entries in list order. They describe themselves, but devices are
// made on the default adapter only. While KORDANE_ADAPTER names no adapter,
// the ordinals follow the list and CreateDevice fails with
// D3DERR_NOTAVAILABLE.
#include <vector>

#include "com_object.h"
#include "d3d9.h"
#include "egl_adapter.h"

namespace kd3d9 {

class Direct3D9 final : public ComObject<IDirect3D9> {
public:
    // Null when no adapter can be opened.
    static Direct3D9* Create();

    UINT STDMETHODCALLTYPE GetAdapterCount() override;
    HRESULT STDMETHODCALLTYPE GetAdapterIdentifier(UINT Adapter, DWORD Flags,
                                                   D3DADAPTER_IDENTIFIER9* pIdentifier) override;
    HRESULT STDMETHODCALLTYPE GetAdapterDisplayMode(UINT Adapter, D3DDISPLAYMODE* pMode) override;
    HRESULT STDMETHODCALLTYPE GetDeviceCaps(UINT Adapter, D3DDEVTYPE DeviceType, D3DCAPS9* pCaps) override;
    HRESULT STDMETHODCALLTYPE CreateDevice(UINT Adapter, D3DDEVTYPE DeviceType, HWND hFocusWindow,
                                           DWORD BehaviorFlags,
                                           D3DPRESENT_PARAMETERS* pPresentationParameters,
                                           IDirect3DDevice9** ppReturnedDeviceInterface) override;

    const AdapterInfo& Adapter() const { return adapter_; }

private:
    Direct3D9(const AdapterInfo& adapter, int defaultIndex, bool choiceValid);
    ~Direct3D9() override;
    // The list entry behind an adapter ordinal; null when there is none.
    const AdapterInfo* Listed(UINT ordinal) const;

    AdapterInfo adapter_;  // the default adapter; its display is open when the choice is valid
    int defaultIndex_;     // its list index
    bool choiceValid_;
};

// The size of a window's client area, when the window system can tell it.
bool WindowClientSize(HWND window, UINT& width, UINT& height);

}  // namespace kd3d9

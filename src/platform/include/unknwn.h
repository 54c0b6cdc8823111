#pragma once
// The counted-reference root of every COM-style object of the stand-ins.
#include <cstring>

#include "winerror.h"

// {00000000-0000-0000-C000-000000000046}
inline constexpr IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// GUID has no padding (4 + 2 + 2 + 8 bytes), so memcmp over its 16 bytes compares every field.
inline bool IsEqualGUID(REFGUID a, REFGUID b) {
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
inline bool operator==(REFGUID a, REFGUID b) {
    return IsEqualGUID(a, b);
}

struct IUnknown {
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
    // The destructor is protected, so outside code cannot delete an object through IUnknown;
    // Release ends its life.
    virtual ~IUnknown() = default;
};
typedef IUnknown* LPUNKNOWN;

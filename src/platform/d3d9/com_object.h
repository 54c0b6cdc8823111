#pragma once
// The IUnknown part that every object of the stand-in shares: a reference
// count and QueryInterface.
//
// Release at zero calls Unreferenced, which deletes the object unless the
// object says otherwise (a texture the device still draws into, a surface
// that lives inside its texture). An object made with no reference (a
// texture's surface) calls Referenced when the first one is taken.
// QueryInterface answers IUnknown; the program asks for no other interface
// and the stand-in declares no other interface identifier.
#include "unknwn.h"

namespace kd3d9 {

template <class Interface>
class ComObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) override {
        if (ppvObject == nullptr) return E_POINTER;
        if (riid == IID_IUnknown) {
            *ppvObject = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() override {
        if (refs_++ == 0) Referenced();
        return refs_;
    }

    ULONG STDMETHODCALLTYPE Release() override {
        if (refs_ == 0) return 0;
        const ULONG left = --refs_;
        if (left == 0) Unreferenced();  // may delete this
        return left;
    }

protected:
    explicit ComObject(ULONG initialRefs = 1) : refs_(initialRefs) {}
    ~ComObject() override = default;

    ULONG References() const { return refs_; }
    virtual void Referenced() {}
    virtual void Unreferenced() { delete this; }

private:
    ULONG refs_;
};

}  // namespace kd3d9

#pragma once
// IDirect3DQuery9 for the timestamp queries, over GL timer queries.
//
// TIMESTAMP is a GL_TIMESTAMP counter written when the GL reaches it, in
// nanoseconds, so TIMESTAMPFREQ is 10^9. Desktop GL has no disjoint flag:
// TIMESTAMPDISJOINT is FALSE unless the GL offers EXT_disjoint_timer_query
// and raises it between BEGIN and END.
//
// States: a new query was never issued (GetData: D3DERR_INVALIDCALL, there
// is nothing to report); BEGIN makes it "building" (GetData: S_FALSE until
// its END); END makes it "issued" (GetData: S_FALSE until the GL has the
// value, then S_OK with it, as often as asked).
#include <epoxy/gl.h>

#include "com_object.h"
#include "d3d9.h"

namespace kd3d9 {

class Device;

class Query final : public ComObject<IDirect3DQuery9> {
public:
    // Whether the current GL context can answer queries of `type`.
    static bool Supported(D3DQUERYTYPE type);
    static HRESULT Create(Device* device, D3DQUERYTYPE type, Query** out);

    HRESULT STDMETHODCALLTYPE GetDevice(IDirect3DDevice9** ppDevice) override;
    D3DQUERYTYPE STDMETHODCALLTYPE GetType() override;
    DWORD STDMETHODCALLTYPE GetDataSize() override;
    HRESULT STDMETHODCALLTYPE Issue(DWORD dwIssueFlags) override;
    HRESULT STDMETHODCALLTYPE GetData(void* pData, DWORD dwSize, DWORD dwGetDataFlags) override;

private:
    enum class State { NeverIssued, Building, Issued };

    Query(Device* device, D3DQUERYTYPE type);
    ~Query() override;
    HRESULT TimestampResult(UINT64& ticks, DWORD flags);

    Device* device_;
    D3DQUERYTYPE type_;
    GLuint glQuery_ = 0;  // TIMESTAMP only
    State state_ = State::NeverIssued;
    BOOL disjoint_ = FALSE;
};

}  // namespace kd3d9

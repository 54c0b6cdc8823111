#pragma once
// IDirect3DQuery9 for the timestamp queries, over GL timer queries.
//
// TIMESTAMP is a GL_TIMESTAMP counter written when the GL reaches it, in
// nanoseconds, so TIMESTAMPFREQ is 10^9. Desktop GL has no disjoint flag
// (EXT_disjoint_timer_query is OpenGL ES's): TIMESTAMPDISJOINT answers from
// what desktop GL does tell. It is TRUE when the GL's own timestamp counter
// (glGetInteger64v(GL_TIMESTAMP)) reads less at END than at BEGIN (the
// counter wrapped or was reset), when a robust context reports a graphics
// reset between them, or when a GL that does offer EXT_disjoint_timer_query
// raises its flag. A change of the card's clock frequency, which Direct3D's
// flag also covers, goes unseen: GL timestamps are nanoseconds whatever the
// clock does.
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
    GLint64 beginCounter_ = 0;  // TIMESTAMPDISJOINT: the GL's counter at BEGIN
};

}  // namespace kd3d9

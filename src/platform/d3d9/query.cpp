#include "query.h"

#include <cstring>
#include <new>

#include "device.h"
#include "gl_objects.h"

namespace kd3d9 {

namespace {

constexpr UINT64 kTicksPerSecond = 1000000000;  // GL timestamps are nanoseconds

// Defined by EXT_disjoint_timer_query; not every GL header has it.
constexpr GLenum kGpuDisjoint = 0x8FBB;

bool GlReportsDisjoint() {
    return epoxy_has_gl_extension("GL_EXT_disjoint_timer_query");
}

// Reading the flag also clears it.
bool ReadDisjoint() {
    GLint disjoint = 0;
    glGetIntegerv(kGpuDisjoint, &disjoint);
    return disjoint != 0;
}

GLint64 TimestampCounter() {
    GLint64 now = 0;
    glGetInteger64v(GL_TIMESTAMP, &now);
    return now;
}

// A graphics reset since the last call, on a context that can report one
// (a context made without robustness always says none).
bool GraphicsReset() {
    if (epoxy_gl_version() < 45 && !epoxy_has_gl_extension("GL_KHR_robustness")) return false;
    return glGetGraphicsResetStatus() != GL_NO_ERROR;
}

}  // namespace

bool Query::Supported(D3DQUERYTYPE type) {
    switch (type) {
    case D3DQUERYTYPE_TIMESTAMP: {
        // A driver without a timestamp counter reports 0 bits.
        GLint bits = 0;
        glGetQueryiv(GL_TIMESTAMP, GL_QUERY_COUNTER_BITS, &bits);
        return bits > 0;
    }
    case D3DQUERYTYPE_TIMESTAMPDISJOINT:
    case D3DQUERYTYPE_TIMESTAMPFREQ: return true;
    default: return false;
    }
}

Query::Query(Device* device, D3DQUERYTYPE type) : device_(device), type_(type) {
    device_->AddRef();
}

HRESULT Query::Create(Device* device, D3DQUERYTYPE type, Query** out) {
    *out = nullptr;
    Query* query = new (std::nothrow) Query(device, type);
    if (query == nullptr) return E_OUTOFMEMORY;
    if (type == D3DQUERYTYPE_TIMESTAMP) {
        query->glQuery_ = GenQuery();
        if (query->glQuery_ == 0) {
            query->Release();
            return E_FAIL;
        }
    }
    *out = query;
    return D3D_OK;
}

Query::~Query() {
    if (glQuery_ != 0 && device_->MakeCurrent()) DeleteQuery(glQuery_);
    device_->Release();
}

HRESULT Query::GetDevice(IDirect3DDevice9** ppDevice) {
    if (ppDevice == nullptr) return D3DERR_INVALIDCALL;
    device_->AddRef();
    *ppDevice = device_;
    return D3D_OK;
}

D3DQUERYTYPE Query::GetType() {
    return type_;
}

DWORD Query::GetDataSize() {
    return type_ == D3DQUERYTYPE_TIMESTAMPDISJOINT ? sizeof(BOOL) : sizeof(UINT64);
}

HRESULT Query::Issue(DWORD dwIssueFlags) {
    if (dwIssueFlags != D3DISSUE_BEGIN && dwIssueFlags != D3DISSUE_END) return D3DERR_INVALIDCALL;
    const bool begin = dwIssueFlags == D3DISSUE_BEGIN;
    // Only the disjoint query brackets an interval; the others take END alone.
    if (begin && type_ != D3DQUERYTYPE_TIMESTAMPDISJOINT) return D3DERR_INVALIDCALL;
    if (!device_->MakeCurrent()) return D3DERR_DEVICELOST;
    switch (type_) {
    case D3DQUERYTYPE_TIMESTAMP:
        ClearGlErrors();
        glQueryCounter(glQuery_, GL_TIMESTAMP);
        if (glGetError() != GL_NO_ERROR) return E_FAIL;
        break;
    case D3DQUERYTYPE_TIMESTAMPDISJOINT:
        if (begin) {
            if (GlReportsDisjoint()) ReadDisjoint();
            GraphicsReset();
            beginCounter_ = TimestampCounter();
            disjoint_ = FALSE;
            state_ = State::Building;
            return D3D_OK;
        }
        // An END without BEGIN is an empty interval: nothing can be disjoint in it.
        if (state_ == State::Building) {
            const bool flagged = GlReportsDisjoint() && ReadDisjoint();
            const bool reset = GraphicsReset();
            disjoint_ = flagged || reset || TimestampCounter() < beginCounter_;
        } else {
            disjoint_ = FALSE;
        }
        break;
    default: break;
    }
    state_ = State::Issued;
    return D3D_OK;
}

HRESULT Query::TimestampResult(UINT64& ticks, DWORD flags) {
    if (!device_->MakeCurrent()) return D3DERR_DEVICELOST;
    GLint available = GL_FALSE;
    glGetQueryObjectiv(glQuery_, GL_QUERY_RESULT_AVAILABLE, &available);
    if (!available) {
        // Without a flush the counter may sit in an unsent command buffer.
        if ((flags & D3DGETDATA_FLUSH) != 0) glFlush();
        return S_FALSE;
    }
    GLuint64 value = 0;
    glGetQueryObjectui64v(glQuery_, GL_QUERY_RESULT, &value);
    ticks = value;
    return S_OK;
}

HRESULT Query::GetData(void* pData, DWORD dwSize, DWORD dwGetDataFlags) {
    if ((dwGetDataFlags & ~static_cast<DWORD>(D3DGETDATA_FLUSH)) != 0) return D3DERR_INVALIDCALL;
    if (dwSize != 0 && (pData == nullptr || dwSize != GetDataSize())) return D3DERR_INVALIDCALL;
    if (state_ == State::NeverIssued) return D3DERR_INVALIDCALL;
    if (state_ == State::Building) return S_FALSE;
    UINT64 ticks = 0;
    switch (type_) {
    case D3DQUERYTYPE_TIMESTAMP: {
        const HRESULT hr = TimestampResult(ticks, dwGetDataFlags);
        if (hr != S_OK) return hr;
        break;
    }
    case D3DQUERYTYPE_TIMESTAMPFREQ: ticks = kTicksPerSecond; break;
    default:
        if (dwSize != 0) std::memcpy(pData, &disjoint_, sizeof(BOOL));
        return S_OK;
    }
    if (dwSize != 0) std::memcpy(pData, &ticks, sizeof(UINT64));
    return S_OK;
}

}  // namespace kd3d9

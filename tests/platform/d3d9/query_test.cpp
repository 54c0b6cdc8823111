#include "d3d9_test_support.h"

namespace {

using namespace d3d9test;

using QueryTest = DeviceFixture;

IDirect3DQuery9* MakeQuery(IDirect3DDevice9* device, D3DQUERYTYPE type) {
    IDirect3DQuery9* query = nullptr;
    EXPECT_EQ(device->CreateQuery(type, &query), D3D_OK) << "type " << type;
    return query;
}

// Polls with a flush, as a caller would; gives up after a generous bound.
template <typename T>
HRESULT WaitForData(IDirect3DQuery9* query, T& value) {
    HRESULT hr = S_FALSE;
    for (long i = 0; i < 100000000 && hr == S_FALSE; ++i)
        hr = query->GetData(&value, sizeof(T), D3DGETDATA_FLUSH);
    return hr;
}

TEST_F(QueryTest, CreateQueryTellsWhatIsSupported) {
    const struct {
        D3DQUERYTYPE type;
        HRESULT expected;
        DWORD dataSize;
    } cases[] = {
        {D3DQUERYTYPE_TIMESTAMP, D3D_OK, sizeof(UINT64)},
        {D3DQUERYTYPE_TIMESTAMPDISJOINT, D3D_OK, sizeof(BOOL)},
        {D3DQUERYTYPE_TIMESTAMPFREQ, D3D_OK, sizeof(UINT64)},
        {D3DQUERYTYPE_EVENT, D3DERR_NOTAVAILABLE, 0},
        {D3DQUERYTYPE_OCCLUSION, D3DERR_NOTAVAILABLE, 0},
        {static_cast<D3DQUERYTYPE>(0), D3DERR_NOTAVAILABLE, 0},
        {static_cast<D3DQUERYTYPE>(999), D3DERR_NOTAVAILABLE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type);
        // A null out pointer only asks.
        EXPECT_EQ(device->CreateQuery(c.type, nullptr), c.expected);
        IDirect3DQuery9* query = reinterpret_cast<IDirect3DQuery9*>(1);
        EXPECT_EQ(device->CreateQuery(c.type, &query), c.expected);
        if (c.expected != D3D_OK) {
            EXPECT_EQ(query, nullptr);
            continue;
        }
        ASSERT_NE(query, nullptr);
        EXPECT_EQ(query->GetType(), c.type);
        EXPECT_EQ(query->GetDataSize(), c.dataSize);
        IDirect3DDevice9* owner = nullptr;
        ASSERT_EQ(query->GetDevice(&owner), D3D_OK);
        EXPECT_EQ(owner, device);
        owner->Release();
        EXPECT_EQ(query->Release(), 0u);
    }
}

// Two timestamps around a draw that takes measurable time, inside a disjoint
// interval, converted with the frequency: the figures a GPU timer computes.
TEST_F(QueryTest, TimestampsIncreaseAcrossADraw) {
    IDirect3DQuery9* disjoint = MakeQuery(device, D3DQUERYTYPE_TIMESTAMPDISJOINT);
    IDirect3DQuery9* frequency = MakeQuery(device, D3DQUERYTYPE_TIMESTAMPFREQ);
    IDirect3DQuery9* start = MakeQuery(device, D3DQUERYTYPE_TIMESTAMP);
    IDirect3DQuery9* end = MakeQuery(device, D3DQUERYTYPE_TIMESTAMP);
    ASSERT_TRUE(disjoint && frequency && start && end);
    // A thousand operations per pixel of a 256 x 256 target: tens of milliseconds.
    auto busy =
        MakeEffect(device, SimpleEffect("float a = kd_TEXCOORD0.x;\n"
                                        "for (int i = 0; i < 1000; ++i) a = fract(a * 1.0001 + 0.37);\n"
                                        "kd_COLOR0 = vec4(a);"));
    auto target = MakeTexture(device, 256, 256, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    ASSERT_TRUE(busy && target);

    ASSERT_EQ(disjoint->Issue(D3DISSUE_BEGIN), D3D_OK);
    ASSERT_EQ(start->Issue(D3DISSUE_END), D3D_OK);
    DrawStrip(device, busy, target, TargetQuad(256, 256));
    ASSERT_EQ(end->Issue(D3DISSUE_END), D3D_OK);
    ASSERT_EQ(disjoint->Issue(D3DISSUE_END), D3D_OK);
    ASSERT_EQ(frequency->Issue(D3DISSUE_END), D3D_OK);

    UINT64 t0 = 0, t1 = 0, ticksPerSecond = 0;
    BOOL wasDisjoint = TRUE;
    ASSERT_EQ(WaitForData(start, t0), S_OK);
    ASSERT_EQ(WaitForData(end, t1), S_OK);
    ASSERT_EQ(WaitForData(frequency, ticksPerSecond), S_OK);
    ASSERT_EQ(WaitForData(disjoint, wasDisjoint), S_OK);
    EXPECT_EQ(ticksPerSecond, 1000000000u);
    EXPECT_FALSE(wasDisjoint);
    EXPECT_GT(t1, t0);
    // A ready result can be read again, and a zero-size read only polls.
    UINT64 again = 0;
    EXPECT_EQ(end->GetData(&again, sizeof(again), 0), S_OK);
    EXPECT_EQ(again, t1);
    EXPECT_EQ(end->GetData(nullptr, 0, 0), S_OK);

    // Reissued, the counter moves on.
    ASSERT_EQ(start->Issue(D3DISSUE_END), D3D_OK);
    UINT64 later = 0;
    ASSERT_EQ(WaitForData(start, later), S_OK);
    EXPECT_GE(later, t1);

    for (IDirect3DQuery9* q : {disjoint, frequency, start, end}) EXPECT_EQ(q->Release(), 0u);
}

TEST_F(QueryTest, CallsOutOfOrderOrWithWrongArguments) {
    IDirect3DQuery9* disjoint = MakeQuery(device, D3DQUERYTYPE_TIMESTAMPDISJOINT);
    IDirect3DQuery9* frequency = MakeQuery(device, D3DQUERYTYPE_TIMESTAMPFREQ);
    IDirect3DQuery9* stamp = MakeQuery(device, D3DQUERYTYPE_TIMESTAMP);
    ASSERT_TRUE(disjoint && frequency && stamp);
    UINT64 ticks = 0;
    BOOL flag = FALSE;

    // Never issued: there is nothing to report.
    EXPECT_EQ(stamp->GetData(&ticks, sizeof(ticks), D3DGETDATA_FLUSH), D3DERR_INVALIDCALL);
    EXPECT_EQ(frequency->GetData(&ticks, sizeof(ticks), 0), D3DERR_INVALIDCALL);
    // BEGIN without END: not yet.
    ASSERT_EQ(disjoint->Issue(D3DISSUE_BEGIN), D3D_OK);
    EXPECT_EQ(disjoint->GetData(&flag, sizeof(flag), D3DGETDATA_FLUSH), S_FALSE);
    EXPECT_EQ(disjoint->GetData(nullptr, 0, 0), S_FALSE);

    // Only the disjoint query takes BEGIN; flags are one of the two.
    EXPECT_EQ(stamp->Issue(D3DISSUE_BEGIN), D3DERR_INVALIDCALL);
    EXPECT_EQ(frequency->Issue(D3DISSUE_BEGIN), D3DERR_INVALIDCALL);
    EXPECT_EQ(stamp->Issue(0), D3DERR_INVALIDCALL);
    EXPECT_EQ(stamp->Issue(D3DISSUE_BEGIN | D3DISSUE_END), D3DERR_INVALIDCALL);

    // Sizes must match the data; unknown flags are refused.
    ASSERT_EQ(stamp->Issue(D3DISSUE_END), D3D_OK);
    EXPECT_EQ(stamp->GetData(&flag, sizeof(flag), 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(stamp->GetData(nullptr, sizeof(ticks), 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(stamp->GetData(&ticks, sizeof(ticks), 2), D3DERR_INVALIDCALL);
    ASSERT_EQ(disjoint->Issue(D3DISSUE_END), D3D_OK);
    EXPECT_EQ(disjoint->GetData(&ticks, sizeof(ticks), 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(disjoint->GetData(&flag, sizeof(flag), 0), S_OK);
    EXPECT_FALSE(flag);

    for (IDirect3DQuery9* q : {disjoint, frequency, stamp}) EXPECT_EQ(q->Release(), 0u);
}

// A query keeps its device, and so its GL context, alive.
TEST(QueryLifetime, QueryOutlivesTheApplicationsDeviceReference) {
    IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    IDirect3DDevice9* device = CreateTestDevice(d3d);
    ASSERT_NE(device, nullptr);
    IDirect3DQuery9* stamp = MakeQuery(device, D3DQUERYTYPE_TIMESTAMP);
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(d3d->Release(), 1u);
    EXPECT_EQ(device->Release(), 1u);
    ASSERT_EQ(stamp->Issue(D3DISSUE_END), D3D_OK);
    UINT64 ticks = 0;
    EXPECT_EQ(WaitForData(stamp, ticks), S_OK);
    EXPECT_EQ(stamp->Release(), 0u);
    EXPECT_EQ(kd3d9::LiveGlObjects(), 0);
    EXPECT_EQ(kd3d9::LiveContexts(), 0);
}

}  // namespace

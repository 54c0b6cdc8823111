/*
 * Checks the Win32 window calls the program relies on: class registration by name, the messages a
 * window gets from creation to destruction, refused creation, stock resources, the quit message
 * and the tick counter. Recorder appends every message it receives to the shared vector received
 * and answers WM_CREATE with createResult. For that reason each window test clears received and
 * sets createResult before the calls it watches. Each test that registers a class ends by
 * unregistering it, so later tests can reuse the name.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "win32_hooks.h"

namespace {

// Messages in arrival order. The tests compare the whole vector, so one extra or missing message
// fails them.
std::vector<UINT> received;
// A value of 0 lets creation go on; -1 makes CreateWindowExA return null, as the refused-create
// test shows.
LRESULT createResult = 0;

// Each message is recorded before it is handled. Only WM_CREATE skips the default procedure;
// DefWindowProcA handles every other message, including WM_PAINT.
LRESULT CALLBACK Recorder(HWND hWnd, UINT msg, WPARAM wP, LPARAM lP) {
    received.push_back(msg);
    if (msg == WM_CREATE) return createResult;
    return DefWindowProcA(hWnd, msg, wP, lP);
}

// Builds a class around Recorder, taking its icons, cursor and brush from the system (null
// instance), so no resources of the program are needed.
WNDCLASSEXA RecorderClass(const char* name) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Recorder;
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = name;
    wc.hIconSm = LoadIconA(nullptr, IDI_WINLOGO);
    return wc;
}

TEST(Windows, ClassesRegisterOncePerName) {
    WNDCLASSEXA wc = RecorderClass("testClass");
    EXPECT_NE(RegisterClassExA(&wc), 0);
    // Registering the same name again is refused and sets ERROR_CLASS_ALREADY_EXISTS.
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    WNDCLASSEXA badSize = wc;
    badSize.cbSize = 0;
    badSize.lpszClassName = "other";
    // A zero cbSize is refused even under a fresh name.
    EXPECT_EQ(RegisterClassExA(&badSize), 0);
    // Class names match without regard to case, so "TESTCLASS" removes "testClass" and the next
    // unregister finds nothing.
    EXPECT_TRUE(UnregisterClassA("TESTCLASS", nullptr));
    EXPECT_FALSE(UnregisterClassA("testClass", nullptr));
    // Once unregistered, the name can be registered again.
    EXPECT_NE(RegisterClassExA(&wc), 0);
    EXPECT_TRUE(UnregisterClassA("testClass", nullptr));
}

TEST(Windows, LifeOfAWindowSendsTheMessagesInOrder) {
    WNDCLASSEXA wc = RecorderClass("lifeClass");
    ASSERT_NE(RegisterClassExA(&wc), 0);
    received.clear();
    createResult = 0;
    HWND hWnd = CreateWindowExA(0, "lifeClass", "title", WS_OVERLAPPEDWINDOW, 0, 0, 64, 48, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    // Without WS_VISIBLE, creation sends only these two messages; no show or paint yet.
    EXPECT_EQ(received, (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));

    // Filled with -1 so that each field the call leaves unwritten shows up.
    RECT rc{-1, -1, -1, -1};
    EXPECT_TRUE(GetClientRect(hWnd, &rc));
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    // The 64 x 48 given to CreateWindowExA comes back as the client size.
    EXPECT_EQ(rc.right, 64);
    EXPECT_EQ(rc.bottom, 48);

    received.clear();
    EXPECT_TRUE(UpdateWindow(hWnd));  // hidden: nothing to paint
    // ShowWindow returns the earlier visibility: FALSE here while the window is hidden, TRUE on
    // the second show, which sends no further WM_SHOWWINDOW.
    EXPECT_FALSE(ShowWindow(hWnd, SW_SHOW));
    EXPECT_TRUE(UpdateWindow(hWnd));
    EXPECT_TRUE(UpdateWindow(hWnd));  // painted once: the default procedure validated it
    EXPECT_TRUE(ShowWindow(hWnd, SW_SHOW));
    // Over these five calls, exactly one show and one paint message arrive.
    EXPECT_EQ(received, (std::vector<UINT>{WM_SHOWWINDOW, WM_PAINT}));

    EXPECT_FALSE(UnregisterClassA("lifeClass", nullptr));  // it still has a window
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    received.clear();
    EXPECT_TRUE(DestroyWindow(hWnd));
    // After WM_NCDESTROY the handle is dead, so every later call on it fails.
    EXPECT_EQ(received, (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(DestroyWindow(hWnd));
    EXPECT_FALSE(UpdateWindow(hWnd));
    EXPECT_FALSE(GetClientRect(hWnd, &rc));
    // With its last window gone, the class can now be unregistered.
    EXPECT_TRUE(UnregisterClassA("lifeClass", nullptr));
}

TEST(Windows, CreationFailsForUnknownClassOrRefusedCreate) {
    EXPECT_EQ(CreateWindowExA(0, "noSuchClass", "t", 0, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    WNDCLASSEXA wc = RecorderClass("refuseClass");
    ASSERT_NE(RegisterClassExA(&wc), 0);
    received.clear();
    createResult = -1;
    EXPECT_EQ(CreateWindowExA(0, "refuseClass", "t", 0, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // A refused WM_CREATE still delivers both destroy messages before CreateWindowExA returns
    // null.
    EXPECT_EQ(received, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    // Restored so that later windows are created normally.
    createResult = 0;
    UnregisterClassA("refuseClass", nullptr);
}

TEST(Windows, SystemResourcesAndQuitMessage) {
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
    // Distinct stock icons give distinct handles.
    EXPECT_NE(LoadIconA(nullptr, IDI_WINLOGO), LoadIconA(nullptr, IDI_APPLICATION));
    // Resource id 1 is unknown to the system, so loading it gives null.
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
    EXPECT_NE(GetStockObject(WHITE_BRUSH), nullptr);
    EXPECT_EQ(WS_OVERLAPPEDWINDOW, 0xCF0000L);

    // Reset both before and after, so a quit posted here does not leak into other tests;
    // KdQuitMessagePosted reports whether a quit was posted and writes its code.
    KdResetQuitMessage();
    int code = -1;
    EXPECT_FALSE(KdQuitMessagePosted(&code));
    PostQuitMessage(0);
    EXPECT_TRUE(KdQuitMessagePosted(&code));
    EXPECT_EQ(code, 0);
    KdResetQuitMessage();
}

TEST(TickCount, FollowsTheMonotonicClock) {
    DWORD a = GetTickCount();
    DWORD b = GetTickCount();
    // The subtraction is unsigned, so a wrap of the counter between the two reads still gives a
    // small difference.
    EXPECT_LT(static_cast<DWORD>(b - a), 1000u);
}

}  // namespace

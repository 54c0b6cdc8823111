// Windows: records that receive the messages Windows would send them
// directly (creation, showing, painting, destruction). Nothing is queued.
#include <cstddef>
#include <list>

#include "window_store.h"

namespace {

// Every live window. A std::list keeps each record at a fixed address while other records are
// added or erased. A handle is the address of its record's handle member, so it stays usable until
// that window is erased.
std::list<WindowRecord> windows;
// Set by PostQuitMessage, read by KdQuitMessagePosted and cleared by KdResetQuitMessage, together
// with quitExitCode.
bool quitPosted = false;
int quitExitCode = 0;

// Compares the address of each record's handle with hWnd. An erased window's handle is no longer
// in the list and yields end().
std::list<WindowRecord>::iterator Find(HWND hWnd) {
    for (auto it = windows.begin(); it != windows.end(); ++it)
        if (&it->handle == hWnd) return it;
    return windows.end();
}

}  // namespace

// Stops at the first record whose class name matches exactly, letter case included.
bool AnyWindowOfClass(const std::string& name) {
    for (const WindowRecord& w : windows)
        if (w.className == name) return true;
    return false;
}

WindowRecord* FindWindow(HWND hWnd) {
    auto it = Find(hWnd);
    return it == windows.end() ? nullptr : &*it;
}

HWND CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x, int y,
                     int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                     LPVOID lpParam) {
    const WindowClassRecord* windowClass = FindWindowClass(lpClassName);
    if (!windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    // The record is appended before any message is sent, so the procedure can already find the
    // window during WM_NCCREATE.
    windows.emplace_back();
    WindowRecord& record = windows.back();
    record.procedure = windowClass->procedure;
    record.className = windowClass->name;
    // Negative sizes clamp to 0 (nWidth -5 gives width 0), but CREATESTRUCTA below still carries
    // the values as passed.
    record.width = nWidth > 0 ? nWidth : 0;
    record.height = nHeight > 0 ? nHeight : 0;
    HWND hWnd = &record.handle;

    // Fields follow CREATESTRUCTA order: the creation parameter first, height before width and y
    // before x.
    CREATESTRUCTA create{
        lpParam,      hInstance,   hMenu,    hWndParent, nHeight, nWidth, y, x, static_cast<LONG>(dwStyle),
        lpWindowName, lpClassName, dwExStyle};
    LPARAM lParam = reinterpret_cast<LPARAM>(&create);
    // A refused WM_NCCREATE ends with WM_NCDESTROY alone; a refused
    // WM_CREATE destroys the window. The procedure may destroy it itself.
    WNDPROC procedure = record.procedure;
    if (!procedure(hWnd, WM_NCCREATE, 0, lParam)) {
        // The procedure may already have destroyed the window; only a window still in the list
        // gets WM_NCDESTROY and is erased.
        if (FindWindow(hWnd)) {
            procedure(hWnd, WM_NCDESTROY, 0, 0);
            auto it = Find(hWnd);
            if (it != windows.end()) windows.erase(it);
        }
        return nullptr;
    }
    // Each message can destroy the window, so its presence is checked again before going on.
    if (!FindWindow(hWnd)) return nullptr;
    // Only -1 refuses creation; any other result, 0 included, accepts it.
    if (procedure(hWnd, WM_CREATE, 0, lParam) == -1) {
        DestroyWindow(hWnd);
        return nullptr;
    }
    if (!FindWindow(hWnd)) return nullptr;
    return hWnd;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    WindowRecord* window = FindWindow(hWnd);
    if (!window) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The return value is the visibility before the call, whatever happens next.
    BOOL wasVisible = window->visible ? TRUE : FALSE;
    // Every command except SW_HIDE counts as showing.
    bool show = nCmdShow != SW_HIDE;
    // When the state already matches, no message is sent and nothing changes.
    if (show != window->visible) {
        window->procedure(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        window = FindWindow(hWnd);  // the procedure may have destroyed it
        if (!window) return wasVisible;
        window->visible = show;
        // Showing marks the window for painting, so the next UpdateWindow sends WM_PAINT.
        if (show) window->needsPaint = true;
    }
    return wasVisible;
}

BOOL UpdateWindow(HWND hWnd) {
    WindowRecord* window = FindWindow(hWnd);
    if (!window) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // needsPaint is cleared only by DefWindowProcA's WM_PAINT. A procedure that handles WM_PAINT
    // without calling it gets WM_PAINT again on every UpdateWindow.
    if (window->visible && window->needsPaint) window->procedure(hWnd, WM_PAINT, 0, 0);
    return TRUE;
}

LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM, LPARAM) {
    switch (Msg) {
    // Accepts creation; all other messages here return 0.
    case WM_NCCREATE: return TRUE;
    case WM_PAINT:
        if (WindowRecord* window = FindWindow(hWnd)) window->needsPaint = false;
        return 0;
    // Closing goes straight to destruction through DestroyWindow.
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    default: return 0;
    }
}

BOOL DestroyWindow(HWND hWnd) {
    WindowRecord* window = FindWindow(hWnd);
    if (!window) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Copied before the messages because the procedure may erase the record.
    WNDPROC procedure = window->procedure;
    procedure(hWnd, WM_DESTROY, 0, 0);
    procedure(hWnd, WM_NCDESTROY, 0, 0);
    // Looked up again because a DestroyWindow call made inside the procedure may already have
    // erased the window.
    auto it = Find(hWnd);
    if (it != windows.end()) windows.erase(it);
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
    WindowRecord* window = FindWindow(hWnd);
    if (!window || !lpRect) {
        // A missing window is reported before a null rectangle.
        SetLastError(window ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Without frames the client area is the whole window.
    *lpRect = RECT{0, 0, window->width, window->height};
    return TRUE;
}

void PostQuitMessage(int nExitCode) {
    // Only recorded, nothing is queued; a later call overwrites the exit code.
    quitPosted = true;
    quitExitCode = nExitCode;
}

bool KdQuitMessagePosted(int* exitCode) {
    // The code is written only when a quit was posted and exitCode is non-null.
    if (quitPosted && exitCode) *exitCode = quitExitCode;
    return quitPosted;
}

void KdResetQuitMessage() {
    quitPosted = false;
    quitExitCode = 0;
}

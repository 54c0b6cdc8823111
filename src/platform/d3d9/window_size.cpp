// The client size of the focus window, from the Win32 stand-in.
#include <windows.h>

#include "direct3d9.h"

namespace kd3d9 {

bool WindowClientSize(HWND window, UINT& width, UINT& height) {
    RECT rect = {0, 0, 0, 0};
    if (!GetClientRect(window, &rect) || rect.right < rect.left || rect.bottom < rect.top) return false;
    width = static_cast<UINT>(rect.right - rect.left);
    height = static_cast<UINT>(rect.bottom - rect.top);
    return true;
}

}  // namespace kd3d9

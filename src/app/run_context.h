#pragma once
// What the preamble hands to the sections: the host window and the matrix
// size read from the input file's header.
#include <windows.h>

struct RunContext {
    HWND hWnd = nullptr;
    int headerWidth = 0;
    int headerHeight = 0;
};

#pragma once
// The host window: never shown on screen here, but created and destroyed
// as the program does on Windows.
#include <windows.h>

// Registers the window class and creates the host window.
void WindowCreate(HINSTANCE hThisInst, HWND& hWnd);
LRESULT CALLBACK WinProc(HWND hWnd, UINT msg, WPARAM wP, LPARAM lP);

// Unregisters the window class and destroys the host window.
void EndRun(HINSTANCE hThisInst, HWND hWnd);

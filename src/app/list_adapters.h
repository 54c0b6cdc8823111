#pragma once
// --list-adapters: the graphics adapters on standard output, nothing run.
#include <windows.h>

// Whether any word after the program name (argv[0]) is --list-adapters
// (any case, as every keyword).
bool AdapterListRequested(int argc, const LPCWSTR* argv);

// Prints one line per adapter (index, renderer, vendor, GL version, EGL
// driver) and the one KORDANE_ADAPTER chooses, to standard output. Returns
// the exit status: 0.
int ListAdapters();

#pragma once
// --list-adapters: the graphics adapters on standard output, nothing run.

// Prints one line per adapter (index, renderer, vendor, GL version, EGL
// driver) and the one KORDANE_ADAPTER chooses, to standard output. Returns
// the exit status: 0.
int ListAdapters();

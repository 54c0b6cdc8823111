#pragma once
// --version: what was built, on standard output, nothing run.
#include <windows.h>

#include <string>

// Whether any word after the program name (argv[0]) is --version (any case).
bool VersionRequested(int argc, const LPCWSTR* argv);

// "kordane02 VERSION (COMPILER, BUILD TYPE)".
std::string VersionLine();

// Prints the version line; returns the exit status: 0.
int PrintVersion();

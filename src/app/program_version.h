#pragma once
// --version: what was built, on standard output, nothing run.
#include <string>

// "kordane02 VERSION (COMPILER, BUILD TYPE)".
std::string VersionLine();

// Prints the version line; returns the exit status: 0.
int PrintVersion();

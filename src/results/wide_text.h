#pragma once
// Wide strings of the command line as UTF-8, for file names and the
// results file's context.
#include <windows.h>

#include <string>
#include <vector>

std::string Utf8FromWide(LPCWSTR text);

// The process's arguments, program name first, split as the main routine
// splits them; empty when the split fails.
std::vector<std::wstring> ProcessArguments();

#pragma once
// Wide strings of the command line as UTF-8, for file names and the
// results file's context.
#include <windows.h>

#include <string>

std::string Utf8FromWide(LPCWSTR text);

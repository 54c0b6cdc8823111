#pragma once
// Results files are written whole: the text goes to a temporary file beside
// the target, which then replaces the target in one rename, so a reader
// never sees half a file and a failed run leaves none.
#include <string>

// The temporary name beside `path`.
std::string TemporaryPathFor(const std::string& path);

// Whether `path` can be written: its temporary can be created (and is
// removed again) and the path itself is no folder.
bool ResultsFileCreatable(const std::string& path);

// Writes `text` to the temporary and renames it onto `path`; false (and no
// temporary left) when either step fails.
bool WriteFileWhole(const std::string& path, const std::string& text);

#pragma once
// Where the program's data files are read from: an extension of our
// Direct3D 9 stand-in, not a Direct3D name. D3DXCreateEffectFromFileA reads
// its file through this rule.
//
// A file the current folder holds (or a path that names one) is read from
// there, so that an edited copy beside the input wins. Only a plain file
// name that the current folder lacks is looked for in the installed
// program's data folder, <prefix>/share/kordane02/, where the running
// program is <prefix>/bin/<name>. A build tree has no such folder, so there
// the name stays as it is and a missing file stays missing.
#include <string>

// The path to read for `name`.
std::string KordaneDataFilePath(const char* name);

// The rule with the program's own path given (/proc/self/exe otherwise).
std::string KordaneDataFilePathFor(const char* name, const std::string& programPath);

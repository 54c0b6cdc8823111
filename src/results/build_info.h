#pragma once
// Facts fixed when the program was built.

const char* ProgramVersion();  // from git at configure time, "unknown" outside git
const char* CompilerName();
const char* CompilerFlags();
const char* LibraryBuildType();  // "release" or "debug"

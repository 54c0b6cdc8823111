#pragma once
// Facts fixed when the program was built.

const char* ProgramVersion();  // the project's version, with git's description where there is one
const char* BuildType();       // CMake's build type: "Release", "Debug", ...
const char* CompilerName();
const char* CompilerFlags();
const char* LibraryBuildType();  // "release" or "debug"

/*
 * Joins the program name with the version, compiler and build type from the build information, and
 * prints that line.
 */
#include "program_version.h"

#include <cstdio>

#include "results/build_info.h"

std::string VersionLine() {
    return std::string("kordane02 ") + ProgramVersion() + " (" + CompilerName() + ", " + BuildType() + ")";
}

int PrintVersion() {
    std::printf("%s\n", VersionLine().c_str());
    return 0;
}

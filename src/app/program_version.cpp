#include "program_version.h"

#include <cstdio>

#include "command_line.h"
#include "results/build_info.h"

bool VersionRequested(int argc, const LPCWSTR* argv) {
    return ParseArguments(argc, argv).version;
}

std::string VersionLine() {
    return std::string("kordane02 ") + ProgramVersion() + " (" + CompilerName() + ", " + BuildType() + ")";
}

int PrintVersion() {
    std::printf("%s\n", VersionLine().c_str());
    return 0;
}

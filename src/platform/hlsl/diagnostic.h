#pragma once
// One message of the compiler, as callers receive it and the phases make it.
#include <string>
#include <vector>

namespace hlsl {

enum class Severity { Error, Warning };

struct Diagnostic {
    std::string file;
    int line = 0;
    int column = 0;
    Severity severity = Severity::Error;
    std::string code;  // "X3000"
    std::string text;
};

// "file(line,col): error X3000: text" (or "warning"), no line end.
std::string FormatDiagnostic(const Diagnostic& d);
// Every diagnostic, one per line, each ended by "\n".
std::string FormatDiagnostics(const std::vector<Diagnostic>& diagnostics);

}  // namespace hlsl

#include "semantics.h"

#include <cctype>

namespace hlsl {
namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

Semantic ParseSemantic(const std::string& written) {
    Semantic r;
    std::string s = written;
    // TEXCOORD0_centroid: interpolation is the driver's business here.
    if (s.size() > 9 && Upper(s.substr(s.size() - 9)) == "_CENTROID") s.resize(s.size() - 9);
    size_t end = s.size();
    while (end > 0 && s[end - 1] >= '0' && s[end - 1] <= '9') --end;
    r.name = Upper(s.substr(0, end));
    if (end < s.size() && s.size() - end < 4) r.index = std::stoi(s.substr(end));
    return r;
}

std::string ShiftSemantic(const std::string& written, int k) {
    if (k == 0) return written;
    Semantic s = ParseSemantic(written);
    return s.name + std::to_string(s.index + k);
}

int AttributeLocation(const Semantic& s) {
    struct Slot {
        const char* name;
        int location, count;
    };
    static const Slot kSlots[] = {{"POSITION", 0, 1},     {"SV_POSITION", 0, 1}, {"BLENDWEIGHT", 1, 1},
                                  {"BLENDINDICES", 2, 1}, {"NORMAL", 3, 1},      {"COLOR", 4, 2},
                                  {"TANGENT", 6, 1},      {"BINORMAL", 7, 1},    {"TEXCOORD", 8, 8},
                                  {"PSIZE", 16, 1},       {"FOG", 17, 1}};
    for (const Slot& slot : kSlots)
        if (s.name == slot.name && s.index < slot.count) return slot.location + s.index;
    return -1;
}

bool IsUnfedVertexUsage(const Semantic& s) {
    static const char* const kUsages[] = {"POSITION", "BLENDWEIGHT", "BLENDINDICES", "NORMAL", "PSIZE",
                                          "TEXCOORD", "TANGENT",     "BINORMAL",     "COLOR",  "FOG"};
    if (s.index > 15 || AttributeLocation(s) >= 0) return false;
    for (const char* u : kUsages)
        if (s.name == u) return true;
    return false;
}

}  // namespace hlsl

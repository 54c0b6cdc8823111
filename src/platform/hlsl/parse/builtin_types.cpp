// The built-in type names: scalars, vectors and matrices by their HLSL
// spellings, and the effect object types, which effects write in any case.
#include <cctype>
#include <unordered_map>
#include <unordered_set>

#include "parser.h"

namespace hlsl {

namespace {

std::string Lowercase(const std::string& name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A sampler or texture of one kind: 1D, 2D, 3D or 4 for a cube.
Type Kind(Base base, int dim) {
    Type t = Type::Scalar(base);
    t.dim = static_cast<uint8_t>(dim);
    return t;
}

}  // namespace

bool BuiltinType(const std::string& name, Type& type) {
    struct Named {
        const char* prefix;
        Base base;
    };
    static const Named kScalars[] = {
        {"float", Base::Float}, {"half", Base::Float}, {"double", Base::Float}, {"int", Base::Int},
        {"uint", Base::Uint},   {"dword", Base::Uint}, {"bool", Base::Bool},    {"min16float", Base::Float}};
    for (const Named& n : kScalars) {
        std::string_view p = n.prefix;
        if (!std::string_view(name).starts_with(p)) continue;
        std::string_view rest = std::string_view(name).substr(p.size());
        if (rest.empty()) {
            type = Type::Scalar(n.base);
            return true;
        }
        if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '4') {
            type = Type::Vector(n.base, rest[0] - '0');
            return true;
        }
        if (rest.size() == 3 && rest[0] >= '1' && rest[0] <= '4' && rest[1] == 'x' && rest[2] >= '1' &&
            rest[2] <= '4') {
            type = Type::Matrix(n.base, rest[0] - '0', rest[2] - '0');
            return true;
        }
        return false;
    }
    static const std::unordered_map<std::string, Type> kOthers = {
        {"void", Type::Scalar(Base::Void)},
        {"vector", Type::Vector(Base::Float, 4)},
        {"matrix", Type::Matrix(Base::Float, 4, 4)},
        {"Matrix", Type::Matrix(Base::Float, 4, 4)},
        {"Vector", Type::Vector(Base::Float, 4)},
        {"DWORD", Type::Scalar(Base::Uint)},
        {"Dword", Type::Scalar(Base::Uint)},
        {"texture", Type::Scalar(Base::Texture)},
        {"Texture", Type::Scalar(Base::Texture)},
        {"texture1D", Kind(Base::Texture, 1)},
        {"Texture1D", Kind(Base::Texture, 1)},
        {"texture2D", Kind(Base::Texture, 2)},
        {"Texture2D", Kind(Base::Texture, 2)},
        {"texture3D", Kind(Base::Texture, 3)},
        {"Texture3D", Kind(Base::Texture, 3)},
        {"textureCUBE", Kind(Base::Texture, 4)},
        {"TextureCUBE", Kind(Base::Texture, 4)},
        {"TextureCube", Kind(Base::Texture, 4)},
        {"sampler", Type::Scalar(Base::Sampler)},
        {"Sampler", Type::Scalar(Base::Sampler)},
        {"sampler1D", Kind(Base::Sampler, 1)},
        {"sampler2D", Kind(Base::Sampler, 2)},
        {"sampler3D", Kind(Base::Sampler, 3)},
        {"samplerCUBE", Kind(Base::Sampler, 4)},
        {"samplerCube", Kind(Base::Sampler, 4)},
        {"string", Type::Scalar(Base::String)},
        {"SamplerState", Type::Scalar(Base::Sampler)},
    };
    auto it = kOthers.find(name);
    if (it != kOthers.end()) {
        type = it->second;
        return true;
    }
    // Effect object types are read in any case (TEXTURE, Sampler2D, DWord, String).
    static const std::unordered_map<std::string, Type> kAnyCase = {
        {"texture", Type::Scalar(Base::Texture)}, {"texture1d", Kind(Base::Texture, 1)},
        {"texture2d", Kind(Base::Texture, 2)},    {"texture3d", Kind(Base::Texture, 3)},
        {"texturecube", Kind(Base::Texture, 4)},  {"sampler", Type::Scalar(Base::Sampler)},
        {"sampler1d", Kind(Base::Sampler, 1)},    {"sampler2d", Kind(Base::Sampler, 2)},
        {"sampler3d", Kind(Base::Sampler, 3)},    {"samplercube", Kind(Base::Sampler, 4)},
        {"dword", Type::Scalar(Base::Uint)},      {"matrix", Type::Matrix(Base::Float, 4, 4)},
        {"string", Type::Scalar(Base::String)},
    };
    it = kAnyCase.find(Lowercase(name));
    if (it == kAnyCase.end()) return false;
    type = it->second;
    return true;
}

bool IsTypeWordInOtherCase(const std::string& name) {
    static const std::unordered_set<std::string> kKeywords = {"matrix", "vector", "texture", "string", "sampler"};
    const std::string lower = Lowercase(name);
    return lower != name && kKeywords.count(lower) != 0;
}

}  // namespace hlsl

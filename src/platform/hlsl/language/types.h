#pragma once
// HLSL types as the checker sees them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hlsl {

struct StructDef;

enum class Base : uint8_t { Error, Void, Bool, Int, Uint, Float, Sampler, Texture, String, Struct };
enum class Shape : uint8_t { Scalar, Vector, Matrix };

struct Type {
    Base base = Base::Error;
    Shape shape = Shape::Scalar;
    uint8_t rows = 1;   // matrix rows; 1 otherwise
    uint8_t cols = 1;   // vector size or matrix columns
    int arraySize = 0;  // 0: not an array; all elements of an array of arrays
    const StructDef* structDef = nullptr;
    uint8_t dim = 0;  // Sampler, Texture: 1, 2, 3, 4 (cube); 0: any kind
    // An array of arrays, T a[n][m], is kept flat (GLSL 330 has none): n * m
    // elements, arrayInner = m of them per outer index. 0: one dimension.
    int arrayInner = 0;

    static Type Scalar(Base b) { return Type{b, Shape::Scalar, 1, 1, 0, nullptr}; }
    static Type Vector(Base b, int n) {
        return Type{b, Shape::Vector, 1, static_cast<uint8_t>(n), 0, nullptr};
    }
    static Type Matrix(Base b, int r, int c) {
        return Type{b, Shape::Matrix, static_cast<uint8_t>(r), static_cast<uint8_t>(c), 0, nullptr};
    }

    bool IsError() const { return base == Base::Error; }
    bool IsArray() const { return arraySize > 0; }
    bool IsNumeric() const {
        return !IsArray() &&
               (base == Base::Bool || base == Base::Int || base == Base::Uint || base == Base::Float);
    }
    bool IsScalarLike() const { return IsNumeric() && Count() == 1 && shape != Shape::Matrix; }
    // A scalar, float1 or float1x1: converts and combines as a scalar does.
    bool IsOneComponent() const { return IsNumeric() && Count() == 1; }
    int Count() const { return rows * cols; }
    Type Element() const {
        Type t = *this;
        t.arraySize = 0;
        t.arrayInner = 0;
        return t;
    }
    Type WithBase(Base b) const {
        Type t = *this;
        t.base = b;
        return t;
    }
};

bool SameType(const Type& a, const Type& b);

// One step from a struct or array value to a part of it.
struct PathStep {
    int index = -1;               // array element, or -1
    const char* field = nullptr;  // struct field name, or null
};
// Calls `leaf` for every numeric part of a struct or array value (arrays of
// structs, nested structs), in memory order, with the steps that reach it.
void ForEachLeaf(const Type& t, std::vector<PathStep>& path,
                 const std::function<void(const Type&, const std::vector<PathStep>&)>& leaf);
// "Lights[0].pos": the HLSL name of a part; parameters of a struct are
// described part by part under such names.
std::string PathName(const std::string& root, const std::vector<PathStep>& path);
// A struct parameter has at most this many parts.
inline constexpr int kMaxStructParts = 1024;
// HLSL spelling: "float4", "float3x3", "S", "float[4]".
std::string TypeName(const Type& t);

}  // namespace hlsl

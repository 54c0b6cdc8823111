#include "types.h"

#include "ast.h"

namespace hlsl {

bool SameType(const Type& a, const Type& b) {
    return a.base == b.base && a.shape == b.shape && a.rows == b.rows && a.cols == b.cols &&
           a.arraySize == b.arraySize && a.arrayInner == b.arrayInner && a.structDef == b.structDef;
}

void ForEachLeaf(const Type& t, std::vector<PathStep>& path,
                 const std::function<void(const Type&, const std::vector<PathStep>&)>& leaf) {
    if (t.IsArray() && t.base != Base::Struct) {
        leaf(t, path);  // a numeric array is one parameter
        return;
    }
    if (t.IsArray()) {
        for (int i = 0; i < t.arraySize; ++i) {
            path.push_back(PathStep{i, nullptr});
            ForEachLeaf(t.Element(), path, leaf);
            path.pop_back();
        }
        return;
    }
    if (t.base == Base::Struct && t.structDef) {
        for (const StructField& f : t.structDef->fields) {
            path.push_back(PathStep{-1, f.name.c_str()});
            ForEachLeaf(f.type, path, leaf);
            path.pop_back();
        }
        return;
    }
    leaf(t, path);
}

std::string PathName(const std::string& root, const std::vector<PathStep>& path) {
    std::string s = root;
    for (const PathStep& step : path) {
        if (step.field) {
            s += '.';
            s += step.field;
        } else {
            s += '[';
            s += std::to_string(step.index);
            s += ']';
        }
    }
    return s;
}

std::string TypeName(const Type& t) {
    std::string s;
    switch (t.base) {
    case Base::Error: s = "<error>"; break;
    case Base::Void: s = "void"; break;
    case Base::Bool: s = "bool"; break;
    case Base::Int: s = "int"; break;
    case Base::Uint: s = "uint"; break;
    case Base::Float: s = "float"; break;
    case Base::Sampler: s = "sampler"; break;
    case Base::Texture: s = "texture"; break;
    case Base::String: s = "string"; break;
    case Base::Struct:
        s = t.structDef && !t.structDef->name.empty() ? "struct " + t.structDef->name : "struct";
        break;
    }
    if (t.shape == Shape::Vector) s += std::to_string(t.cols);
    if (t.shape == Shape::Matrix) s += std::to_string(t.rows) + "x" + std::to_string(t.cols);
    if (t.arrayInner > 0) {
        ((s += '[') += std::to_string(t.arraySize / t.arrayInner)) += ']';
        ((s += '[') += std::to_string(t.arrayInner)) += ']';
    } else if (t.arraySize > 0) {
        ((s += '[') += std::to_string(t.arraySize)) += ']';
    }
    return s;
}

}  // namespace hlsl

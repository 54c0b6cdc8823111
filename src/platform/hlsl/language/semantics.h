#pragma once
// Shader input and output semantics: their parts, and the vertex attribute
// each vertex shader input reads.
#include <string>

namespace hlsl {

struct Semantic {
    std::string name;  // upper case, without the index
    int index = 0;
};

// "TEXCOORD3_centroid" -> {"TEXCOORD", 3}.
Semantic ParseSemantic(const std::string& written);

// The semantic `k` registers on: ("TEXCOORD3", 2) -> "TEXCOORD5".
std::string ShiftSemantic(const std::string& written, int k);

// The attribute location of a vertex shader input (the stand-in feeds them
// from the vertex format; the table is in hlsl/effect.h), or -1 when no
// vertex format carries it.
int AttributeLocation(const Semantic& s);

// A Direct3D 9 vertex element usage with its index (0 to 15) that no
// vertex format carries, such as NORMAL1 or COLOR2: a vertex shader may
// read it, and reads (0, 0, 0, 1).
bool IsUnfedVertexUsage(const Semantic& s);

}  // namespace hlsl

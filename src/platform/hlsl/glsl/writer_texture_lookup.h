#pragma once
// GLSL for texND and its bias, lod, grad and proj forms.
#include <string>
#include <vector>

#include "intrinsics.h"

namespace hlsl {

struct TextureLookupText {
    std::string call;        // the expression that samples
    std::string helperName;  // empty when the call needs no helper
    std::string helperCode;  // the helper's definition
};

// `dimension` is 1, 2, 3 or 4 (cube); `args` are the GLSL texts of the
// sampler and the other arguments in HLSL order. Every argument is written
// once, so a coordinate with a side effect runs once: a form that takes a
// coordinate apart goes through a helper that receives it as a value.
TextureLookupText WriteTextureLookup(int dimension, TextureForm form, const std::vector<std::string>& args);

}  // namespace hlsl

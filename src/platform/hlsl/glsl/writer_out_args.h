#pragma once
// Calls whose output arguments convert: GLSL's out and inout parameters
// take exactly their own type, so such a call goes through a wrapper that
// holds the parameter's value in a temporary and converts it into the
// caller's variable afterwards (and from it beforehand, for inout).
#include <string>
#include <vector>

namespace hlsl {

struct WrappedArgument {
    std::string declaration;  // the wrapper's parameter, "inout ivec4 x0" or "vec2 x1"
    std::string temporary;    // "vec4 t0" for a converted argument; empty otherwise
    std::string copyIn;       // the temporary's initial value ("vec4(x0)"), or empty
    std::string copyOut;      // the value stored in x_i after the call ("ivec4(t0)"), or empty
};

// Code of `RT name(params) { temps; [RT r =] callee(args); copies; [return r;] }`.
std::string CallWrapper(const std::string& name, const std::string& returnText, const std::string& callee,
                        const std::vector<WrappedArgument>& args);

}  // namespace hlsl

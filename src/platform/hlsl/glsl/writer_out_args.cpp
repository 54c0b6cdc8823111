/*
 * Writes the wrapper that routes a call's converted output arguments through temporaries of the
 * callee's parameter types.
 */
#include "writer_out_args.h"

namespace hlsl {

std::string CallWrapper(const std::string& name, const std::string& returnText, const std::string& callee,
                        const std::vector<WrappedArgument>& args) {
    std::string params, temps, call, copies;
    for (size_t i = 0; i < args.size(); ++i) {
        const WrappedArgument& a = args[i];
        std::string n = std::to_string(i);
        params += (i ? ", " : "") + a.declaration;
        // Unconverted arguments pass straight through as x_i. Converted ones pass as t_i, whose
        // value is copied back into x_i after the call and before the return.
        call += (i ? ", " : "") + std::string(a.temporary.empty() ? "x" : "t") + n;
        if (a.temporary.empty()) continue;
        temps += "    " + a.temporary + (a.copyIn.empty() ? "" : " = " + a.copyIn) + ";\n";
        copies += "    x" + n + " = " + a.copyOut + ";\n";
    }
    bool value = returnText != "void";
    return returnText + " " + name + "(" + params + ") {\n" + temps + "    " +
           (value ? returnText + " r = " : std::string()) + callee + "(" + call + ");\n" + copies +
           (value ? "    return r;\n" : "") + "}\n";
}

}  // namespace hlsl

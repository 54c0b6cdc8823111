/*
 * Writes GLSL overloads of kd_acos, kd_asin and kd_atan2 for float through vec4, following the
 * Direct3D 9 expansion.
 */
#include "writer_inverse_trig.h"

namespace hlsl {

std::string InverseTrigHelpers() {
    std::string code;
    for (const char* t : {"float", "vec2", "vec3", "vec4"}) {
        const std::string T = t;
        const bool scalar = T == "float";
        const std::string negative = scalar ? "x < 0.0" : "lessThan(x, " + T + "(0.0))";
        const std::string zero = scalar ? "y == 0.0" : "equal(y, " + T + "(0.0))";
        // mix with a bool selector picks per component. At x = -1, a = 1 makes r = 0, so the
        // result is 3.14159265 - 0.
        code += T + " kd_acos(" + T + " x) {\n    " + T + " a = abs(x);\n    " + T +
                " r = sqrt(1.0 - a) * (1.5707288 + a * (-0.2121144 + a * (0.074261 + a * -0.0187293)));\n"
                "    return mix(r, 3.14159265 - r, " +
                negative + ");\n}\n";
        code += T + " kd_asin(" + T + " x) { return 1.57079633 - kd_acos(x); }\n";
        code += T + " kd_atan2(" + T + " y, " + T + " x) { return atan(mix(y, " + T + "(0.0), " + zero +
                "), x); }\n";
    }
    return code;
}

}  // namespace hlsl

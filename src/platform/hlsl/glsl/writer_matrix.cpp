/*
 * Builds GLSL text for matrices that are kept transposed, reaching elements through MatrixElement,
 * which maps (r, c) onto a full matrix, a vector or a scalar. The product and truncation helpers
 * list elements in HLSL row order. A GLSL constructor takes those elements column by column, which
 * matches the transposed storage.
 */
#include "writer_matrix.h"

namespace hlsl {

bool Degenerate(const Type& t) {
    return t.shape == Shape::Matrix && (t.rows == 1 || t.cols == 1);
}

// A vector or a one-row matrix is indexed by column, and a one-column matrix by row: element (2,
// 0) of a float3x1 x is x[2].
std::string MatrixElement(const std::string& x, const Type& t, int r, int c) {
    if (t.Count() == 1) return x;
    if (t.shape != Shape::Matrix) return x + "[" + std::to_string(c) + "]";
    if (t.rows == 1) return x + "[" + std::to_string(c) + "]";
    if (t.cols == 1) return x + "[" + std::to_string(r) + "]";
    return x + "[" + std::to_string(r) + "][" + std::to_string(c) + "]";
}

std::string MatrixProductHelper(const std::string& name, const std::string& resultText, const Type& result,
                                const std::string& xText, const Type& x, const std::string& yText,
                                const Type& y) {
    std::string body;
    for (int r = 0; r < result.rows; ++r)
        for (int c = 0; c < result.cols; ++c) {
            // Each result element (r, c) is the sum over k of x(r, k) * y(k, c), which gives
            // x.cols terms. The elements are separated by commas in row order.
            body += r || c ? ",\n        " : "";
            for (int k = 0; k < x.cols; ++k)
                body += (k ? " + " : "") + MatrixElement("a", x, r, k) + " * " + MatrixElement("b", y, k, c);
        }
    return resultText + " " + name + "(" + xText + " a, " + yText + " b) {\n    return " + resultText + "(" +
           body + ");\n}\n";
}

std::string MatrixTruncateHelper(const std::string& name, const std::string& toText, const Type& to,
                                 const std::string& fromText, const Type& from) {
    std::string body;
    for (int r = 0; r < to.rows; ++r)
        for (int c = 0; c < to.cols; ++c) body += (r || c ? ", " : "") + MatrixElement("a", from, r, c);
    return toText + " " + name + "(" + fromText + " a) { return " + toText + "(" + body + "); }\n";
}

std::string MatrixConstructorBody(const std::string& resultText, const std::vector<Type>& args) {
    std::string body = resultText + "(";
    for (size_t k = 0; k < args.size(); ++k) {
        std::string a = std::to_string(k);
        a.insert(a.begin(), 'a');
        body += k ? ", " : "";
        // Non-matrix and degenerate arguments go in whole; a float2x2 a0 is spread into a0[0],
        // a0[1].
        if (args[k].shape != Shape::Matrix || Degenerate(args[k])) {
            body += a;
            continue;
        }
        for (int r = 0; r < args[k].rows; ++r) {
            if (r) body += ", ";
            body += a;
            body += '[';
            body += std::to_string(r);
            body += ']';
        }
    }
    return body + ")";
}

std::string MatrixPutHelper(const std::string& name, const std::string& matrixText, const Type& matrix,
                            const std::vector<int>& swizzle, const std::string& valueText,
                            const Type& value) {
    std::string body;
    for (size_t i = 0; i < swizzle.size(); ++i) {
        int k = static_cast<int>(i);
        // Component k of a matrix value sits at (k / cols, k % cols), and component k of a vector
        // at column k. A swizzle entry of 6 targets element (1, 2).
        int vr = value.shape == Shape::Matrix ? k / value.cols : 0,
            vc = value.shape == Shape::Matrix ? k % value.cols : k;
        body += "    " + MatrixElement("m", matrix, swizzle[i] / 4, swizzle[i] % 4) + " = " +
                MatrixElement("v", value, vr, vc) + ";\n";
    }
    // Returning v lets the helper call stand as the value of the assignment.
    return valueText + " " + name + "(inout " + matrixText + " m, " + valueText + " v) {\n" + body +
           "    return v;\n}\n";
}

}  // namespace hlsl

/*
 * Holds one row per operator: its spelling, its kind, the precedence it takes as a binary operator
 * (higher binds tighter) and, for a compound assignment, the operator that assignment applies. The
 * rows follow the order of Op, so Info finds a row by the operator's value, and a static_assert
 * checks that order at compile time. FindOp maps spelled text back to an Op by a linear scan of
 * the same rows.
 */
#include "operators.h"

#include <iterator>

namespace hlsl {

namespace {

using K = OpKind;

// In the order of the enum; Info checks the order once.
constexpr OpInfo kOps[] = {
    {Op::None, "", K::None, 0, Op::None},
    {Op::Add, "+", K::Arithmetic, 9, Op::None},
    {Op::Sub, "-", K::Arithmetic, 9, Op::None},
    {Op::Mul, "*", K::Arithmetic, 10, Op::None},
    {Op::Div, "/", K::Arithmetic, 10, Op::None},
    {Op::Mod, "%", K::Arithmetic, 10, Op::None},
    {Op::Less, "<", K::Comparison, 7, Op::None},
    {Op::Greater, ">", K::Comparison, 7, Op::None},
    {Op::LessEqual, "<=", K::Comparison, 7, Op::None},
    {Op::GreaterEqual, ">=", K::Comparison, 7, Op::None},
    {Op::Equal, "==", K::Comparison, 6, Op::None},
    {Op::NotEqual, "!=", K::Comparison, 6, Op::None},
    {Op::LogicalAnd, "&&", K::Logical, 2, Op::None},
    {Op::LogicalOr, "||", K::Logical, 1, Op::None},
    {Op::BitAnd, "&", K::Bitwise, 5, Op::None},
    {Op::BitOr, "|", K::Bitwise, 3, Op::None},
    {Op::BitXor, "^", K::Bitwise, 4, Op::None},
    {Op::ShiftLeft, "<<", K::Bitwise, 8, Op::None},
    {Op::ShiftRight, ">>", K::Bitwise, 8, Op::None},
    {Op::Not, "!", K::Unary, 0, Op::None},
    {Op::BitNot, "~", K::Unary, 0, Op::None},
    {Op::Increment, "++", K::Unary, 0, Op::None},
    {Op::Decrement, "--", K::Unary, 0, Op::None},
    {Op::Assign, "=", K::Assign, 0, Op::None},
    {Op::AddAssign, "+=", K::Assign, 0, Op::Add},
    {Op::SubAssign, "-=", K::Assign, 0, Op::Sub},
    {Op::MulAssign, "*=", K::Assign, 0, Op::Mul},
    {Op::DivAssign, "/=", K::Assign, 0, Op::Div},
    {Op::ModAssign, "%=", K::Assign, 0, Op::Mod},
    {Op::BitAndAssign, "&=", K::Assign, 0, Op::BitAnd},
    {Op::BitOrAssign, "|=", K::Assign, 0, Op::BitOr},
    {Op::BitXorAssign, "^=", K::Assign, 0, Op::BitXor},
    {Op::ShiftLeftAssign, "<<=", K::Assign, 0, Op::ShiftLeft},
    {Op::ShiftRightAssign, ">>=", K::Assign, 0, Op::ShiftRight},
};

// Row i must carry Op i, so a row out of place fails the build.
constexpr bool InEnumOrder() {
    for (size_t i = 0; i < std::size(kOps); ++i)
        if (static_cast<size_t>(kOps[i].op) != i) return false;
    return true;
}
static_assert(InEnumOrder(), "kOps must follow the order of Op");

}  // namespace

const OpInfo& Info(Op op) {
    // Direct index with no range check; it relies on the row order that the assert fixes.
    return kOps[static_cast<size_t>(op)];
}

Op FindOp(std::string_view s) {
    // No spelling is longer than three characters (<<= and >>=), so longer text returns None
    // without a scan.
    if (s.empty() || s.size() > 3) return Op::None;
    // Whole strings are compared, so "<" never matches "<=". Text that is no operator falls
    // through to None.
    for (const OpInfo& o : kOps)
        if (o.op != Op::None && s == o.spelling) return o.op;
    return Op::None;
}

}  // namespace hlsl

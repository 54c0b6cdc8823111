#pragma once
// The type checker: resolves names and overloads, types every expression,
// inserts the implicit conversions HLSL makes (with their warnings) and
// reports what HLSL rejects.
#include <string>
#include <unordered_map>
#include <vector>

#include "ast.h"
#include "diagnostics.h"
#include "states.h"

namespace hlsl {

class Checker {
public:
    Checker(Module& module, Diagnostics& diag) : m_(module), diag_(diag) {}

    // Checks every declaration of the module in source order, then the
    // passes: their states, profiles, entry points and compile arguments.
    void Run();

    Var* FindGlobal(const std::string& name) const;
    // A render state whose value names a parameter; false when it does not.
    bool ParameterState(const StateAssignment& a, RenderState& state) const;

    // Component values of a constant expression (checked), row-major;
    // false when it is not constant.
    bool ConstValue(const Expr* e, std::vector<double>& out) const;
    // True when `e` reads only constants, through operators, intrinsics and
    // calls of functions that read no global other than a static const:
    // constant once the calls are inlined, as the reference compiler does.
    bool ConstantWhenInlined(const Expr* e) const;

private:
    enum class Conv { Exact, Promote, Splat, Truncate, Impossible };

    Conv Classify(const Type& from, const Type& to) const;
    Conv OverloadFit(const Expr* arg, const Type& param) const;
    Expr* Coerce(Expr* e, const Type& to, bool explicitCast = false);
    Expr* Wrap(Expr* e, const Type& to);
    // The type two operands meet in. Operators (not intrinsics) also let a
    // vector meet a matrix of as many components or of one row or column.
    Type Common(const Type& a, const Type& b, Loc at, const char* op, bool vectorWithMatrix = false);

    Expr* CheckExpr(Expr* e);
    Expr* CheckName(Expr* e);
    Expr* CheckUnary(Expr* e);
    Expr* CheckBinary(Expr* e);
    Expr* CheckAssign(Expr* e);
    Expr* CheckConditional(Expr* e);
    Expr* CheckCall(Expr* e);
    Expr* CheckMethodCall(Expr* e);
    Var* CombinedSampler(Var* texture, Var* sampler);
    Expr* CheckIntrinsic(Expr* e);
    Expr* CheckMul(Expr* e);
    Expr* CheckTextureLookup(Expr* e);
    Expr* CheckConstruct(Expr* e);
    Expr* CheckCast(Expr* e);
    Expr* CheckMember(Expr* e);
    Expr* ResolveMember(Expr* e);
    Expr* CheckCastAssign(Expr* e);
    Expr* OutArgument(Expr* written, Expr* checked, const Var& param);
    Expr* CopyCastTarget(Expr* e);
    Expr* CastTarget(Expr* e, bool& ok);
    Expr* CastView(Expr* target, const Type& view, Loc at);
    Expr* Splat(Expr* scalar, const Type& to);
    Expr* AggregateConvert(Expr* e, const Type& to);
    Expr* CheckIndex(Expr* e);
    Expr* CheckInitializer(Expr* init, const Type& to);
    Expr* InitializerFromLeaves(Expr* init, std::vector<Expr*>& leaves, const Type& to);
    Expr* BuildFromLeaves(std::vector<Expr*>& leaves, size_t& next, int& used, const Type& to, Loc at,
                          bool& ok);
    void Flatten(Expr* list, std::vector<Expr*>& leaves);
    void ScalarParts(Expr* e, std::vector<Expr*>& out);

    void CheckStmt(Stmt* s);
    void CheckLoopBody(Stmt* body);
    long ForIterations(const Stmt* s, long limit) const;
    void CheckUnroll(const Stmt* s);
    void CheckAttributes(std::vector<Attribute>& attributes);
    void CheckVar(Var* v);
    void CheckFunction(Function* f);
    void CheckStruct(StructDef* s);
    int ArraySize(Expr* e);
    // The array type of a variable or parameter declared `[n]` or `[n][m]`.
    void SizeArray(Var* v);
    // Sizes v's array and refuses the types no variable or parameter can
    // have (`what`: "variables", "parameters"); v's type is then cleared.
    void SizeAndRefuseUnstorable(Var* v, const char* what);
    Expr* Condition(Expr* e);
    void Declare(Var* v);
    void CheckRecursion();
    void CheckDivisionsByZero();
    void CheckSamplerStates(const Var& v);
    void CheckRegister(Var& v, std::vector<std::string>& taken);
    void CheckPass(Pass& p);
    bool CheckPassShader(const StateAssignment& a, PassShader& out);
    void CheckPixelInputs(const Function* entry, const std::string& profile);
    const StateAssignment* ShaderVar(const StateAssignment& ref);

    void Error(Loc at, const char* code, const std::string& text) { diag_.Error(at, code, text); }
    Expr* Fail(Expr* e) {
        e->type = Type{};
        return e;
    }

    Module& m_;
    Diagnostics& diag_;
    std::vector<std::unordered_map<std::string, Var*>> scopes_;
    std::unordered_map<std::string, std::vector<Function*>> functions_;
    Function* current_ = nullptr;
    std::vector<Var*> combinedSamplers_;  // made by CombinedSampler
    int loops_ = 0;
    int switches_ = 0;
    bool inSwitch_ = false;                             // the innermost loop or switch is a switch
    std::unordered_map<const Var*, int> samplerKinds_;  // the kind of texture the first lookup read
};

}  // namespace hlsl

/*
 * Turns effect-file state assignments into 32-bit values. RenderStates maps each lower-case render
 * state name to a kind: a bool, a named enum table, a plain dword or a float. Resolve and
 * ResolveOne convert a number, an identifier or a '|'-joined list of terms against that kind; a
 * float state stores the bits of a float. ApplySamplerState turns sampler states into the Filter
 * and Address values of a SamplerDesc. PassStateClass sorts pass state names, and D3DStateConstant
 * reads prefixed upper-case constant names from the same tables. Every name lookup goes through
 * Lower, so state names and value identifiers match regardless of case.
 */
#include "states.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace hlsl {
namespace {

// Names in these tables are lower case because lookups compare against Lower of the identifier.
struct Named {
    const char* name;
    uint32_t value;
};

// Also used for Dword states and colour-write masks, so true and false resolve to 1 and 0 there.
const Named kBool[] = {{"false", 0}, {"true", 1}};
const Named kZ[] = {{"false", 0}, {"true", 1}, {"usew", 2}};
const Named kFill[] = {{"point", 1}, {"wireframe", 2}, {"solid", 3}};
const Named kShade[] = {{"flat", 1}, {"gouraud", 2}, {"phong", 3}};
const Named kBlend[] = {{"zero", 1},
                        {"one", 2},
                        {"srccolor", 3},
                        {"invsrccolor", 4},
                        {"srcalpha", 5},
                        {"invsrcalpha", 6},
                        {"destalpha", 7},
                        {"invdestalpha", 8},
                        {"destcolor", 9},
                        {"invdestcolor", 10},
                        {"srcalphasat", 11},
                        {"bothsrcalpha", 12},
                        {"bothinvsrcalpha", 13},
                        {"blendfactor", 14},
                        {"invblendfactor", 15}};
const Named kCull[] = {{"none", 1}, {"cw", 2}, {"ccw", 3}};
const Named kCmp[] = {{"never", 1},   {"less", 2},     {"equal", 3},        {"lessequal", 4},
                      {"greater", 5}, {"notequal", 6}, {"greaterequal", 7}, {"always", 8}};
const Named kFog[] = {{"none", 0}, {"exp", 1}, {"exp2", 2}, {"linear", 3}};
const Named kStencilOp[] = {{"keep", 1},    {"zero", 2},   {"replace", 3}, {"incrsat", 4},
                            {"decrsat", 5}, {"invert", 6}, {"incr", 7},    {"decr", 8}};
const Named kBlendOp[] = {{"add", 1}, {"subtract", 2}, {"revsubtract", 3}, {"min", 4}, {"max", 5}};
const Named kMaterial[] = {{"material", 0}, {"color1", 1}, {"color2", 2}};
// The values skip 4 and 5, so ResolveListed rejects a filter given as the number 4.
const Named kFilter[] = {{"none", 0},        {"point", 1},         {"linear", 2},
                         {"anisotropic", 3}, {"pyramidalquad", 6}, {"gaussianquad", 7}};
// Powers of two, so terms combine with '|': RED | GREEN gives 3.
const Named kColorWrite[] = {{"red", 1}, {"green", 2}, {"blue", 4}, {"alpha", 8}};
const Named kAddress[] = {{"wrap", 1}, {"mirror", 2}, {"clamp", 3}, {"border", 4}, {"mirroronce", 5}};

// Bool and Dword take numbers or true/false, Enum takes numbers or its table's names, and Float
// takes only numbers.
enum class Kind { Bool, Enum, Dword, Float };

struct StateInfo {
    Kind kind;
    // Set only for Enum kinds; Bool, Dword and Float leave it null with count 0.
    const Named* values = nullptr;
    size_t count = 0;
};

// N is deduced from the array, so count always matches the table it points to.
template <size_t N>
StateInfo Enum(const Named (&v)[N]) {
    return StateInfo{Kind::Enum, v, N};
}

// Built once on first use through a function-local static. Keys are lower case, and callers lower
// the state name before a lookup.
const std::unordered_map<std::string, StateInfo>& RenderStates() {
    static const std::unordered_map<std::string, StateInfo> map = [] {
        std::unordered_map<std::string, StateInfo> m;
        for (const char* b : {"zwriteenable",
                              "alphatestenable",
                              "lastpixel",
                              "ditherenable",
                              "alphablendenable",
                              "fogenable",
                              "specularenable",
                              "rangefogenable",
                              "stencilenable",
                              "clipping",
                              "lighting",
                              "colorvertex",
                              "localviewer",
                              "normalizenormals",
                              "pointspriteenable",
                              "pointscaleenable",
                              "multisampleantialias",
                              "indexedvertexblendenable",
                              "scissortestenable",
                              "antialiasedlineenable",
                              "twosidedstencilmode",
                              "srgbwriteenable",
                              "separatealphablendenable",
                              "enableadaptivetessellation"})
            m[b] = StateInfo{Kind::Bool};
        for (const char* d : {"alpharef",
                              "stencilref",
                              "stencilmask",
                              "stencilwritemask",
                              "texturefactor",
                              "ambient",
                              "fogcolor",
                              "blendfactor",
                              "wrap0",
                              "wrap1",
                              "wrap2",
                              "wrap3",
                              "wrap4",
                              "wrap5",
                              "wrap6",
                              "wrap7",
                              "wrap8",
                              "wrap9",
                              "wrap10",
                              "wrap11",
                              "wrap12",
                              "wrap13",
                              "wrap14",
                              "wrap15",
                              "multisamplemask",
                              "clipplaneenable",
                              "vertexblend",
                              "patchedgestyle",
                              "debugmonitortoken",
                              "positiondegree",
                              "normaldegree"})
            m[d] = StateInfo{Kind::Dword};
        for (const char* f :
             {"fogstart", "fogend", "fogdensity", "pointsize", "pointsize_min", "pointsize_max",
              "pointscale_a", "pointscale_b", "pointscale_c", "depthbias", "slopescaledepthbias",
              "tweenfactor", "minTessellationLevel", "maxtessellationlevel", "adaptivetess_x",
              "adaptivetess_y", "adaptivetess_z", "adaptivetess_w"})
            m[Lower(f)] = StateInfo{Kind::Float};
        for (const char* c :
             {"colorwriteenable", "colorwriteenable1", "colorwriteenable2", "colorwriteenable3"})
            m[c] = Enum(kColorWrite);
        m["zenable"] = Enum(kZ);
        m["fillmode"] = Enum(kFill);
        m["shademode"] = Enum(kShade);
        for (const char* b : {"srcblend", "destblend", "srcblendalpha", "destblendalpha"})
            m[b] = Enum(kBlend);
        m["cullmode"] = Enum(kCull);
        for (const char* c : {"zfunc", "alphafunc", "stencilfunc", "ccw_stencilfunc"}) m[c] = Enum(kCmp);
        m["fogtablemode"] = Enum(kFog);
        m["fogvertexmode"] = Enum(kFog);
        for (const char* s : {"stencilfail", "stencilzfail", "stencilpass", "ccw_stencilfail",
                              "ccw_stencilzfail", "ccw_stencilpass"})
            m[s] = Enum(kStencilOp);
        m["blendop"] = Enum(kBlendOp);
        m["blendopalpha"] = Enum(kBlendOp);
        for (const char* s : {"diffusematerialsource", "specularmaterialsource", "ambientmaterialsource",
                              "emissivematerialsource"})
            m[s] = Enum(kMaterial);
        return m;
    }();
    return map;
}

// Linear search that lowers the identifier first, so "SrcAlpha" finds "srcalpha"; out is left
// untouched on a miss.
bool FindValue(const Named* values, size_t count, const std::string& ident, uint32_t& out) {
    std::string l = Lower(ident);
    for (size_t i = 0; i < count; ++i) {
        if (l == values[i].name) {
            out = values[i].value;
            return true;
        }
    }
    return false;
}

// Declared ahead because Resolve calls it for each term.
bool ResolveOne(const StateAssignment& a, const StateInfo& info, uint32_t& out, std::string& error);

// A value, or flags combined with '|' (ColorWriteEnable = RED | GREEN).
bool Resolve(const StateAssignment& a, const StateInfo& info, uint32_t& out, std::string& error) {
    // The first value comes from the assignment itself; orTerms holds only the terms after each
    // '|'.
    if (!ResolveOne(a, info, out, error)) return false;
    // A float state cannot be combined with '|'. This is checked after the first term, so a bad
    // first term reports its own error first.
    if (!a.orTerms.empty() && info.kind == Kind::Float) {
        error = "invalid value for state '" + a.name + "'";
        return false;
    }
    for (const std::string& term : a.orTerms) {
        // The copy keeps the state name for error messages while each term is resolved on its own.
        StateAssignment t = a;
        t.orTerms.clear();
        // A term starting with a digit is parsed by strtoull with base 0, so "0x4" is hex.
        // ColorWriteEnable = RED | 0x4 gives 1 | 4 = 5.
        bool number = !term.empty() && term[0] >= '0' && term[0] <= '9';
        t.valueKind = number ? StateAssignment::Value::Number : StateAssignment::Value::Ident;
        t.ident = term;
        t.number = number ? static_cast<double>(std::strtoull(term.c_str(), nullptr, 0)) : 0;
        uint32_t v = 0;
        if (!ResolveOne(t, info, v, error)) return false;
        out |= v;
    }
    return true;
}

bool ResolveOne(const StateAssignment& a, const StateInfo& info, uint32_t& out, std::string& error) {
    using V = StateAssignment::Value;
    // A float state takes any number and stores the bit pattern of its float value in out.
    if (a.valueKind == V::Number) {
        if (info.kind == Kind::Float) {
            float f = static_cast<float>(a.number);
            std::memcpy(&out, &f, sizeof out);
            return true;
        }
        // Integers from the int32 minimum to the uint32 maximum are accepted. A negative number
        // goes through int32, so -1 becomes 0xFFFFFFFF.
        if (a.number < -2147483648.0 || a.number > 4294967295.0 || a.number != std::floor(a.number)) {
            error = "invalid value for state '" + a.name + "'";
            return false;
        }
        out = a.number < 0 ? static_cast<uint32_t>(static_cast<int32_t>(a.number))
                           : static_cast<uint32_t>(a.number);
        return true;
    }
    // Any other value kind, or an identifier on a Float state, falls through to the error.
    if (a.valueKind == V::Ident) {
        // A flag mask takes a bool as the number it converts to: ColorWriteEnable = true is RED.
        if ((info.kind == Kind::Bool || info.kind == Kind::Dword || info.values == kColorWrite) &&
            FindValue(kBool, 2, a.ident, out))
            return true;
        // For an enum, the bool names are tried first only for the colour-write mask; every other
        // table is searched directly.
        if (info.kind == Kind::Enum && FindValue(info.values, info.count, a.ident, out)) return true;
    }
    error = "invalid value for state '" + a.name + "'";
    return false;
}

// A sampler state given as a number must be one of its named values: the
// stand-in maps each name to a filter or address mode and has nothing to
// map any other number to.
bool ResolveListed(const StateAssignment& a, const StateInfo& info, uint32_t& out, std::string& error) {
    // '|' terms are allowed, but the combined result must equal a listed value.
    if (!Resolve(a, info, out, error)) return false;
    for (size_t i = 0; i < info.count; ++i)
        if (info.values[i].value == out) return true;
    error = "invalid value for state '" + a.name + "'";
    return false;
}

}  // namespace

// Tries each prefix in turn: "D3DBLEND_SRCALPHA" leaves "SRCALPHA", which is found in kBlend as 5.
// "D3DBLEND_" does not match "D3DBLENDOP_ADD", because the ninth character differs.
bool D3DStateConstant(const std::string& name, uint32_t& value) {
    struct Prefix {
        const char* prefix;
        StateInfo values;
    };
    static const Prefix kPrefixes[] = {{"D3DBLEND_", Enum(kBlend)},
                                       {"D3DBLENDOP_", Enum(kBlendOp)},
                                       {"D3DCMP_", Enum(kCmp)},
                                       {"D3DCULL_", Enum(kCull)},
                                       {"D3DFILL_", Enum(kFill)},
                                       {"D3DSHADE_", Enum(kShade)},
                                       {"D3DZB_", Enum(kZ)},
                                       {"D3DSTENCILOP_", Enum(kStencilOp)},
                                       {"D3DTEXF_", Enum(kFilter)},
                                       {"D3DTADDRESS_", Enum(kAddress)},
                                       {"D3DFOG_", Enum(kFog)},
                                       {"D3DMCS_", Enum(kMaterial)},
                                       {"D3DCOLORWRITEENABLE_", Enum(kColorWrite)}};
    for (const Prefix& p : kPrefixes) {
        const size_t n = std::strlen(p.prefix);
        if (name.compare(0, n, p.prefix) != 0) continue;
        const std::string rest = name.substr(n);
        for (char c : rest)
            if (c >= 'a' && c <= 'z') return false;  // the C names are upper case
        if (FindValue(p.values.values, p.values.count, rest, value)) return true;
    }
    return false;
}

// Changes only ASCII letters A to Z and ignores locale; other bytes are copied unchanged.
std::string Lower(const std::string& s) {
    std::string l = s;
    for (char& c : l)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return l;
}

// Checked in order: shader names, render states, a fixed list of names that passes accept but do
// not lower, and otherwise Unknown.
StateClass PassStateClass(const std::string& name) {
    std::string l = Lower(name);
    if (l == "pixelshader" || l == "vertexshader") return StateClass::Shader;
    if (RenderStates().count(l)) return StateClass::Render;
    static const char* const kIgnored[] = {"texture",
                                           "sampler",
                                           "minfilter",
                                           "magfilter",
                                           "mipfilter",
                                           "addressu",
                                           "addressv",
                                           "addressw",
                                           "bordercolor",
                                           "maxanisotropy",
                                           "mipmaplodbias",
                                           "maxmiplevel",
                                           "srgbtexture",
                                           "elementindex",
                                           "dmapoffset",
                                           "colorop",
                                           "colorarg0",
                                           "colorarg1",
                                           "colorarg2",
                                           "alphaop",
                                           "alphaarg0",
                                           "alphaarg1",
                                           "alphaarg2",
                                           "resultarg",
                                           "bumpenvmat00",
                                           "bumpenvmat01",
                                           "bumpenvmat10",
                                           "bumpenvmat11",
                                           "bumpenvlscale",
                                           "bumpenvloffset",
                                           "texcoordindex",
                                           "texturetransformflags",
                                           "constant",
                                           "fvf",
                                           "worldtransform",
                                           "viewtransform",
                                           "projectiontransform",
                                           "texturetransform",
                                           "vertexshaderconstant",
                                           "vertexshaderconstantf",
                                           "vertexshaderconstantb",
                                           "vertexshaderconstanti",
                                           "vertexshaderconstant1",
                                           "vertexshaderconstant2",
                                           "vertexshaderconstant3",
                                           "vertexshaderconstant4",
                                           "pixelshaderconstant",
                                           "pixelshaderconstantf",
                                           "pixelshaderconstantb",
                                           "pixelshaderconstanti",
                                           "pixelshaderconstant1",
                                           "pixelshaderconstant2",
                                           "pixelshaderconstant3",
                                           "pixelshaderconstant4",
                                           "lightenable",
                                           "lighttype",
                                           "lightdiffuse",
                                           "lightspecular",
                                           "lightambient",
                                           "lightposition",
                                           "lightdirection",
                                           "lightrange",
                                           "lightfalloff",
                                           "lightattenuation0",
                                           "lightattenuation1",
                                           "lightattenuation2",
                                           "lighttheta",
                                           "lightphi",
                                           "materialdiffuse",
                                           "materialambient",
                                           "materialspecular",
                                           "materialemissive",
                                           "materialpower",
                                           "clipplane"};
    for (const char* s : kIgnored)
        if (l == s) return StateClass::Ignored;
    return StateClass::Unknown;
}

// The stored name is lower case. When resolution fails, error is set and state.value may hold part
// of a result.
bool RenderStateValue(const StateAssignment& a, RenderState& state, std::string& error) {
    std::string l = Lower(a.name);
    auto it = RenderStates().find(l);
    if (it == RenderStates().end()) {
        error = "unrecognized render state '" + a.name + "'";
        return false;
    }
    state.name = l;
    return Resolve(a, it->second, state.value, error);
}

// The conditional expressions on the left pick which one of the three fields to assign, by the
// lowered state name.
bool ApplySamplerState(const StateAssignment& a, SamplerDesc& desc, std::string& error) {
    std::string l = Lower(a.name);
    uint32_t v = 0;
    if (l == "minfilter" || l == "magfilter" || l == "mipfilter") {
        if (!ResolveListed(a, Enum(kFilter), v, error)) return false;
        // Only 0, 1 and 2 get their own Filter; every other listed value (3, 6 or 7) becomes
        // Anisotropic.
        Filter f = v == 0   ? Filter::None
                   : v == 1 ? Filter::Point
                   : v == 2 ? Filter::Linear
                            : Filter::Anisotropic;
        (l == "minfilter" ? desc.minFilter : l == "magfilter" ? desc.magFilter : desc.mipFilter) = f;
        return true;
    }
    if (l == "addressu" || l == "addressv" || l == "addressw") {
        if (!ResolveListed(a, Enum(kAddress), v, error)) return false;
        // Listed values 1 to 4 map in order, and the only one left, 5, becomes MirrorOnce.
        Address ad = v == 1   ? Address::Wrap
                     : v == 2 ? Address::Mirror
                     : v == 3 ? Address::Clamp
                     : v == 4 ? Address::Border
                              : Address::MirrorOnce;
        (l == "addressu" ? desc.addressU : l == "addressv" ? desc.addressV : desc.addressW) = ad;
        return true;
    }
    if (l == "bordercolor") {
        // Resolved as a dword, so a number, true/false or a '|' of numbers is accepted.
        if (!Resolve(a, StateInfo{Kind::Dword}, v, error)) return false;
        desc.borderColor = v;
        return true;
    }
    if (l == "maxanisotropy" || l == "maxmiplevel" || l == "srgbtexture" || l == "elementindex" ||
        l == "dmapoffset")
        return Resolve(a, StateInfo{Kind::Dword}, v, error);
    if (l == "mipmaplodbias") return Resolve(a, StateInfo{Kind::Float}, v, error);
    // A name outside these groups is an error and leaves desc unchanged.
    error = "unrecognized sampler state '" + a.name + "'";
    return false;
}

}  // namespace hlsl

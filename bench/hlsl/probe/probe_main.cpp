// Runs the shader-model 2/3 parts of one data-driven shader test file
// (*.shader_test) through the effect compiler and the GL drawing of the case
// runner, and prints one line per probe:
//   probe LINE right|wrong|notrun todo|- REASON
// REASON says why a probe was not run ("compile: X3004 ...", "unsupported:
// draw triangle strip") or, for a wrong one, the first pixel that differs.
// A line per section that does not compile: "section LINE compile: ...".
//   kordane_hlsl_probe FILE.shader_test
// bench/hlsl/probe_share.py runs it over a folder and sums up.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "compile_sections.h"
#include "draw_device.h"
#include "run_draw.h"
#include "pixel_compare.h"
#include "shader_test_file.h"
#include "test_resources.h"

namespace probe {
namespace {

std::string Num(float f) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", f);
    return buffer;
}

// Shader models 2 and 3 that a [require] section allows.
std::vector<double> RequiredModels(const Section& s) {
    std::vector<double> models = {2.0, 3.0};
    for (const Line& line : s.body) {
        const std::string text = Uncommented(line);
        if (text.empty() || text.rfind("options", 0) == 0) continue;
        if (text.rfind("shader model", 0) != 0) return {};  // a capability shader models 2 and 3 lack
        const std::string condition = "sm" + text.substr(std::strlen("shader model"));
        std::vector<double> kept;
        for (double sm : models)
            if (ConditionHolds(condition, sm)) kept.push_back(sm);
        models = kept;
    }
    return models;
}

// A compile option that a [require] section asks for and the effect
// compiler does not have: row-major packing by default (column-major is
// its default, backcompat is how it reads shader models 2 and 3 anyway).
std::string RequiredOptions(const Section& s) {
    for (const Line& line : s.body) {
        const std::string text = Uncommented(line);
        if (text.rfind("options", 0) == 0 && text.find("row-major") != std::string::npos)
            return "unsupported: compile option row-major";
    }
    return "";
}

struct Probe {
    int left = 0, top = 0, right = 0, bottom = 0;
    int channels = 4;
    float expected[4] = {0, 0, 0, 0};
    int ulps = 0;
};

// "probe all rgba (1, 2, 3, 4) 5", "probe (x, y) r (1)", "probe (l, t, r, b) f32(...)".
bool ReadProbe(const std::string& text, int width, int height, Probe& p, std::string& unsupported) {
    std::string rest = Trim(text.substr(std::strlen("probe")));
    if (rest.rfind("all", 0) == 0) {
        p.right = width;
        p.bottom = height;
        rest = Trim(rest.substr(3));
    } else if (!rest.empty() && rest[0] == '(') {
        const size_t close = rest.find(')');
        int n[4] = {0, 0, 0, 0};
        const int count =
            std::sscanf(rest.substr(1, close - 1).c_str(), "%d , %d , %d , %d", &n[0], &n[1], &n[2], &n[3]);
        if (count == 2) {
            p.left = n[0], p.top = n[1], p.right = n[0] + 1, p.bottom = n[1] + 1;
        } else if (count == 4) {
            p.left = n[0], p.top = n[1], p.right = n[2], p.bottom = n[3];
        } else {
            unsupported = "probe region";
            return false;
        }
        rest = Trim(rest.substr(close + 1));
    } else {
        unsupported = "probe form";
        return false;
    }
    const size_t open = rest.find('(');
    const std::string format = Trim(rest.substr(0, open));
    const size_t close = rest.find(')');
    if (open == std::string::npos || close == std::string::npos) {
        unsupported = "probe form";
        return false;
    }
    if (format != "rgba" && format != "rgb" && format != "rg" && format != "r" && format != "f32") {
        unsupported = "probe " + format;
        return false;
    }
    std::istringstream values(rest.substr(open + 1, close - open - 1));
    std::string v;
    int count = 0;
    while (std::getline(values, v, ',') && count < 4)
        p.expected[count++] = std::strtof(Trim(v).c_str(), nullptr);
    p.channels = format == "f32" ? count : int(format.size());
    if (count != p.channels) {
        unsupported = "probe values";
        return false;
    }
    const std::string tail = Trim(rest.substr(close + 1));
    if (!tail.empty()) p.ulps = std::atoi(tail.c_str());
    p.left = std::max(p.left, 0), p.top = std::max(p.top, 0);
    p.right = std::min(p.right, width), p.bottom = std::min(p.bottom, height);
    return true;
}

// The state of a test file as its sections go by.
struct FileRun {
    std::string fileName;
    double sm = 3.0;  // 0: the current [require] excludes shader models 2 and 3
    const Section* pixel = nullptr;
    bool pixelIsEffect = false;
    bool pixelExpectedToFail = false;  // marked fail/notimpl: its tests are not ours
    const Section* vertex = nullptr;
    std::string vertexProblem;  // a vertex shader section we cannot use
    std::optional<CompiledShaders> compiled;
    std::vector<float> registers;
    std::map<int, hlsltest::TextureData> textures;
    std::map<int, hlsl::SamplerDesc> samplers;
    std::map<int, std::string> resourceProblems;  // by register
    int width = 640, height = 480;
    std::string targetProblem;
    std::string stateProblem;   // a render state the bench does not apply
    int alphaFunc = 0;          // "alpha test": D3DCMP_*, 0 for none
    int alphaRef = 0;           // 0..255
    std::string optionProblem;  // a compile option the current [require] asks for
    // The target's contents: draws go on in it (a pixel a shader discards
    // keeps what it held).
    std::vector<float> image;
    std::string imageProblem = "no draw";  // why `image` holds no drawing to probe
};

std::string Body(const Section& s) {
    std::string text;
    for (const Line& l : s.body) text += l.text + "\n";
    return text;
}

void Compile(FileRun& f) {
    if (f.compiled) return;
    // Without a vertex shader of its own, a pixel shader is drawn with one
    // that writes the position only, as the test files mean it: the other
    // inputs read what Direct3D 9 gives registers no shader wrote.
    const std::string vertex = f.vertex ? Body(*f.vertex)
                               : f.pixelIsEffect
                                   ? ""
                                   : "float4 main(float4 p : POSITION) : POSITION { return p; }\n";
    f.compiled = CompileSections(Body(*f.pixel), f.pixelIsEffect, vertex, f.sm, f.fileName);
    if (!f.compiled->effect)
        std::cout << "section " << f.pixel->line << " compile: " << f.compiled->error << "\n";
}

void WriteUniform(FileRun& f, const std::string& text, std::string& problem) {
    std::istringstream words(text);
    std::string word, type;
    size_t offset = 0;
    words >> word >> offset >> type;
    std::vector<uint32_t> bits;
    std::string v;
    while (words >> v) {
        if (type.rfind("float", 0) == 0) {
            const float x = std::strtof(v.c_str(), nullptr);
            uint32_t b;
            std::memcpy(&b, &x, 4);
            bits.push_back(b);
        } else if (type.rfind("int", 0) == 0 || type.rfind("uint", 0) == 0) {
            bits.push_back(uint32_t(std::strtoll(v.c_str(), nullptr, 0)));
        } else if (type.rfind("double", 0) == 0) {
            const double x = std::strtod(v.c_str(), nullptr);
            uint32_t b[2];
            std::memcpy(b, &x, 8);
            bits.push_back(b[0]);
            bits.push_back(b[1]);
        } else {
            problem = "unsupported: uniform " + type;
            return;
        }
    }
    if (f.registers.size() < offset + bits.size())
        f.registers.resize((offset + bits.size() + 3) / 4 * 4, 0.0f);
    // The registers are written as raw 32-bit values, as a shader-model 2/3
    // runner writes its constant buffer to the float constants.
    for (size_t i = 0; i < bits.size(); ++i) std::memcpy(&f.registers[offset + i], &bits[i], 4);
}

// Sets the whole target to one colour.
void Clear(FileRun& f, const float colour[4]) {
    f.image.resize(size_t(f.width) * f.height * 4);
    for (size_t i = 0; i < f.image.size(); ++i) f.image[i] = colour[i % 4];
}

// One device for all files, opened at the first draw and kept for the life
// of the process (never released at exit, after the adapter list is gone).
IDirect3DDevice9* DrawingDevice() {
    static hlsltest::DrawDevice* draw = nullptr;
    if (draw == nullptr) {
        draw = new hlsltest::DrawDevice;
        std::string error;
        if (!hlsltest::OpenDrawDevice(*draw, error)) {
            std::cerr << "no Direct3D 9 device: " << error << "\n";
            std::exit(2);
        }
    }
    return draw->device;
}

void Draw(FileRun& f) {
    if (f.image.size() != size_t(f.width) * f.height * 4) {
        const float zero[4] = {0, 0, 0, 0};
        Clear(f, zero);
    }
    f.imageProblem.clear();
    if (!f.optionProblem.empty())
        f.imageProblem = f.optionProblem;
    else if (!f.stateProblem.empty())
        f.imageProblem = f.stateProblem;
    else if (!f.targetProblem.empty())
        f.imageProblem = "unsupported: " + f.targetProblem;
    else if (!f.vertexProblem.empty())
        f.imageProblem = "unsupported: " + f.vertexProblem;
    if (!f.imageProblem.empty()) return;
    Compile(f);
    if (!f.compiled->effect) {
        f.imageProblem = "compile: " + f.compiled->error;
        return;
    }
    hlsltest::Run run;
    run.technique = kTechnique;
    run.width = f.width;
    run.height = f.height;
    run.initialImage = f.image;
    run.params = ParameterValues(*f.compiled, f.registers);
    run.alphaFunc = f.alphaFunc;
    run.alphaRef = f.alphaRef;
    for (const auto& [sampler, reg] : SamplerRegisters(*f.compiled)) {
        if (f.resourceProblems.count(reg)) {
            f.imageProblem = "unsupported: " + f.resourceProblems[reg];
            return;
        }
        if (!f.textures.count(reg)) {
            f.imageProblem = "unsupported: sampler without a texture";
            return;
        }
        hlsltest::TextureData t = f.textures[reg];
        t.name = "kd_probe_t" + std::to_string(reg);
        hlsl::SamplerDesc s = f.samplers.count(reg) ? f.samplers[reg] : hlsl::SamplerDesc{};
        s.name = sampler;
        s.texture = t.name;
        run.textures.push_back(t);
        run.samplers.push_back(s);
    }
    std::string error;
    if (!hlsltest::DrawRun(DrawingDevice(), *f.compiled->effect, run, f.image, error)) {
        f.imageProblem = "draw: " + error.substr(0, error.find('\n'));
    }
}

void CheckProbe(FileRun& f, int line, const Directive& d) {
    const char* todo = d.todo ? " todo " : " - ";
    std::string problem;
    Probe p;
    if (!f.imageProblem.empty())
        problem = f.imageProblem;
    else if (!ReadProbe(d.text, f.width, f.height, p, problem))
        problem = "unsupported: " + problem;
    if (!problem.empty()) {
        std::cout << "probe " << line << " notrun" << todo << problem << "\n";
        return;
    }
    static const char* names = "rgba";
    for (int y = p.top; y < p.bottom; ++y)
        for (int x = p.left; x < p.right; ++x)
            for (int c = 0; c < p.channels; ++c) {
                const float got = f.image[(size_t(y) * f.width + x) * 4 + c];
                if (hlsltest::Matches(got, p.expected[c], p.ulps)) continue;
                std::cout << "probe " << line << " wrong" << todo << "(" << x << "," << y << ")." << names[c]
                          << " = " << Num(got) << ", expected " << Num(p.expected[c]) << "\n";
                return;
            }
    std::cout << "probe " << line << " right" << todo << "\n";
}

// "alpha test FUNCTION [REF]": REF from 0 to 1 goes through a byte, as
// Direct3D 9 takes it. False for what the bench does not read.
bool ReadAlphaTest(std::istringstream& words, FileRun& f) {
    static const std::map<std::string, int> functions = {
        {"never", 1},   {"less", 2},      {"equal", 3},         {"less equal", 4},
        {"greater", 5}, {"not equal", 6}, {"greater equal", 7}, {"always", 8}};
    std::string name, word;
    float ref = 0.0f;
    while (words >> word) {
        if (functions.count(name.empty() ? word : name + " " + word)) {
            name = name.empty() ? word : name + " " + word;
        } else if (name.empty() && word == "not") {
            name = word;
        } else {
            char* end = nullptr;
            ref = std::strtof(word.c_str(), &end);
            if (*end != '\0' || !(ref >= 0.0f && ref <= 1.0f) || words >> word) return false;
        }
    }
    if (!functions.count(name)) return false;
    f.alphaFunc = functions.at(name);
    f.alphaRef = int(ref * 255.0f + 0.5f);
    return true;
}

void RunTest(FileRun& f, const Section& s) {
    for (const Line& line : s.body) {
        const std::string raw = Uncommented(line);
        if (raw.empty()) continue;
        const Directive d = ReadDirective(raw, f.sm);
        if (!d.applies) continue;
        std::istringstream words(d.text);
        std::string word, second;
        words >> word >> second;
        if (word == "probe") {
            CheckProbe(f, line.number, d);
        } else if (word == "uniform") {
            std::string problem;
            WriteUniform(f, d.text, problem);
            if (!problem.empty()) f.stateProblem = problem;
        } else if (word == "draw") {
            if (second == "quad")
                Draw(f);
            else
                f.imageProblem = "unsupported: draw " + second;
        } else if (word == "clear" && second == "rtv") {
            int n = 0;
            float colour[4] = {0, 0, 0, 0};
            words >> n >> colour[0] >> colour[1] >> colour[2] >> colour[3];
            if (n == 0) Clear(f, colour);
        } else if (word == "alpha" && second == "test") {
            if (!ReadAlphaTest(words, f)) f.stateProblem = "unsupported: " + d.text;
        } else {
            f.stateProblem = "unsupported: " + word + (second.empty() ? "" : " " + second);
        }
    }
}

void RunFile(const std::string& path, const std::string& text) {
    const std::vector<Section> sections = ReadSections(text);
    FileRun f;
    f.fileName = path;
    for (const Section& s : sections) {
        const std::string& h = s.header;
        auto startsWith = [&](const char* p) { return h.rfind(p, 0) == 0; };
        if (h == "require") {
            const std::vector<double> models = RequiredModels(s);
            f.sm = models.empty() ? 0.0 : models.back();
            f.optionProblem = RequiredOptions(s);
            continue;
        }
        if (f.sm == 0.0) continue;
        if (startsWith("pixel shader") || startsWith("effect")) {
            f.pixel = &s;
            f.pixelIsEffect = startsWith("effect");
            f.pixelExpectedToFail = h.find("hex") != std::string::npos || HeaderMarks(h, "fail", f.sm) ||
                                    HeaderMarks(h, "notimpl", f.sm);
            f.compiled.reset();
        } else if (startsWith("vertex shader")) {
            f.vertex = &s;
            f.vertexProblem = h.find("hex") != std::string::npos || HeaderMarks(h, "fail", f.sm)
                                  ? "vertex shader that must fail"
                                  : "";
            f.compiled.reset();
        } else if (startsWith("srv") || startsWith("texture")) {
            const int reg = std::atoi(h.c_str() + h.find(' ') + 1);
            hlsltest::TextureData t;
            std::string problem;
            f.resourceProblems.erase(reg);
            if (ReadTexture(s, t, problem))
                f.textures[reg] = t;
            else
                f.resourceProblems[reg] = problem;
        } else if (startsWith("sampler")) {
            const int reg = std::atoi(h.c_str() + h.find(' ') + 1);
            hlsl::SamplerDesc d;
            std::string problem;
            if (ReadSampler(s, d, problem))
                f.samplers[reg] = d;
            else
                f.resourceProblems[reg] = problem;
        } else if (startsWith("rtv")) {
            const int reg = std::atoi(h.c_str() + h.find(' ') + 1);
            f.targetProblem.clear();
            if (reg != 0)
                f.targetProblem = "render target " + std::to_string(reg);
            else
                ReadTarget(s, f.width, f.height, f.targetProblem);
        } else if (h == "test") {
            if (!f.pixel || f.pixelExpectedToFail) continue;
            RunTest(f, s);
        }
    }
}

}  // namespace
}  // namespace probe

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kordane_hlsl_probe FILE.shader_test\n";
        return 2;
    }
    std::string text;
    if (!hlsl::ReadFileFromDisk(argv[1], text)) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    probe::RunFile(argv[1], text);
    return 0;
}

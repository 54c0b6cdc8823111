// CompileEffect, the driver: runs the phases in order on a thread with a
// large stack, and reads files from disk for #include.
#include <pthread.h>

#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>

#include "checker.h"
#include "lowering.h"
#include "parser.h"
#include "preprocessor.h"

namespace hlsl {

bool ReadFileFromDisk(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return false;
    contents = s.str();
    return true;
}

namespace {

CompileResult CompileOnThisThread(std::string_view source, const std::string& fileName,
                                  const FileReader& readFile) {
    CompileResult result;
    Diagnostics diag;
    std::vector<Token> tokens = Preprocess(source, fileName, readFile, diag);
    Module module;
    if (diag.ErrorCount() == 0) Parse(tokens, module, diag);
    if (diag.ErrorCount() == 0) {
        Checker checker(module, diag);
        checker.Run();
        if (diag.ErrorCount() == 0) {
            Effect effect = LowerEffect(module, checker, diag);
            if (diag.ErrorCount() == 0) result.effect = std::move(effect);
        }
    }
    result.diagnostics = diag.Take();
    return result;
}

// The parser, checker and GLSL writer recurse once per level of the
// syntax tree. Their limits (kMaxParseDepth, kMaxExprHeight) take about 11
// MiB of stack at worst, more than a thread is sure to have, so the compile
// runs on a thread of its own with room to spare. Address sanitizer builds
// (the fuzzer) use about ten times as much stack per level.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KD_HLSL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KD_HLSL_ASAN)
constexpr size_t kCompileStackBytes = size_t(512) << 20;
#else
constexpr size_t kCompileStackBytes = size_t(64) << 20;
#endif

struct CompileJob {
    std::string_view source;
    const std::string* fileName;
    const FileReader* readFile;
    CompileResult result;
    std::exception_ptr failure;
};

void* RunCompileJob(void* arg) {
    CompileJob& job = *static_cast<CompileJob*>(arg);
    try {
        job.result = CompileOnThisThread(job.source, *job.fileName, *job.readFile);
    } catch (...) {
        job.failure = std::current_exception();
    }
    return nullptr;
}

}  // namespace

CompileResult CompileEffect(std::string_view source, const std::string& fileName,
                            const FileReader& readFile) {
    CompileJob job{source, &fileName, &readFile, {}, nullptr};
    pthread_attr_t attr;
    pthread_t thread;
    bool started = false;
    if (pthread_attr_init(&attr) == 0) {
        started = pthread_attr_setstacksize(&attr, kCompileStackBytes) == 0 &&
                  pthread_create(&thread, &attr, RunCompileJob, &job) == 0;
        pthread_attr_destroy(&attr);
    }
    if (!started) {
        Diagnostics diag;
        diag.Error(Loc{diag.AddName(fileName), 1, 1}, code::LimitExceeded,
                   "out of memory: no thread for the compile");
        CompileResult result;
        result.diagnostics = diag.Take();
        return result;
    }
    pthread_join(thread, nullptr);
    if (job.failure) std::rethrow_exception(job.failure);
    return std::move(job.result);
}

}  // namespace hlsl

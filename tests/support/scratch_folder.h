#pragma once
// Each test runs in a scratch folder of its own: a fresh folder under the
// test temporary folder becomes the current folder in SetUp and is removed
// with everything in it in TearDown. Tests write files only there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::string pattern = ::testing::TempDir() + "kd_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::current_path(folder);
        // The child of a "threadsafe" death test runs SetUp again in a new
        // process and ends without TearDown: its folder goes when it exits.
        // (A "fast" child is a fork that shares the parent's folder.)
        if (!GTEST_FLAG_GET(internal_run_death_test).empty()) {
            static std::filesystem::path childFolder;
            childFolder = folder;
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(childFolder, ignored);
            });
        }
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    static std::string Read(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        std::stringstream s;
        s << file.rdbuf();
        return s.str();
    }
    static void Write(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    std::filesystem::path previous, folder;

public:
    // The absolute path of `name` in the scratch folder of the running test.
    static std::string ScratchPath(const std::string& name) {
        return (std::filesystem::current_path() / name).string();
    }
};

// The same for value-parameterised tests.
template <class Param>
class ScratchFolderWithParam : public ScratchFolder, public ::testing::WithParamInterface<Param> {};

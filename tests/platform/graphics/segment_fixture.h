// A test fixture that starts every test on an empty segment tree, and small
// helpers that build trees.
#pragma once

#include "platform/graphics/graphics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace gfx::testing {

class SegmentTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystem();
        ClearErrors();
    }
    void TearDown() override { ResetSystem(); }

    // The dump without keys (keys depend on what ran before).
    static std::string Dump(std::string_view path = "/") { return DumpTree(path, DumpOptions{false}); }
};

// A folder under the build tree for the files a test writes.
inline std::string OutputDir() {
    std::filesystem::path dir = std::filesystem::path(CE_BINARY_DIR) / "test-output" / "segments";
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace gfx::testing

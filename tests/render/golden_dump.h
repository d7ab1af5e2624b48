// Comparing a dump with a file of tests/render/golden.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace render::testing {

// A differing dump is written beside the build folder as <name>.actual and the test fails.
inline void ExpectGolden(const std::string& actual, const std::string& name) {
    const std::string path = std::string(CE_SOURCE_DIR) + "/tests/render/golden/" + name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (actual == expected.str()) return;
    const std::string written = std::string(CE_BINARY_DIR) + "/" + name + ".actual";
    std::ofstream(written, std::ios::binary) << actual;
    ADD_FAILURE() << "the dump differs from " << path << "; written to " << written;
}

}  // namespace render::testing

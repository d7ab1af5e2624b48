// `chartengine fonts`: the screen's and the printer's faces, sorted, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/app_run.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FontsCommand, SortedFacesOnceEach) {
    for (const char* args : {"fonts", "fonts --printer"}) {
        support::AppRun r = support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine", args);
        EXPECT_EQ(r.status, 0) << r.out;
        std::vector<std::string> faces = Lines(r.out);
        ASSERT_FALSE(faces.empty());
        EXPECT_NE(std::find(faces.begin(), faces.end(), "DejaVu Sans"), faces.end());
        for (size_t i = 1; i < faces.size(); ++i) EXPECT_LT(faces[i - 1], faces[i]);
    }
    EXPECT_EQ(support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine", "fonts --x").status, 2);
}

}  // namespace

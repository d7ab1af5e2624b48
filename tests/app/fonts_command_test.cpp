// `chartengine fonts`: the screen's and the printer's faces, sorted, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <cstdio>

namespace {

// The program's standard output only (a sanitizer's report goes to standard error), and its
// exit status.
int RunFonts(const std::string& args, std::string* out) {
    std::string cmd = std::string(CE_BINARY_DIR) + "/app/chartengine " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return -1;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out->append(buffer, n);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FontsCommand, SortedFacesOnceEach) {
    for (const char* args : {"fonts", "fonts --printer"}) {
        std::string out;
        EXPECT_EQ(RunFonts(args, &out), 0);
        std::vector<std::string> faces = Lines(out);
        ASSERT_FALSE(faces.empty());
        EXPECT_NE(std::find(faces.begin(), faces.end(), "DejaVu Sans"), faces.end());
        for (size_t i = 1; i < faces.size(); ++i) EXPECT_LT(faces[i - 1], faces[i]);
    }
    std::string out;
    EXPECT_EQ(RunFonts("fonts --x", &out), 2);
}

}  // namespace

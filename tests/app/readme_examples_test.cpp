// The README's example command lines, run as a user runs them: every indented line that begins
// with "$ " is run in one folder where the demo has written sample.hdf, and each line shown after
// it must appear in what it printed, in order ("..." stands for any text; alone on its line, for
// any lines).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace {

struct Example {
    std::string command;             // after "$ "
    std::vector<std::string> shown;  // the lines shown after it
};

std::vector<Example> ReadmeExamples() {
    std::ifstream in(std::string(CE_SOURCE_DIR) + "/README.md");
    std::vector<Example> examples;
    bool inExample = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("    $ ", 0) == 0) {
            examples.push_back({line.substr(6), {}});
            inExample = true;
        } else if (inExample && line.rfind("    ", 0) == 0) {
            examples.back().shown.push_back(line.substr(4));
        } else {
            inExample = false;
        }
    }
    return examples;
}

// Finds the pieces of the line between its "..." in order from `at`; moves `at` past them.
bool FindShown(const std::string& out, const std::string& line, size_t* at) {
    if (line == "...") return true;
    size_t from = 0;
    while (from <= line.size()) {
        const size_t dots = std::min(line.find("...", from), line.size());
        const std::string piece = line.substr(from, dots - from);
        const size_t found = out.find(piece, *at);
        if (found == std::string::npos) return false;
        *at = found + piece.size();
        from = dots + 3;
    }
    return true;
}

TEST(ReadmeExamples, EveryCommandLinePrintsWhatTheReadmeShows) {
    const std::vector<Example> examples = ReadmeExamples();
    ASSERT_GE(examples.size(), 5u);
    support::ScratchFolder here;
    const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine";
    const std::string in = "cd '" + here.Path() + "' && ";
    ASSERT_EQ(support::RunApp(program, "", in).status, 0);
    for (const Example& e : examples) {
        const bool ours = e.command.rfind("chartengine", 0) == 0;
        const support::AppRun r =
            ours ? support::RunApp(program, e.command.substr(11), in) : support::RunApp("", e.command, in);
        size_t at = 0;
        for (const std::string& line : e.shown)
            EXPECT_TRUE(FindShown(r.out, line, &at)) << "$ " << e.command << "\ndoes not print\n" << line << "\nbut\n" << r.out;
    }
}

}  // namespace

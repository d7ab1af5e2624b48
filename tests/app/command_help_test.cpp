// Every command answers --help and -h with its usage and each option it takes, exit 0: the
// options are read from the command's own parser, so that an option added there without its help
// line fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/app_run.h"

namespace {

support::AppRun RunApp(const std::string& args) {
    return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine", args, "env -u DISPLAY ");
}

// The options a parser compares its arguments with (`a == "--size"`, `args[i] != "--random"`).
std::set<std::string> OptionsParsedIn(const std::vector<std::string>& sources) {
    static const std::regex compared(R"([=!]= \"(-[-a-z0-9]*[a-z0-9])\")");
    std::set<std::string> options;
    for (const std::string& source : sources) {
        std::ifstream in(std::string(CE_SOURCE_DIR) + "/app/" + source);
        EXPECT_TRUE(in) << source;
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        for (std::sregex_iterator m(all.begin(), all.end(), compared), end; m != end; ++m)
            options.insert((*m)[1].str());
    }
    options.erase("--help");
    options.erase("-h");
    return options;
}

// True when the help names the option as an option: after a blank, bracket or bar, before a
// blank, comma, bracket or line end.
bool Names(const std::string& help, const std::string& option) {
    const std::regex named("[ \\[|(]" + option + "([ ,\\])\\n]|$)");
    return std::regex_search(help, named);
}

struct HelpRow {
    const char* command;
    std::vector<std::string> sources;  // the files whose comparisons are its options
};

const std::vector<HelpRow>& Rows() {
    static const std::vector<HelpRow> rows = {
        {"carousel", {"cmd_carousel.cpp"}},
        {"change", {"cmd_change.cpp"}},
        {"copy", {"cmd_copy.cpp", "chart_args.cpp"}},
        {"demo", {"cmd_demo.cpp"}},
        {"dialog", {"cmd_dialog.cpp"}},
        {"fonts", {"cmd_fonts.cpp"}},
        {"list", {"cmd_list.cpp"}},
        {"load", {"cmd_load.cpp"}},
        {"pick", {"cmd_pick.cpp"}},
        {"pools", {"cmd_pools.cpp"}},
        {"print", {"cmd_print.cpp", "chart_args.cpp"}},
        {"render", {"cmd_render.cpp", "chart_args.cpp"}},
        {"sample-matrix", {"cmd_sample_matrix.cpp"}},
        {"save", {"cmd_save.cpp", "chart_args.cpp"}},
        {"view", {"cmd_view.cpp"}},
    };
    return rows;
}

TEST(CommandHelp, EveryCommandNamesEachOfItsOptions) {
    for (const HelpRow& row : Rows()) {
        const std::set<std::string> options = OptionsParsedIn(row.sources);
        for (const char* ask : {" --help", " -h"}) {
            const support::AppRun r = RunApp(row.command + std::string(ask));
            EXPECT_EQ(r.status, 0) << row.command << ask << ":\n" << r.out;
            EXPECT_EQ(r.out.rfind("usage: chartengine " + std::string(row.command), 0), 0u) << r.out;
            for (const std::string& option : options)
                EXPECT_TRUE(Names(r.out, option)) << row.command << ask << " does not name " << option << ":\n" << r.out;
        }
    }
}

TEST(CommandHelp, TheTableHoldsEveryCommandTheProgramLists) {
    const support::AppRun help = RunApp("--help");
    ASSERT_EQ(help.status, 0);
    const size_t commands = help.out.find("commands:\n");
    ASSERT_NE(commands, std::string::npos) << help.out;
    std::istringstream lines(help.out.substr(commands + 10));
    std::set<std::string> listed, tabled;
    for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;)
        listed.insert(line.substr(2, line.find(' ', 2) - 2));
    for (const HelpRow& row : Rows()) tabled.insert(row.command);
    EXPECT_EQ(listed, tabled);
}

TEST(CommandHelp, HelpAfterOtherArgumentsAndTheDialogsOwn) {
    // --help anywhere among a command's arguments gives its help ...
    const support::AppRun render = RunApp("render missing.hdf -o x.png --help");
    EXPECT_EQ(render.status, 0) << render.out;
    EXPECT_NE(render.out.find("--template-texts"), std::string::npos);
    // ... but after a dialog's id it lists that dialog's opening values.
    const support::AppRun openings = RunApp("dialog 7182 --help");
    EXPECT_EQ(openings.status, 0) << openings.out;
    EXPECT_NE(openings.out.find("dialog 7182 (3-D bar spacing) opens with:\n  --open value1=10"), std::string::npos)
        << openings.out;
}

TEST(CommandHelp, ChangeListsTheGalleryByName) {
    const support::AppRun r = RunApp("change --help");
    ASSERT_EQ(r.status, 0);
    for (const char* line : {"  family 0: bar, line and area charts", "    0:3  3-D bars\n",
                             "    0:9  mixed series of lines, areas and bars\n", "  family 1: range charts\n",
                             "    1:2  paired lines with a band\n", "    2:2  scatterplot matrix\n",
                             "    3:3  pie with every slice exploded\n", "    4:1  histogram with a normal curve\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

TEST(CommandHelp, DialogListListsTheDialogs) {
    const support::AppRun r = RunApp("dialog --list");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("7182  3-D bar spacing\n"), std::string::npos) << r.out;
    const support::AppRun wrong = RunApp("dialog 0");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.out.find("`chartengine dialog --list` lists them"), std::string::npos) << wrong.out;
}

}  // namespace

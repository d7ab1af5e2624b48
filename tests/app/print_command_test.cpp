// `chartengine print`: the page drawn anew in the chosen colour mode and aspect, directly and
// through the print dialog, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

// Each test gets its own scratch folder, and the program runs as a child process inside it, so the
// relative names sample.hdf, out.pdf and incl.hmf all resolve there.
class PrintCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(here_.File("work"));
        support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
    }
    // Runs the command with the page dumps on (incl.hmf holds the printed picture's tree).
    support::AppRun Run(const std::string& args) {
        // A dump left by an earlier run would let PageHolds match the wrong page; removing a file
        // that does not exist is no error.
        std::filesystem::remove(here_.File("incl.hmf"));
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir '" + here_.File("work") + "' --settings '" + here_.File("settings") +
                                   "' print sample.hdf 1 -o out.pdf " + args,
                               "cd '" + here_.Path() + "' && PRINTHMF=1 ");
    }
    bool PageHolds(const std::string& text) const { return here_.Read("incl.hmf").find(text) != std::string::npos; }
    support::ScratchFolder here_;
};

TEST_F(PrintCommand, TheColourModeAndAspectReachThePage) {
    struct Case {
        const char* args;
        const char* camera;
        bool patterns;
    };
    // Each flag set runs with and without --dialog and must give the same page. The colour needle
    // stops after the width 16666, so the height is left open.
    const Case cases[] = {
        {"--mono --aspect-fixed --copies 2", "camera: volume stretched 0 12500 0 10000", true},
        {"--dialog --mono --aspect-fixed", "camera: volume stretched 0 12500 0 10000", true},
        {"--colors", "camera: volume stretched 0 16666", false},
        {"--dialog --colors", "camera: volume stretched 0 16666", false},
    };
    for (const Case& c : cases) {
        const support::AppRun r = Run(c.args);
        ASSERT_EQ(r.status, 0) << c.args << "\n" << r.out;
        EXPECT_EQ(here_.Read("out.pdf").rfind("%PDF", 0), 0u) << c.args;
        EXPECT_TRUE(PageHolds(c.camera)) << c.args;
        // Unescaped, the needle ends in two backslashes between quotes.
        EXPECT_EQ(PageHolds("face pattern: \"\\\\\""), c.patterns) << c.args;
        // Exactly one of the two may hold: a mono page has the pattern and no "faces=index 2", a
        // colour page the reverse.
        EXPECT_TRUE(PageHolds("faces=index 2") != c.patterns) << c.args;
    }
}

TEST_F(PrintCommand, TheShownPictureTakesNoModeOrAspect) {
    EXPECT_EQ(Run("--shown").status, 0);
    // Status 2 is expected for options that exclude each other, while --shown alone succeeds.
    EXPECT_EQ(Run("--shown --mono").status, 2);
    EXPECT_EQ(Run("--shown --aspect-fixed").status, 2);
    EXPECT_EQ(Run("--mono --colors").status, 2);
}

}  // namespace

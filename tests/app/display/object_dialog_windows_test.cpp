// Chart-part dialogs through `chartengine dialog ID --screenshot` on a real X server (run through
// tests/support/with_xvfb): each shows its sample after a scripted change, its picture has the
// template's size, and OK prints the values the opener reads back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace {

// Walks a table of dialog ids and starts the program anew for each, then checks its exit status,
// its output and the size of the PNG it wrote. The id alone ties a row to its script and to the
// picture kept in the build folder. A failed ASSERT ends the whole test, leaving later rows unrun,
// while a failed EXPECT lets the loop go on.
TEST(ObjectDialogWindows, EachDialogShowsItsSampleAfterTheScriptedChange) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    const struct {
        int id;
        int width, height;
        // Sought as one substring of the output, so its lines must come consecutively and in this
        // order, with other text allowed around them.
        const char* printed;
    } cases[] = {
        {7141, 600, 470, "series 0\nkind 0\nseries 1\nkind 0\nseries 2\nkind 1\ncategory 0\n"},
        {7163, 560, 300, "line \"id 1|LABEL|value 7.5|category 0|shown 1\""},
        {7117, 520, 330, "item \"South|West\""},
        {7150, 460, 180, "subtype 2\nnewWindow 0\n"},
        {7125, 460, 260, "bits 11\n"},
        {7142, 600, 500, "pages 2\nfirst 0\nfirst 2\nsecond 1\nsecond 3\nthird -2\nthird -2\ncategory 0\n"},
        {7144, 600, 330, "first 0\nsecond 1\nfirst 2\nsecond 3\nfirst 1\nsecond 2\n"},
        {7132, 520, 300, "mode 2\nrememberedMode 2\naxisLineShown 1\ncount 5\nstart100 0\nend100 1000\nflags 19\n"},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so a dialog.png from an earlier row cannot pass for this one's.
        support::ScratchFolder here;
        // Both dots mean the scratch folder, because the command changes into it first.
        const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine --settings . --workdir . ";
        const std::string id = std::to_string(c.id);
        const std::string script = std::string(CE_SOURCE_DIR) + "/tests/app/display/scripts/dialog_" + id + ".txt";
        const support::AppRun run = support::RunApp(program, "dialog " + id + " --script '" + script +
                                                                 "' --screenshot dialog.png",
                                                    "cd '" + here.Path() + "' && ");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("result 1\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.printed), std::string::npos) << run.out;
        gfx::RgbImage image;
        ASSERT_TRUE(gfx::ReadPngFile(here.File("dialog.png"), image)) << id;
        // Copied before the size checks, so a picture of the wrong size is still kept; without
        // overwrite_existing a second run would throw here.
        std::filesystem::copy_file(here.File("dialog.png"), std::string(CE_BINARY_DIR) + "/dialog_" + id + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(image.width, c.width) << id;
        EXPECT_EQ(image.height, c.height) << id;
    }
}

}  // namespace

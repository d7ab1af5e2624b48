// `chartengine dialog 7102` on a real X server (run through tests/support/with_xvfb): the colour
// palette shows its 16 swatches in the colours of the table, one of them framed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"
#include "render/style_apply.h"
#include "support/app_run.h"
#include "support/picture_compare.h"
#include "support/scratch_folder.h"

namespace {

// The pixel's colour as red x 65536 + green x 256 + blue.
int32_t ColorAt(const gfx::RgbImage& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 3;
    return (image.rgb[i] << 16) | (image.rgb[i + 1] << 8) | image.rgb[i + 2];
}

TEST(PaletteWindow, TheColourPaletteShowsItsSwatches) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    support::ScratchFolder here;
    const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine --settings . --workdir . ";
    const std::string script = std::string(CE_SOURCE_DIR) + "/tests/app/display/scripts/palette_7102.txt";
    const support::AppRun run = support::RunApp(program, "dialog 7102 --script '" + script + "' --screenshot palette.png",
                                                "cd '" + here.Path() + "' && ");
    ASSERT_EQ(run.status, 0) << run.out;
    gfx::RgbImage image;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("palette.png"), image));
    const std::string kept = std::string(CE_BINARY_DIR) + "/palette_7102.png";
    std::filesystem::copy_file(here.File("palette.png"), kept, std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 198);
    // Each swatch's centre in its colour of the table (swatch k at 10 + 32 (k mod 8), 58 + 32 (k / 8)).
    for (int k = 0; k < 16; ++k) {
        const int x = 10 + 32 * (k % 8) + 15, y = 58 + 32 * (k / 8) + 15;
        EXPECT_EQ(ColorAt(image, x, y), render::kDefaultColorTable[k]) << "swatch " << 120 + k;
    }
    // The chosen swatch (125) is framed in black, an unchosen one (124) not.
    EXPECT_EQ(ColorAt(image, 10 + 32 * 5, 58 + 15), 0);
    EXPECT_NE(ColorAt(image, 10 + 32 * 4, 58 + 15), 0);
    EXPECT_TRUE(support::MatchesGolden(kept, "palette_7102"));
}

}  // namespace

// The default chart font in a chart's font table.
#include "render/chart_fonts.h"

#include <gtest/gtest.h>

#include "platform/hostsvc/settings_folder.h"
#include "render/render_hooks.h"
#include "support/scratch_folder.h"
#include "util/hooks.h"

namespace render {
namespace {

// Adds the default font to an empty table twice and expects one entry, its face and charset taken
// from keys 130 and 165 of the settings file. The settings folder must be set before the first
// add.
TEST(ChartFonts, DefaultFontIsAddedOnce) {
    support::ScratchFolder dir;
    hostsvc::SetSettingsFolder(dir.Path());
    dir.Write(hostsvc::kApplicationIni, "[Options 100]\n130=Brooktondale Serif\n165=34\n");
    InstallRenderHooks();
    util::FontTableHead table;
    FontTableFindOrAddDefault(&table);
    FontTableFindOrAddDefault(&table);
    ASSERT_NE(table.first, nullptr);
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(table.first->link, nullptr);
    EXPECT_STREQ(table.first->faceName, "Brooktondale Serif");
    EXPECT_STREQ(table.first->actualFace, "Brooktondale Serif");
    EXPECT_EQ(table.first->charsetPitch, 34);
    EXPECT_EQ(table.first->fontId, 0);
    // Installing the render hooks also connects this report function, which hands back its first
    // argument.
    EXPECT_EQ(util::ChartReportError(1900, 0, 2), 1900);
    util::FontTableFree(&table);
    // Hooks and folder are process-wide, so they are reset for later tests.
    util::SetFontEntryResolveFaceHook(nullptr);
    util::SetChartReportErrorHook(nullptr);
    hostsvc::SetSettingsFolder("");
}

}  // namespace
}  // namespace render

// The default style cycles in colour and monochrome mode (application option 131).
#include "render/style_cycles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsvc/settings_folder.h"
#include "support/scratch_folder.h"

namespace render {
namespace {

// Which of the three assigning functions a case runs. The order matters only for failure messages,
// which print the value as a number.
enum class Cycle { Line, Solid, Fill };

struct Case {
    Cycle cycle;
    bool colorMode;
    // The test allots series + 1 items, so the series checked is the last one filled.
    int32_t series;     // index of the series checked
    StyleItemRec item;  // colour, line pattern, fill pattern, fill colour, weight
};

// In colour, the lines step through 16 colours, then 4 patterns, then the weight: series 64 is 4
// full rounds of 16, so the pattern is back at 0 and the weight moves to 2. Colour is series % 16
// + 2, except that places 14 and 15 give 1; solid series 20 is place 4, so 6. Colour fills take
// pattern series / 16 % 7 + 1: 111 gives 7, 112 starts again at 1.
const Case kCases[] = {
    {Cycle::Line, true, 0, {2, 0, 0, 0, 1}},
    {Cycle::Line, true, 14, {1, 0, 0, 0, 1}},  // black, never the background's colour 0
    {Cycle::Line, true, 15, {1, 0, 0, 0, 1}},
    {Cycle::Line, true, 16, {2, 1, 0, 0, 1}},
    {Cycle::Line, true, 64, {2, 0, 0, 0, 2}},
    {Cycle::Line, false, 0, {1, 0, 0, 0, 1}},
    {Cycle::Line, false, 3, {1, 3, 0, 0, 1}},
    {Cycle::Line, false, 4, {1, 0, 0, 0, 2}},
    {Cycle::Line, false, 17, {1, 1, 0, 0, 1}},  // weights cycle 1..4 every 16 series
    {Cycle::Solid, true, 0, {2, 0, 1, 2, 1}},
    {Cycle::Solid, true, 14, {1, 0, 1, 1, 1}},
    {Cycle::Solid, true, 20, {6, 0, 1, 6, 1}},
    {Cycle::Solid, false, 20, {1, 0, 1, 1, 1}},
    {Cycle::Fill, false, 0, {0, 0, 1, 1, 1}},
    {Cycle::Fill, false, 6, {0, 0, 7, 1, 1}},
    {Cycle::Fill, false, 7, {0, 0, 1, 1, 1}},
    {Cycle::Fill, false, 8, {0, 0, 2, 1, 1}},
    {Cycle::Fill, true, 0, {1, 0, 1, 2, 1}},
    {Cycle::Fill, true, 14, {1, 0, 1, 1, 1}},
    {Cycle::Fill, true, 15, {1, 0, 1, 1, 1}},
    {Cycle::Fill, true, 16, {1, 0, 2, 2, 1}},
    {Cycle::Fill, true, 111, {1, 0, 7, 1, 1}},
    {Cycle::Fill, true, 112, {1, 0, 1, 2, 1}},  // never fill pattern 0
};

TEST(StyleCycles, TableOfCasesThroughOption131) {
    support::ScratchFolder dir;
    hostsvc::SetSettingsFolder(dir.Path());
    for (bool colorMode : {false, true}) {
        // The file is rewritten for each pass, so the second pass holds only if option 131 is read
        // again and not kept from the first.
        dir.Write(hostsvc::kApplicationIni, colorMode ? "[Options 100]\n131=1\n" : "[Options 100]\n131=0\n");
        for (const Case& c : kCases) {
            if (c.colorMode != colorMode) continue;
            // The -9 is no expected value, so a field that the assignment leaves unwritten fails
            // its check.
            std::vector<StyleItemRec> items(c.series + 1, StyleItemRec{-9, -9, -9, -9, -9});
            const int32_t n = static_cast<int32_t>(items.size());
            if (c.cycle == Cycle::Line) AssignLineStyles(n, items.data());
            if (c.cycle == Cycle::Solid) AssignSolidStyles(n, items.data());
            if (c.cycle == Cycle::Fill) AssignFillStyles(n, items.data());
            const StyleItemRec& got = items[c.series];
            const std::string where = "cycle " + std::to_string(int(c.cycle)) + " colour " +
                                      std::to_string(colorMode) + " series " + std::to_string(c.series);
            EXPECT_EQ(got.color, c.item.color) << where;
            EXPECT_EQ(got.linePattern, c.item.linePattern) << where;
            EXPECT_EQ(got.fillPattern, c.item.fillPattern) << where;
            EXPECT_EQ(got.fillColor, c.item.fillColor) << where;
            EXPECT_EQ(got.weight, c.item.weight) << where;
        }
    }
    // The settings folder is shared by the whole process and must not go on naming the scratch
    // folder after this test.
    hostsvc::SetSettingsFolder("");
}

TEST(StyleCycles, MonochromeFillPatternsForNineSeries) {
    StyleItemRec items[9];
    AssignFillStylesInMode(9, items, false);
    const int32_t patterns[9] = {1, 2, 3, 4, 5, 6, 7, 1, 2};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(items[i].fillPattern, patterns[i]) << i;
        EXPECT_EQ(items[i].fillColor, 1);
        EXPECT_EQ(items[i].color, 0);
    }
    AssignLineStylesInMode(-1, items, true);  // nothing for a negative count
    AssignLineStylesInMode(3, nullptr, true);
    // A line style has fill pattern 0, so the 1 left by the fill cycle shows that neither call
    // wrote here.
    EXPECT_EQ(items[0].fillPattern, 1);
}

}  // namespace
}  // namespace render

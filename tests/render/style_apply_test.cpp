// Styles applied to the open segment, and the colour map, through the graphics dump.
#include "render/style_apply.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"

namespace render {
namespace {

class StyleApplyTest : public testing::GraphicsTest {
protected:
    // Returns the attribute lines that one style leaves on a new segment. The reset keeps the
    // cases apart, since all of them use the same segment name.
    static std::string Applied(const StyleItemRec& style, bool window = false) {
        gfx::ResetSystem();
        {
            // The inner block ends the scope, and so closes the segment, before the dump is taken.
            gfx::SegmentScope part("/part");
            // The window cases still show this weight of 9 in their dump: StyleApplyWindow leaves
            // the line attributes alone.
            gfx::SetLineWeight(9);  // what was there before is unset first
            if (window) {
                StyleApplyWindow(style);
            } else {
                StyleApply(style);
            }
        }
        const std::string dump = Dump("/part");
        // Drops the first line, which names the segment, so the expected texts hold attributes
        // only.
        return dump.substr(dump.find('\n') + 1);
    }
};

TEST_F(StyleApplyTest, StyleItemsAsSegmentAttributes) {
    // The five style numbers are colour, line pattern, fill pattern, fill colour and weight, in
    // that order. In {2, 3, 2, 4, 4} the lines take index 2, the faces index 4, and weight 4 comes
    // out as 7. The whole text is compared, so an extra attribute fails a case as much as a
    // missing one.
    struct Case { StyleItemRec style; bool window; const char* attributes; };
    const Case cases[] = {
        {{1, 0, 1, 0, 1}, false,
         "  visibility: faces=on\n"
         "  color: edges=index 1,faces=index 0,lines=index 1,markers=index 1,text=index 1,face contrast=black\n"
         "  line pattern: \"----\"\n  line weight: 1\n  edge pattern: \"----\"\n  edge weight: 1\n"
         "  face pattern: \"SOLID\"\n"},
        // colour 20: markers keep their colour; fill 0: faces off, no face colour, contrast still set;
        // line pattern 7 solid; weight 9 gives 1.0
        {{20, 7, 0, 3, 9}, false,
         "  visibility: faces=off\n  color: edges=index 1,lines=index 1,text=index 1,face contrast=white\n"
         "  line pattern: \"----\"\n  line weight: 1\n  edge pattern: \"----\"\n  edge weight: 1\n"},
        // fill colour 20 fills with index 1; weight 0 leaves the weight unset
        {{15, 2, 5, 20, 0}, false,
         "  visibility: faces=on\n"
         "  color: edges=index 15,faces=index 1,lines=index 15,markers=index 15,text=index 15,face contrast=white\n"
         "  line pattern: \"....\"\n  edge pattern: \"....\"\n  face pattern: \"||\"\n"},
        {{2, 3, 2, 4, 4}, false,
         "  visibility: faces=on\n"
         "  color: edges=index 2,faces=index 4,lines=index 2,markers=index 2,text=index 2,face contrast=white\n"
         "  line pattern: \"-.-.\"\n  line weight: 7\n  edge pattern: \"-.-.\"\n  edge weight: 7\n"
         "  face pattern: \"\\\\\"\n"},  // the dump escapes the one backslash
        {{1, 0, 3, 4, 1}, true, "  color: windows=index 4,window contrast=white\n  line weight: 9\n  window pattern: \"//\"\n"},
        {{1, 0, 0, 0, 1}, true, "  color: window contrast=black\n  line weight: 9\n  window pattern: \"clear\"\n"},
        {{1, 0, 11, 0, 1}, true,
         "  color: windows=index 0,window contrast=black\n  line weight: 9\n  window pattern: \"SOLID\"\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Applied(c.style, c.window), c.attributes) << c.style.color;
}

TEST_F(StyleApplyTest, ColorMapRoundTrip) {
    gfx::CreateSegment("/chart");
    int32_t table[16];
    for (int i = 0; i < 16; ++i) table[i] = kDefaultColorTable[i];
    // A table entry packs red, green and blue into one number with red highest. The three parts
    // differ, so swapped channels would be noticed.
    table[3] = 255 * 65536 + 128 * 256;  // (255, 128, 0)
    ColorMapWrite("/chart", table);
    std::vector<gfx::Rgb> colors;
    ASSERT_TRUE(gfx::ShowColorMapOf("/chart", &colors));
    ASSERT_EQ(colors.size(), 16u);
    EXPECT_EQ(colors[3].r, 1.0);
    // The channel is held as a float, so the expected quotient has to be rounded the same way for
    // an exact comparison.
    EXPECT_EQ(colors[3].g, static_cast<float>(128 / 255.0));
    EXPECT_EQ(colors[3].b, 0.0);
    // Writing the map also gives the segment a window colour of index 0.
    EXPECT_NE(Dump("/chart").find("windows=index 0"), std::string::npos);
    int32_t back[16] = {};
    ColorMapRead("/chart", back);
    // The way back must round: 128 / 255 is not exact in binary, and cutting off the product could
    // give 127.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back[i], table[i]) << i;
    ColorMapWriteDefault("/chart");
    ColorMapRead("/chart", back);
    // The default entry 9 is a half-strength red, 127 in the highest of the three bytes.
    EXPECT_EQ(back[9], 0x7F0000);
}

}  // namespace
}  // namespace render

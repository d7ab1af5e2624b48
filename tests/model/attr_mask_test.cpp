// Tests of the change mask: construction, group operations and the text form.
#include "model/attr_mask.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "model/attr_keywords.h"
#include "model/attr_test_support.h"
#include "support/scratch_folder.h"

namespace {

using model::AttrMask;
using attr_test::AllBits;
using attr_test::Bits;
using attr_test::Only;

// Reads in binary so that line ends reach the comparison unchanged. A file that cannot be opened
// gives an empty string, so the test fails at its comparison and not here.
std::string ReadGolden(const char* name) {
    std::ifstream in(std::string(CE_SOURCE_DIR) + "/tests/model/golden/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Construction by switches fills a group completely or leaves it clear. Two groups do not follow:
// the text lines are set even in Clear(), and the derived-scale group stays clear even in the full
// mask.
TEST(AttrMask, SwitchesFillWholeGroupsAndTextLinesAreAlwaysSet) {
    const AttrMask none = AttrMask::Clear();
    EXPECT_EQ(Bits(none.textLineGroup), AllBits(5));
    EXPECT_TRUE(Bits(none.derivedScaleGroup).empty());
    EXPECT_TRUE(Bits(none.frameGroup).empty());

    const AttrMask full = attr_test::FullMask();
    EXPECT_EQ(Bits(full.scatterGroup), AllBits(28));
    EXPECT_EQ(Bits(full.pieGroup), AllBits(15));
    EXPECT_TRUE(Bits(full.derivedScaleGroup).empty());

    const AttrMask def = AttrMask::Default();
    EXPECT_EQ(Bits(def.frameGroup), AllBits(7));
    EXPECT_EQ(Bits(def.xAxisGroup), AllBits(20));
    EXPECT_EQ(Bits(def.yAxisGroup), AllBits(20));
    EXPECT_EQ(Bits(def.legendGroup), AllBits(5));
    EXPECT_TRUE(Bits(def.zAxisGroup).empty());
    EXPECT_TRUE(Bits(def.xAxisTextGroup).empty());
    EXPECT_TRUE(Bits(def.barGroup).empty());
}

// Clearing the text lines keeps two masks equal, while a single derived-scale bit is enough to
// make them differ.
TEST(AttrMask, EqualsIgnoresTheTextLinesAndIntersectWorksGroupByGroup) {
    AttrMask a = AttrMask::Default();
    AttrMask b = AttrMask::Default();
    b.textLineGroup.SetAll(0);
    EXPECT_EQ(a.Equals(b), 1);
    b.derivedScaleGroup.Set(4, 1);
    EXPECT_EQ(a.Equals(b), 0);

    // The sixth switch stands for the histogram group. The default mask has no histogram bits and
    // this one has no frame, axis or legend bits, so nothing is left of the intersection but the
    // text lines, which Equals ignores.
    AttrMask histOnly(0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    a.Intersect(histOnly);
    EXPECT_EQ(a.Equals(AttrMask::Clear()), 1);

    AttrMask u = AttrMask::Clear();
    u.Union(histOnly);
    EXPECT_EQ(Bits(u.histGroup), AllBits(8));

    AttrMask copy(AttrMask::Default());
    copy.Copy(histOnly);
    EXPECT_EQ(copy.Equals(histOnly), 1);
}

TEST(AttrMask, DefaultMaskTextForm) {
    support::ScratchFolder folder;
    const std::string path = folder.File("default.vec");
    ASSERT_EQ(AttrMask::Default().WriteText(path.c_str()), 0);
    const std::string text = folder.Read("default.vec");
    // The whole text is compared byte for byte, so the order of the lines and their ends count as
    // part of the format.
    EXPECT_EQ(text, ReadGolden("attr_mask_default.txt"));
    // Spot checks of the form itself.
    EXPECT_NE(text.find("y XSHOWAXISLINE\n"), std::string::npos);
    EXPECT_NE(text.find("y YSHOWAXISLINE\n"), std::string::npos);
    EXPECT_NE(text.find("n ZSHOWAXISLINE\n"), std::string::npos);
    // The Y axis lines follow the last X text line directly: bit 11 of an axis text group has no
    // keyword and so writes no line.
    EXPECT_NE(text.find("n XLOGLINEAR\nn XLABELCONTENTS\ny YSHOWAXISLINE\n"), std::string::npos);
    EXPECT_NE(text.find("n POINTNAME\nn SHOWPOINTNAMES\nn ALINE\n"), std::string::npos);
    EXPECT_NE(text.find("y CATANNOT\ny VERTICALCHART\n"), std::string::npos);
    EXPECT_NE(text.find("n IsotropicPlot\n"), std::string::npos);
}

TEST(AttrMask, ReadTextOfTheDefaultFormGivesAnEqualMask) {
    support::ScratchFolder folder;
    const std::string path = folder.File("default.vec");
    folder.Write("default.vec", ReadGolden("attr_mask_default.txt"));
    AttrMask read = AttrMask::Default();
    ASSERT_EQ(read.ReadText(path.c_str()), 0);
    EXPECT_EQ(read.Equals(AttrMask::Default()), 1);
}

TEST(AttrMask, ReadTextRestoresTheElevenGroupsAndTheIsotropicKeyword) {
    support::ScratchFolder folder;
    const std::string path = folder.File("full.vec");
    AttrMask written = attr_test::EveryBitMask();
    ASSERT_EQ(written.WriteText(path.c_str()), 0);

    AttrMask read = AttrMask::Clear();
    // Set beforehand in a group that the reader does not restore, so that a read which cleared the
    // group would be noticed.
    read.barGroup.Set(model::attr_bar::STACKED, 1);
    ASSERT_EQ(read.ReadText(path.c_str()), 0);
    EXPECT_EQ(read.scatterGroup.Test(model::attr_scatter::IsotropicPlot), 1);
    // Every keyword bit of the eleven groups; the bits without a keyword keep their 0.
    EXPECT_EQ(Bits(read.scatterGroup), AllBits(28));
    // Bits 7 and 17 of an axis group have no keyword, so the file cannot carry them and they keep
    // the 0 from Clear().
    EXPECT_EQ(Bits(read.xAxisGroup), attr_test::AllBut(20, {7, 17}));
    EXPECT_EQ(Bits(read.zAxisTextGroup), attr_test::AllBut(12, {11}));
    EXPECT_EQ(Bits(read.view3dGroup), AllBits(5));
    // The group has 8 bits and the last has no keyword, so 7 come back.
    EXPECT_EQ(Bits(read.histGroup), AllBits(7));
    EXPECT_EQ(Bits(read.frameGroup), AllBits(7));
    EXPECT_EQ(Bits(read.legendGroup), AllBits(5));
    // The bar, derived-scale and boxplot lines match nothing: those groups keep their bits.
    EXPECT_EQ(Bits(read.barGroup), Only({model::attr_bar::STACKED}));
    EXPECT_TRUE(Bits(read.boxplotGroup).empty());
    EXPECT_TRUE(Bits(read.derivedScaleGroup).empty());
}

// A read clears the bits that have keywords and then sets those marked in the file. So the X axis
// ends with SHOWLABELS from the first line and with bit 17, which has no keyword and keeps its
// default 1.
TEST(AttrMask, ReadTextLineRules) {
    support::ScratchFolder folder;
    const std::string longLine(400, 'Q');
    folder.Write("lines.vec",
                 "y \t x showlabels\n"        // blanks and case do not matter
                 "n XSHOWTITLE\n"             // "n" lines are skipped
                 "y " + longLine + "\n"       // an overlong line is dropped whole
                 "y YSHOWTITLE\r\n"
                 "y XNOSUCHKEYWORD\n"
                 "? isotropicplot");           // any mark but "n" sets; no final newline
    AttrMask read = AttrMask::Default();
    read.xAxisGroup.Set(7, 0);  // bits without a keyword keep their values
    read.yAxisGroup.Set(17, 0);
    ASSERT_EQ(read.ReadText(folder.File("lines.vec").c_str()), 0);
    EXPECT_EQ(Bits(read.xAxisGroup), Only({model::attr_axis::SHOWLABELS, 17}));
    EXPECT_EQ(Bits(read.yAxisGroup), Only({7, model::attr_axis::SHOWTITLE}));
    EXPECT_EQ(Bits(read.scatterGroup), Only({model::attr_scatter::IsotropicPlot}));
    // The default mask had the frame bits set and no line names them, so the read itself must have
    // cleared them.
    EXPECT_TRUE(Bits(read.frameGroup).empty());
}

TEST(AttrMask, FileErrorsAreReportedAndLeaveTheMask) {
    support::ScratchFolder folder;
    AttrMask mask = AttrMask::Default();
    // The failed open has to be reported before any bit is cleared, or the default bits would be
    // lost.
    EXPECT_EQ(mask.ReadText(folder.File("missing.vec").c_str()), ENOENT);
    EXPECT_EQ(mask.Equals(AttrMask::Default()), 1);
    EXPECT_NE(mask.WriteText(folder.File("no/such/folder.vec").c_str()), 0);
    EXPECT_NE(mask.WriteText(nullptr), 0);
}

TEST(AttrMask, NormalizeLineDropsBlanksAndUpperCases) {
    char out[8];
    AttrMask::NormalizeLine(" a\tb c\n", out, sizeof out);
    EXPECT_STREQ(out, "ABC");
    // The buffer holds 8 characters, so 7 letters and the closing null fit and the rest is cut
    // off.
    AttrMask::NormalizeLine("abcdefghijk", out, sizeof out);
    EXPECT_STREQ(out, "ABCDEFG");
}

}  // namespace

// The scatter records: the block limit of the arrays, the style and symbol cycles, release.
#include <gtest/gtest.h>

#include "charts/scatter/scatter_records_internal.h"
#include "platform/hostsvc/settings_folder.h"
#include "support/scratch_folder.h"

namespace charts::scatter {
namespace {

// The application's colour setting for one test.
class ColourSetting {
public:
    // The setting reaches the style cycles through the application's ini file, so this object must
    // exist before a cycle function is called and live until the last one returns.
    explicit ColourSetting(bool colour) {
        hostsvc::SetSettingsFolder(dir_.Path());
        dir_.Write(hostsvc::kApplicationIni, colour ? "[Options 100]\n131=1\n" : "[Options 100]\n131=0\n");
    }
    // The destructor body runs before dir_ is destroyed, so the settings folder is reset while the
    // scratch folder still exists.
    ~ColourSetting() { hostsvc::SetSettingsFolder(""); }

private:
    support::ScratchFolder dir_;
};

TEST(ScatterRecords, FiveHundredFiftyNineGroupsFitAndOneMoreFails) {
    ScatterTypeBlockRec block{};
    ChartHeaderRec header{};
    // Starts at -1 so that the 0 expected below proves the allocation wrote the flag.
    int32_t failed = -1;
    // Record 0 stands beside the groups, so 559 groups need 560 records. At 116 bytes each they
    // take 64960 bytes, which still fits in one block; one more record brings 65076, which does
    // not.
    block.recordCount = 560;  // 559 groups
    ScatterAllocSubgroups(&block.recordCount, &failed, block, header);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(header.errorCode, 0);
    ASSERT_TRUE(ScatterRecordsPresent(block));
    // Record r points at entry r of the shared style arrays, checked here at the last index.
    EXPECT_EQ(block.groups[559].markerStyle, &block.markerStyles[559]);
    EXPECT_EQ(block.groups[559].meanStyle, &block.lineStyles[559]);
    block.recordCount = 561;  // 65076 bytes of subgroup records
    ScatterAllocSubgroups(&block.recordCount, &failed, block, header);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(header.errorCode, kScatterErrorNoMemory);
    // A failed allocation leaves the array pointer null, and freeing such a block must be
    // harmless.
    EXPECT_EQ(block.groups, nullptr);
    ScatterFreeSubgroups(block);
}

TEST(ScatterRecords, ColourPairModeWithSeventeenPairs) {
    ColourSetting colour(true);
    ScatterTypeBlockRec block{};
    ChartHeaderRec header{};
    int32_t failed = 0;
    block.recordCount = 18;
    const int32_t records = block.recordCount;
    ScatterAllocSubgroups(&block.recordCount, &failed, block, header);
    ASSERT_TRUE(ScatterRecordsPresent(block));
    // Pair mode starts at record 1, so records 1 to 14 get colours 2 to 15 with pattern 0. Record
    // 15 gets 1 in place of 0, and record 16 gets 1 again as the start of the next round, now with
    // pattern 1.
    ScatterCycleSubgroupStyles(records, block.markerStyles, 0);
    ScatterCycleSubgroupMarkers(nullptr, &records, &failed, block, nullptr);
    for (int32_t k = 1; k <= 14; ++k) {
        EXPECT_EQ(block.markerStyles[k].color, k + 1) << k;
        EXPECT_EQ(block.markerStyles[k].linePattern, 0) << k;
    }
    // Colour 0 is the background: the cycle hands out 1 in its place.
    EXPECT_EQ(block.markerStyles[15].color, 1);
    EXPECT_EQ(block.markerStyles[15].linePattern, 0);
    EXPECT_EQ(block.markerStyles[16].color, 1);
    EXPECT_EQ(block.markerStyles[16].linePattern, 1);
    EXPECT_EQ(block.markerStyles[17].color, 2);
    EXPECT_EQ(block.markerStyles[17].linePattern, 1);
    // The symbol changes at record 17, one record later than the line pattern.
    for (int32_t r = 1; r <= 16; ++r) EXPECT_EQ(block.groups[r].markerSymbol, 0) << r;
    EXPECT_EQ(block.groups[17].markerSymbol, 1);
    ScatterFreeSubgroups(block);
}

TEST(ScatterRecords, MonochromePairModeLeavesItemZero) {
    ColourSetting colour(false);
    // Item 0 is filled with nines so that any write to it shows. In monochrome the colour stays 1
    // and the pattern counts up from the first styled item: item 1 gets 0 and item 2 gets 1.
    StyleItemRec styles[3] = {{9, 9, 9, 9, 9}, {}, {}};
    ScatterCycleSubgroupStyles(3, styles, 0);
    EXPECT_EQ(styles[0].color, 9);
    EXPECT_EQ(styles[0].weight, 9);
    EXPECT_EQ(styles[1].color, 1);
    EXPECT_EQ(styles[1].linePattern, 0);
    EXPECT_EQ(styles[1].weight, 1);
    EXPECT_EQ(styles[2].linePattern, 1);
    ScatterCycleSubgroupStyles(3, styles, 1);  // split mode starts at item 0
    EXPECT_EQ(styles[0].color, 1);
    EXPECT_EQ(styles[0].linePattern, 0);
    EXPECT_EQ(styles[1].linePattern, 1);
}

TEST(ScatterRecords, ReleaseAndFreeTwiceChangeNothing) {
    ScatterTypeBlockRec block{};
    // On a zeroed block there is nothing to release, and each call has to leave it as it was, in
    // whatever order they come.
    ScatterReleaseSegments(block);
    ScatterFreeSubgroups(block);
    ScatterFreeSubgroups(block);
    EXPECT_EQ(block.groups, nullptr);
    EXPECT_EQ(block.legendKey, 0);
    ChartHeaderRec header{};
    int32_t failed = 0;
    block.recordCount = 3;
    ScatterAllocSubgroups(&block.recordCount, &failed, block, header);
    // The defaults write into the records, so the allocation must come first. The release that
    // follows finds no open segments and must not disturb these defaults.
    ScatterSubgroupDefaults(block);
    ScatterReleaseSegments(block);  // every key 0
    EXPECT_EQ(block.groups[2].interpolation, kNoLine);
    EXPECT_EQ(block.groups[2].markerSize, kDefaultMarkerSize);
    EXPECT_EQ(block.groups[2].legendLineStyle, block.groups[2].fitStyle);
    ScatterFreeSubgroups(block);
    ScatterFreeSubgroups(block);
    EXPECT_EQ(block.fitOptions, nullptr);
}

}  // namespace
}  // namespace charts::scatter

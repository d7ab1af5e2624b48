// The walk of the data-matrix block agrees with the block's reader: a block holding every item
// is walked item by item to the section header, and the items put into a saved block read.
#include <gtest/gtest.h>

#include "fuzz/chart_file_fuzz.h"
#include "fuzz/data_block_fields.h"
#include "fuzz/fuzz_seeds.h"

namespace {

namespace cf = support::chartfile;

std::vector<int32_t> Tags(const fuzz::Bytes& file) {
    std::vector<int32_t> tags;
    for (const fuzz::BlockItem& item : fuzz::DataBlockItems(file)) tags.push_back(item.tag);
    return tags;
}

// Two rows: a labelled numeric column with cell weights and a text column, then every list.
fuzz::Bytes EveryItemFile() {
    const std::string label = "height";
    cf::DataBlock b(2, 2, 2);
    b.Long(2000).Double(1).Double(2).Long(2010).Text(label).Long(2020).Short(2).Short(23).Short(16);
    b.Long(2050).Double(1).Double(2).Long(4030).Double(1).Double(0.5).Long(3030);
    b.Long(2000).Double(0).Double(0).Long(2020).Short(1).Short(23).Short(16).Long(2030).Long(2).Text("a").NoText().Long(3030);
    b.MatrixSection(1).Lists();
    b.Long(2070).Text("rows").Long(2080).Text("columns").Long(4020).Text("weight");
    b.Long(2090).Short(2).Double(1).Double(1);
    b.Long(3000).Double(1).Double(2).Text("one").Text("two");
    b.Long(3010).Text("first").NoText();
    b.Long(3070).Short(23).Short(23).Long(3060).Short(16).Short(16);
    b.Variables({0}, {}, {});
    b.Long(4000).Long(1).Long(0).Text("group");
    b.Long(4040).Long(0).Short(0);
    b.Long(4010).Long(1).Long(0).Long(0).Short(1).Double(5).Text("far");
    b.EndLists().End();
    return cf::ChartFile().Header(0).Data(b.Build()).Section().Add(cf::Record(100).Long("chartType", 0)).Build();
}

TEST(DataBlockFields, TheWalkTakesEveryItemAsTheReaderDoes) {
    const fuzz::Bytes file = EveryItemFile();
    ASSERT_NE(fuzz::ChartFileFuzzOne(file.data(), file.size()), -1) << "the reader refuses the block";
    EXPECT_EQ(Tags(file), (std::vector<int32_t>{1111, 2000, 2010, 2020, 2050, 4030, 3030, 2000, 2020, 2030, 3030,
                                                2050, 3080, 2060, 2070, 2080, 4020, 2090, 3000, 3010, 3070, 3060,
                                                3090, 4000, 4040, 4010, 3040, 3020, 1000}));
    for (const fuzz::BlockItem& item : fuzz::DataBlockItems(file)) {
        SCOPED_TRACE(item.part);
        ASSERT_FALSE(item.fields.empty());
        EXPECT_EQ(item.fields.front().at, item.at);
        for (const fuzz::BlockField& f : item.fields) EXPECT_LE(f.at + (f.kind == 'd' ? 8 : 4), file.size()) << f.name;
    }
    // The second row's value of the first column, after its tag and the first row's.
    const fuzz::BlockItem numbers = fuzz::DataBlockItems(file)[4];
    ASSERT_EQ(numbers.fields.size(), 3u);
    EXPECT_EQ(numbers.fields[2].name, "row 2");
    EXPECT_EQ(numbers.fields[2].at, numbers.at + 12);
    // A damaged tag ends the walk there.
    fuzz::Bytes cut = file;
    cut[numbers.at] = 0;
    EXPECT_EQ(Tags(cut), (std::vector<int32_t>{1111, 2000, 2010, 2020}));
}

TEST(DataBlockFields, TheListItemsPutIntoABlockRead) {
    for (const fuzz::Seed& s : fuzz::ChartFileSeeds()) {
        if (s.name != "v9-line") continue;
        const fuzz::Bytes fuller = fuzz::WithEveryListItem(s.bytes);
        EXPECT_EQ(Tags(fuller), (std::vector<int32_t>{1111, 2000, 2020, 2050, 3030, 2000, 2020, 2050, 3030, 2050, 3080,
                                                      2060, 4020, 2090, 3070, 3060, 3090, 3040, 3020, 1000}));
        EXPECT_EQ(fuzz::ChartFileFuzzOne(fuller.data(), fuller.size()), fuzz::ChartFileFuzzOne(s.bytes.data(), s.bytes.size()));
        EXPECT_EQ(fuzz::WithEveryListItem(fuller), fuller);
    }
    const fuzz::Bytes every = EveryItemFile();
    EXPECT_EQ(fuzz::WithEveryListItem(every), every);
}

}  // namespace

// The pie block in chart files: record 117 with one 118 per slice written by the engine and read
// back, the packed long at 28, stored counts against the chart's arrays, the damaged forms, and
// the layouts of versions 2 to 4. The old-version cases check the format tables, not files made
// by an earlier release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "files/pie_block_file_internal.h"
#include "files_test_support.h"
#include "render/chart_type.h"

namespace {

using namespace filetest;

// The round-trip test fills one chart and lets WriteChartFile write it; the other file tests build
// theirs from fixture records, so that a single value can be wrong or in an old layout.
// ReadChartFile then loads the file into a context, and the test compares the status and the
// fields. Chart type and per-slice arrays are set up before the read, because the type already in
// the context decides whether the block is taken and the array counts decide how many slices are
// stored. The packed long is also tested without a file.
constexpr render::ChartType kPie = render::ChartType::Pie;

// The per-slice arrays a pie of `slices` slices holds (slice indices 0 to slices), owned here.
struct PieArrays {
    render::PieTypeBlockRec& b;
    // The counts are one more than slice_count because index 0 has an entry too: for 5 slices n is
    // 6, with 120 label characters and a terminator. The arrays are attached to the block, which
    // must outlive this object.
    PieArrays(render::PieTypeBlockRec& block, int32_t slices) : b(block) {
        const int32_t n = slices + 1;
        b.slice_count = slices;
        b.explode_count = b.style_count = b.name_count = n;
        b.explode_flags = static_cast<int32_t*>(util::MemAlloc(sizeof(int32_t) * n));
        b.slice_styles = static_cast<render::StyleItemRec*>(util::MemAlloc(sizeof(render::StyleItemRec) * n));
        b.slice_names = static_cast<char*>(util::MemAlloc(kSlot * n + 1));
        for (int32_t i = 0; i < n; ++i) {
            b.explode_flags[i] = 0;
            // The values run in field order; the round-trip test shows the fourth to be fillColor
            // and the fifth weight.
            b.slice_styles[i] = render::StyleItemRec{1, 0, 1, 1, 1};
        }
        std::memset(b.slice_names, ' ', kSlot * n);
        // The slots have no terminators of their own. This one after the last slot lets a test
        // take all the labels as one C string.
        b.slice_names[kSlot * n] = 0;
    }
    // The block lives on after this object, so its pointers are cleared once the arrays are freed.
    // The counts keep their values.
    ~PieArrays() {
        util::MemFree(b.explode_flags);
        util::MemFree(b.slice_styles);
        util::MemFree(b.slice_names);
        b.explode_flags = nullptr;
        b.slice_styles = nullptr;
        b.slice_names = nullptr;
    }
    static constexpr size_t kSlot = 20;
};

// Pads the name with blanks to the 20 characters of a label slot; a longer name would be cut to
// 20.
std::string Slot(const char* name) {
    std::string s(name);
    s.resize(20, ' ');
    return s;
}

class PieBlock : public ::testing::Test {
protected:
    // Declared before the contexts, so it is constructed before them and destroyed after them.
    CurrentMatrix matrix_{6, 1};
    support::ScratchFolder dir_;
    // The round trip writes from a and reads into b, so what b holds afterwards cannot be left
    // over from the values set in a.
    Context a, b;
};

TEST_F(PieBlock, SixSlicesTravelWithTheirOptions) {
    a->header->chartType = kPie;
    render::PieTypeBlockRec& block = a->typeBlock->pie;
    PieArrays arrays(block, 5);
    // Exactly 20 characters are copied, without a terminator, so that a slot does not spill into
    // the next one. The temporary strings last until the memcpy has returned.
    for (int i = 0; i < 6; ++i) std::memcpy(block.slice_names + 20 * i, Slot(("slice " + std::to_string(i)).c_str()).data(), 20);
    block.explode_flags[2] = 1;
    block.slice_styles[4] = render::StyleItemRec{7, 0, 3, 9, 2};
    block.explode_offset = 0.25;
    block.label_kind = 3;
    block.start_hour = 3;
    block.label_layout = 7;
    block.label_decimals = 1;
    block.number_format = 2;
    block.show_arrows = 1;
    block.group_small = 1;
    block.show_leaders = 0;
    block.label_box_style.color = 5;
    block.show_label_frame = 1;
    block.show_label_a = 1;
    block.label_a_style.textSize = 12;
    // This mode does not survive the trip: 1 is set here and 2 is expected after the read.
    block.label_a_style.fittingMode = 1;
    block.labels_shown = 1;
    block.label_c_style.fontId = 4;
    const std::string path = dir_.File("pie.cht");
    ASSERT_EQ(WriteChartFile(path, *a), 0);

    // 117: 248 fixed bytes, 6 x 20 label characters and the spare byte; then six 118s of 36 bytes.
    const std::string bytes = dir_.Read("pie.cht");
    // The length counts the 8 bytes of length and tag as well, which makes 377.
    const int32_t length117 = 8 + 248 + 120 + 1;
    std::string frame(8, '\0');
    files::StoreLong(reinterpret_cast<uint8_t*>(frame.data()), length117);
    files::StoreLong(reinterpret_cast<uint8_t*>(frame.data()) + 4, 117);
    // Length and tag are searched for together, so the records in front need not be walked. A 117
    // of another length is not found either, and the offsets below would then mean nothing, hence
    // the assertion.
    const size_t at = bytes.find(frame);
    ASSERT_NE(at, std::string::npos);
    // Offset 28 counts from behind the 8 bytes of length and tag. Layout 7 and hour 3 share the
    // long as 16 x 7 + 3 = 115.
    EXPECT_EQ(files::LoadLong(reinterpret_cast<const uint8_t*>(bytes.data()) + at + 8 + 28), 115);
    // The slices must follow the 117 without a gap. Each starts with its length 36 (0x24) and tag
    // 118 (0x76), low byte first; the explicit 8 keeps the zero bytes in the expected string.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bytes.substr(at + length117 + 36 * i, 8), std::string("\x24\0\0\0\x76\0\0\0", 8)) << i;
    // Nothing may follow the last slice: the file ends 377 + 216 = 593 bytes after the start of
    // the 117.
    EXPECT_EQ(bytes.size(), at + length117 + 36 * 6);

    b->header->chartType = kPie;
    render::PieTypeBlockRec& read = b->typeBlock->pie;
    PieArrays into(read, 5);
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    // The length is given because no terminator separates the slots; 40 characters are the first
    // two, and offset 100 below is slot 5.
    EXPECT_EQ(std::string(read.slice_names, 40), Slot("slice 0") + Slot("slice 1"));
    EXPECT_EQ(std::string(read.slice_names + 100, 20), Slot("slice 5"));
    EXPECT_EQ(read.explode_flags[2], 1);
    EXPECT_EQ(read.explode_flags[3], 0);
    EXPECT_EQ(read.slice_styles[4].fillColor, 9);
    EXPECT_EQ(read.slice_styles[4].weight, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(read.explode_offset), 0.25f);
    EXPECT_EQ(read.label_kind, 3);
    EXPECT_EQ(read.start_hour, 3);
    EXPECT_EQ(read.label_layout, 7);
    EXPECT_EQ(read.label_decimals, 1);
    EXPECT_EQ(read.number_format, 2);
    EXPECT_EQ(read.show_arrows, 1);
    EXPECT_EQ(read.group_small, 1);
    EXPECT_EQ(read.show_leaders, 0);
    EXPECT_EQ(read.label_box_style.color, 5);
    EXPECT_EQ(read.show_label_frame, 1);
    EXPECT_EQ(read.show_label_a, 1);
    EXPECT_EQ(read.labels_shown, 1);
    EXPECT_EQ(read.label_c_style.fontId, 4);
    // Both text styles come back with an automatic size, fitted to the room.
    EXPECT_EQ(read.label_a_style.textSize, 12);
    EXPECT_EQ(read.label_a_style.fittedSize, -1);
    EXPECT_EQ(read.label_a_style.fittingMode, 2);
    EXPECT_EQ(read.label_c_style.fittingMode, 2);
}

// Division and remainder both round toward zero: -35 gives layout -2 and hour -3, not -3 and 13.
// 15 is the largest value that still has layout 0, and packing 3 and 7 again gives 115.
TEST_F(PieBlock, PackedLongSplitsWithTheSignOfTheValue) {
    struct Case {
        int32_t v, hour, layout;
    };
    for (const Case& k : {Case{115, 3, 7}, Case{35, 3, 2}, Case{-35, -3, -2}, Case{15, 15, 0}, Case{0, 0, 0}}) {
        // No case expects 99, so an output that is left unwritten fails the test, even for the
        // value 0.
        int32_t hour = 99, layout = 99;
        files::PieSplitHourAndLayout(k.v, &hour, &layout);
        EXPECT_EQ(hour, k.hour) << k.v;
        EXPECT_EQ(layout, k.layout) << k.v;
    }
    EXPECT_EQ(files::PiePackHourAndLayout(3, 7), 115);
}

// A fixture-written pie file of the version: 100, the block, its slices.
cf::ChartFile PieFile(const cf::Record& block, std::initializer_list<cf::Record> slices, int32_t version = 9) {
    cf::ChartFile f = FileWith(kPie, {cf::Record(100, version).Long("chartType", render::ChartTypeToInt(kPie)), block}, version);
    for (const cf::Record& r : slices) f.Add(r);
    return f;
}

TEST_F(PieBlock, StoredSlicesPastTheChartsArraysAreReadAndDropped) {
    // Five slice records and labels for a chart that has three slice indices: the first three
    // are stored, the legend behind the slices is still read.
    const cf::Record block =
        cf::Record(117).Long("last", 4).Text("labels", Slot("a") + Slot("b") + Slot("c") + Slot("d") + Slot("e"), 100);
    cf::ChartFile f = PieFile(block, {cf::Record(118).Long("exploded", 1), cf::Record(118), cf::Record(118).Long("exploded", 1),
                                      cf::Record(118).Long("exploded", 1), cf::Record(118).Long("exploded", 1)});
    // The legend stands behind all five slices, so its state of 77 can only arrive if the two
    // surplus records were consumed and not taken for the next block.
    f.Add(cf::Record(112).Long("state", 77));
    const std::string path = dir_.File("five.cht");
    ASSERT_TRUE(cf::WriteFile(path, f.Build()));
    b->header->chartType = kPie;
    render::PieTypeBlockRec& read = b->typeBlock->pie;
    PieArrays into(read, 2);
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    // The count stays at the chart's 3 and is not raised to the 5 in the file.
    EXPECT_EQ(read.explode_count, 3);
    EXPECT_EQ(read.explode_flags[0], 1);
    EXPECT_EQ(read.explode_flags[1], 0);
    EXPECT_EQ(read.explode_flags[2], 1);
    // The string is taken up to the terminator, so a fourth label written past the 60 characters
    // would show here.
    EXPECT_EQ(std::string(read.slice_names), Slot("a") + Slot("b") + Slot("c"));
    EXPECT_EQ(b->legend->legendState, 77);
}

TEST_F(PieBlock, DamagedBlocksStopTheRead) {
    struct Case {
        const char* what;
        cf::ChartFile file;
        int32_t status;
    };
    // A last slice of 3250 means 3251 slots, or 65020 label characters. The label descriptor asks
    // for 40 characters at offset 1000, where the record has none. 200 bytes are fewer than the
    // 256 of length, tag and fixed part, and 20 fewer than the 36 of a slice. A last slice of 1
    // calls for two 118 records, so one alone runs into the end of the file, and another tag in
    // the second place is refused.
    const Case cases[] = {
        {"a negative last slice", PieFile(cf::Record(117).Long("last", -1), {}), files::kFileTooLong},
        {"label slots past one block", PieFile(cf::Record(117).Long("last", 3250), {}), files::kFileTooLong},
        {"labels outside the pool", PieFile(cf::Record(117).RawDescriptor("labels", 40, 1000), {cf::Record(118)}),
         files::kFileTooLong},
        {"a 117 cut short", PieFile(cf::Record(117).DeclaredLength(200), {}), files::kFileTooLong},
        {"one 118 of two", PieFile(cf::Record(117).Long("last", 1), {cf::Record(118)}), files::kFileEnded},
        {"a 112 in place of a 118", PieFile(cf::Record(117).Long("last", 1), {cf::Record(118), cf::Record(112)}),
         files::kFileWrongTag},
        {"a 118 cut short", PieFile(cf::Record(117), {cf::Record(118).DeclaredLength(20)}), files::kFileTooLong},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string path = dir_.File("bad.cht");
        ASSERT_TRUE(cf::WriteFile(path, k.file.Build()));
        // A stopped read may have stored part of its block, so each case gets a fresh context.
        Context c;
        c->header->chartType = kPie;
        PieArrays into(c->typeBlock->pie, 1);
        EXPECT_EQ(ReadChartFile(path, *c), k.status);
    }
}

TEST_F(PieBlock, OnlyAPieChartTakesThePieBlock) {
    const std::string path = dir_.File("pie.cht");
    ASSERT_TRUE(cf::WriteFile(path, PieFile(cf::Record(117).Long("labelKind", 2), {cf::Record(118)}).Build()));
    // Record 100 in the file says pie, yet the block is passed over without an error: the type set
    // in the context before the read counts, not the stored one.
    b->header->chartType = render::ChartType::Bars;
    EXPECT_EQ(ReadChartFile(path, *b), 0);
    EXPECT_EQ(b->typeBlock->pie.label_kind, 0);
}

TEST_F(PieBlock, OldVersionsReadTheirLayouts) {
    struct Case {
        const char* what;
        int32_t version;
        int32_t kind, hour, layout, fitting;
    };
    // The block starts with label kind 4, hour 12, layout 1 and fitting mode 1; the file stores
    // kind 2, 35 at 28, fitting mode 5.
    const Case cases[] = {
        {"version 2 does not know the tag", 2, 4, 12, 1, 1},
        {"version 3 copies the long whole, a start hour past 12 is the top", 3, 2, 12, 1, 5},
        {"version 4 splits it", 4, 2, 3, 2, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        cf::TextStyle style(15, 0);
        // The last of the 15 longs of the text style is the fitting mode. Version 3 hands the 5
        // over as stored, version 4 turns it into 2.
        style[14] = 5;
        // Version 2 has no layout for this tag, so its file carries the version 3 form, which the
        // read must skip.
        const cf::Record block = cf::Record(117, std::max(3, k.version)).Long("last", 1).Long("labelKind", 2).Long("packed", 35)
                                     .Text("labels", Slot("x") + Slot("y"), 40, 1, style);
        const std::string path = dir_.File("old.cht");
        ASSERT_TRUE(cf::WriteFile(
            path, PieFile(block, {cf::Record(118, std::max(3, k.version)).Long("exploded", 1), cf::Record(118, std::max(3, k.version))}, k.version)
                      .Build()));
        Context c;
        c->header->chartType = kPie;
        render::PieTypeBlockRec& read = c->typeBlock->pie;
        PieArrays into(read, 1);
        // These start values show what a read left alone. Hour 12 is also the expected result for
        // version 3, so there the label kind going from 4 to 2 proves that the block was read.
        read.label_kind = 4;
        read.start_hour = 12;
        read.label_layout = 1;
        read.label_a_style.fittingMode = 1;
        EXPECT_EQ(ReadChartFile(path, *c), 0);
        EXPECT_EQ(read.label_kind, k.kind);
        EXPECT_EQ(read.start_hour, k.hour);
        EXPECT_EQ(read.label_layout, k.layout);
        EXPECT_EQ(read.label_a_style.fittingMode, k.fitting);
        // The flag comes from the first 118. In version 2 it keeps the 0 that PieArrays gave it.
        EXPECT_EQ(read.explode_flags[0], k.version >= 3 ? 1 : 0);
    }
}

TEST_F(PieBlock, StartHoursOffTheClockReadAsTwelveInEveryVersion) {
    struct Case {
        int32_t version, packed, hour;
    };
    // Versions 3 and earlier store the hour whole, later ones 16 x layout + hour.
    const Case cases[] = {{3, 0, 12},         {3, 13, 12}, {3, 6000000, 12}, {3, 2147483647, 12}, {3, -3, 12}, {3, 1, 1},
                          {3, 12, 12},        {4, 16, 12}, {9, 6000000, 12}, {9, 2147483647, 12}, {9, -35, 12},
                          {9, 16 * 2 + 9, 9}, {9, 16 * 3 + 15, 12}};
    // An hour outside 1 to 12 becomes 12, whether it was stored whole or split off. In version 4,
    // 16 is layout 1 with hour 0, so 12; in version 9, 41 is layout 2 with hour 9, which stays,
    // while 63 leaves 15 and -35 leaves -3, both read as 12.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.version) + ": " + std::to_string(k.packed));
        const cf::Record block = cf::Record(117, k.version).Long("last", 1).Long("packed", k.packed);
        const std::string path = dir_.File("hour.cht");
        ASSERT_TRUE(cf::WriteFile(path, PieFile(block, {cf::Record(118, k.version), cf::Record(118, k.version)}, k.version).Build()));
        Context c;
        c->header->chartType = kPie;
        PieArrays into(c->typeBlock->pie, 1);
        // No case expects 5, so a read that leaves the hour untouched fails.
        c->typeBlock->pie.start_hour = 5;
        EXPECT_EQ(ReadChartFile(path, *c), 0);
        EXPECT_EQ(c->typeBlock->pie.start_hour, k.hour);
    }
}

}  // namespace

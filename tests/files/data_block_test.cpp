// The data-matrix block: its layout, labels at their limits, restored groups, refused blocks.
#include <gtest/gtest.h>

#include <cstring>

#include "files_test_support.h"
#include "util/memory.h"

namespace {

using namespace filetest;
using model::DataMatrix;

// Writes the current matrix as a block, or feeds the reader blocks built by hand or cut, and
// checks the matrix and the status that come back. Writer and reader both work on one global, the
// model's current matrix: a test makes a matrix current before Write, and a successful read
// replaces it. Read therefore remembers the earlier matrix, puts it back and hands the new one to
// the test, which has to Destroy it. Blocks pass through files in the scratch folder because the
// engine's functions take an open FILE.
class DataBlockTest : public ::testing::Test {
protected:
    support::ScratchFolder dir_;
    // Writes the block of the current matrix into a file; answers its bytes.
    std::string Write() {
        FILE* f = std::fopen(dir_.File("b.bin").c_str(), "wb");
        EXPECT_EQ(files::ChartDataBlockWrite(f), model::kStatusDone);
        // Closed before the bytes are fetched, since part of the block may still sit in the
        // stream's buffer.
        std::fclose(f);
        return dir_.Read("b.bin");
    }
    // Reads a block from bytes; the matrix read (or null) is answered and the earlier one is
    // current again.
    DataMatrix* Read(const cf::Bytes& bytes, int16_t* result) {
        cf::WriteFile(dir_.File("r.bin"), bytes);
        FILE* f = std::fopen(dir_.File("r.bin").c_str(), "rb");
        // Must be taken before the read, which makes its own matrix current when it succeeds.
        DataMatrix* before = model::DmGetCurrentMatrix();
        *result = files::ChartDataBlockRead(f);
        std::fclose(f);
        DataMatrix* read = model::DmGetCurrentMatrix();
        model::DmSetCurrentMatrix(before);
        // An unchanged current matrix means that the read produced none.
        return read == before ? nullptr : read;
    }
    DataMatrix* ReadBack(const std::string& bytes, int16_t* result) {
        return Read(cf::Bytes(bytes.begin(), bytes.end()), result);
    }
};

int32_t LongAt(const std::string& b, size_t i) {
    // Read as unsigned bytes: where char is signed, a byte from 0x80 up would otherwise carry its
    // sign into the higher bytes.
    const auto* p = reinterpret_cast<const uint8_t*>(b.data());
    return static_cast<int32_t>(p[i] | p[i + 1] << 8 | p[i + 2] << 16 | static_cast<uint32_t>(p[i + 3]) << 24);
}

TEST_F(DataBlockTest, ThreeRowsOfTwoNumericColumns) {
    CurrentMatrix m(3, 2);
    const std::string b = Write();
    EXPECT_EQ(b.size(), 724u);
    EXPECT_EQ(LongAt(b, 0), 1111);
    EXPECT_EQ(LongAt(b, 4), 724);
    EXPECT_EQ(LongAt(b, 8), 555);
    // The first column's section starts right behind a header of 32 bytes, and the closing 3020 is
    // the last long of the 724.
    EXPECT_EQ(LongAt(b, 32), 2000);
    EXPECT_EQ(LongAt(b, 720), 3020);
    int16_t result = 0;
    DataMatrix* back = ReadBack(b, &result);
    ASSERT_EQ(result, model::kStatusDone);
    double v = 0;
    DataMatrix::GetValue(back, &v, 2, 1);
    EXPECT_EQ(v, 12.0);
    EXPECT_EQ(back->columnStore[1].maximum, m.get()->columnStore[1].maximum);
    DataMatrix::Destroy(back);
}

TEST_F(DataBlockTest, AStringCellWithoutAStringStaysEmpty) {
    CurrentMatrix m(2, 1);
    DataMatrix::SetColumnDataType(m.get(), 0, model::kDataTypeCharacter);
    // Only row 1 gets a string; row 0 is left without one and must come back as null, not as an
    // empty text.
    DataMatrix::SetCharValue(m.get(), "only", 1, 0);
    int16_t result = 0;
    DataMatrix* back = ReadBack(Write(), &result);
    ASSERT_EQ(result, model::kStatusDone);
    char* empty = DataMatrix::GetCharValue(back, 0, 0);
    char* only = DataMatrix::GetCharValue(back, 1, 0);
    EXPECT_EQ(empty, nullptr);
    EXPECT_STREQ(only, "only");
    // The strings handed out by GetCharValue are the caller's to free, apart from the matrix.
    util::MemFree(empty);
    util::MemFree(only);
    DataMatrix::Destroy(back);
}

TEST_F(DataBlockTest, ColumnLabelsUpTo511CharactersRead) {
    // Both sides of the limit: 511 characters are read, one more and the whole block is refused.
    for (size_t n : {511u, 512u}) {
        const std::string label(n, 'L');
        const cf::Bytes b = cf::DataBlock(2, 1)
                                .NumericColumn({1, 2}, &label)
                                .MatrixSection()
                                .Lists()
                                .Variables({0}, {}, {})
                                .EndLists()
                                .End()
                                .Build();
        int16_t result = 0;
        DataMatrix* back = Read(b, &result);
        EXPECT_EQ(result, n == 511 ? model::kStatusDone : model::kStatusRefused) << n;
        // For the 512 characters Read answers null, so there is no column to look at.
        if (back) {
            EXPECT_EQ(std::strlen(back->columnStore[0].name), n);
        }
        DataMatrix::Destroy(back);
    }
}

TEST_F(DataBlockTest, ALongColumnLabelIsSavedCutSoTheBlockReads) {
    CurrentMatrix m(2, 1);
    // The writer has to cut at the reader's limit of 511, or a saved chart could not be opened
    // again.
    const std::string label(600, 'x');
    DataMatrix::SetColumnLabel(m.get(), label.c_str(), 0);
    int16_t result = 0;
    DataMatrix* back = ReadBack(Write(), &result);
    ASSERT_EQ(result, model::kStatusDone);
    EXPECT_EQ(std::string(back->columnStore[0].name), std::string(511, 'x'));
    DataMatrix::Destroy(back);
}

TEST_F(DataBlockTest, ABrokenHeaderFails) {
    // In turn: a length of zero, a wrong marker, a size far beyond the bytes present, and a header
    // with no column behind it.
    for (const cf::Bytes& b : {cf::DataBlock(2, 1).NumericColumn({1, 2}).ForceLength(0).Build(),
                               cf::DataBlock(2, 1).NumericColumn({1, 2}).ForceMarker(556).Build(),
                               cf::DataBlock(100000, 1000).Build(), cf::DataBlock(2, 1).Build()}) {
        int16_t result = 0;
        EXPECT_EQ(Read(b, &result), nullptr);
        EXPECT_EQ(result, model::kStatusRefused);
    }
}

// A refused block says why: which part it stopped in, at which byte; a sound one leaves no words.
TEST_F(DataBlockTest, ARefusedBlockSaysWhereItStopped) {
    // The shortest sound tail after the columns; a case appends its damage to it.
    const auto lists = [](cf::DataBlock& b) -> cf::DataBlock& { return b.MatrixSection().Lists().Variables({0}, {}, {}); };
    cf::DataBlock badLabel(2, 1);
    // Stops once the 513 has been read: 32 bytes of header, 20 for the 2000 and its two doubles, 4
    // for the 2010 and 4 for the 513 make byte 60.
    badLabel.Long(2000).Double(1).Double(2).Long(2010).Long(513).Text(std::string(60, 'x'));
    cf::DataBlock badSecondColumn(2, 2);
    // The first column is sound and ends at byte 86; 20 bytes of data and the 4 of the 2021 lead
    // to byte 110.
    badSecondColumn.NumericColumn({1, 2}).Long(2000).Double(1).Double(2).Long(2021).Text(std::string(60, 'x'));
    cf::DataBlock negativeGroups(2, 1);
    lists(negativeGroups.NumericColumn({1, 2})).Long(4000).Long(-1);
    cf::DataBlock negativeVariable(2, 1);
    // Well formed as bytes, but no column has the index -5. That is why the message speaks of a
    // value the matrix does not take and not of damage.
    negativeVariable.NumericColumn({1, 2}).MatrixSection().Lists().Variables({-5}, {}, {});
    cf::DataBlock noEnd(2, 1);
    // A 3021 stands where the closing 3020 is due.
    lists(noEnd.NumericColumn({1, 2})).EndLists().Long(3021);
    const struct {
        cf::Bytes bytes;
        std::string problem;
    } cases[] = {
        {cf::DataBlock(2, 1).NumericColumn({1, 2}).ForceMarker(556).Build(),
         "its data block does not begin as one (1111 and 556 where 1111 and 555 are due)"},
        {cf::DataBlock(2, 1).NumericColumn({1, 2}).ForceLength(9000).Build(),
         "its data block's length 9000 does not fit the 86 bytes behind the file's header"},
        {cf::DataBlock(1090519040, 1).NumericColumn({1, 2}).Build(),
         "its data block's header gives rows 1090519040, columns 1 and categories 0, which do not fit its 86 bytes"},
        {cf::DataBlock(2, 1, -1).NumericColumn({1, 2}).Build(),
         "its data block's header gives rows 2, columns 1 and categories -1, which do not fit its 86 bytes"},
        {cf::DataBlock(2, 1, 3).NumericColumn({1, 2}).Build(), "its data block's header gives 3 categories for 2 cells of data"},
        {cf::DataBlock(2, 1, 2147483647).NumericColumn({1, 2}).Build(),
         "its data block's header gives 2147483647 categories for 2 cells of data"},
        {badLabel.Build(), "its data block is damaged in column 1 (at byte 60 of its 125)"},
        {badSecondColumn.Build(), "its data block is damaged in column 2 (at byte 110 of its 175)"},
        {negativeGroups.Build(), "its data block is damaged in the groups (at byte 658 of its 658)"},
        {negativeVariable.Build(),
         "its data block holds a value its data matrix does not take in the variable lists (at byte 642 of its 650)"},
        {noEnd.Build(), "its data block is damaged in the end of the block (at byte 658 of its 658)"},
    };
    for (const auto& c : cases) {
        int16_t result = 0;
        EXPECT_EQ(Read(c.bytes, &result), nullptr) << c.problem;
        EXPECT_EQ(result, model::kStatusRefused) << c.problem;
        EXPECT_EQ(files::ChartDataBlockProblem(), c.problem);
    }
    // The last refusal's words are still set at this point, so the empty text below proves that a
    // sound read clears them.
    int16_t result = 0;
    DataMatrix* back = Read(cf::MinimalDataBlock(3, 2), &result);
    EXPECT_EQ(result, model::kStatusDone);
    EXPECT_EQ(files::ChartDataBlockProblem(), "");
    DataMatrix::Destroy(back);
}

TEST_F(DataBlockTest, ASection4040IsSkipped) {
    cf::DataBlock b(2, 1);
    b.NumericColumn({1, 2}).MatrixSection(1).Lists().Variables({0}, {}, {});
    // The second group has a number but no text; its label comes back as an empty string, not as
    // null.
    b.Long(4000).Long(2).Long(0).Text("first").Long(1).NoText();
    // Twelve bytes of filler behind the tag. If the reader skipped too few or too many, it would
    // miss the end of the lists that follows.
    b.Long(4040).Long(9).Short(9).Long(9).Short(9);
    b.EndLists().End();
    int16_t result = 0;
    DataMatrix* back = Read(b.Build(), &result);
    ASSERT_EQ(result, model::kStatusDone);
    ASSERT_EQ(back->groupCount, 2);
    EXPECT_STREQ(back->groupTable[0].label, "first");
    EXPECT_EQ(back->groupTable[1].grpnum, 1);
    ASSERT_NE(back->groupTable[1].label, nullptr);
    EXPECT_STREQ(back->groupTable[1].label, "");
    DataMatrix::Destroy(back);
}

TEST_F(DataBlockTest, AFailedReadLeavesTheEarlierMatrixCurrent) {
    CurrentMatrix m(2, 1);
    cf::Bytes b = cf::MinimalDataBlock(3, 2);
    // The header still declares 724 bytes while only 714 are there.
    b.resize(b.size() - 10);
    cf::WriteFile(dir_.File("cut.bin"), b);
    // Calls the reader directly: the helper Read puts the earlier matrix back itself and would
    // hide what is being checked.
    FILE* f = std::fopen(dir_.File("cut.bin").c_str(), "rb");
    EXPECT_EQ(files::ChartDataBlockRead(f), model::kStatusRefused);
    std::fclose(f);
    EXPECT_EQ(model::DmGetCurrentMatrix(), m.get());
}

TEST_F(DataBlockTest, GroupsAndOutliersWithoutLabelsSurvive) {
    CurrentMatrix m(2, 2);
    DataMatrix::SetGroupFlag(m.get(), 1);
    DataMatrix::AllocGroups(m.get(), 2);
    DataMatrix::SetGroupEntry(m.get(), 0, 3, "Group three");
    // Set by hand so that this group has a number and no label.
    m.get()->groupTable[1].grpnum = 4;
    DataMatrix::AddOutlier(m.get(), 1, 3, 1, 99.5, nullptr);
    // At 700 characters the label is over the limit, so it comes back with 511.
    DataMatrix::AddOutlier(m.get(), 0, 4, 2, -7.0, std::string(700, 'o').c_str());
    const std::string first = Write();
    int16_t result = 0;
    DataMatrix* back = ReadBack(first, &result);
    ASSERT_EQ(result, model::kStatusDone);
    ASSERT_EQ(back->groupCount, 2);
    EXPECT_EQ(back->groupTable[1].grpnum, 4);
    EXPECT_EQ(back->outlierEntryCount, 2);
    EXPECT_EQ(back->extremeCount, 1);
    EXPECT_EQ(back->outlierBlocks->value[0], 99.5);
    EXPECT_EQ(std::strlen(back->outlierBlocks->label[1]), 511u);
    // Saved again, the block is the same.
    model::DmSetCurrentMatrix(back);
    // Write saves whichever matrix is current, so back had to be made current first. Its label is
    // already cut to 511, which is why the two blocks can match byte for byte.
    const std::string second = Write();
    // Put back before back is destroyed, so that the global does not point to a freed matrix.
    model::DmSetCurrentMatrix(m.get());
    DataMatrix::Destroy(back);
    EXPECT_EQ(first, second);
}

TEST_F(DataBlockTest, NoCurrentMatrixWritesNothing) {
    // Kept and restored at the end, because the current matrix is shared by all tests in the
    // process.
    DataMatrix* before = model::DmGetCurrentMatrix();
    model::DmSetCurrentMatrix(nullptr);
    FILE* f = std::fopen(dir_.File("none.bin").c_str(), "wb");
    EXPECT_EQ(files::ChartDataBlockWrite(f), model::kStatusRefused);
    std::fclose(f);
    model::DmSetCurrentMatrix(before);
    // The refusal has to come before the first byte is written, so not even a header may be in the
    // file.
    EXPECT_EQ(dir_.Read("none.bin").size(), 0u);
}

}  // namespace

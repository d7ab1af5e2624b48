// The pie builder: slices read from the matrix, exclusions, signs, grouping, shares and the
// 64 KB limits of its arrays.
#include <cmath>
#include <cstring>
#include <limits>

#include "pie_fixture.h"

namespace charts::pie::testing {
namespace {

using PieBuilder = PieChartTest;

TEST_F(PieBuilder, MissingAndZeroValuesAreExcluded) {
    Load({5, kNoValue, 0, 7});
    Compute();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(B().slice_count, 4);
    EXPECT_EQ(Visible(), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(B().grouping.missing_count, 1);
    EXPECT_EQ(B().grouping.missing_list[0], 1);
    EXPECT_EQ(B().grouping.zero_count, 1);
    EXPECT_EQ(B().grouping.zero_list[0], 2);
    ASSERT_EQ(Shares().size(), 2u);
    // The shares are taken of the visible values alone: 5 + 7 = 12, with nothing for the missing
    // case.
    EXPECT_FLOAT_EQ(Shares()[0], 5.0f / 12);
    EXPECT_FLOAT_EQ(Shares()[1], 7.0f / 12);
    EXPECT_EQ(B().draw_list.draw_count, 2);
    // A name fills a slot of 20 characters, padded with blanks and not ended by a zero.
    EXPECT_EQ(Name(0), "c0                  ");
    // One more than the four slices. The last slot belongs to the slice that small ones are
    // combined into.
    EXPECT_EQ(B().name_count, 5);
    EXPECT_EQ(B().explode_count, 5);
    EXPECT_EQ(B().style_count, 5);
}

TEST_F(PieBuilder, AValueThatIsNotFiniteAsAFloatCountsAsMissing) {
    Load({5, std::numeric_limits<double>::infinity(), 1e300, 7});
    Compute();
    ASSERT_EQ(H().errorCode, 0);
    // Infinity counts, and so does 1e300: it is finite as a double but far beyond the largest
    // float, about 3.4e38, and the slices hold floats.
    EXPECT_EQ(B().grouping.missing_count, 2);
    EXPECT_EQ(Visible(), (std::vector<int32_t>{0, 3}));
    for (float share : Shares()) EXPECT_TRUE(std::isfinite(share));
}

TEST_F(PieBuilder, OnlyNegativeValuesAreShownByMagnitude) {
    Load({-3, -1});
    Compute();
    EXPECT_EQ(B().grouping.sign_mode, 2);
    EXPECT_EQ(B().grouping.negative_only, 1);
    EXPECT_EQ(B().mixed_signs, 0);
    ASSERT_EQ(Shares().size(), 2u);
    // The sign drops out of both parts: 3 of 4 and 1 of 4.
    EXPECT_FLOAT_EQ(Shares()[0], 0.75f);
    EXPECT_FLOAT_EQ(Shares()[1], 0.25f);
}

TEST_F(PieBuilder, MixedSignsDrawNothingAndLeaveWarning4000) {
    Load({4, -1});
    Draw();
    EXPECT_EQ(B().mixed_signs, 1);
    // Mixed signs are no error. The code goes into noticeCode, and the zero slice keys show that
    // no wedge was drawn.
    EXPECT_EQ(H().errorCode, 0);
    EXPECT_EQ(H().noticeCode, kPieWarningMixedSigns);
    EXPECT_EQ(Count(kPieReportMixedSigns), 1);
    EXPECT_EQ(B().slice_keys[0], 0);
    EXPECT_EQ(B().slice_keys[1], 0);
}

TEST_F(PieBuilder, AllZerosReportNothingToDrawAndLeaveWarning4001) {
    Load({0, 0, 0});
    Draw();
    EXPECT_EQ(H().errorCode, 0);
    EXPECT_EQ(H().noticeCode, kPieWarningNothingToDraw);
    EXPECT_EQ(Count(kPieReportNothingToDraw), 1);
}

TEST_F(PieBuilder, ACaseOutsideTheSelectedCategoriesIsExcludedButKeepsItsValue) {
    Load({5, 6, 7});
    // The list is emptied and given cases 0 and 2, which leaves case 1 outside while its value
    // stays in the matrix.
    model::DmClearCategoryList();
    model::DmAddCategoryVariable(0);
    model::DmAddCategoryVariable(2);
    Compute();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(Visible(), (std::vector<int32_t>{0, 2}));
    EXPECT_FLOAT_EQ(B().slice_values[1], 6);
    EXPECT_EQ(B().grouping.excluded_count, 1);
    EXPECT_EQ(B().grouping.excluded_list[0], 1);
}

TEST_F(PieBuilder, SmallSlicesAreCombinedOnlyWhenTwoOrMore) {
    Load({50, 30, 10, 4, 3, 3});
    Compute();
    // Set after Compute, because that pass puts the options back to their defaults. The prepare
    // pass then does the grouping.
    SetOption([](PieTypeBlockRec& b) { b.group_small = 1; });
    Pass(render::kPassPrepare);
    ASSERT_EQ(H().errorCode, 0);
    // With the default threshold of 0.05 and a total of 100, the slices 4, 3 and 3 fall below 5
    // and combine to 10. The combined slice takes index 6, right after the six cases.
    EXPECT_EQ(Visible(), (std::vector<int32_t>{0, 1, 2, 6}));
    EXPECT_FLOAT_EQ(B().visible_values[3], 10);
    EXPECT_EQ(B().grouping.other_count, 3);
    EXPECT_EQ(Name(6).substr(0, 5), "Other");

    Load({50, 30, 16, 4});
    Compute();
    SetOption([](PieTypeBlockRec& b) { b.group_small = 1; });
    Pass(render::kPassPrepare);
    // Here 4 is the one slice below 5. Combining it alone would merely rename it, so it stays as
    // it is.
    EXPECT_EQ(Visible(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(B().grouping.other_count, 0);
}

TEST_F(PieBuilder, AThresholdChangeRegroupsAtThePreparePassWithoutReadingAgain) {
    Load({50, 30, 10, 4, 3, 3});
    Compute();
    SetOption([](PieTypeBlockRec& b) { b.group_small = 1; });
    Pass(render::kPassPrepare);
    ASSERT_EQ(Visible().size(), 4u);
    // A changed value in the block shows that the slices were not read again.
    B().slice_values[0] = 60;
    SetOption([](PieTypeBlockRec& b) { b.group_threshold = 0.2; }, &PieTypeBlockRec::group_state);
    Pass(render::kPassPrepare);
    // The 10 now falls below a fifth as well, so 10, 4, 3 and 3 combine to 20. The 60 written into
    // the block is still there, which a new read would have put back to 50.
    EXPECT_EQ(Visible(), (std::vector<int32_t>{0, 1, 6}));
    EXPECT_FLOAT_EQ(B().visible_values[0], 60);
    EXPECT_FLOAT_EQ(B().visible_values[2], 20);
}

TEST_F(PieBuilder, TheSlotLimitsOfTheLabelArrays) {
    struct Case {
        int32_t cases;
        int32_t error;
    } cases[] = {{3248, 0}, {3249, 9}, {3250, 10}};
    // One slot is added for the combined slice, so 3248 cases need 3249 slots and still fit, while
    // 3249 cases need 3250 and fail. One case more fails with another code.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cases);
        Load(std::vector<double>(c.cases, 1.0));
        // The header keeps an error until it is cleared, so one case's code would otherwise reach
        // the next.
        H().errorCode = 0;
        Compute();
        EXPECT_EQ(H().errorCode, c.error);
    }
}

TEST_F(PieBuilder, AFailedComputeKeepsItsErrorAndTheDrawDoesNotRun) {
    Load(std::vector<double>(3249, 1.0));
    Compute();
    ASSERT_EQ(H().errorCode, 9);
    Pass(render::kPassDraw);
    EXPECT_EQ(H().errorCode, 9);
    // The draw pass was called directly and still opened no plot segment, because the error was
    // already set.
    EXPECT_EQ(gfx::KeyOfSegment("/chart/Plot"), 0);
}

TEST_F(PieBuilder, TheComputePassResetsEveryOption) {
    Load({1, 2, 3});
    Compute();
    SetOption([](PieTypeBlockRec& b) {
        b.start_hour = 3;
        b.label_layout = kLayoutSplit;
        b.label_kind = kLabelPercent;
        b.group_small = 1;
        b.group_threshold = 0.2;
        b.explode_flags[1] = 1;
        b.label_a_style.textSize = 14;
    });
    // The same pass again over the same data. All that was set above must be gone, which is why
    // options are set after a compute and not before.
    Compute();
    const PieTypeBlockRec& b = B();
    EXPECT_EQ(b.start_hour, 12);
    EXPECT_EQ(b.label_layout, kLayoutColumns);
    EXPECT_EQ(b.label_kind, kLabelNone);
    EXPECT_EQ(b.group_small, 0);
    EXPECT_DOUBLE_EQ(b.group_threshold, 0.05);
    EXPECT_EQ(b.explode_flags[1], 0);
    EXPECT_DOUBLE_EQ(b.explode_offset, 0.15);
    EXPECT_EQ(b.label_decimals, 2);
    EXPECT_EQ(b.show_label_a, 1);
    EXPECT_EQ(b.labels_shown, 0);
    EXPECT_EQ(b.show_label_b, 0);
    // Compared as raw memory with the start of each label style, so the order of these fifteen
    // words follows the order of the record's fields. A field inserted among them breaks the
    // comparison.
    const int32_t style[15] = {1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2};
    for (const render::TextStyleRec* t : {&b.label_a_style, &b.label_b_style, &b.label_c_style})
        EXPECT_EQ(std::memcmp(t, style, sizeof style), 0);
    EXPECT_EQ(b.pie_state, render::kStateRecompute);
    EXPECT_EQ(b.grouping.grouping_state, render::kStateToDraw);
    // The options dialog's codes.
    EXPECT_EQ(util::CodeToStored(kPieLabelKindCodes, 12), 3);
    // The dialog's number and the stored one need not agree: layout 1 is stored as 3, while a
    // stored 2 reads back as 2.
    EXPECT_EQ(util::CodeToStored(kPieLabelLayoutCodes, 1), 3);
    EXPECT_EQ(util::CodeFromStored(kPieLabelLayoutCodes, 2), 2);
    EXPECT_EQ(util::CodeToStored(kPieNumberFormatCodes, 1), 2);
}

TEST_F(PieBuilder, TheDefaultFillCycleNeverHandsOutTheBackground) {
    Load(std::vector<double>(15, 1.0));
    Compute();
    ASSERT_EQ(B().style_count, 16);
    // Slice i gets colour i + 2 modulo 16: 2 for slice 0 and 8 for slice 6. Where that gives 0, at
    // slice 14, colour 1 is used. Slice 15 comes to 17 mod 16 and gets 1 as well.
    EXPECT_EQ(B().slice_styles[0].fillColor, 2);
    EXPECT_EQ(B().slice_styles[6].fillColor, 8);
    EXPECT_EQ(B().slice_styles[14].fillColor, 1);  // (14 + 2) mod 16 would be the background
    EXPECT_EQ(B().slice_styles[15].fillColor, 1);
}

TEST_F(PieBuilder, AnUnknownPassIsReported) {
    Load({1, 2});
    Compute();
    Pass(11);
    // The report is all that is checked. The number 11 is not one of the passes the builder knows.
    EXPECT_EQ(Count(kPieReportUnknownPass), 1);
}

}  // namespace
}  // namespace charts::pie::testing

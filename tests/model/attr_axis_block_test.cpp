// Tests of the axis-block transfers through small fakes of the scene's axes.
#include "model/attr_axis_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/attr_keywords.h"
#include "model/attr_set.h"

namespace {

using model::AttrStyleElement;
using model::AttrTextElement;
using model::AxisBlockRec;
using model::StyleRec;

// An element whose style is one colour; GetStyle leaves the caller words alone.
struct FakeElement : AttrTextElement {
    explicit FakeElement(int16_t c) : color(c) {}
    void GetStyle(StyleRec* s) override { s->color = color; }
    void SetStyle(const StyleRec& s) override { color = s.color; }
    // The justification travels apart from the style: the transfer stores it in the title style's
    // callerCode, and on the way back hands callerCode to SetJustify.
    int16_t GetJustify() override { return justify; }
    void SetJustify(int16_t j) override { justify = j; }
    int16_t color;
    int16_t justify = 0;
};

// The new record goes to the list by pointer and is not deleted here. InsertAfter works from the
// iterator's position, so moving to the last entry first puts the line at the end.
void AppendLine(model::RefLineRecList& list, double value) {
    auto* line = new model::RefLineExportRec;
    line->value = value;
    model::RefLineItemIter it(list);
    it.Last();
    it.InsertAfter(line);
}

// Getters return fixed values and most setters do no more than log, so two instances answer alike
// and a test reads the transfer back from calls. State is kept in the title text, the style
// elements and dataMin.
struct FakeScaleAxis : model::AttrScaleAxis {
    int16_t IsAxisLineShown() override { return 1; }
    void ShowAxisLine(int16_t v) override { Log("axisLine", v); }
    int16_t IsLabelsShown() override { return 0; }
    void ShowLabels(int16_t v) override { Log("labels", v); }
    int16_t IsTitleShown() override { return 1; }
    void ShowTitle(int16_t v) override { Log("title", v); }
    int16_t IsMajorTicksShown() override { return 1; }
    void ShowMajorTicks(int16_t v) override { Log("majorTicks", v); }
    int16_t IsMajorGridShown() override { return 0; }
    void ShowMajorGrid(int16_t v) override { Log("majorGrid", v); }
    int16_t IsMinorTicksShown() override { return 1; }
    void ShowMinorTicks(int16_t v) override { Log("minorTicks", v); }
    int16_t IsMinorGridShown() override { return 0; }
    void ShowMinorGrid(int16_t v) override { Log("minorGrid", v); }
    AttrStyleElement* GetAxisLineElement() override { return &line; }
    AttrStyleElement* GetLabelElement() override { return &label; }
    AttrTextElement* GetTitleElement() override { return &titleElement; }
    AttrStyleElement* GetMajorTickElement() override { return nullptr; }  // a part it lacks
    AttrStyleElement* GetMajorGridElement() override { return &grid; }
    AttrStyleElement* GetMinorTickElement() override { return nullptr; }
    AttrStyleElement* GetMinorGridElement() override { return nullptr; }
    void ExportRefLines(model::RefLineRecList& list) override { AppendLine(list, 12.5); }
    // The logged count proves that the lines arrived with the call; one exported line gives
    // "refLines=1".
    void ImportRefLines(model::RefLineRecList& list) override { Log("refLines", list.Count()); }
    void GetTitleText(char* buffer) override { std::strcpy(buffer, titleText.c_str()); }
    // Assigning to a std::string needs a non-null pointer, so a block without a title has to pass
    // an empty text. The log takes numbers, hence the fixed 0 that marks the call.
    void SetTitleText(const char* text) override {
        titleText = text;
        Log("titleText", 0);
    }
    int16_t GetLabelOrientation() override { return 3; }
    void SetLabelOrientation(int32_t v) override { Log("orientation", v); }
    float GetMajorIncrement() override { return 5; }
    void SetMajorIncrement(float v) override { Log("majorIncrement", v); }
    float GetMinorIncrement() override { return 1; }
    void SetMinorIncrement(float v) override { Log("minorIncrement", v); }
    float GetScaleMax() override { return 100; }
    void SetScaleMax(float v) override { Log("max", v); }
    float GetScaleMin() override { return -10; }
    void SetScaleMin(float v) override { Log("min", v); }
    float GetDataMin() override { return dataMin; }
    char GetLeadingChar() override { return '$'; }
    // The character is logged as its code: '$' appears as 36 and '%' as 37.
    void SetLeadingChar(char c) override { Log("leading", c); }
    char GetTrailingChar() override { return '%'; }
    void SetTrailingChar(char c) override { Log("trailing", c); }
    float GetScaleFactor() override { return 1000; }
    void SetScaleFactor(float v) override { Log("factor", v); }
    int32_t GetDecimalPlaces() override { return 2; }
    void SetDecimalPlaces(int32_t v) override { Log("decimals", v); }
    int16_t GetThousandsSep() override { return 1; }
    void SetThousandsSep(int32_t v) override { Log("thousands", v); }
    int32_t GetScaleType() override { return 2; }
    void SetScaleType(int32_t v) override { Log("scaleType", v); }

    // Truncates to a whole number so that the expected strings stay exact: 100.0f gives "max=100"
    // and -10.0f gives "min=-10". A fraction would be lost, so the values passed here are whole
    // numbers.
    void Log(const char* what, double v) { calls.push_back(std::string(what) + "=" + std::to_string(static_cast<int>(v))); }

    // Four different colours, so a style copied to the wrong part shows up as the wrong number.
    FakeElement line{4}, label{5}, titleElement{6}, grid{7};
    std::string titleText = "Revenue";
    float dataMin = 1.0f;
    std::vector<std::string> calls;
};

// Copies one axis into a block and the block into a second axis. The fields are checked after the
// first step and the call log after the second, which pins both the values and the order in which
// the setters run.
TEST(AxisBlock, ScaleAxisFromAndToKeepEveryFieldAndTheSetterOrder) {
    FakeScaleAxis axis;
    // Differs from the default 0, so the 3 found in callerCode below must have come from this
    // element.
    axis.titleElement.justify = 3;
    AxisBlockRec block;
    model::AxisBlockFromScaleAxis(block, axis);
    EXPECT_EQ(block.axisLineShown, 1);
    EXPECT_EQ(block.labelsShown, 0);
    EXPECT_EQ(block.minorTicksShown, 1);
    // The scale axis as faked here has no midpoint query, so the block must hold 0 for it.
    EXPECT_EQ(block.labelMidpoint, 0);
    EXPECT_EQ(block.axisLineStyle.color, 4);
    EXPECT_EQ(block.titleStyle.color, 6);
    EXPECT_EQ(block.titleStyle.callerCode, 3);
    EXPECT_EQ(block.majorTickStyle.color, -1);  // no element: untouched
    EXPECT_STREQ(block.title.GetText(), "Revenue");
    EXPECT_EQ(block.refLines.Count(), 1);
    EXPECT_EQ(block.scaleMax, 100.0f);
    EXPECT_EQ(block.scaleMin, -10.0f);
    EXPECT_EQ(block.leadingChar, '$');
    EXPECT_EQ(block.decimals, 2);
    EXPECT_EQ(block.scaleType, 2);

    FakeScaleAxis other;
    // Both fakes answer alike, so the block is altered between the two steps: 9 and 42 in the
    // second axis can then come from nowhere but the block.
    block.titleStyle.callerCode = 9;
    block.labelStyle.color = 42;
    model::AxisBlockToScaleAxis(block, other);
    EXPECT_EQ(other.label.color, 42);
    EXPECT_EQ(other.titleElement.justify, 9);
    EXPECT_EQ(other.titleText, "Revenue");
    // The switches go first, then the reference lines and the title text, then the other settings.
    // Zeros such as "labels=0" are listed because a hidden part has to be switched off explicitly.
    // Style changes are absent, as FakeElement logs nothing.
    const std::vector<std::string> expected = {
        "axisLine=1", "labels=0", "title=1", "majorTicks=1", "majorGrid=0", "minorTicks=1",
        "minorGrid=0", "refLines=1", "titleText=0", "orientation=3", "majorIncrement=5",
        "minorIncrement=1", "max=100", "min=-10", "leading=36", "trailing=37", "factor=1000",
        "decimals=2", "thousands=1", "scaleType=2"};
    EXPECT_EQ(other.calls, expected);
}

// The fake starts with "Revenue", so an empty result proves that the setter ran and got a real
// empty string in place of a null pointer.
TEST(AxisBlock, ABlockThatNeverHeldATitleGivesTheEmptyTitle) {
    AxisBlockRec block;
    FakeScaleAxis axis;
    model::AxisBlockToScaleAxis(block, axis);
    EXPECT_EQ(axis.titleText, "");
}

// A logarithm exists for positive values alone, so the LOGLINEAR bit survives a data minimum of
// 0.5 and goes at 0. The two mask functions are each tried on one side of that limit.
TEST(AxisBlock, LogScaleIsClearedForDataReachingZero) {
    FakeScaleAxis axis;
    util::BitSet texts(model::kAttrAxisTextBits, 1);
    axis.dataMin = 0.5f;
    model::AttrMaskClearLogLinear(texts, axis);
    EXPECT_EQ(texts.Test(model::attr_axis_text::LOGLINEAR), 1);
    axis.dataMin = 0.0f;
    model::AttrMaskMarkLogLinear(texts, axis);
    EXPECT_EQ(texts.Test(model::attr_axis_text::LOGLINEAR), 0);
    // The bit below is still set, so the clearing did not spread to this neighbour.
    EXPECT_EQ(texts.Test(model::attr_axis_text::LOGLINEAR - 1), 1);
}

// Setters here store into fields instead of logging, so the tests look at the end state and not at
// the order of calls.
struct FakeCategoryAxis : model::AttrCategoryAxis {
    int16_t GetAxisLineFlag() override { return flags[0]; }
    void SetAxisLineFlag(int16_t v) override { flags[0] = v; }
    int16_t GetLabelsFlag() override { return flags[1]; }
    void SetLabelsFlag(int16_t v) override { flags[1] = v; }
    int16_t GetTicksFlag() override { return flags[2]; }
    void SetTicksFlag(int16_t v) override { flags[2] = v; }
    int16_t GetGridFlag() override { return flags[3]; }
    void SetGridFlag(int16_t v) override { flags[3] = v; }
    AttrStyleElement* GetAxisLineElement() override { return &line; }
    AttrStyleElement* GetLabelElement() override { return &label; }
    AttrTextElement* GetTitleElement() override { return &title; }
    AttrStyleElement* GetGridElement() override { return &grid; }
    AttrStyleElement* GetTickElement() override { return &tick; }
    void ExportRefLines(model::RefLineRecList& list) override { AppendLine(list, 1); }
    void ImportRefLines(model::RefLineRecList& list) override { imported = list.Count(); }
    void ListAllCategories(model::DataItemList& list) override {
        for (const char* name : {"A", "B"}) {
            auto* item = new model::DataItemRec;
            std::strcpy(item->name, name);
            model::DataItemListIter it(list);
            it.Last();
            it.InsertAfter(item);
        }
    }
    // Returns a pointer, which may be null, where the scale axis fills a buffer. The null has to
    // survive into the block and become an empty text on the way out.
    const char* GetTitleRaw() override { return rawTitle; }
    void SetTitle(const char* text) override { titleSet = text; }
    int16_t GetLabelOrientation() override { return orientation; }
    void SetLabelOrientation(int16_t v) override { orientation = v; }
    int16_t IsLabelModeOn() override { return labelMode; }
    void SetLabelMode(int16_t v) override { labelMode = v; }
    int32_t GetLabelValue() override { return labelValue; }
    void SetLabelValue(int32_t v) override { labelValue = v; }
    void GetLabels(util::StringList& labels) override {
        util::StringListIter it(labels);
        // The list is given a copy made by AttrStringCopy and not the literal itself. The test
        // starts from an empty list, so the entry is found at index 0.
        it.InsertAfter(model::AttrStringCopy("First label", model::kAttrLabelLength));
    }
    void SetLabels(util::StringList& labels) override { labelsSet = labels.Count(); }

    int16_t flags[4] = {1, 0, 1, 0};
    FakeElement line{1}, label{2}, title{3}, grid{4}, tick{5};
    const char* rawTitle = nullptr;  // a bound string that never held a text
    // Not a text this fake could supply, so an empty title can be told apart from a setter that
    // did not run.
    std::string titleSet = "unset";
    int16_t orientation = 2;
    int16_t labelMode = 1;
    // Too large for 16 bits: 70000 would come back as 4464 if it passed through an int16_t on its
    // way.
    int32_t labelValue = 70000;
    // Starts at -1 because 0 is a possible count; the same holds for labelsSet.
    int32_t imported = -1;
    int32_t labelsSet = -1;
};

TEST(AxisBlock, CategoryAxisCarriesItsCategoriesLabelsAndBoundValues) {
    FakeCategoryAxis axis;
    AxisBlockRec block;
    model::AxisBlockFromCategoryAxis(block, axis);
    EXPECT_EQ(block.categories.Count(), 2);
    EXPECT_STREQ(block.labels.At(0), "First label");
    EXPECT_EQ(block.labelValue, 70000);
    // A category axis has one kind of grid line, which the block keeps in its major grid style.
    EXPECT_EQ(block.majorGridStyle.color, 4);
    EXPECT_EQ(block.title.GetText(), nullptr);

    FakeCategoryAxis other;
    other.flags[0] = 0;
    model::AxisBlockToCategoryAxis(block, other);
    EXPECT_EQ(other.flags[0], 1);
    EXPECT_EQ(other.titleSet, "");
    EXPECT_EQ(other.imported, 1);
    EXPECT_EQ(other.labelsSet, 1);
}

// Of the setters, those for midpoint, title and label value store what they get; the others do
// nothing, because the test does not look at them.
struct FakeIntervalAxis : model::AttrIntervalAxis {
    int16_t GetShowAxisLine() override { return 1; }
    void SetShowAxisLine(int16_t) override {}
    int16_t GetShowLabels() override { return 1; }
    void SetShowLabels(int16_t) override {}
    int16_t GetShowTicks() override { return 0; }
    void SetShowTicks(int16_t) override {}
    int16_t GetShowGrid() override { return 1; }
    void SetShowGrid(int16_t) override {}
    int16_t GetLabelMidpoint() override { return midpoint; }
    void SetLabelMidpoint(int16_t v) override { midpoint = v; }
    AttrStyleElement* GetAxisLine() override { return &line; }
    AttrStyleElement* GetLabelText() override { return &line; }
    AttrTextElement* GetTitleText() override { return &line; }
    AttrStyleElement* GetTickLine() override { return &line; }
    AttrStyleElement* GetGridLine() override { return &line; }
    void ExportRefLines(model::RefLineRecList&) override {}
    void WriteRefLineItems(model::RefLineRecList&) override {}
    void GetTitle(char* buffer) override { std::strcpy(buffer, "Classes"); }
    void SetTitle(const char* text) override { title = text; }
    int16_t GetLabelOrientation() override { return 1; }
    void SetLabelOrientation(int32_t) override {}
    int32_t GetDecimalPlaces() override { return 0; }
    void SetDecimalPlaces(int32_t) override {}
    int16_t GetThousandsSeparator() override { return 0; }
    void SetThousandsSeparator(int32_t) override {}
    int16_t GetLabelMode() override { return 1; }
    void SetLabelMode(int16_t) override {}
    // The negative value checks that the sign is kept when 16 bits are stored in the block's wider
    // labelValue, which also has to hold 70000 for a category axis.
    int16_t GetLabelValue() override { return -3; }
    void SetLabelValue(int16_t v) override { labelValue = v; }

    FakeElement line{8};
    int16_t midpoint = 1;
    std::string title;
    int16_t labelValue = 0;
};

// The constructor of AttrSet runs the matching transfer for each axis: the first argument fills
// axes[0] and the second axes[1].
TEST(AxisBlock, IntervalAxisSetFillsTheXBlockAndKeepsTheDefaultMask) {
    FakeIntervalAxis interval;
    FakeScaleAxis y;
    model::AttrSet set(interval, y);
    EXPECT_EQ(set.axes[0].labelMidpoint, 1);
    EXPECT_STREQ(set.axes[0].title.GetText(), "Classes");
    EXPECT_EQ(set.axes[0].labelValue, -3);
    EXPECT_STREQ(set.axes[1].title.GetText(), "Revenue");
    EXPECT_EQ(set.mask.Equals(model::AttrMask::Default()), 1);

    FakeIntervalAxis other;
    other.midpoint = 0;
    model::AxisBlockToIntervalAxis(set.axes[0], other);
    EXPECT_EQ(other.midpoint, 1);
    EXPECT_EQ(other.title, "Classes");
    EXPECT_EQ(other.labelValue, -3);

    FakeScaleAxis x, z;
    // With three axes the set starts from a clear mask instead of the default one. Equals does not
    // look at the text lines, so their group needs its own check: its first bit is clear here,
    // unlike in AttrMask::Clear().
    model::AttrSet three(x, y, z);
    EXPECT_EQ(three.mask.Equals(model::AttrMask::Clear()), 1);
    EXPECT_EQ(three.mask.textLineGroup.Test(0), 0);
    EXPECT_EQ(three.axes[2].refLines.Count(), 1);
}

}  // namespace

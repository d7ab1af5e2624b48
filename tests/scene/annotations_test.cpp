// The annotations: the dialog's list, the attribute set's items, the item lists of other
// charts and the category references.
#include "scene/annotations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/data_matrix.h"
#include "parts_fixture.h"

namespace scene {
namespace {

// Takes a chart's list of twenty annotation slots through its exports and imports and checks which
// slot ends up with which text, style and category. Show fills slots directly; a test then exports
// them to attribute set records, dialog items or items with category labels, changes those,
// imports them and reads the slots back with Text and ShownCount. The attribute set records fill
// the slots from 0 upwards in list order, whereas dialog items go back to the slot in their index.
// Category labels let an annotation follow its category when the rows change places.
class AnnotationTest : public testing::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        MakeChartWithCategories(4);
    }
    AnnotationList& List() { return *chart->annotations; }
    void Show(int16_t i, const char* text, int32_t category = 0) {
        Annotation* a = List().At(i);
        a->SetShown(1);
        a->SetText(text);
        a->SetCategory(category);
    }
    std::string Text(int16_t i) {
        char buffer[200];
        List().At(i)->GetText(buffer, sizeof buffer);
        return buffer;
    }
    int ShownCount() {
        int n = 0;
        // The shown flags are added up, so the count is right as long as each flag is 0 or 1.
        for (int16_t i = 0; i < kAnnotationMax; ++i) n += List().At(i)->IsShown();
        return n;
    }
    // An index of -1 marks an item that has no slot yet. The item is allocated here and belongs to
    // the list it is put in or, failing that, to the caller. The text is copied without a length
    // check and must fit the item's field.
    static AnnotationDlgItemRec* AddedItem(const char* text) {
        auto* item = new AnnotationDlgItemRec;
        item->index = -1;
        std::strcpy(item->text, text);
        item->y = 12.5f;
        return item;
    }
};

TEST_F(AnnotationTest, AFreshListHasTwentyNoneShownAndExportsNothing) {
    ElementPtrList children;
    List().GetChildren(children);
    // Hidden annotations count as children too: all twenty slots exist from the start.
    EXPECT_EQ(children.Count(), 20);
    EXPECT_EQ(ShownCount(), 0);
    model::AnnotationRecList items;
    List().ExportToAttrSet(items);
    EXPECT_TRUE(items.IsEmpty());
}

TEST_F(AnnotationTest, ShownAnnotationsTwoFiveAndNineComeBackAsZeroOneAndTwo) {
    Show(2, "two");
    Show(5, "five");
    Show(9, "nine");
    List().At(5)->GetTextElement()->SetColor(6);
    model::AnnotationRecList items;
    List().ExportToAttrSet(items);
    ASSERT_EQ(items.Count(), 3);
    // The record still names its old slot 5, but the import goes by the place in the list, so this
    // annotation lands in slot 1.
    EXPECT_EQ(items.At(1)->index, 5);
    List().ImportFromAttrSet(items);
    // Slots 5 and 9 were shown before the import; a count of 3 means that it hid the slots it did
    // not fill.
    EXPECT_EQ(ShownCount(), 3);
    EXPECT_EQ(Text(0), "two");
    EXPECT_EQ(Text(1), "five");
    EXPECT_EQ(Text(2), "nine");
    EXPECT_EQ(List().At(1)->GetTextElement()->GetColor(), 6);
    items.DeleteAll();
}

TEST_F(AnnotationTest, DeletingFiveAndAddingOneResetsFiveAndTheNewItemTakesTheFirstFree) {
    for (int16_t i = 0; i <= 5; ++i) Show(i, ("a" + std::to_string(i)).c_str());
    Annotation& five = *List().At(5);
    // Each setting gets a value other than its default, so that the checks after the dialog can
    // tell a reset slot from one that just got a new text.
    five.SetFrameShown(1);
    five.GetTextElement()->SetFont(3);
    five.GetTextElement()->SetTextSize(14);
    five.GetTextElement()->SetColor(5);
    five.GetFrameElement()->SetFillPattern(2);
    five.GetFrameElement()->SetColor(4);
    // The dialog opens on the annotation that owns the selected element, which is how
    // selectedIndex becomes 5.
    chart->Select(five.GetTextElement());
    runner.Script(kAnnotationsDialog, 1, [](DialogRequest& r) {
        auto& request = static_cast<AnnotationsDialogRequest&>(r);
        EXPECT_EQ(request.selectedIndex, 5);
        EXPECT_EQ(request.categories.Count(), 4);
        AnnotationDlgItemIter it(request.items);
        for (AnnotationDlgItemRec* item = it.First(); item; item = it.Next())
            if (item->index == 5) {
                // Remove only takes the item out of the list and hands it over, so it must be
                // deleted here.
                delete it.Remove();
                break;
            }
        // The iterator stands where the item was removed; it is moved to the end so that the new
        // item comes last.
        it.Last();
        it.InsertAfter(AddedItem("new"));
    });
    chart->EditAnnotations();
    // The selected text belonged to the deleted annotation, so the selection is gone after the
    // dialog.
    EXPECT_EQ(chart->GetSelected(), nullptr);
    // Slots 0 to 4 are still in use, which makes the slot just emptied the first free one.
    EXPECT_EQ(Text(5), "new");
    EXPECT_EQ(five.IsShown(), 1);
    EXPECT_EQ(five.IsFrameShown(), 0);
    EXPECT_EQ(five.GetY(), 12.5);
    StyleRec text, frame;
    five.GetTextElement()->GetStyle(text);
    five.GetFrameElement()->GetStyle(frame);
    EXPECT_EQ(text.fontId, 0);
    EXPECT_EQ(text.textSize, 8);
    EXPECT_EQ(text.color, 1);
    EXPECT_EQ(frame.fillPattern, 0);
    EXPECT_EQ(frame.color, 0);
    EXPECT_EQ(frame.borderColor, 1);
    EXPECT_EQ(frame.lineStyle, 0);
    EXPECT_EQ(frame.lineWeight, 0);
    EXPECT_EQ(chart->IsModified(), 1);
}

TEST_F(AnnotationTest, ATwentyFirstAnnotationIsIgnored) {
    for (int16_t i = 0; i < kAnnotationMax; ++i) Show(i, ("a" + std::to_string(i)).c_str());
    AnnotationDlgItemRec* added = AddedItem("21st");
    // The index of -1 asks for a free slot and there is none, so the call changes nothing. The
    // item stays with the test, which deletes it.
    List().ApplyDialogItem(*added);
    delete added;
    for (int16_t i = 0; i < kAnnotationMax; ++i) EXPECT_EQ(Text(i), "a" + std::to_string(i));
}

TEST_F(AnnotationTest, ALongTextIsCutInTheItemsAndKeptWhenTheCutTextComesBack) {
    const std::string longText(30, 'L');
    Show(0, longText.c_str());
    AnnotationDlgItemList items;
    List().ExportToDialog(items);
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(std::strlen(items.At(0)->text), kAnnotationTextMax);
    // The item still equals the cut form of the stored text, which counts as unchanged, so all 30
    // characters stay. Any other text, such as "short" below, replaces the stored one.
    List().ImportFromDialog(items);
    EXPECT_EQ(Text(0), longText);
    std::strcpy(items.At(0)->text, "short");
    List().ImportFromDialog(items);
    EXPECT_EQ(Text(0), "short");
    FreeRecords(items);
}

TEST_F(AnnotationTest, AfterATranspositionAnAnnotationFollowsItsLabelOrIsDropped) {
    Show(0, "at Q2", 1);
    Show(1, "at Q4", 3);
    model::AnnotationRecList items;
    List().ExportToAttrSet(items);
    CategoryRefsToLabels(*chart, items);
    EXPECT_STREQ(items.At(0)->categoryLabel, "Q2");
    // The categories change: Q2 moves to the last place and Q4 is gone.
    model::DataMatrix::SetRowLabel(matrixPtr, "Q9", 3);
    // Row 1 gives up the label Q2 before row 3 takes it, so no two rows carry it at the same time.
    model::DataMatrix::SetRowLabel(matrixPtr, "Q5", 1);
    model::DataMatrix::SetRowLabel(matrixPtr, "Q2", 3);
    CategoryRefsFromLabels(*chart, items);
    // The lookup goes by label: "at Q2" is found in row 3, while Q4 has no row any more and its
    // record leaves the list.
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.At(0)->category, 3);
    List().ImportFromAttrSet(items);
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_EQ(List().At(0)->GetCategory(), 3);
    items.DeleteAll();
}

TEST_F(AnnotationTest, IndexOfFindsTheAnnotationOfAnElementAndZeroOutside) {
    EXPECT_EQ(List().IndexOf(List().At(3)->GetTextElement()), 3);
    EXPECT_EQ(List().IndexOf(List().At(7)), 7);
    // An element outside the list gives 0, the same answer as the first annotation, so a caller
    // cannot tell the two apart by the result.
    EXPECT_EQ(List().IndexOf(chart->GetInnerFrame()), 0);
}

TEST_F(AnnotationTest, ImportItemsBSkipsAnUnknownLabelWithoutUsingAnAnnotation) {
    Show(0, "kept");
    AnnotationBExchangeList items;
    // The unknown label comes first on purpose: if it used up a slot, "found" would land in slot 2
    // instead of slot 1.
    for (const char* label : {"NOWHERE", "Q3"}) {
        auto* item = new AnnotationCatItemRec;
        item->text.Assign(label[0] == 'Q' ? "found" : "lost");
        item->categoryLabel.Assign(label);
        item->y = 7.0f;
        // A frame style with this word set to 1 makes the frame shown after the import.
        item->frameStyle.callerWord = 1;
        util::TypedListIter<AnnotationCatItemRec> it(items);
        it.Last();
        it.InsertAfter(item);
    }
    List().ImportItemsB(items);
    EXPECT_EQ(ShownCount(), 2);
    EXPECT_EQ(Text(0), "kept");
    EXPECT_EQ(Text(1), "found");
    EXPECT_EQ(List().At(1)->GetCategory(), 2);
    EXPECT_EQ(List().At(1)->IsFrameShown(), 1);

    AnnotationBExchangeList out;
    List().ExportItemsB(out);
    ASSERT_EQ(out.Count(), 2);
    EXPECT_STREQ(out.At(1)->categoryLabel.GetText(), "Q3");
}

TEST_F(AnnotationTest, RecordsResetForgetsTheSegmentsAndMarksRecomputation) {
    render::AnnotationsRec& a = *Context().annotations;
    a.items[4].textKey = 77;
    a.items[4].frameState = 2;
    AnnotationRecordsReset(a);
    // The key 77 stands for a segment drawn earlier. The reset sets it to 0 and turns the state
    // from 2 into 3.
    EXPECT_EQ(a.items[4].textKey, 0);
    EXPECT_EQ(a.items[4].frameState, 3);
}

}  // namespace
}  // namespace scene

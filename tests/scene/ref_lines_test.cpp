// Reference lines of a value axis: the dialog's saved records restored, the export records and
// the dialog's preselection.
#include "scene/ref_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "parts_fixture.h"
#include "render/ref_line_list.h"

namespace scene {
namespace {

// A reference line exists twice: as an item in the axis record's linked list and as an object in
// the axis's RefLineList. The tests put items into the record, rebuild the parts so that the
// objects mirror them, and let a scripted dialog edit the list of saved records. After OK the axis
// restores its lines from that list, and the tests check the objects and the record against each
// other. Export and import take a similar round trip without a dialog.
class RefLineTest : public testing::PartsTest {
protected:
    void SetUp() override { PartsTest::SetUp(); }
    // The chart with reference lines at the values, all drawn (state 2).
    void MakeWithLines(const std::vector<double>& values) {
        MakePartsChart();
        render::ScaleAxisRec& a = *Context().scaleAxis;
        for (double v : values) {
            int32_t status = 0;
            render::StyleItemRec style{};
            // Head and count go in by address because adding the first item sets the head and each
            // item raises the count.
            render::RefLineItemList::AddItem(&a.refhead, &a.refcount, style, v, 0, &status);
            ASSERT_EQ(status, 0);
        }
        // Set once all items are in, so that a later mark of 1 shows which line a restore has
        // touched.
        render::RefLineItemList::SetState(a.refhead, a.refcount, 2);
        chart->CreateParts();  // the axis mirrors the items now
    }
    RefLineList& Lines() { return *chart->valueAxis->GetRefLineList(); }
    render::ScaleAxisRec& Axis() { return *Context().scaleAxis; }
    std::vector<double> Values() {
        std::vector<double> v;
        for (int32_t i = 0; i < Lines().Count(); ++i) v.push_back(Lines().At(i)->Value().Get());
        return v;
    }
    std::vector<int16_t> Positions() {
        std::vector<int16_t> p;
        for (int32_t i = 0; i < Lines().Count(); ++i) p.push_back(Lines().At(i)->GetPosition());
        return p;
    }
    static RefLineStateRec* Added(float value) {
        auto* r = new RefLineStateRec;
        // Position -1 says that no line stands behind the record yet. Records saved from existing
        // lines carry the index of their line instead.
        r->position = -1;
        r->value = value;
        r->shown = 1;
        std::strcpy(r->label, "LABEL");
        return r;
    }
    // The dialog answers OK after the edit.
    void EditInDialog(std::function<void(RefLineStateList&)> edit) {
        // The edit is captured by value, since the runner keeps the function and calls it when the
        // dialog is opened. Answer 1 is OK, so the edited list is restored.
        runner.Script(kRefLineDialog, 1,
                      [edit](DialogRequest& r) { edit(static_cast<RefLineDialogRequest&>(r).lines); });
        chart->valueAxis->EditReferenceLines();
    }
};

// A line without a record left in the list is deleted. With the last one gone the head must be
// null and the count 0, or the record would point at freed items.
TEST_F(RefLineTest, RestoringAnEmptyListDeletesEveryLineAndClearsTheHead) {
    MakeWithLines({1, 2, 3});
    EditInDialog([](RefLineStateList& lines) { FreeRecords(lines); });
    EXPECT_EQ(Lines().Count(), 0);
    EXPECT_EQ(Axis().refcount, 0);
    EXPECT_EQ(Axis().refhead, nullptr);
    EXPECT_EQ(chart->IsModified(), 1);
}

// The selection points at an element of the line that is about to be deleted, so it has to become
// null along with it.
TEST_F(RefLineTest, DeletingTheSelectedLineClearsTheSelection) {
    MakeWithLines({1, 2});
    chart->Select(Lines().At(1)->GetLine());
    EditInDialog([](RefLineStateList& lines) {
        RefLineStateIter it(lines);
        it.Last();
        // Remove takes the record out and hands it to the caller, who has to delete it.
        delete it.Remove();
    });
    EXPECT_EQ(chart->GetSelected(), nullptr);
    EXPECT_EQ(Values(), (std::vector<double>{1}));
}

TEST_F(RefLineTest, TwoAddedLinesEndUpLastWithTheirPlacesInTheDialogsList) {
    MakeWithLines({1, 2});
    EditInDialog([](RefLineStateList& lines) {
        RefLineStateIter it(lines);
        it.Last();
        it.InsertAfter(Added(7));
        // The iterator stands on the record just inserted, so 8 goes behind 7 and the list reads
        // 1, 2, 7, 8.
        it.InsertAfter(Added(8));
    });
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 7, 8}));
    EXPECT_EQ(Positions(), (std::vector<int16_t>{0, 1, 2, 3}));
    EXPECT_EQ(Axis().refcount, 4);
    // The items form a ring, so the one before the head is the last one.
    EXPECT_EQ(Axis().refhead->refprev->refvalue, 8.0);
}

// The lines at 2 and 3 were saved as positions 1 and 2. After the first is gone they move up to 0
// and 1, and the head moves on to the item at 2.
TEST_F(RefLineTest, DeletingTheFirstOfThreeLeavesPositionsZeroAndOne) {
    MakeWithLines({1, 2, 3});
    EditInDialog([](RefLineStateList& lines) {
        RefLineStateIter it(lines);
        it.First();
        delete it.Remove();
    });
    EXPECT_EQ(Values(), (std::vector<double>{2, 3}));
    EXPECT_EQ(Positions(), (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(Axis().refhead->refvalue, 2.0);
}

// The dialog's list reads 9, 1, 2, 3, yet the lines keep their order and the new one is appended.
// Each position gives the place in the dialog's list, so 9 comes last with position 0. Records
// must be matched by their saved position, since matching by index would give the line at 2 the
// record of 1.
TEST_F(RefLineTest, AnAddedLineListedFirstLeavesTheOtherLinesRight) {
    MakeWithLines({1, 2, 3});
    EditInDialog([](RefLineStateList& lines) {
        RefLineStateIter it(lines);
        it.First();
        it.Insert(Added(9));
        RefLineStateRec* second = lines.At(2);  // the line at 2, saved as position 1
        second->value = 2.5f;
    });
    EXPECT_EQ(Values(), (std::vector<double>{1, 2.5, 3, 9}));
    EXPECT_EQ(Positions(), (std::vector<int16_t>{1, 2, 3, 0}));
}

// The dialog's record holds a float, and 0.1 as a float is not the double 0.1. An unchanged value
// must therefore not be written back, or the line would move slightly and be marked for drawing.
// The same goes for the label of 30 characters, which the record holds in shortened form.
TEST_F(RefLineTest, AnUnchangedValueStaysExactAndUnmarkedAndALongLabelIsKept) {
    MakeWithLines({0.1});
    Lines().At(0)->Shown().Set(1);
    Lines().At(0)->Label().Set("a label longer than twenty-one");
    // Put back to 2 because the setters above may have marked the line. The check below then
    // speaks for the dialog alone.
    Axis().refhead->refitemstate = 2;
    EditInDialog([](RefLineStateList&) {});
    EXPECT_EQ(Lines().At(0)->Value().Get(), 0.1);
    EXPECT_EQ(Axis().refhead->refitemstate, 2);
    EXPECT_STREQ(Axis().refhead->reflabel, "a label longer than twenty-one");
}

TEST_F(RefLineTest, ExportAndImportKeepStyleShownValueAndCategoryAndEmptyTheLabels) {
    MakeWithLines({4, 6});
    Lines().At(0)->Shown().Set(1);
    Lines().At(0)->GetLine()->SetLineStyle(2);
    Lines().At(0)->GetLine()->SetColor(5);
    Lines().At(1)->Shown().Set(0);
    Lines().At(1)->CategoryId().Set(3);
    Lines().At(1)->Label().Set("six");
    model::RefLineRecList records;
    chart->valueAxis->ExportRefLines(records);
    ASSERT_EQ(records.Count(), 2);
    chart->valueAxis->ImportRefLines(records);
    ASSERT_EQ(Lines().Count(), 2);
    EXPECT_EQ(Values(), (std::vector<double>{4, 6}));
    EXPECT_EQ(Lines().At(0)->Shown().Get(), 1);
    EXPECT_EQ(Lines().At(1)->Shown().Get(), 0);
    EXPECT_EQ(Lines().At(0)->GetLine()->GetLineStyle(), 2);
    EXPECT_EQ(Lines().At(0)->GetLine()->GetColor(), 5);
    EXPECT_EQ(Lines().At(1)->CategoryId().Get(), 3);
    // The second item had the label "six". The export records do not carry labels, so the imported
    // line has an empty one.
    EXPECT_STREQ(Axis().refhead->refnext->reflabel, "");
    // The import leaves the records with the caller, who frees them here.
    records.DeleteAll();
}

TEST_F(RefLineTest, TheDialogOpensAtTheSelectedLineAndElsewhereAtZero) {
    MakeWithLines({1, 2, 3});
    std::vector<int16_t> opened;
    // One script serves both openings. Its answer is cancel, so the lines stay the same between
    // them.
    runner.Script(kRefLineDialog, 0, [&opened](DialogRequest& r) {
        opened.push_back(static_cast<RefLineDialogRequest&>(r).selectedPosition);
    });
    chart->Select(Lines().At(2)->GetLine());
    chart->EditReferenceLines();  // through the selection, up to the axis
    chart->Select(chart->GetInnerFrame());
    chart->valueAxis->EditReferenceLines();
    EXPECT_EQ(opened, (std::vector<int16_t>{2, 0}));
    // Something that is no line also gives 0, the index of the first line, so 0 does not prove
    // that a line was found.
    EXPECT_EQ(Lines().IndexOf(chart->GetOuterFrame()), 0);
}

}  // namespace
}  // namespace scene

// The control family on an open modeless dialog: number texts, filters, the number field's
// exponent form, combos, fixed choices and the list's horizontal extent.
#include <gtest/gtest.h>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/dialog_fixture.h"
#include "controls/list_box_control.h"
#include "platform/toolkit/dialogs.h"
#include "util/number_locale.h"

namespace {

// Drives the control classes against controls of one open dialog whose template is written to the
// scratch folder. The fixture runs the dialog in SetUp and leaves it open, so each test attaches
// its own control objects to template ids and reads the outcome back through the object or through
// the toolkit's record of the control. Text has to stand in a field before a filter or a getter is
// called, because both work on what the field holds. The number separators live outside the
// fixture, so tests that change them rely on TearDown to put them back.
constexpr const char* kControls =
    "DIALOG 400 300 \"Controls\"\n"
    "ITEM 10 edit 10 10 200 34 gt 0 \"\"\n"
    "ITEM 13 text 10 40 60 60 - 0 \"\"\n"
    "ITEM 14 list 10 70 190 190 t 0 \"\"\n"
    "ITEM 15 combo 200 70 390 100 t 0 \"\"\n"
    "ITEM 16 editcombo 200 110 390 140 t 0 \"\"\n"
    "ITEM 17 text 10 200 390 220 - 0 \"\"\n";

class Controls : public support::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The base SetUp has just pointed the toolkit at the scratch folder, and the template must
        // be there before Run looks for it. If Run fails, the fatal assertion skips the test body,
        // so no test attaches to a window that was not made.
        Template(7000, kControls);
        ASSERT_NE(dialog_.Run(), 0);
    }
    void TearDown() override {
        util::NumberLocaleSet('.', ',');
        DialogTest::TearDown();
    }
    controls::Dialog dialog_{7000, 0, static_cast<toolkit::WindowBase*>(nullptr)};
};

TEST_F(Controls, RealNumbersShowCutAndReadWithTheirThresholds) {
    controls::EditField f(&dialog_, 10, 0, 0);
    // The decimals setting neither rounds nor pads here: 2.5 with 0 decimals stays "2.5", and 1.5
    // with 2 decimals does not become "1.50".
    const struct {
        double value;
        int16_t decimals;
        const char* shown;
    } cases[] = {{0.1, 0, "0.1"}, {100, 0, "100"}, {1.5, 2, "1.5"}, {2.5, 0, "2.5"}, {-3, 0, "-3"}};
    for (const auto& c : cases) {
        f.SetDecimals(c.decimals);
        f.SetDouble(c.value);
        EXPECT_EQ(f.Text(), c.shown) << c.value;
    }
    f.SetDecimals(0);
    f.SetFloat(1.1f);
    // 1.1f widened to double is about 1.1000000238, and nine significant digits of that give this
    // text.
    EXPECT_EQ(f.Text(), "1.10000002");
    // A number whose fixed form passes what a field holds shows its exponent form.
    f.SetDouble(1e40);
    EXPECT_EQ(f.Text(), "1E+40");
    f.SetText("0.000000001");
    float small = 1;
    double smallD = 1;
    // The same text reads as 0 through the float getter but keeps its value through the double
    // getter, so the two cut small numbers at different thresholds.
    EXPECT_EQ(f.GetFloat(&small), 0.0f);
    EXPECT_DOUBLE_EQ(f.GetDouble(&smallD), 1e-9);
    f.SetText("word   ");
    EXPECT_EQ(f.Text(), "word");
    f.SetText("   ");
    EXPECT_EQ(f.Text(), "");
    // Only trailing blanks go: 300 letters, two inner blanks and the "b" make 303.
    f.SetText(std::string(300, 'a') + "  b  ");
    EXPECT_EQ(f.Text().size(), 303u);
}

TEST_F(Controls, WholeNumbersSaturateInsteadOfWrapping) {
    controls::EditField f(&dialog_, 10, 0, 0);
    // 65586 is 65536 + 50, so plain truncation to 16 bits would give 50 instead of 32767. An empty
    // text reads as 0, and "12x" reads up to the first character that is no digit.
    const struct {
        const char* text;
        int16_t asInt;
        int32_t asLong;
    } cases[] = {{"65586", 32767, 65586}, {"-70000", -32768, -70000}, {"99999999999", 32767, 2147483647},
                 {"", 0, 0}, {"12x", 12, 12}};
    for (const auto& c : cases) {
        f.SetText(c.text);
        int16_t i = -1;
        int32_t l = -1;
        EXPECT_EQ(f.GetInt(&i), c.asInt) << c.text;
        EXPECT_EQ(f.GetLong(&l), c.asLong) << c.text;
    }
}

TEST_F(Controls, FiltersBeepRestoreAndPlaceTheCaret) {
    controls::EditField f(&dialog_, 10, 20, 0);
    const toolkit::ControlState* state = toolkit::ControlOf(f.Window());
    f.SetText("12a3");
    // The first argument is the value put back when the text is refused; the second says whether a
    // minus sign is allowed. "12a3" therefore falls back to "12", with the caret behind its two
    // characters and nothing selected.
    f.FilterLong(12, 0);
    EXPECT_EQ(f.Text(), "12");
    EXPECT_EQ(state->selStart, 2);
    EXPECT_EQ(state->selEnd, 2);
    f.SetText("-5");
    f.FilterLong(7, 0);
    EXPECT_EQ(f.Text(), "7");
    f.SetText("+5");
    f.FilterLong(7, 0);
    EXPECT_EQ(f.Text(), "+5");
    f.SetText("-5");
    f.FilterLong(7, 1);
    EXPECT_EQ(f.Text(), "-5");
    // One beep each for "12a3" and the refused "-5"; the accepted "+5" and "-5" add none.
    EXPECT_EQ(hostsvc::TraceLines(), (std::vector<std::string>{"beep", "beep"}));
    f.SetText("1.5.2");
    f.FilterDouble(1.5, 0);
    EXPECT_EQ(f.Text(), "1.5");
    // A byte above 127 is negative where char is signed, and must still be refused like a letter.
    f.SetText("2\xe9");
    f.FilterDouble(3, 0);
    EXPECT_EQ(f.Text(), "3");
    util::NumberLocaleSet(',', '.');
    f.SetText("1,5");
    f.FilterDouble(2, 0);
    EXPECT_EQ(f.Text(), "1,5");
    double v = 0;
    EXPECT_DOUBLE_EQ(f.GetDouble(&v), 1.5);
}

TEST_F(Controls, ANarrowNumberFieldShowsTheExponentFormWithTheUserDecimal) {
    // Control 13 is 50 units wide and control 17 is 380, so the twelve digits of 1.23e11 fit only
    // the second.
    controls::NumberField narrow(&dialog_, 13);
    controls::NumberField wide(&dialog_, 17);
    narrow.SetDouble(1.23e11);
    EXPECT_EQ(narrow.Text(), "1.23E+11");
    wide.SetDouble(1.23e11);
    EXPECT_EQ(wide.Text(), "123000000000");
    util::NumberLocaleSet(',', '.');
    narrow.SetDouble(1.5e105);
    EXPECT_EQ(narrow.Text(), "1,50E+105");
}

TEST_F(Controls, AnAttachedControlDoesNotMoveAndAMissingOneIsNotMade) {
    controls::EditField f(&dialog_, 10, 0, 0);
    const toolkit::WinRect before = toolkit::GetWindowRect(f.Window());
    f.Move(util::Rect::FromValues(0, 0, 50, 50));
    EXPECT_EQ(toolkit::GetWindowRect(f.Window()), before);
    // Id 99 is not in the template. The object can still be used: it reports that it is not made,
    // and its getter answers 0 even with a null pointer.
    controls::EditField missing(&dialog_, 99, 0, 0);
    EXPECT_FALSE(missing.IsMade());
    EXPECT_EQ(missing.GetInt(nullptr), 0);
}

TEST_F(Controls, FixedChoiceCombosSelectTheirValueOrTheFirstItem) {
    // 9 is not among the choices, so the first item is selected, whose value is 3.
    controls::FixedChoiceCombo7082 choice(&dialog_, 15, 9);
    EXPECT_EQ(choice.Count(), 2);
    EXPECT_EQ(choice.Selection(), 0);
    EXPECT_EQ(choice.Value(), 3);
    choice.SelectValue(4);
    EXPECT_EQ(choice.Value(), 4);
    {
        controls::LabelOrientCombo variant1(&dialog_, 15, 5, 1);
        EXPECT_EQ(variant1.Count(), 3);  // the attach emptied the list first
        EXPECT_EQ(variant1.Selection(), 1);
        EXPECT_EQ(variant1.Value(), 5);
    }
    controls::LabelOrientCombo variant0(&dialog_, 15, 5, 0);
    // Value 5 is at index 0 in variant 0 but at index 1 in variant 1, so an index has no meaning
    // without its variant.
    EXPECT_EQ(variant0.Selection(), 0);
    variant0.Clear();
    EXPECT_EQ(variant0.Count(), 0);
    EXPECT_EQ(variant0.InsertItem("x", 3), 0);
}

TEST_F(Controls, ComboTextsAreBoundByTheCallersBuffer) {
    controls::EditControl edit(&dialog_, 16, 40);
    edit.SetText("abcdefghijklmnop");
    // Ten bytes hold nine characters and the closing NUL.
    char buffer[10];
    edit.GetText(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "abcdefghi");
    edit.AddItem("a long item text");
    char item[5];
    EXPECT_EQ(edit.GetItemText(0, item, sizeof item), 1);
    EXPECT_STREQ(item, "a lo");
    // A missing index answers 0 and empties the buffer, so the earlier "a lo" does not linger.
    EXPECT_EQ(edit.GetItemText(1, item, sizeof item), 0);
    EXPECT_STREQ(item, "");
}

TEST_F(Controls, TheListExtentFollowsItsWidestItem) {
    controls::ListBoxControl list(&dialog_, 14);
    list.AddItem("ab");
    list.AddItem("abcdefgh");
    list.AddItem("abcd");
    // The expected extent is the text's width as measured in the dialog's window plus a margin of
    // 10.
    const auto width = [&](const char* t) { return toolkit::TextWidth(dialog_.Window(), t) + 10; };
    EXPECT_EQ(list.HorizontalExtent(), width("abcdefgh"));
    list.DeleteItem(0);
    EXPECT_EQ(list.HorizontalExtent(), width("abcdefgh"));
    // "abcdefgh" has moved up to index 0, so this removes the widest item and the extent must be
    // worked out again from "abcd".
    list.DeleteItem(0);
    EXPECT_EQ(list.HorizontalExtent(), width("abcd"));
    EXPECT_EQ(toolkit::ControlOf(list.Window())->horizontalExtent, width("abcd"));
    list.SetSelection(0, 1);
    EXPECT_EQ(list.FirstSelected(), 0);
    EXPECT_EQ(list.SelectedCount(), 1);
    list.Clear();
    // An empty list has extent 0, not the bare margin of 10.
    EXPECT_EQ(list.HorizontalExtent(), 0);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace

// Combo boxes.
#include "controls/combo_controls.h"

#include <algorithm>
#include <cstring>

#include "controls/dialog.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/resource_strings.h"

namespace controls {

namespace {

// Wraps native combo boxes, adding lists with fixed choices and an edit field on top of the basic
// control. A fixed list is a pair of parallel tables, string ids to show and values to store, so
// an item's position links the two. Constructors attach to or create the control, empty it, add
// the strings and select the initial value; later reads map the selection back through the value
// table. A null rec_ means there is no control, and the methods then do nothing or give a neutral
// answer.
constexpr int16_t kStrings7010[] = {7010, 7011, 7012};
constexpr int16_t kValues7010[] = {0, 1, 2};
constexpr int16_t kStrings7214[] = {7214, 7215, 7012};
constexpr int16_t kValues7214[] = {0, 1, 2};
constexpr int16_t kStrings7082[] = {7082, 7083};
// Values need not equal positions: here item 0 stands for 3 and item 1 for 4, so a bare selection
// index must not be stored as the value.
constexpr int16_t kValues7082[] = {3, 4};
constexpr int16_t kOrientStrings0[] = {7013, 7014, 7015, 7016, 7062};
constexpr int16_t kOrientValues0[] = {0, 1, 2, 3, 4};
constexpr int16_t kOrientStrings1[] = {7013, 7017, 7018};
// Both variants share value 0 with the same string and otherwise use different numbers, so a value
// above 0 belongs to one variant only.
constexpr int16_t kOrientValues1[] = {0, 5, 6};

constexpr int32_t kEditTextMax = 255;

// Only points into the static tables above and owns nothing; count holds for both arrays, which
// must stay equally long.
struct Choices {
    const int16_t* strings;
    const int16_t* values;
    int count;
};

Choices OrientChoices(int16_t variant) {
    return variant ? Choices{kOrientStrings1, kOrientValues1, 3} : Choices{kOrientStrings0, kOrientValues0, 5};
}

// The stored value of the selected item; the first value while none is selected.
int16_t ValueAt(const int16_t* values, int count, int16_t selected) {
    // In the 7082 tables selection 1 gives 4, while -1 or 2 gives 3. The table must not be empty,
    // because values[0] is read without a check.
    return selected >= 0 && selected < count ? values[selected] : values[0];
}

// The first item of the value, item 0 when none has it.
int16_t IndexOf(const int16_t* values, int count, int16_t value) {
    const int16_t* found = std::find(values, values + count, value);
    // In the second orientation table value 6 gives index 2, while 3 is absent and gives 0.
    return found == values + count ? 0 : static_cast<int16_t>(found - values);
}

}  // namespace

ComboControl::ComboControl(Dialog* dialog, int16_t id) {
    const toolkit::WindowId window = toolkit::GetControlWindow(dialog ? dialog->Window() : 0, id);
    const toolkit::ControlState* c = toolkit::ControlOf(window);
    // Both combo kinds are accepted, as EditControl attaches through this constructor too.
    // Anything else leaves rec_ null.
    if (!c || (c->kind != toolkit::ControlKind::Combo && c->kind != toolkit::ControlKind::EditCombo)) return;
    rec_ = new (std::nothrow) ComboRec{window, 1};
    // Items already in the dialog's control are dropped, so positions start at 0 and match the
    // value tables.
    if (rec_) toolkit::ComboReset(window);
}

ComboControl::ComboControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id) {
    const toolkit::WinRect r{rect.first.x, rect.first.y, rect.second.x, rect.second.y};
    const toolkit::WindowId window =
        toolkit::CreateControl(toolkit::ControlKind::Combo, r, "", parent ? parent->GetXvtWindow() : 0, id);
    if (!window) return;
    rec_ = new (std::nothrow) ComboRec{window, 0};
    if (rec_) toolkit::ComboReset(window);
}

ComboControl::~ComboControl() {
    // Only a window made by this object is destroyed; an attached one belongs to its dialog. The
    // record is deleted last, since the handle is read from it.
    if (rec_ && !rec_->attached) toolkit::DestroyWindow(rec_->nativeWindow);
    delete rec_;
    rec_ = nullptr;
}

void ComboControl::Enable(int16_t flag) {
    if (rec_) toolkit::EnableWindow(rec_->nativeWindow, flag != 0);
}

void ComboControl::Show(int16_t flag) {
    if (rec_) toolkit::ShowWindow(rec_->nativeWindow, flag != 0);
}

int16_t ComboControl::InsertItem(const std::string& text, int16_t index) {
    return rec_ && toolkit::ComboInsert(rec_->nativeWindow, text, index) != -1 ? 1 : 0;
}

int16_t ComboControl::InsertItemFromResource(int16_t stringId, int16_t index) {
    char text[128];
    toolkit::GetResStr(stringId, text, sizeof text);
    return InsertItem(text, index);
}

void ComboControl::DeleteItem(int16_t index) {
    if (rec_) toolkit::ComboDelete(rec_->nativeWindow, index);
}

void ComboControl::Clear() {
    if (rec_) toolkit::ComboReset(rec_->nativeWindow);
}

int16_t ComboControl::GetItemText(int16_t index, char* buffer, int16_t size) const {
    if (!buffer || size < 1) return 0;
    // From here on the caller has a terminated string even on failure. A text too long is cut and
    // still answers 1: "Default" with size 5 gives "Defa".
    buffer[0] = '\0';
    std::string text;
    if (!rec_ || toolkit::ComboGetItem(rec_->nativeWindow, index, &text) == -1) return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return 1;
}

int16_t ComboControl::Count() const { return rec_ ? static_cast<int16_t>(toolkit::ComboCount(rec_->nativeWindow)) : 0; }

int16_t ComboControl::Selection() const {
    // The -1 for a missing control is outside every table, so the Value methods then answer their
    // first value.
    return rec_ ? static_cast<int16_t>(toolkit::ComboGetSel(rec_->nativeWindow)) : -1;
}

int16_t ComboControl::Select(int16_t index) {
    return rec_ && toolkit::ComboSetSel(rec_->nativeWindow, index) != -1 ? 1 : 0;
}

void ComboControl::SetRedraw(int16_t flag) {
    if (rec_) toolkit::ComboSetRedraw(rec_->nativeWindow, flag != 0);
}

void FixedChoiceCombo::Fill(const int16_t* strings, int count, int16_t initial) {
    if (!rec_) return;
    for (int i = 0; i < count; ++i) AddItemFromResource(strings[i]);
    // The items must be in the list before one can be selected. The derived constructors call Fill
    // from their bodies, when their own SelectValue is already in force.
    SelectValue(initial);
}

int16_t FixedChoiceCombo::ValueOf(const int16_t* values, int count) const { return ValueAt(values, count, Selection()); }

void FixedChoiceCombo::SelectIn(const int16_t* values, int count, int16_t value) { Select(IndexOf(values, count, value)); }

FixedChoiceCombo7010::FixedChoiceCombo7010(Dialog* dialog, int16_t id, int16_t initial) : FixedChoiceCombo(dialog, id) {
    // The count must match both the string and the value table, here and in Value and SelectValue.
    Fill(kStrings7010, 3, initial);
}
int16_t FixedChoiceCombo7010::Value() const { return ValueOf(kValues7010, 3); }
void FixedChoiceCombo7010::SelectValue(int16_t value) { SelectIn(kValues7010, 3, value); }

FixedChoiceCombo7214::FixedChoiceCombo7214(Dialog* dialog, int16_t id, int16_t initial) : FixedChoiceCombo(dialog, id) {
    Fill(kStrings7214, 3, initial);
}
int16_t FixedChoiceCombo7214::Value() const { return ValueOf(kValues7214, 3); }
void FixedChoiceCombo7214::SelectValue(int16_t value) { SelectIn(kValues7214, 3, value); }

FixedChoiceCombo7082::FixedChoiceCombo7082(Dialog* dialog, int16_t id, int16_t initial) : FixedChoiceCombo(dialog, id) {
    Fill(kStrings7082, 2, initial);
}
int16_t FixedChoiceCombo7082::Value() const { return ValueOf(kValues7082, 2); }
// An unknown value selects item 0, so SelectValue(0) makes Value answer 3.
void FixedChoiceCombo7082::SelectValue(int16_t value) { SelectIn(kValues7082, 2, value); }

LabelOrientCombo::LabelOrientCombo(Dialog* dialog, int16_t id, int16_t initial, int16_t variant)
    : ComboControl(dialog, id), variant_(variant) {
    if (!rec_) return;
    // The variant is kept in the object because Value and SelectValue must pick the same tables
    // that filled the list.
    const Choices c = OrientChoices(variant_);
    for (int i = 0; i < c.count; ++i) AddItemFromResource(c.strings[i]);
    SelectValue(initial);
}

int16_t LabelOrientCombo::Value() const {
    const Choices c = OrientChoices(variant_);
    return ValueAt(c.values, c.count, Selection());
}

void LabelOrientCombo::SelectValue(int16_t value) {
    const Choices c = OrientChoices(variant_);
    // Value 5 selects item 1 in the second variant, but in the first it is unknown and selects
    // item 0.
    Select(IndexOf(c.values, c.count, value));
}

EditControl::EditControl(Dialog* dialog, int16_t id, int16_t limit) : ComboControl(dialog, id) {
    if (rec_) toolkit::SetTextLimit(rec_->nativeWindow, limit);
}

EditControl::EditControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id, int16_t limit)
    : ComboControl(parent, rect, id) {
    if (rec_) toolkit::SetTextLimit(rec_->nativeWindow, limit);
}

void EditControl::SetText(const std::string& text) {
    // The edit text is held as the control's window title, which GetText reads back.
    if (rec_) toolkit::SetWindowTitle(rec_->nativeWindow, text);
}

void EditControl::GetText(char* buffer, int16_t size) const {
    if (!buffer || size < 1) return;
    const std::string text = rec_ ? toolkit::GetWindowTitle(rec_->nativeWindow) : std::string();
    // The smallest of three limits wins: a 300 character text gives 9 characters for size 10 and
    // 255 for size 400. Without a control the buffer receives an empty string.
    const size_t n = std::min({text.size(), static_cast<size_t>(size - 1), static_cast<size_t>(kEditTextMax)});
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void EditControl::SelectRange(int16_t start, int16_t end) {
    if (rec_) toolkit::SelectItemText(rec_->nativeWindow, start, end);
}

}  // namespace controls

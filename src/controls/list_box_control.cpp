// List boxes.
#include "controls/list_box_control.h"

#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/resource_strings.h"

namespace controls {

// Passes list operations to a toolkit list box and keeps the horizontal scroll range in step with
// the widest text. Insertion can only widen the range, deletion measures the remaining items again
// when a widest one goes, and clearing resets it to zero. The cached extent and the box must
// change together, so code that adds or removes items has to go through these methods. Without a
// control record the calls do nothing or answer -1, 0 or false.
ListBoxControl::ListBoxControl(Dialog* dialog, int16_t id) : DialogControl(dialog, id) { SendExtent(); }

ListBoxControl::ListBoxControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id)
    : DialogControl(parent, rect, id, toolkit::ControlKind::List) {
    SendExtent();
}

ListBoxControl::~ListBoxControl() { Clear(); }

int16_t ListBoxControl::ItemWidth(const std::string& text) const {
    // The sum is made in 32 bits and capped at 32767, because a plain cast of a larger width could
    // turn negative and never win a comparison.
    const int32_t w = toolkit::TextWidth(DialogWindow(), text) + 10;
    return static_cast<int16_t>(w > INT16_MAX ? INT16_MAX : w);
}

void ListBoxControl::SendExtent() {
    if (rec_) toolkit::ListSetHorizontalExtent(rec_->controlWindow, horizontalExtent_);
}

int32_t ListBoxControl::InsertItem(const std::string& text, int16_t index) {
    if (!rec_) return -1;
    const std::string item = text.size() > kListItemMax ? text.substr(0, kListItemMax) : text;
    const int32_t answer = toolkit::ListAdd(rec_->controlWindow, item, index);
    // A refused item must not widen the range. An index below -1 also leaves it as it was.
    if (answer < 0 || index < -1) return answer;
    if (const int16_t w = ItemWidth(item); w > horizontalExtent_) {
        horizontalExtent_ = w;
        SendExtent();
    }
    return answer;
}

int32_t ListBoxControl::InsertItemFromResource(int16_t stringId, int16_t index) {
    char text[128];
    toolkit::GetResStr(stringId, text, sizeof text);
    return InsertItem(text, index);
}

int32_t ListBoxControl::DeleteItem(int16_t index) {
    if (!rec_) return -1;
    char text[kListItemMax + 1];
    // The text is read before the deletion because its width can't be measured afterwards.
    if (!GetItemText(index, text, sizeof text)) return -1;
    const int16_t width = ItemWidth(text);
    const int32_t answer = toolkit::ListDelete(rec_->controlWindow, index);
    // Only an item as wide as the range can have set it. With widths 60, 100 and 80, deleting the
    // 60 keeps 100, while deleting the 100 measures the rest and gives 80.
    if (answer < 0 || width < horizontalExtent_) return answer;
    horizontalExtent_ = 0;
    // With no items left the loop starts at -1 and doesn't run, so the range becomes 0.
    for (int16_t i = static_cast<int16_t>(Count() - 1); i >= 0; --i) {
        GetItemText(i, text, sizeof text);
        if (const int16_t w = ItemWidth(text); w > horizontalExtent_) horizontalExtent_ = w;
    }
    SendExtent();
    return answer;
}

void ListBoxControl::Clear() {
    if (!rec_) return;
    horizontalExtent_ = 0;
    SendExtent();
    toolkit::ListClear(rec_->controlWindow);
}

bool ListBoxControl::GetItemText(int16_t index, char* buffer, int16_t size) const {
    return rec_ && toolkit::ListGetElt(rec_->controlWindow, index, buffer, size);
}

int16_t ListBoxControl::Count() const {
    return rec_ ? static_cast<int16_t>(toolkit::ListCountAll(rec_->controlWindow)) : 0;
}

int16_t ListBoxControl::SelectedCount() const {
    return rec_ ? static_cast<int16_t>(toolkit::ListCountSel(rec_->controlWindow)) : 0;
}

int16_t ListBoxControl::FirstSelected() const {
    return rec_ ? static_cast<int16_t>(toolkit::ListGetSelIndex(rec_->controlWindow)) : -1;
}

int16_t ListBoxControl::IsSelected(int16_t index) const {
    return rec_ && toolkit::ListIsSel(rec_->controlWindow, index) ? 1 : 0;
}

void ListBoxControl::SetSelection(int16_t index, int16_t flag) {
    if (rec_) toolkit::ListSetSel(rec_->controlWindow, index, flag != 0);
}

void ListBoxControl::SetRedraw(int16_t flag) {
    if (rec_) toolkit::ListSetRedraw(rec_->controlWindow, flag != 0);
}

}  // namespace controls

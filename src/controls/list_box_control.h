// A list box of a dialog that keeps its horizontal scroll range at its widest item plus 10.
#pragma once

#include <cstdint>
#include <string>

#include "controls/control.h"

namespace controls {

// Item texts of a list are at most this long.
inline constexpr int32_t kListItemMax = 127;

class ListBoxControl : public DialogControl {
public:
    ListBoxControl(Dialog* dialog, int16_t id);
    ListBoxControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id);
    // Clears the box.
    ~ListBoxControl() override;

    // The index of the new item, -1 when the box refuses.
    int32_t AddItem(const std::string& text) { return InsertItem(text, -1); }
    int32_t InsertItem(const std::string& text, int16_t index);
    int32_t AddItemFromResource(int16_t stringId) { return InsertItemFromResource(stringId, -1); }
    int32_t InsertItemFromResource(int16_t stringId, int16_t index);
    // The count left, -1 for an index out of range.
    int32_t DeleteItem(int16_t index);
    void Clear();
    // At most size - 1 bytes and a NUL (an empty buffer out of range).
    bool GetItemText(int16_t index, char* buffer, int16_t size) const;
    int16_t Count() const;
    int16_t SelectedCount() const;
    int16_t FirstSelected() const;
    int16_t IsSelected(int16_t index) const;
    void SetSelection(int16_t index, int16_t flag);
    void SelectAll(int16_t flag) { SetSelection(-1, flag); }
    void SetRedraw(int16_t flag);
    int16_t HorizontalExtent() const { return horizontalExtent_; }

private:
    int16_t ItemWidth(const std::string& text) const;
    void SendExtent();
    int16_t horizontalExtent_ = 0;
};

}  // namespace controls

// Combo boxes: the combo control, the fixed-choice combos (host strings standing for fixed
// stored values), the label orientation combo and the edit text of an editable combo. An object
// without its record does nothing and answers 0.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/window_base.h"
#include "util/geometry.h"

namespace controls {

class Dialog;

struct ComboRec {
    toolkit::WindowId nativeWindow = 0;  // the combo box (a 32-bit id)
    int16_t attached = 0;
};

class ComboControl {
public:
    // Attaches to the combo box of the id and empties it (no record when the dialog has none).
    ComboControl(Dialog* dialog, int16_t id);
    // Makes a drop-down list in the window and empties it ("ComboControlCreate").
    ComboControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id);
    // Destroys the box when it was made here.
    virtual ~ComboControl();
    ComboControl(const ComboControl&) = delete;
    ComboControl& operator=(const ComboControl&) = delete;

    bool IsMade() const { return rec_ != nullptr; }
    void Enable(int16_t flag);
    void Show(int16_t flag);
    // 1, or 0 when the box refuses (index beyond the end).
    int16_t InsertItem(const std::string& text, int16_t index);
    int16_t AddItem(const std::string& text) { return InsertItem(text, -1); }
    int16_t InsertItemFromResource(int16_t stringId, int16_t index);
    int16_t AddItemFromResource(int16_t stringId) { return InsertItemFromResource(stringId, -1); }
    void DeleteItem(int16_t index);
    void Clear();
    // At most size - 1 bytes and a NUL; 0 (an empty buffer) for an index out of range.
    int16_t GetItemText(int16_t index, char* buffer, int16_t size) const;
    int16_t Count() const;
    int16_t Selection() const;  // -1 for none
    int16_t HasSelection() const { return Selection() != -1 ? 1 : 0; }
    int16_t IsSelected(int16_t index) const { return Selection() == index ? 1 : 0; }
    int16_t Select(int16_t index);
    void SetRedraw(int16_t flag);
    toolkit::WindowId Handle() const { return rec_ ? rec_->nativeWindow : 0; }

protected:
    ComboRec* rec_ = nullptr;
};

// A combo of fixed choices: each item a host string standing for a stored value.
class FixedChoiceCombo : public ComboControl {
public:
    using ComboControl::ComboControl;
    // The stored value of the selected item; the first value while nothing is selected.
    virtual int16_t Value() const = 0;
    // Selects the first item of that value, item 0 when none has it.
    virtual void SelectValue(int16_t value) = 0;

protected:
    // Fills the items and selects the initial value.
    void Fill(const int16_t* strings, int count, int16_t initial);
    int16_t ValueOf(const int16_t* values, int count) const;
    void SelectIn(const int16_t* values, int count, int16_t value);
};

// Items 7010, 7011, 7012 for 0, 1, 2.
class FixedChoiceCombo7010 : public FixedChoiceCombo {
public:
    FixedChoiceCombo7010(Dialog* dialog, int16_t id, int16_t initial);
    int16_t Value() const override;
    void SelectValue(int16_t value) override;
};

// Items 7214, 7215, 7012 for 0, 1, 2.
class FixedChoiceCombo7214 : public FixedChoiceCombo {
public:
    FixedChoiceCombo7214(Dialog* dialog, int16_t id, int16_t initial);
    int16_t Value() const override;
    void SelectValue(int16_t value) override;
};

// Items 7082, 7083 for 3, 4.
class FixedChoiceCombo7082 : public FixedChoiceCombo {
public:
    FixedChoiceCombo7082(Dialog* dialog, int16_t id, int16_t initial);
    int16_t Value() const override;
    void SelectValue(int16_t value) override;
};

// The label orientation choices: variant 0 items 7013-7016, 7062 for 0-4; variant 1 items 7013,
// 7017, 7018 for 0, 5, 6.
class LabelOrientCombo : public ComboControl {
public:
    LabelOrientCombo(Dialog* dialog, int16_t id, int16_t initial, int16_t variant);
    int16_t Value() const;
    void SelectValue(int16_t value);

private:
    int16_t variant_ = 0;
};

// The edit text of an editable combo box.
class EditControl : public ComboControl {
public:
    EditControl(Dialog* dialog, int16_t id, int16_t limit);
    EditControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id, int16_t limit);
    void SetText(const std::string& text);
    // At most the smaller of size - 1 and 255 bytes and a NUL; nothing for a size below 1.
    void GetText(char* buffer, int16_t size) const;
    void SelectAll() { SelectRange(0, 32767); }
    void SelectRange(int16_t start, int16_t end);
    void SetCaret(int16_t position) { SelectRange(position, position); }
};

}  // namespace controls

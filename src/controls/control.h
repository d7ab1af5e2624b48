// The control family: one small object per control a dialog reads or writes, attached to an
// item of the dialog's template or made in one of the engine's windows. It shows and reads text,
// whole numbers and real numbers with the user's decimal and thousands characters, and filters
// what the user types into number fields. An object without its record (its control is missing
// from the dialog, or there was no memory) does nothing and answers 0.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/control_state.h"
#include "platform/toolkit/window_base.h"
#include "util/geometry.h"

namespace controls {

class Dialog;

struct ControlRec {
    int16_t attached = 0;
    toolkit::WindowId controlWindow = 0;
    toolkit::WindowId dialogWindow = 0;
    int16_t controlId = 0;
};

// How much of a control's text each reader looks at.
inline constexpr int32_t kIntTextMax = 24;
inline constexpr int32_t kRealTextMax = 49;
inline constexpr int32_t kEmptyTextMax = 9;

class Control {
public:
    // Attaches to the item of the id (no record when the dialog has no such control).
    Control(Dialog* dialog, int16_t controlId);
    // Makes a control of the kind in the window ("ControlCreate").
    Control(toolkit::WindowBase* parent, const util::Rect& rect, int16_t controlId, toolkit::ControlKind kind);
    // Frees the record; the control window belongs to its dialog or window.
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool IsMade() const { return rec_ != nullptr; }
    void Enable(int16_t flag);
    void Show(int16_t flag);
    void SetFocus();
    // Only a control made by the engine moves.
    void Move(const util::Rect& rect);
    toolkit::WindowId Window() const { return rec_ ? rec_->controlWindow : 0; }
    toolkit::WindowId DialogWindow() const { return rec_ ? rec_->dialogWindow : 0; }
    int16_t Id() const { return rec_ ? rec_->controlId : 0; }
    int16_t IsAttached() const { return rec_ ? rec_->attached : 0; }

    // Shows the text without its trailing blanks.
    void SetText(const std::string& text);
    void SetTextFromResource(int16_t stringId);
    // At most size - 1 bytes of the text and a NUL; nothing for a size below 1.
    void GetText(char* buffer, int16_t size) const;
    std::string Text() const;

    void SetInt(int16_t value);
    void SetLong(int32_t value);
    // Read the text as a whole number, saturated to the type's range (0 for no number).
    int16_t GetInt(int16_t* value) const;
    int32_t GetLong(int32_t* value) const;
    // Read the text with the user's characters; magnitudes below 1e-8 (float) or 1e-16 (double)
    // read as 0.
    float GetFloat(float* value) const;
    double GetDouble(double* value) const;

protected:
    // The first `max` bytes of the text.
    std::string TextUpTo(int32_t max) const;
    ControlRec* rec_ = nullptr;
};

// A control that shows real numbers with a number of decimals (0: the default formats).
class DialogControl : public Control {
public:
    using Control::Control;
    // "%.*f" with the decimals (or "%.8f" / "%.16f"), trailing zeros and point cut, the user's
    // characters; a text above 49 characters shows the exponent form instead.
    void SetFloat(float value);
    void SetDouble(double value);
    void SetDecimals(int16_t n) { decimals_ = n; }
    int16_t Decimals() const { return decimals_; }

protected:
    int16_t decimals_ = 0;
};

class PushButtonControl : public DialogControl {
public:
    PushButtonControl(Dialog* dialog, int16_t id) : DialogControl(dialog, id) {}
    PushButtonControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id)
        : DialogControl(parent, rect, id, toolkit::ControlKind::Push) {}
};

class RadioButtonControl : public DialogControl {
public:
    RadioButtonControl(Dialog* dialog, int16_t id) : DialogControl(dialog, id) {}
    RadioButtonControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id)
        : DialogControl(parent, rect, id, toolkit::ControlKind::Radio) {}
    void SetCheck(int16_t state);
};

class CheckBoxControl : public DialogControl {
public:
    CheckBoxControl(Dialog* dialog, int16_t id) : DialogControl(dialog, id) {}
    CheckBoxControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id)
        : DialogControl(parent, rect, id, toolkit::ControlKind::Check) {}
    void SetCheck(int16_t state);
};

class EditField : public DialogControl {
public:
    // A non-zero limit bounds the text the user can type; non-zero decimals are kept.
    EditField(Dialog* dialog, int16_t id, int16_t textLimit, int16_t decimals);
    EditField(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id, int16_t textLimit, int16_t decimals);

    // On every text change of a number field: keeps digits (and a leading "+", a leading "-"
    // when allowed; one decimal character for reals). When anything else was typed it beeps,
    // shows the last accepted value and puts the caret at the count of bytes kept before the
    // last dropped one.
    void FilterInt(int16_t value, int16_t allowMinus);
    void FilterLong(int32_t value, int16_t allowMinus);
    void FilterFloat(float value, int16_t allowMinus);
    void FilterDouble(double value, int16_t allowMinus);
    // 1 when the text is empty (then, when asked, the text is selected).
    int16_t IsEmpty(int16_t selectIfEmpty);
    void SelectText();
    void SelectRange(int16_t start, int16_t end);
    void SetCaret(int16_t position);
};

class NumberField : public DialogControl {
public:
    NumberField(Dialog* dialog, int16_t id) : DialogControl(dialog, id) {}
    NumberField(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id)
        : DialogControl(parent, rect, id, toolkit::ControlKind::Text) {}
    void SetFloat(float value) { SetDouble(value); }
    // "%lf" cut; when that does not fit the field, "%.2E" with a two-digit exponent.
    void SetDouble(double value);
    // 1 when the text, measured with the dialog font, fits the field's width.
    int16_t TextFits(const std::string& text) const;
};

// The formatting of the number operations, for the tests and the dialogs: the default or
// decimals form, cut, in the engine's notation.
std::string FormatReal(double value, int16_t decimals, bool isFloat);
// Cuts trailing zeros and then a trailing point of a text that has a point (before an exponent).
void CutTrailingZeros(std::string* text);

}  // namespace controls

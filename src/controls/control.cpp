// The control family.
#include "controls/control.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "controls/dialog.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/resource_strings.h"
#include "util/number_locale.h"

namespace controls {

namespace {

// Creates and attaches the toolkit controls of a dialog or window and moves text and numbers in
// and out of them. The value path is a pair of mirrored conversions: setters format in plain "."
// notation, cut zeros, convert to the user's characters and end in SetText; getters start from a
// length-capped copy of the window title and parse it. The typing filters sit on top of both,
// since they read the text, and on a bad character write the caller's value back through the
// setters. All of it hangs on the record, which stays null when no control window was found or
// made.
toolkit::WinRect ToWin(const util::Rect& r) { return {r.first.x, r.first.y, r.second.x, r.second.y}; }

// The precision is passed for the "*" in the format. The buffer holds even the largest double, 309
// digits, with the default 16 decimals; a longer result is cut by snprintf and still ends in a
// NUL.
std::string Printf(const char* format, int precision, double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

// Whole number of a text as the run-time conversion reads it, saturated to [low, high].
int64_t ReadWhole(const std::string& text, int64_t low, int64_t high) {
    // strtoll skips leading blanks, stops at the first character that is not part of the number
    // and gives 0 for no digits. It saturates by itself on overflow, so the range tests also hold
    // for 24-digit texts: "40000" read for an int16_t gives 32767.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v < low) return low;
    if (v > high) return high;
    return v;
}

// Takes its text by value because the locale conversion rewrites the characters in place. It must
// come before strtod, which is given the plain notation.
double ReadReal(std::string text) {
    util::NumberFromLocale(text.data());
    return std::strtod(text.c_str(), nullptr);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The filter's walk: keeps the sign, the digits and (for reals) one decimal character. Answers
// whether something was dropped, with the caret position of the last drop.
bool FilterText(const std::string& text, bool allowMinus, bool real, int16_t* caret) {
    // Example: "12a3b" keeps two bytes before "a" (caret 2), then "3", and drops "b" with caret 3,
    // the final answer. The caret is left untouched when nothing is dropped, so callers set it to
    // 0 first.
    size_t i = 0;
    int16_t kept = 0;
    bool dropped = false, haveDecimal = false;
    // A sign counts only as the first byte. A "-" that is not allowed falls into the loop and is
    // dropped there like a letter, with caret 0.
    if (!text.empty() && (text[0] == '+' || (allowMinus && text[0] == '-'))) {
        i = 1;
        kept = 1;
    }
    const char decimal = util::GetDecimalChar();
    for (; i < text.size(); ++i) {
        const char c = text[i];
        const bool keep = IsDigit(c) || (real && !haveDecimal && c == decimal);
        if (keep) {
            // After the first decimal character a second one fails the keep test: "1.2.3" loses
            // its second point, with caret 3.
            haveDecimal = haveDecimal || (real && c == decimal && !IsDigit(c));
            ++kept;
            continue;
        }
        dropped = true;
        *caret = kept;
    }
    return dropped;
}

}  // namespace

Control::Control(Dialog* dialog, int16_t controlId) {
    // The dialog's window id is known only once its create event has arrived, so controls are to
    // be attached from OnCreate on; earlier the lookup runs with window 0.
    const toolkit::WindowId dialogWindow = dialog ? dialog->Window() : 0;
    const toolkit::WindowId window = toolkit::GetControlWindow(dialogWindow, controlId);
    if (!window) return;
    rec_ = new (std::nothrow) ControlRec{1, window, dialogWindow, controlId};
}

Control::Control(toolkit::WindowBase* parent, const util::Rect& rect, int16_t controlId, toolkit::ControlKind kind) {
    const toolkit::WindowId parentWindow = parent ? parent->GetXvtWindow() : 0;
    const toolkit::WindowId window = toolkit::CreateControl(kind, ToWin(rect), "", parentWindow, controlId);
    if (!window) return;
    // The leading 0 marks a control made here, which is what lets Move act on it; the parent
    // window takes the place of the dialog window.
    rec_ = new (std::nothrow) ControlRec{0, window, parentWindow, controlId};
}

Control::~Control() {
    delete rec_;
    rec_ = nullptr;
}

void Control::Enable(int16_t flag) {
    if (rec_) toolkit::EnableWindow(rec_->controlWindow, flag != 0);
}

void Control::Show(int16_t flag) {
    if (rec_) toolkit::ShowWindow(rec_->controlWindow, flag != 0);
}

void Control::SetFocus() {
    if (rec_) toolkit::NotifyModel(rec_->controlWindow, toolkit::ModelChange::Front);
}

void Control::Move(const util::Rect& rect) {
    if (rec_ && !rec_->attached) toolkit::MoveWindow(rec_->controlWindow, ToWin(rect));
}

void Control::SetText(const std::string& text) {
    if (!rec_) return;
    // Only trailing blanks go: " ab  " shows as " ab", and a text of blanks alone becomes empty.
    const size_t end = text.find_last_not_of(' ');
    toolkit::SetWindowTitle(rec_->controlWindow, end == std::string::npos ? std::string() : text.substr(0, end + 1));
}

void Control::SetTextFromResource(int16_t stringId) {
    char text[128];
    toolkit::GetResStr(stringId, text, sizeof text);
    SetText(text);
}

void Control::GetText(char* buffer, int16_t size) const {
    if (!buffer || size <= 0) return;
    const std::string text = Text();
    // One byte is held back for the NUL, so a size of 1 gives an empty string. Without a record
    // the text is empty and the buffer is still terminated.
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

std::string Control::Text() const { return rec_ ? toolkit::GetWindowTitle(rec_->controlWindow) : std::string(); }

std::string Control::TextUpTo(int32_t max) const {
    std::string text = Text();
    if (text.size() > static_cast<size_t>(max)) text.resize(max);
    return text;
}

void Control::SetInt(int16_t value) { SetText(std::to_string(value)); }
void Control::SetLong(int32_t value) { SetText(std::to_string(value)); }

int16_t Control::GetInt(int16_t* value) const {
    if (!rec_) return 0;
    // The clamp is done in 64 bits before the cast, which therefore cannot wrap. Without a record
    // the caller's variable is not written.
    const auto v = static_cast<int16_t>(ReadWhole(TextUpTo(kIntTextMax), INT16_MIN, INT16_MAX));
    if (value) *value = v;
    return v;
}

int32_t Control::GetLong(int32_t* value) const {
    if (!rec_) return 0;
    const auto v = static_cast<int32_t>(ReadWhole(TextUpTo(kIntTextMax), INT32_MIN, INT32_MAX));
    if (value) *value = v;
    return v;
}

float Control::GetFloat(float* value) const {
    if (!rec_) return 0;
    float v = static_cast<float>(ReadReal(TextUpTo(kRealTextMax)));
    if (std::fabs(v) < 1e-8f) v = 0;
    if (value) *value = v;
    return v;
}

double Control::GetDouble(double* value) const {
    if (!rec_) return 0;
    double v = ReadReal(TextUpTo(kRealTextMax));
    if (std::fabs(v) < 1e-16) v = 0;
    if (value) *value = v;
    return v;
}

void CutTrailingZeros(std::string* text) {
    // Without this return the zeros of a whole number would be cut, turning "100" into "1". The
    // test looks for ".", so this has to run before the text is converted to the user's
    // characters.
    if (text->find('.') == std::string::npos) return;
    const size_t e = text->find_first_of("eE");
    std::string mantissa = e == std::string::npos ? *text : text->substr(0, e);
    const std::string exponent = e == std::string::npos ? std::string() : text->substr(e);
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    // "2.000" has become "2." here and ends as "2"; "1.500E+10" is cut in its mantissa only and
    // ends as "1.5E+10".
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    *text = mantissa + exponent;
}

std::string FormatReal(double value, int16_t decimals, bool isFloat) {
    // 0 decimals selects the default precision, so it cannot be used to ask for rounding to a
    // whole number. With the default 16, a double of 1e32 takes 33 + 1 + 16 = 50 characters, one
    // above the limit, and is shown as "1E+32".
    const int precision = decimals != 0 ? decimals : (isFloat ? 8 : 16);
    std::string text = Printf("%.*f", precision, value);
    // The fixed form of a huge number passes what a number field holds: the exponent form then.
    if (text.size() > static_cast<size_t>(kRealTextMax)) text = Printf("%.*E", decimals != 0 ? decimals : 6, value);
    CutTrailingZeros(&text);
    return text;
}

void DialogControl::SetFloat(float value) {
    std::string text = FormatReal(value, decimals_, true);
    util::NumberToLocale(text.data());
    SetText(text);
}

void DialogControl::SetDouble(double value) {
    std::string text = FormatReal(value, decimals_, false);
    util::NumberToLocale(text.data());
    SetText(text);
}

void RadioButtonControl::SetCheck(int16_t state) {
    if (rec_) toolkit::CheckBox(rec_->controlWindow, state);
}

void CheckBoxControl::SetCheck(int16_t state) {
    if (rec_) toolkit::CheckBox(rec_->controlWindow, state);
}

EditField::EditField(Dialog* dialog, int16_t id, int16_t textLimit, int16_t decimals) : DialogControl(dialog, id) {
    if (decimals != 0) decimals_ = decimals;
    if (rec_ && textLimit != 0) toolkit::SetTextLimit(rec_->controlWindow, textLimit);
}

EditField::EditField(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id, int16_t textLimit,
                     int16_t decimals)
    : DialogControl(parent, rect, id, toolkit::ControlKind::Edit) {
    if (decimals != 0) decimals_ = decimals;
    if (rec_ && textLimit != 0) toolkit::SetTextLimit(rec_->controlWindow, textLimit);
}

void EditField::FilterInt(int16_t value, int16_t allowMinus) { FilterLong(value, allowMinus); }

void EditField::FilterLong(int32_t value, int16_t allowMinus) {
    if (!rec_) return;
    int16_t caret = 0;
    // A text with nothing to drop is left alone, so that unfinished input such as a lone sign is
    // not replaced while the user types.
    if (!FilterText(TextUpTo(kRealTextMax), allowMinus != 0, false, &caret)) return;
    toolkit::Beep();
    SetLong(value);
    // The caret goes last, because it has to be placed in the text that SetLong has just written.
    SetCaret(caret);
}

void EditField::FilterFloat(float value, int16_t allowMinus) { FilterDouble(value, allowMinus); }

void EditField::FilterDouble(double value, int16_t allowMinus) {
    if (!rec_) return;
    int16_t caret = 0;
    // As in FilterLong, but one decimal character passes too; "1." therefore stays as typed until
    // the next digit.
    if (!FilterText(TextUpTo(kRealTextMax), allowMinus != 0, true, &caret)) return;
    toolkit::Beep();
    SetDouble(value);
    SetCaret(caret);
}

int16_t EditField::IsEmpty(int16_t selectIfEmpty) {
    // A missing control answers 0, the same as a filled one. Blanks count as text.
    if (!rec_ || !TextUpTo(kEmptyTextMax).empty()) return 0;
    if (selectIfEmpty) SelectText();
    return 1;
}

void EditField::SelectText() { SelectRange(0, 32767); }

void EditField::SelectRange(int16_t start, int16_t end) {
    if (rec_) toolkit::SelectItemText(rec_->controlWindow, start, end);
}

void EditField::SetCaret(int16_t position) { SelectRange(position, position); }

int16_t NumberField::TextFits(const std::string& text) const {
    if (!rec_) return 0;
    const toolkit::WinRect r = toolkit::GetClientRect(rec_->controlWindow);
    return toolkit::TextWidth(rec_->controlWindow, text) <= r.Width() ? 1 : 0;
}

// Hides the base version rather than overriding it, so a call through a DialogControl pointer
// takes the other format. The stored decimals are not used here.
void NumberField::SetDouble(double value) {
    if (!rec_) return;
    std::string text = Printf("%.*f", 6, value);
    CutTrailingZeros(&text);
    // The width is measured on the text in "." notation, before the user's characters are put in.
    if (text.size() > static_cast<size_t>(kRealTextMax) || !TextFits(text)) {
        text = Printf("%.*E", 2, value);
        const size_t e = text.find('E');
        if (e != std::string::npos && e + 1 < text.size() && (text[e + 1] == '+' || text[e + 1] == '-')) {
            char exponent[16];
            // Run-time libraries may write the exponent with two or three digits. Reading it back
            // as a number evens this out: "1.23E+006" and "1.23E+06" both end as "1.23E+06", while
            // an exponent of 100 keeps its three digits.
            std::snprintf(exponent, sizeof exponent, "%02d", std::atoi(text.c_str() + e + 2));
            text = text.substr(0, e + 2) + exponent;
        }
    }
    util::NumberToLocale(text.data());
    SetText(text);
}

}  // namespace controls

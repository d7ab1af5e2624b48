// The titles and footnotes dialogs.
#include "dialogs/titles_dialogs.h"

#include <cstring>
#include <new>

#include "platform/toolkit/event_message.h"

namespace dialogs {

// Keeps the buffer pointers and not the text, so the caller's buffers must stay alive until the
// dialog has closed.
TextLinesDialog::TextLinesDialog(toolkit::WindowBase* parent, int16_t resourceId, const std::array<Line, 3>& lines,
                                 const std::array<Justify, 2>& justifies)
    : Dialog(resourceId, 1, parent), lines_(lines), justifies_(justifies) {}

TextLinesDialog::~TextLinesDialog() { DeleteControls(); }

void TextLinesDialog::DeleteControls() {
    for (auto& f : fields_) f.reset();
    for (auto& l : lists_) l.reset();
}

void TextLinesDialog::OnCreate() {
    for (size_t i = 0; i < lines_.size(); ++i) {
        // An id of 0 marks an unused slot. Its pointer stays null, and the later loops test for
        // that.
        if (!lines_[i].fieldId) continue;
        fields_[i].reset(new (std::nothrow) controls::EditField(this, lines_[i].fieldId, kTitleLineMax, 0));
        if (!fields_[i] || !fields_[i]->IsMade()) return Abort();
    }
    for (size_t i = 0; i < justifies_.size(); ++i) {
        if (!justifies_[i].listId) continue;
        lists_[i].reset(new (std::nothrow)
                            controls::FixedChoiceCombo7010(this, justifies_[i].listId, justifies_[i].value));
        if (!lists_[i] || !lists_[i]->IsMade()) return Abort();
    }
    for (size_t i = 0; i < lines_.size(); ++i)
        if (fields_[i] && lines_[i].buffer) fields_[i]->SetText(lines_[i].buffer);
}

// Any message from a line's field marks it as changed, whatever the kind. The bits follow the line
// order: reports from the first and third lines give 1 | 4 = 5.
void TextLinesDialog::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].fieldId && id == lines_[i].fieldId) changed_ = static_cast<int16_t>(changed_ | (1 << i));
    // The choice is copied as soon as the list reports, because the lists are gone after OnDestroy
    // while JustifyValue is still needed. The value therefore moves even if the dialog is not
    // accepted.
    for (size_t i = 0; i < justifies_.size(); ++i)
        if (justifies_[i].listId && id == justifies_[i].listId && lists_[i]) justifies_[i].value = lists_[i]->Value();
}

void TextLinesDialog::OnOk() {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (!(changed_ & (1 << i)) || !fields_[i] || !lines_[i].buffer) continue;
        // The extra byte is for the terminator: 72 + 1 fills the caller's 73 bytes exactly. A
        // larger count here would need larger buffers from every caller.
        fields_[i]->GetText(lines_[i].buffer, kTitleLineMax + 1);
    }
    EndDialog(1);
}

void TextLinesDialog::OnDestroy() { DeleteControls(); }

TitlesDialog::TitlesDialog(toolkit::WindowBase* parent, char* title1, char* title2, int16_t titlesJustify,
                           char* subtitle, int16_t subtitleJustify)
    : TextLinesDialog(parent, kTitlesResource, {{{100, title1}, {101, title2}, {102, subtitle}}},
                      {{{110, titlesJustify}, {111, subtitleJustify}}}) {}

// The shared part has three lines and two lists. The zero ids switch off the third line and the
// second list.
FootnotesDialog::FootnotesDialog(toolkit::WindowBase* parent, char* footnote1, char* footnote2, int16_t justify)
    : TextLinesDialog(parent, kFootnotesResource, {{{200, footnote1}, {201, footnote2}, {0, nullptr}}},
                      {{{210, justify}, {0, 0}}}) {}

}  // namespace dialogs

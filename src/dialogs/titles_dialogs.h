// Dialogs 7112 and 7118: the chart's two title lines and subtitle with their justifications, and
// its two footnote lines with one justification. Each line is the caller's 73-byte buffer: on
// OK a line whose field reported a change takes the field's text (at most 72 characters); a line
// never touched keeps the caller's text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"

namespace dialogs {

inline constexpr int16_t kTitlesResource = 7112;
inline constexpr int16_t kFootnotesResource = 7118;
inline constexpr int16_t kTitleLineMax = 72;

// The shared part: up to three lines, each an edit field over a caller's buffer, and up to two
// justification lists.
class TextLinesDialog : public controls::Dialog {
public:
    struct Line {
        int16_t fieldId = 0;
        char* buffer = nullptr;  // 73 bytes; null: the line is not edited
    };
    struct Justify {
        int16_t listId = 0;
        int16_t value = 0;
    };
    ~TextLinesDialog() override;

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;
    // The bits of the lines whose field reported (bit 1 the first line).
    int16_t ChangedLines() const { return changed_; }

protected:
    TextLinesDialog(toolkit::WindowBase* parent, int16_t resourceId, const std::array<Line, 3>& lines,
                    const std::array<Justify, 2>& justifies);
    int16_t JustifyValue(int index) const { return justifies_[index].value; }

private:
    void DeleteControls();

    std::array<Line, 3> lines_;
    std::array<Justify, 2> justifies_;
    int16_t changed_ = 0;
    std::array<std::unique_ptr<controls::EditField>, 3> fields_;
    std::array<std::unique_ptr<controls::FixedChoiceCombo7010>, 2> lists_;
};

class TitlesDialog : public TextLinesDialog {
public:
    // The buffers (73 bytes each, may be null) stay the caller's.
    TitlesDialog(toolkit::WindowBase* parent, char* title1, char* title2, int16_t titlesJustify, char* subtitle,
                 int16_t subtitleJustify);
    int16_t TitlesJustify() const { return JustifyValue(0); }
    int16_t SubtitleJustify() const { return JustifyValue(1); }
};

class FootnotesDialog : public TextLinesDialog {
public:
    FootnotesDialog(toolkit::WindowBase* parent, char* footnote1, char* footnote2, int16_t justify);
    int16_t Justification() const { return JustifyValue(0); }
};

}  // namespace dialogs

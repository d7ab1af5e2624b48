// The category plot options dialog and its projection dialog.
#include "dialogs/plot_options_dialog.h"

#include <new>

#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Edits how a category chart is stacked and projected, offering each choice only where the series
// counts allow it. OnCreate derives the enabled state from the bar, line and area counts, which
// stay fixed while the dialog is open; afterwards OnControl changes only what depends on the
// percent and projection boxes. The projection button runs a sub-dialog on the same category list,
// and its start category and line flag are taken over only on a nonzero result.
constexpr int16_t kNotStacked = 100, kNotStackedLabel = 101, kStacked = 102, kStackedLabel = 103, kPercentBox = 110,
                  kDropLinesBox = 120, kProjectionBox = 121, kProjectionButton = 122;
constexpr int16_t kStartName = 200, kStartList = 201, kStartLineBox = 202;
constexpr int16_t kUnshownCategory = 3, kOutsideQuestion = 7120, kAnswerYes = 6;

}  // namespace

// ---- the projection

CategoryPlotSubDialog::CategoryPlotSubDialog(controls::Dialog* parent, int16_t startLineShown,
                                             const scene::DataItemList& categories, int16_t startCategory)
    : Dialog(kProjectionResource, 1, parent, OnDialogTag{}),
      startLineShown_(startLineShown),
      categories_(categories),
      startCategory_(startCategory) {}

CategoryPlotSubDialog::~CategoryPlotSubDialog() = default;

// Searches by id, not by list position, and answers null when no category has it. Callers must
// handle null, as the start category may be missing from the list.
const scene::DataItemRec* CategoryPlotSubDialog::Find(int16_t id) const {
    for (int32_t k = 0; k < categories_.Count(); ++k)
        if (categories_.At(k)->id == id) return categories_.At(k);
    return nullptr;
}

void CategoryPlotSubDialog::OnCreate() {
    list_.reset(new (std::nothrow) controls::ListBoxControl(this, kStartList));
    nameText_.reset(new (std::nothrow) controls::Control(this, kStartName));
    if (!list_ || !list_->IsMade() || !nameText_ || !nameText_->IsMade()) return Abort();
    for (int32_t k = 0; k < categories_.Count(); ++k) {
        // Items are added for every category in order, so a list index is also an index into
        // categories_; OnControl relies on this when it looks up the selection.
        list_->AddItem(categories_.At(k)->name);
        if (categories_.At(k)->id == startCategory_) list_->SetSelection(static_cast<int16_t>(k), 1);
    }
    const scene::DataItemRec* start = Find(startCategory_);
    nameText_->SetText(start ? start->name : "");
    CheckControl(kStartLineBox, startLineShown_ ? 1 : 0);
}

void CategoryPlotSubDialog::OnControl(toolkit::EventMessage& message) {
    if (message.Id() == kStartLineBox) {
        startLineShown_ = startLineShown_ ? 0 : 1;
        CheckControl(kStartLineBox, startLineShown_);
        return;
    }
    if (message.Id() != kStartList) return;
    const scene::DataItemRec* chosen = categories_.At(list_->FirstSelected());
    // Without a category for the selection, the earlier start category and its name stay.
    if (!chosen) return;
    startCategory_ = chosen->id;
    nameText_->SetText(chosen->name);
}

void CategoryPlotSubDialog::OnOk() {
    // A start category that is not in the list keeps the dialog open until one is chosen.
    const scene::DataItemRec* start = Find(startCategory_);
    if (!start) return;
    // A start category of kind 3 needs a confirmation: Yes keeps the dialog open for another
    // choice, any other answer accepts it.
    if (start->kind == kUnshownCategory && toolkit::ManagerQuestion(kOutsideQuestion, nullptr) == kAnswerYes) return;
    EndDialog(1);
}

void CategoryPlotSubDialog::OnDestroy() {
    list_.reset();
    nameText_.reset();
}

// ---- the options

CategoryPlotOptionsDialog::CategoryPlotOptionsDialog(toolkit::WindowBase* parent, int16_t stacking,
                                                     int16_t secondPercent, int16_t dropLines, int16_t projectionOn,
                                                     int16_t startLineShown, const scene::DataItemList& categories,
                                                     int16_t startCategory, int32_t bars, int32_t lines, int32_t areas)
    : Dialog(kPlotOptionsResource, 1, parent),
      stacking_(stacking == 2 || secondPercent ? 1 : stacking),
      percent_(stacking == 2 || secondPercent ? 1 : 0),
      dropLines_(dropLines),
      projectionOn_(projectionOn),
      startLineShown_(startLineShown),
      startCategory_(startCategory),
      bars_(bars),
      lines_(lines),
      areas_(areas) {
    categories_.Assign(categories);
}

CategoryPlotOptionsDialog::~CategoryPlotOptionsDialog() = default;

// The plain choice between stacked and not stacked needs at least two bar series and no percent
// stacking. With 3 bar series it is enabled, and ticking percent disables all four controls.
void CategoryPlotOptionsDialog::EnableStacking() {
    const int16_t on = bars_ >= 2 && !percent_ ? 1 : 0;
    for (int16_t id : {kNotStacked, kNotStackedLabel, kStacked, kStackedLabel}) EnableControl(id, on);
}

// Sets both buttons from one value, so exactly one of the pair is checked. The percent box is
// refreshed from percent_, which does not change here.
void CategoryPlotOptionsDialog::SetStacking(int16_t stacking) {
    stacking_ = stacking;
    CheckControl(kNotStacked, stacking_ ? 0 : 1);
    CheckControl(kStacked, stacking_ ? 1 : 0);
    CheckControl(kPercentBox, percent_);
}

void CategoryPlotOptionsDialog::OnCreate() {
    SetStacking(stacking_);
    CheckControl(kDropLinesBox, dropLines_ ? 1 : 0);
    CheckControl(kProjectionBox, projectionOn_ ? 1 : 0);
    EnableStacking();
    // Percent stacking needs a chart without lines and without a lone bar or area series: 2 bars
    // and 0 areas enable the box, 2 bars and 1 area do not.
    EnableControl(kPercentBox, lines_ == 0 && bars_ != 1 && areas_ != 1 ? 1 : 0);
    EnableControl(kDropLinesBox, lines_ > 1 ? 1 : 0);
    // One bar or area series is enough to rule out the projection. Its button also needs the box
    // to be ticked.
    const int16_t projection = bars_ == 0 && areas_ == 0 ? 1 : 0;
    EnableControl(kProjectionBox, projection);
    EnableControl(kProjectionButton, projection && projectionOn_ ? 1 : 0);
}

void CategoryPlotOptionsDialog::OnControl(toolkit::EventMessage& message) {
    switch (message.Id()) {
    case kNotStacked:
        return SetStacking(0);
    case kStacked:
        return SetStacking(1);
    case kPercentBox:
        // stacking_ is left alone, so clearing percent returns to the earlier choice. A dialog
        // opened with stacking 2 holds stacking_ 1 and percent_ 1; StackingResult() goes from 2 to
        // 1 when the box is cleared.
        percent_ = percent_ ? 0 : 1;
        CheckControl(kPercentBox, percent_);
        return EnableStacking();
    case kDropLinesBox:
        dropLines_ = dropLines_ ? 0 : 1;
        CheckControl(kDropLinesBox, dropLines_);
        return;
    case kProjectionBox:
        projectionOn_ = projectionOn_ ? 0 : 1;
        CheckControl(kProjectionBox, projectionOn_);
        EnableControl(kProjectionButton, projectionOn_);
        return;
    case kProjectionButton: {
        // Holds a reference to categories_, which outlives it because Run ends before this block
        // does.
        CategoryPlotSubDialog sub(this, startLineShown_, categories_, startCategory_);
        sub.Run();
        if (sub.Result() == 0) return;
        startCategory_ = sub.StartCategory();
        startLineShown_ = sub.StartLineShown();
        return;
    }
    default:
        return;
    }
}

}  // namespace dialogs

// The rotation tool window.
#include "host/rotation_tool_window.h"

#include "host/chart_window.h"
#include "platform/toolkit/resource_strings.h"

namespace host {

namespace {

// Drives the rotation tool strip, whose buttons act on the chart window that owns it. One table
// ties each command id to a short text and an action, and it serves both the building of the strip
// and the handling of clicks. The buttons are made first and placed afterwards, because the layout
// uses their pointers without testing them.
constexpr int16_t kFirstTurnBitmap = 308;

// Each action is a lambda without captures, so the table can be constant; the chart window comes
// in as the argument. A new button needs a row here as well as its creation and placing below.
constexpr StripCommand kCommands[] = {
    {kRotationToolKeep, "keep the turned view", [](ChartWindow& w) { w.LeaveRotationMode(1); }},
    {kRotationToolReset, "reset the view", [](ChartWindow& w) { w.ResetRotation(); }},
    {kRotationToolRestore, "leave rotation mode, restoring the view", [](ChartWindow& w) { w.LeaveRotationMode(0); }},
    {kRotationToolOutput, "output of a tagged chart", [](ChartWindow& w) { w.ShowOutput(); }},
    {kTurnXPlus, "turn 5 degrees about x", [](ChartWindow& w) { w.Rotate(kTurnStep, 0, 0); }},
    {kTurnXMinus, "turn -5 degrees about x", [](ChartWindow& w) { w.Rotate(-kTurnStep, 0, 0); }},
    {kTurnYPlus, "turn 5 degrees about y", [](ChartWindow& w) { w.Rotate(0, kTurnStep, 0); }},
    {kTurnYMinus, "turn -5 degrees about y", [](ChartWindow& w) { w.Rotate(0, -kTurnStep, 0); }},
    {kTurnZPlus, "turn 5 degrees about z", [](ChartWindow& w) { w.Rotate(0, 0, kTurnStep); }},
    {kTurnZMinus, "turn -5 degrees about z", [](ChartWindow& w) { w.Rotate(0, 0, -kTurnStep); }},
    {kRotationToolDialog, "rotation dialog", [](ChartWindow& w) { w.OpenRotationDialog(); }},
};

}  // namespace

std::span<const StripCommand> RotationStripCommands() { return kCommands; }

RotationToolWindow::RotationToolWindow(ChartWindow* owner, int16_t tagWord, const toolkit::WinRect& rect)
    : ToolStrip(owner, rect) {
    Build(tagWord, false, RotationStripCommands());
}

// Stops at the first control that cannot be made and answers false; those made before it stay in
// their members, where the destructor deletes them.
bool RotationToolWindow::MakeButtons() {
    if (!(keepButton_ = NewStripPush(this, kRotationToolKeep, toolkit::ResStringText(kStringKeep)))) return false;
    if (!(resetButton_ = NewStripPush(this, kRotationToolReset, toolkit::ResStringText(kStringReset)))) return false;
    if (!(restoreButton_ = NewStripPush(this, kRotationToolRestore, toolkit::ResStringText(kStringRestore)))) return false;
    if (!(outputButton_ = NewToolButton(this, kRotationToolOutput, kBitmapOutput, kBitmapOutputOff))) return false;
    for (int i = 0; i < 6; ++i) {
        // Ids and bitmaps are counted up together, so both must run without gaps: i = 2 takes
        // kTurnXPlus + 2 and bitmap 310, and the last is 313.
        turnButtons_[i] = NewToolButton(this, static_cast<int16_t>(kTurnXPlus + i), static_cast<int16_t>(kFirstTurnBitmap + i), 0);
        if (!turnButtons_[i]) return false;
        turnButtons_[i]->SetContinuous(1);
    }
    rotationDialogButton_ = NewToolButton(this, kRotationToolDialog, kBitmapRotationDialog, 0);
    return rotationDialogButton_ != nullptr;
}

void RotationToolWindow::Layout(int16_t tagWord) {
    const int16_t u = unit_;
    // The row hands out places in the order of the calls, so this order is the one seen on screen,
    // not the order of creation. With a unit of 8 the dialog button asks for 36 and a turn button
    // for 28.
    StripLayout row = Row();
    rotationDialogButton_->Move(row.Next(3 * u + 12));
    row.Gap();
    for (ToolButton* b : turnButtons_) b->Move(row.Next(2 * u + 12));
    for (controls::PushButtonControl* b : {keepButton_, resetButton_, restoreButton_}) {
        row.Gap();
        // These captions come from resources, so the width follows the text: 40 wide with a unit
        // of 8 asks for 60.
        b->Move(row.Next(TextWidth(b->Text()) + u + 12));
        b->Show(1);
    }
    row.Gap();
    outputButton_->Move(row.Next(2 * u + 12));
    // A tag word of 0 leaves the output button visible but disabled.
    outputButton_->Enable(tagWord != 0 ? 1 : 0);
    for (ToolButton* b : turnButtons_) b->Show(1);
    rotationDialogButton_->Show(1);
    outputButton_->Show(1);
}

RotationToolWindow::~RotationToolWindow() {
    delete keepButton_;
    delete resetButton_;
    delete restoreButton_;
    delete outputButton_;
    for (ToolButton*& b : turnButtons_) {
        delete b;
        b = nullptr;
    }
    delete rotationDialogButton_;
}

void RotationToolWindow::OnControl(int32_t id) {
    // The owner is dereferenced here, so it must outlive the strip.
    RunStripCommand(RotationStripCommands(), id, *owner_);
}

}  // namespace host

// The chart window's tool bar.
#include "host/chart_tool_bar.h"

#include "host/chart_window.h"
#include "platform/toolkit/resource_strings.h"

namespace host {

namespace {

// Makes a strip of buttons, lays them out in a row and turns a pressed button's id into a call on
// the chart window. The constructor hands the command table to Build; MakeButtons creates the
// controls and Layout places them and sets their first enabled state. After that the Enable and
// Show methods change single buttons, and OnControl looks the id up in the same command table.
// Layout uses the button pointers unchecked and so needs a complete MakeButtons, while the later
// setters accept a button that was never made.
struct PaletteButton {
    int16_t id, bitmap;
};
// The table's order is the left-to-right order on the strip, not the id order: the bar label
// button (5016) stands sixth, before 5005. Its length must agree with paletteButtons_ and the loop
// in MakeButtons.
constexpr PaletteButton kPaletteButtons[8] = {{kToolFillPattern, 300}, {kToolColor, 301},     {kToolMarker, 302},
                                              {kToolLineStyle, 303},   {kToolBarStyle, 304},  {kToolBarLabel, 318},
                                              {kToolInterpolation, 305}, {kToolFont, 306}};
// Given to the buttons when they are made. The Show methods use the base number and the one after
// it, so these must stay clear of both: line option has 340 and 341 for its states and 342 here.
constexpr int16_t kBitmapOrientationOff = 320, kBitmapExplodeOff = 321, kBitmapLineOptionOff = 342;
constexpr int32_t kRotationTextMax = 64;

// Kept in the order MakeButtons creates the buttons. Layout places them differently: the rotation
// dialog button comes right after the palettes, ahead of orientation.
constexpr StripCommand kCommands[] = {
    {kToolFillPattern, "fill pattern palette", [](ChartWindow& w) { w.OpenFillPatternPalette(); }},
    {kToolColor, "colour palette", [](ChartWindow& w) { w.OpenColorPalette(); }},
    {kToolMarker, "marker palette", [](ChartWindow& w) { w.OpenMarkerPalette(); }},
    {kToolLineStyle, "line style palette", [](ChartWindow& w) { w.OpenLineStylePalette(); }},
    {kToolBarStyle, "bar style palette", [](ChartWindow& w) { w.OpenBarStylePalette(); }},
    {kToolBarLabel, "bar label palette", [](ChartWindow& w) { w.OpenBarLabelPalette(); }},
    {kToolInterpolation, "interpolation palette", [](ChartWindow& w) { w.OpenInterpolationPalette(); }},
    {kToolFont, "text palette", [](ChartWindow& w) { w.OpenFontPalette(); }},
    {kToolOrientation, "orientation (vertical or horizontal)", [](ChartWindow& w) { w.ToggleOrientation(); }},
    {kToolRotationDialog, "rotation dialog", [](ChartWindow& w) { w.OpenRotationDialog(); }},
    {kToolExplode, "explode the pie's slices", [](ChartWindow& w) { w.ToggleExplode(); }},
    {kToolLineOption, "line option", [](ChartWindow& w) { w.ToggleLineOption(); }},
    {kToolRotationMode, "rotation mode of a 3-D chart", [](ChartWindow& w) { w.EnterRotationMode(); }},
    {kToolOutput, "output of a tagged chart", [](ChartWindow& w) { w.ShowOutput(); }},
};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const StripCommand> ChartToolBarCommands() { return kCommands; }

ChartToolBar::ChartToolBar(ChartWindow* owner, int16_t tagWord, const toolkit::WinRect& rect)
    : ToolStrip(owner, rect) {
    // Called from this constructor's body because virtual calls reach this class's overrides only
    // once the ToolStrip part is complete.
    Build(tagWord, true, ChartToolBarCommands());
}

// Stops at the first button that cannot be made and returns false. The pointers not reached stay
// null, which the destructor and the setters rely on.
bool ChartToolBar::MakeButtons() {
    for (int i = 0; i < 8; ++i) {
        paletteButtons_[i] = NewToolButton(this, kPaletteButtons[i].id, kPaletteButtons[i].bitmap, 0);
        if (!paletteButtons_[i]) return false;
    }
    if (!(orientationButton_ = NewToolButton(this, kToolOrientation, kBitmapOrientation, kBitmapOrientationOff)))
        return false;
    if (!(rotationDialogButton_ = NewToolButton(this, kToolRotationDialog, kBitmapRotationDialog, 0))) return false;
    if (!(explodeButton_ = NewToolButton(this, kToolExplode, kBitmapExplode, kBitmapExplodeOff))) return false;
    if (!(lineOptionButton_ = NewToolButton(this, kToolLineOption, kBitmapLineOption, kBitmapLineOptionOff)))
        return false;
    // Zeroed first, so the button gets an empty text rather than stray bytes if nothing is
    // written.
    char text[kRotationTextMax] = {};
    toolkit::GetResStr(kStringRotationMode, text, sizeof text);
    if (!(rotationModeButton_ = NewStripPush(this, kToolRotationMode, text))) return false;
    outputButton_ = NewToolButton(this, kToolOutput, kBitmapOutput, kBitmapOutputOff);
    return outputButton_ != nullptr;
}

void ChartToolBar::Layout(int16_t tagWord) {
    const int16_t u = unit_;
    StripLayout row = Row();
    // Widths grow with the strip's unit: with a unit of 8 a palette button is 3 * 8 + 12 = 36 wide
    // and a toggle 2 * 8 + 12 = 28.
    for (ToolButton* b : paletteButtons_) b->Move(row.Next(3 * u + 12));
    rotationDialogButton_->Move(row.Next(3 * u + 12));
    row.Gap();
    for (ToolButton* b : {orientationButton_, explodeButton_, lineOptionButton_}) {
        b->Move(row.Next(2 * u + 12));
        // The toggles start disabled; the matching Enable method turns one on when the chart
        // allows it.
        b->Enable(0);
    }
    row.Gap();
    // Sized from its own text, so a longer resource string widens the button and moves the output
    // button to the right.
    rotationModeButton_->Move(row.Next(TextWidth(rotationModeButton_->Text()) + u + 12));
    rotationModeButton_->Enable(0);
    row.Gap();
    outputButton_->Move(row.Next(2 * u + 12));
    outputButton_->Enable(tagWord != 0 ? 1 : 0);
    for (ToolButton* b : paletteButtons_) b->Show(1);
    for (ToolButton* b : {rotationDialogButton_, orientationButton_, explodeButton_, lineOptionButton_, outputButton_})
        b->Show(1);
    // Shown separately because it is a push button control, not a ToolButton, and cannot join the
    // lists above.
    rotationModeButton_->Show(1);
}

// The strip owns its buttons and deletes them before the base window part is destroyed. After a
// partial MakeButtons some pointers are null, and deleting those does nothing.
ChartToolBar::~ChartToolBar() {
    for (ToolButton*& b : paletteButtons_) {
        delete b;
        b = nullptr;
    }
    delete orientationButton_;
    delete rotationDialogButton_;
    delete explodeButton_;
    delete lineOptionButton_;
    delete rotationModeButton_;
    delete outputButton_;
}

void ChartToolBar::EnableOrientation(int16_t flag) {
    if (orientationButton_) orientationButton_->Enable(flag);
}
void ChartToolBar::ShowOrientation(int16_t state) {
    // Any state other than 0 selects the second picture: 314 for 0, 315 otherwise. ShowExplode and
    // ShowLineOption work the same way from 316 and 340.
    if (orientationButton_) orientationButton_->SetBitmap(static_cast<int16_t>(kBitmapOrientation + (state ? 1 : 0)));
}
void ChartToolBar::EnableExplode(int16_t flag) {
    if (explodeButton_) explodeButton_->Enable(flag);
}
void ChartToolBar::ShowExplode(int16_t state) {
    if (explodeButton_) explodeButton_->SetBitmap(static_cast<int16_t>(kBitmapExplode + (state ? 1 : 0)));
}
void ChartToolBar::EnableLineOption(int16_t flag) {
    if (lineOptionButton_) lineOptionButton_->Enable(flag);
}
void ChartToolBar::ShowLineOption(int16_t state) {
    if (lineOptionButton_) lineOptionButton_->SetBitmap(static_cast<int16_t>(kBitmapLineOption + (state ? 1 : 0)));
}
void ChartToolBar::EnableRotationMode(int16_t flag) {
    if (rotationModeButton_) rotationModeButton_->Enable(flag);
}

void ChartToolBar::EnableRotationDialog(int16_t flag) {
    if (rotationDialogButton_) rotationDialogButton_->Enable(flag);
}

// The owner is dereferenced here, so the tool bar must not outlive its chart window.
void ChartToolBar::OnControl(int32_t id) {
    RunStripCommand(ChartToolBarCommands(), id, *owner_);
}

}  // namespace host

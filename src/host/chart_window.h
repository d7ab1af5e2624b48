// The chart window: the top-level MDI child (kind 5, resources 7101) that holds one chart in its
// chart view for viewing and editing. It makes the view on event 1014 and loads (1016) or copies
// (1017) its chart, keeps the per-window copy of what the palettes show, applies the palettes'
// events and answers the host's requests, asks whether to save a changed chart when it closes,
// and saves it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "controls/palette_events.h"
#include "host/chart_menu_rules_internal.h"
#include "host/tagged_window_internal.h"
#include "util/view_state.h"

namespace controls {
class Dialog;
}
namespace scene {
class Chart;
}

namespace host {

class ChartToolBar;
class ChartView;
class RotationToolWindow;
struct RotationAngles;

// Application events of the chart windows besides the palettes' (controls/palette_events.h).
inline constexpr int16_t kEventCommand = 1010, kEventCopyChart = 1017;
// Host requests.
inline constexpr int16_t kRequestData = 41, kRequestTemplate = 44, kRequestPrint = 46, kRequestState = 47,
                         kRequestFormat = 49, kRequestRender = 50, kRequestFlagOn = 51,
                         kRequestFlagOff = 52, kRequestSettings = 55, kRequestMenus = 71, kRequestPrint2 = 72,
                         kRequestActivated = 75;
// Menu commands of the window.
inline constexpr int32_t kCommandCloseWindow = 10004, kCommandSave = 10005, kCommandSaveAs = 10006;
// The window's own commands besides those of the view.
inline constexpr int32_t kCommandRotationMode = 3312, kCommandRotateY = 4009, kCommandRotateZ = 4010,
                         kCommandRotateX = 10021, kCommandShowOutput = 4023, kCommandHelp = 5400,
                         kCommandPrint = 10009, kCommandCopy = 10022, kCommandToolBar = 11030;
// The picture format of the host's render requests: a metafile picture.
inline constexpr int16_t kPictureFormatMetafile = 3;
// The Quit of the host's menu bar (Ctrl+Q): the application closes.
inline constexpr int32_t kCommandQuit = 7199;
// Messages and questions.
inline constexpr int32_t kStringUntitled = 7001, kQuestionSaveChanges = 7002, kQuestionNameInUse = 7211,
                         kMessageNotWritten = 7177, kMessageNotCreated = 7178,
                         kMessageTooFewCategories = 7212, kQuestionConvertType = 7213;
// The answer to question 7213 that goes on with the conversion.
inline constexpr int16_t kAnswerGoOn = 5;

// What makes the chart window that _BUILD_CHART_WINDOW opens next a picture window: hidden, its
// view exactly width x height whatever the screen, its chart filling the whole view at the
// picture's own aspect. Null: a window on the screen.
struct PictureWindowRequest {
    int32_t width = 1000, height = 600;
    // The file the picture goes to (.png, .svg or .pdf); "" for none (the window's own picture).
    std::string file;
};

class ChartWindow : public TaggedMdiWindow {
public:
    // A null title gives the numbered default title and an untitled window; a null chart name
    // copies the chart of the window copyFrom (its id) converted to the family and subtype.
    ChartWindow(int16_t family, int16_t subtype, const char* title, const char* chartName, toolkit::WindowId copyFrom,
                const toolkit::WinRect& rect, const char* tag, scene::Chart* chartToAttach,
                const PictureWindowRequest* picture = nullptr);
    ~ChartWindow() override;

    void OnAppEvent(toolkit::EventMessage& message) override;
    // Hands the message to the active chart window at once; nothing when none is active.
    static void SendEventToActive(toolkit::EventMessage& message);
    int32_t OnCloseQuery() override;
    // Whether quitting may close the window: the close question for a changed chart, else 1.
    int32_t MayQuit();
    void OnClose() override;
    void OnSize(int32_t width, int32_t height) override;
    // Fills the client rectangle (standard brush 1) and outlines it (standard pen 4).
    void OnUpdate() override;
    void OnFocusGained() override {}
    void OnCommand(int32_t id) override;

    // 1 when saved; a null name saves under the window's document name.
    int16_t Save(const char* fileName);
    int16_t SaveAs();
    // 1 when another open window's document name equals the file name (names are case-sensitive).
    int16_t NameInUse(const std::string& fileName) const;
    // Stores the family and subtype of the chart and sets the menu items' state for them.
    void UpdateMenus(int16_t family, int16_t subtype);
    // The menu state while the chart turns (on) or after.
    void MenusForRotationMode(int16_t on);
    // What the menu rules read of the view.
    MenuFacts Facts() const;
    // The gallery command 3401 to 3408.
    void RunGallery(int32_t command);
    // A new untitled window on a copy of this chart converted to the family and subtype.
    void NewWindowForType(int16_t family, int16_t subtype);
    // The two guards of a gallery choice, on the window's current type.
    int16_t CheckTypeAllowed();
    int16_t ConfirmType();
    void EnterRotationMode();
    void LeaveRotationMode(int16_t keep);
    void Rotate(int16_t dx, int16_t dy, int16_t dz);
    void ResetRotation();
    void ToggleOrientation();
    void ToggleExplode();
    void ToggleLineOption();
    void ShowToolBar(int16_t on);
    void ShowOutput();
    void SetActive() override;
    // Takes the selection state and shows it in the open palettes and the menu items.
    void ShowSelectionState(const util::ViewStateRec& state);
    // The palettes: every one destroyed; the openers of the palette commands.
    void ClosePalettes();
    // Enables or disables the window of every open palette (around printing).
    void EnablePalettes(int16_t flag);
    void OpenFillPatternPalette();
    void OpenColorPalette();
    void OpenMarkerPalette();
    void OpenLineStylePalette();
    void OpenBarStylePalette();
    void OpenBarLabelPalette();
    void OpenInterpolationPalette();
    void OpenFontPalette();
    void OpenRotationDialog();
    // Prints the chart (with the print dialog when `ask`); 1 when printing went ahead.
    int16_t Print(int16_t ask);
    // The document name a print job takes: the title without the active mark, at most 100 bytes.
    std::string PrintTitle() const;
    // The chart as a metafile picture for the host (0 without a view).
    int32_t RenderForRequest();
    // The chart on the clipboard as a metafile picture and a bitmap; 1 when placed.
    int16_t CopyToClipboard();
    char* Tag() { return tag_; }

    ChartView* View() const { return view_; }
    ChartToolBar* ToolBar() const { return toolBar_; }
    RotationToolWindow* RotationTools() const { return rotationTools_; }
    int16_t Untitled() const { return untitled_; }
    int16_t Family() const { return family_; }
    int16_t Subtype() const { return subtype_; }
    const util::ViewStateRec& ViewState() const { return viewState_; }
    const int32_t* Colors() const { return colors_; }
    int16_t AngleX() const { return angleX_; }
    int16_t AngleY() const { return angleY_; }
    int16_t AngleZ() const { return angleZ_; }
    int16_t AxisUpdate() const { return axisUpdate_; }
    const float* ViewMatrix() const { return viewMatrix_; }
    int16_t RotationMode() const { return rotationMode_; }
    void SetRotationMode(int16_t on) { rotationMode_ = on; }
    int16_t Is3d() const { return is3d_; }
    int16_t Orientation() const { return orientation_; }
    int16_t Exploded() const { return exploded_; }
    int16_t LineOption() const { return lineOption_; }
    int16_t ToolBarShown() const { return toolBarShown_; }
    int16_t PrinterFonts() const { return printerFonts_; }
    int16_t HostFlag() const { return hostFlag_; }
    int16_t ToolBarHeight() const { return toolBarHeight_; }
    bool IsPictureWindow() const { return picture_; }

private:
    void MakeView();
    void LoadByName(const toolkit::EventMessage& message);
    void CopyFromWindow(const toolkit::EventMessage& message);
    void TakeChartSettings();
    void PaletteEvent(const toolkit::EventMessage& message);
    void ApplyMarkerEvent(const controls::MarkerEvent& event);
    void HostRequest(toolkit::EventMessage& message);
    // Request 48: the application is closing.
    void AppClosing();
    void AfterApply();
    // The commands of the window's menus; false for one the view handles.
    bool MenuCommand(int32_t id);
    void ApplyMenuItems(const std::vector<MenuItemState>& items);
    // The angles and matrix to and from the rotation arithmetic.
    void SetAngles(const RotationAngles& view);
    // The window's values in every open palette (after it became the active one).
    void ShowInOpenPalettes();
    void OpenPaletteWith(int16_t resourceId, const std::function<controls::Dialog*()>& make);
    // Deletes the file of the document name when the engine owns it (a spooled data set or a
    // file of the working directory), never a user's file.
    void DeleteOwnedDocument(const std::string& name) const;
    // The first two bytes of the tag (0: no tag), and the rectangle a tool strip is made in.
    int16_t TagWord() const;
    toolkit::WinRect StripRect() const;
    // Both tool strips destroyed (the pointers cleared first).
    void DestroyStrips();

    ChartToolBar* toolBar_ = nullptr;
    RotationToolWindow* rotationTools_ = nullptr;
    ChartView* view_ = nullptr;
    scene::Chart* chartToAttach_ = nullptr;
    toolkit::WindowId copyFrom_ = 0;
    int16_t untitled_ = 0;
    int16_t toolBarHeight_ = 0;
    int16_t family_ = 0, subtype_ = 0;
    int16_t rotationMode_ = 0;
    int16_t is3d_ = 0;
    int16_t toolBarShown_ = 1;
    util::ViewStateRec viewState_;
    int16_t angleY_ = 0, savedAngleY_ = 0, angleX_ = 0, savedAngleX_ = 0, angleZ_ = 0, savedAngleZ_ = 0;
    int16_t axisUpdate_ = 0, savedAxisUpdate_ = 0;
    float viewMatrix_[16] = {};
    float savedViewMatrix_[16] = {};
    int16_t exploded_ = 0, orientation_ = 0, lineOption_ = 0;
    int32_t colors_[16] = {};
    char tag_[74] = {};
    int16_t printerFonts_ = 1;
    float windowAspect_ = 0;
    int16_t closedByHost_ = 0;
    // Whether the window still counts among the chart windows (until it closes or is destroyed).
    bool counted_ = true;
    int16_t hostFlag_ = 0;
    bool picture_ = false;
    PictureWindowRequest pictureSize_;
};

// The active chart window (the one the palettes act on), null when none.
ChartWindow* ActiveChartWindow();
// Chart windows alive.
int16_t ChartWindowCount();
// A chart window closed (the count goes down); the active one forgotten.
void NoteChartWindowClosed();
void ForgetActiveChartWindow();
// 1 while a chart window makes its view.
int16_t ViewUnderConstruction();

// The request the next _BUILD_CHART_WINDOW takes (copied); null: a window on the screen.
void SetNextPictureWindow(const PictureWindowRequest* request);
const PictureWindowRequest* TakeNextPictureWindow();

}  // namespace host

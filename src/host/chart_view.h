// The chart view: the child window of a chart window that holds one chart and shows it. It owns
// the chart, binds its window to a driver segment, fits the picture to its size and the chart
// aspect ratio, turns clicks into selection and editing of the chart's parts, applies the
// palettes' attributes and the chart commands (chart_view_apply.cpp), and saves the chart.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/window_base.h"
#include "util/view_state.h"

namespace scene {
class Chart;
}

namespace host {

class ChartWindow;

inline constexpr int32_t kMessageNoChart = 7156;
inline constexpr int32_t kMessageNoCopy = 7186;
// The sub-window a chart takes at first and while the view has no real size.
inline constexpr float kViewFit = 0.95f;

class ChartView : public toolkit::WindowBase {
public:
    // For a chart window (event 1014); the colour table is the owner's 16 colours. A null
    // rectangle makes a view without a size (hidden until one comes).
    ChartView(ChartWindow* owner, int16_t family, int16_t subtype, int32_t* colors, const toolkit::WinRect* rect);
    // Without owner (the carousel's); family and subtype 0.
    ChartView(toolkit::WindowBase* parent, int32_t* colors, const toolkit::WinRect* rect);
    // Destroys the chart, writes the memory report "end", releases the driver binding.
    ~ChartView() override;

    // ---- loading and showing
    // 1 when a chart is shown. A deferred load only preloads and keeps the name.
    int16_t LoadChart(const std::string& sourceName);
    // The carousel's form: no dump, no menus, no selection markers.
    // tellNoChart false: a source that gives no chart is left to the caller to tell.
    int16_t ShowChartFile(const std::string& sourceName, bool tellNoChart = true);
    int16_t ShowSourceAgain() { return ShowChartFile(sourceName_); }
    // Shows a chart taken out of another view; 1 when one was given.
    int16_t AttachChart(scene::Chart* chart);
    // Takes the chart out of the view (its picture parked under "?Include library/mN").
    scene::Chart* DetachChart();
    // Shows a copy of the other view's chart converted to the family and subtype; 1 only when the
    // conversion succeeded. A null other view (its window closed) fails with message 7186.
    int16_t CopyChart(ChartView* other, int16_t family, int16_t subtype);
    void ApplyTemplate(const std::string& templateName, int16_t mask);
    void ApplyTemplateAndRedraw(const std::string& templateName, int16_t mask);
    // The status of the chart's save (0 saved, 1 not created, 2 not written); 0 when empty.
    int32_t SaveChart(const std::string& fileName);
    void ReloadIfPending();
    // Carries out a deferred load for a save, copy or print; the view stays deferred.
    void LoadPendingKeepingDeferral();
    int16_t IsChanged() const;
    int16_t TakeChangedFlag();

    // ---- fitting
    // Fits the chart into the view with the chart aspect ratio; a size of 0 keeps the last fit.
    void SetAspect(int32_t width, int32_t height);
    void RefitAspect();
    void ApplyAspectRatio();
    // Writes the colours as the colour map of the window's chart segment.
    void SetColorMap(const int32_t* colors);
    // Makes this a picture view: it fills the whole view at the picture's own aspect (no fit)
    // with the text scale of its size; for the hidden windows of pictures.
    void SetPictureMode(bool on) { pictureMode_ = on; }
    // The sub-window of the last fit (horizontal, vertical extent each side) and the text scale.
    float FitX() const { return fitX_; }
    float FitY() const { return fitY_; }
    float FitScale() const { return fitScale_; }

    // ---- memory report and the dumps
    void SetMemoryReport();
    void ReportMemory(const char* tag) const;

    // ---- window events
    void OnClose() override;
    void OnSize(int32_t width, int32_t height) override;
    void OnUpdate() override {}
    // button: the modifier flags of the toolkit (0 none).
    void OnMouseDown(int32_t modifiers, int32_t x, int32_t y) override;
    void OnMouseUp(int32_t modifiers, int32_t x, int32_t y) override;
    void OnMouseDouble(int32_t modifiers, int32_t x, int32_t y) override;
    void SelectAtPoint(int32_t x, int32_t y);
    void EditAtPoint(int32_t x, int32_t y);

    // ---- attribute application and commands (chart_view_apply.cpp)
    void ApplyFillPattern(int16_t pattern);
    void ApplyColors(int16_t color, int16_t border);
    void ApplyLineStyle(int16_t style, int16_t weight);
    void ApplyMarker(int16_t symbol, int16_t size, bool all);
    void ApplyMarkerSymbol(int16_t symbol, bool all);
    void ApplyMarkerSize(int16_t size, bool all);
    void ApplyBarStyle(int16_t effect, int16_t labelStyle, int16_t depth);
    void ApplyInterpolation(int16_t interpolation, int16_t markersShown, int16_t mode);
    void ApplyFont(const char* face, int16_t fontWord, int16_t textSize);
    void ApplyColorTable(const int32_t* colors);
    void ApplyRotation(const int16_t* angles, const float* matrix, int16_t axisUpdate);
    void DoCommand(int32_t id);
    int16_t SetChartType(int16_t family, int16_t subtype);
    void Rotate(const int16_t* angles, const float* matrix);
    void GetView3d(int16_t angles[3], float matrix[16]) const;
    void BeginRotation();
    void EndRotation(const int16_t* angles, const float* matrix);
    void ExplodeSelected(int16_t value);
    void SetOrientation(int16_t value);
    void SetLineOption(int16_t value);
    void SetAxisUpdateFlag(int16_t value);
    int16_t GetOrientation() const;
    int16_t GetAxisUpdateFlag() const;
    int16_t CanTranspose() const;
    int16_t IsInnerFrameShown() const;
    int16_t IsOuterFrameShown() const;
    int16_t GetOptionFlag() const;
    int16_t CanSetOrientation() const;
    int16_t CanSetLineOption() const;
    int16_t GetLineOption() const;
    int32_t VariableCount() const;
    int32_t CategoryCount() const;
    int32_t CountBarSeries() const;
    int32_t CountLineSeries() const;
    int32_t CountAreaSeries() const;
    int32_t CountSeries() const;
    void GetColorTable(int32_t* out) const;
    void Redraw();
    void UpdateDisplay(int16_t report);
    void UpdateState();
    static void FillSelectionState(util::ViewStateRec& state, scene::Chart& chart);

    // ---- what the owner and the host read
    scene::Chart* GetChart() const { return chart_; }
    // The view's 16 colours (its owner's table); null for a view made without one.
    const int32_t* ColorTable() const { return colors_; }
    // Replaces the chart by another the caller made from it (a type change); the old one is
    // destroyed unless it is the same.
    void AdoptChart(scene::Chart* chart);
    int16_t Family() const { return family_; }
    int16_t Subtype() const { return subtype_; }
    ChartWindow* Owner() const { return owner_; }
    const util::ViewStateRec& SelectionState() const { return state_; }
    const std::string& TemplateName() const { return templateName_; }
    const std::string& SourceName() const { return sourceName_; }
    bool IsLoadDeferred() const { return loadDeferred_ != 0; }
    int16_t IsRotating() const { return rotating_; }
    // The mouse-ups the view has handled (for a host that waits for a click's result).
    int32_t MouseUps() const { return mouseUps_; }
    // The window's driver segment path (bound on first use).
    std::string DriverPath() const;

private:
    void Init(const toolkit::WinRect* rect);
    // Steps of a load shared by LoadChart and ShowChartFile.
    void ResetPicture();
    // Clears the selection, destroys the old chart, resets the picture and makes the chart of the
    // source; false without one.
    bool MakeChartFrom(const std::string& sourceName);
    scene::Chart* CreateChart(const std::string& sourceName, int16_t buildMode, std::string* templateName);
    void DestroyChart();
    void AfterShow();
    void ReportToOwner();
    void WriteAttributeDump(const std::string& sourceName) const;
    bool AcceptsEdits() const;
    void Changed();
    // The text share of the chart shown (1 without one).
    float TextShare() const;

    ChartWindow* owner_ = nullptr;
    int16_t family_ = 0, subtype_ = 0;
    int32_t* colors_ = nullptr;
    scene::Chart* chart_ = nullptr;
    int16_t clickArmed_ = 0;
    int16_t rotating_ = 0;
    util::ViewStateRec state_;
    int32_t width_ = 0, height_ = 0;
    std::string templateName_;
    std::string memoryReportName_;
    std::string sourceName_;
    int16_t loadDeferred_ = 0;
    bool pictureMode_ = false;
    int32_t mouseUps_ = 0;
    float fitX_ = kViewFit, fitY_ = kViewFit, fitScale_ = 1.0f;
};

// The 32-bit id a parked chart picture is named by ("?Include library/mN"): counted per chart.
std::string ParkedChartPath(const scene::Chart& chart);
// The dump file of a source for DUMPVECS: the extension after the last "/" replaced by "dmp", or
// ".dmp" appended.
std::string AttributeDumpName(const std::string& sourceName);

}  // namespace host

// The chart view: loading, showing, fitting, the mouse, saving and the dumps.
#include "host/chart_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <map>

#include "host/chart_factory_internal.h"
#include "host/chart_subclass_proc_internal.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/picture_output.h"
#include "host/window_binding_internal.h"
#include "model/attr_set.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/string_prompt.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"
#include "render/window_text_scale.h"
#include "scene/busy_guard.h"
#include "scene/chart.h"
#include "util/memory.h"
#include "util/settings.h"

namespace host {

namespace {

// Keeps one chart in a window and carries it through loading, fitting, clicking, editing, saving
// and closing. LoadChart and ShowChartFile share MakeChartFrom, which drops the old chart, resets
// the picture and builds the new one; the template named by the source then lends its attributes.
// The view owns chart_, and DetachChart and AttachChart pass that ownership between views while
// the picture waits under a path tied to the chart's address. In an iconic MDI window
// loadDeferred_ makes a load keep just the source name, and OnSize carries it out once the window
// is restored. SetAspect works from width_ and height_, so sizes must be stored before a chart is
// built or attached.
constexpr float kLetterAspect = 1.2941177f;  // 11 by 8.5 inches
constexpr int16_t kTemplateMaskAll = 127;
constexpr int32_t kMenuOuterFrame = 3111, kMenuInnerFrame = 3112, kMenuOptionFlag = 3113;
constexpr int32_t kMemoryNameMax = 99;

// A switch is on when its value starts with a number other than 0: "1" is on, while "0", "yes" and
// an unset variable are off.
bool EnvironmentSwitchOn(const char* name) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) != 0;
}

// Every field of the selection state to 0.
void ClearState(util::ViewStateRec& s) {
    s.flags = 0;
    std::fill(std::begin(s.values), std::end(s.values), int16_t{0});
    std::fill(std::begin(s.faceName), std::end(s.faceName), '\0');
    std::fill(std::begin(s.further), std::end(s.further), int16_t{0});
}

// A process-wide guard: a second double click while a dialog is up is ignored.
bool g_editing = false;

}  // namespace

// The number is looked up by the chart's address, so DetachChart and AttachChart arrive at the
// same path without passing it along. Numbers start at 1: the first chart parked gets "m1".
std::string ParkedChartPath(const scene::Chart& chart) {
    // Each chart gets its number when it is first parked; a chart made later at the same address
    // takes the number over, which is safe since a park and its attach come in pairs.
    static std::map<const scene::Chart*, uint32_t> ids;
    static uint32_t next = 0;
    auto it = ids.find(&chart);
    if (it == ids.end()) it = ids.emplace(&chart, ++next).first;
    return "?Include library/m" + std::to_string(it->second);
}

std::string AttributeDumpName(const std::string& source) {
    const size_t slash = source.find_last_of('/');
    const size_t dot = source.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash: "a/sales.x" gives
    // "a/sales.dmp", but "v1.2/sales" gives "v1.2/sales.dmp".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return source.substr(0, dot + 1) + "dmp";
    return source + ".dmp";
}

ChartView::ChartView(ChartWindow* owner, int16_t family, int16_t subtype, int32_t* colors, const toolkit::WinRect* rect)
    : WindowBase(owner, rect), owner_(owner), family_(family), subtype_(subtype), colors_(colors) {
    Init(rect);
}

ChartView::ChartView(toolkit::WindowBase* parent, int32_t* colors, const toolkit::WinRect* rect)
    : WindowBase(parent, rect), colors_(colors) {
    Init(rect);
    auto* mdi = dynamic_cast<toolkit::MdiWindow*>(parent);
    // A load into an iconic window is put off; OnSize performs it when the window is no longer
    // iconic.
    loadDeferred_ = mdi && mdi->IsIconic() ? 1 : 0;
}

void ChartView::Init(const toolkit::WinRect* rect) {
    if (!rect) return;
    width_ = rect->right - rect->left;
    // The height is taken as a magnitude, so a rectangle whose bottom lies below or above its top
    // gives the same result. Without a rectangle both sizes stay 0.
    height_ = std::abs(rect->bottom - rect->top);
}

ChartView::~ChartView() {
    // The chart goes first, so the "end" report is written after its memory has been given back
    // and while the driver is still bound.
    DestroyChart();
    ReportMemory("end");
    if (GetXvtWindow()) WinReleaseDriver(GetXvtWindow());
}

std::string ChartView::DriverPath() const { return WinGetDriverPath(GetXvtWindow()); }

void ChartView::DestroyChart() {
    delete chart_;
    chart_ = nullptr;
}

// Runs while chart_ is null during a load, so SetAspect works with a text share of 1 and has no
// layout to write to. MakeChartFrom therefore applies the aspect ratio again once the chart
// exists.
void ChartView::ResetPicture() {
    const int32_t w = GetXvtWindow();
    render::SegResetWindowView(w);
    render::SegClearChart(w);
    SetColorMap(colors_);
    SetAspect(width_, height_);
}

scene::Chart* ChartView::CreateChart(const std::string& sourceName, int16_t buildMode, std::string* templateName) {
    return ChartCreateFromSource(GetXvtWindow(), sourceName.c_str(), templateName, colors_, buildMode);
}

bool ChartView::MakeChartFrom(const std::string& sourceName) {
    {
        scene::BusyGuard busy;
        // The selection state describes parts of the old chart, so it is emptied together with
        // that chart.
        ClearState(state_);
        DestroyChart();
    }
    ResetPicture();
    // Also fills templateName_, which the callers pass on to ApplyTemplate.
    chart_ = CreateChart(sourceName, 1, &templateName_);
    if (!chart_) return false;
    family_ = chart_->GetFamily();
    subtype_ = chart_->GetSubfamily();
    ApplyAspectRatio();
    return true;
}

int16_t ChartView::LoadChart(const std::string& sourceName) {
    if (loadDeferred_) {
        // Nothing is built yet, but the result is 1. The name is kept because the later load has
        // no other source for it.
        ChartSourcePreload(sourceName.c_str());
        sourceName_ = sourceName;
        return 1;
    }
    if (MakeChartFrom(sourceName)) {
        ApplyTemplate(templateName_, kTemplateMaskAll);
        // Cleared after the template has been applied, so a freshly loaded chart does not count as
        // changed.
        chart_->ClearChanged();
        chart_->Redraw();
    }
    // Comes after the template, so the dump includes what the template set.
    if (chart_ && EnvironmentSwitchOn("DUMPVECS")) WriteAttributeDump(sourceName);
    if (chart_ && owner_) ReportToOwner();
    if (!chart_) {
        Show(false);
        toolkit::ManagerMessageBox(kMessageNoChart, 0, sourceName.c_str());
    }
    AfterShow();
    return chart_ ? 1 : 0;
}

int16_t ChartView::ShowChartFile(const std::string& sourceName, bool tellNoChart) {
    sourceName_ = sourceName;
    if (loadDeferred_) {
        ChartSourcePreload(sourceName.c_str());
        return 1;
    }
    if (MakeChartFrom(sourceName)) {
        // The visibility is set in the open chart segment, which must be closed again; if it does
        // not open, neither step is done.
        if (render::SegOpenChart(GetXvtWindow())) {
            gfx::SetVisibility("everything = on, markers = off");
            render::SegCloseChart();
        }
        ApplyTemplate(templateName_, kTemplateMaskAll);
        chart_->Redraw();
        ViewWinUpdate(GetXvtWindow());
    } else {
        Show(false);
        if (tellNoChart) toolkit::ManagerMessageBox(kMessageNoChart, 0, sourceName.c_str());
    }
    AfterShow();
    return chart_ ? 1 : 0;
}

void ChartView::AfterShow() {
    // A press made before the new chart arrived must not select a part of it on release.
    clickArmed_ = 0;
    // Asks for the file name first, since ReportMemory writes nothing while the name is empty.
    SetMemoryReport();
    ReportMemory("beg");
    WinSubclassChart(GetXvtWindow());
}

// Needs both a chart and an owner; the callers check. The selection state is refreshed before the
// menus are updated.
void ChartView::ReportToOwner() {
    UpdateState();
    owner_->UpdateMenus(family_, subtype_);
    owner_->CheckMenuItem(kMenuInnerFrame, IsInnerFrameShown() != 0);
    owner_->CheckMenuItem(kMenuOuterFrame, IsOuterFrameShown() != 0);
    owner_->CheckMenuItem(kMenuOptionFlag, GetOptionFlag() != 0);
}

void ChartView::WriteAttributeDump(const std::string& sourceName) const {
    model::AttrSet set;
    chart_->ExportAttributes(set);
    set.mask.WriteText(AttributeDumpName(sourceName).c_str());
}

// Builds a second chart from the template, takes over the attributes chosen by the mask and
// deletes that chart. With no name, no chart or a template that cannot be built, the current chart
// stays as it is.
void ChartView::ApplyTemplate(const std::string& templateName, int16_t mask) {
    if (templateName.empty() || !chart_) return;
    // Receives the lender's own template name, so templateName_ keeps the name that belongs to the
    // chart shown.
    std::string scratch;
    scene::Chart* lender = CreateChart(templateName, 0, &scratch);
    if (!lender) return;
    chart_->TakeOverAttributes(*lender, mask);
    delete lender;
}

void ChartView::ApplyTemplateAndRedraw(const std::string& templateName, int16_t mask) {
    if (!chart_) return;
    {
        scene::BusyGuard busy;
        ApplyTemplate(templateName, mask);
        chart_->SetChanged();
        chart_->SetSelected(1);
        chart_->Redraw();
    }
    if (!owner_) return;
    ReportToOwner();
    // ReportToOwner does not cover this item, so its check mark is set here from the line option.
    owner_->CheckMenuItem(3313, chart_->GetLineOption() != 0);
}

// The caller becomes the owner of the chart. The picture is moved out from under this window's
// path, so clearing or closing the window does not take it along.
scene::Chart* ChartView::DetachChart() {
    scene::Chart* chart = chart_;
    if (!chart) return nullptr;
    const std::string path = DriverPath() + "/chart";
    if (gfx::SegmentExists(path)) gfx::MoveSegment(path, ParkedChartPath(*chart));
    chart_ = nullptr;
    return chart;
}

// Takes ownership of the chart. It must not be the one already held here, because the old chart is
// destroyed first. Null leaves the view empty and gives 0.
int16_t ChartView::AttachChart(scene::Chart* chart) {
    {
        scene::BusyGuard busy;
        ClearState(state_);
        DestroyChart();
        const int32_t w = GetXvtWindow();
        render::SegResetWindowView(w);
        render::SegClearChart(w);
        chart_ = chart;
        if (chart_) {
            chart_->SetSegment(w);
            const std::string path = DriverPath() + "/chart";
            // Frees the name "chart" under this window's path before the parked picture is renamed
            // to it.
            if (gfx::SegmentExists(path)) gfx::DeleteSegment(path);
            const std::string parked = ParkedChartPath(*chart_);
            if (gfx::SegmentExists(parked)) gfx::RenameSegment(parked, path);
            // The colours come from the chart's own options, not from this view's table, so the
            // chart keeps its look in the new window.
            if (render::ChartContextRec* c = chart_->GetContext()) SetColorMap(c->options->colorTable);
            gfx::UpdateDisplay();
            // Done once chart_ is set, so the fit uses this chart's text share and writes the
            // aspect ratio into its layout.
            SetAspect(width_, height_);
            if (render::SegOpenChart(w) && chart_->GetContext()) render::SegFinishChart(*chart_->GetContext());
            family_ = chart_->GetFamily();
            subtype_ = chart_->GetSubfamily();
        }
    }
    if (chart_ && owner_) ReportToOwner();
    AfterShow();
    return chart_ ? 1 : 0;
}

int16_t ChartView::CopyChart(ChartView* other, int16_t family, int16_t subtype) {
    const int32_t w = GetXvtWindow();
    render::SegResetWindowView(w);
    render::SegClearChart(w);
    scene::Chart* copy = nullptr;
    if (other && other->chart_) {
        SetColorMap(other->colors_);
        scene::BusyGuard busy;
        // The copy is made before the old chart is destroyed, and the other view keeps its own
        // chart.
        copy = other->chart_->ApplyGalleryTemplate(w);
    }
    int16_t converted = 0;
    if (copy) {
        DestroyChart();
        chart_ = copy;
        gfx::UpdateDisplay();
        if (owner_) {
            owner_->CheckMenuItem(kMenuInnerFrame, IsInnerFrameShown() != 0);
            owner_->CheckMenuItem(kMenuOuterFrame, IsOuterFrameShown() != 0);
            owner_->CheckMenuItem(kMenuOptionFlag, GetOptionFlag() != 0);
        }
        converted = SetChartType(family, subtype);
        // The conversion may have replaced the chart through AdoptChart, so the pointer is tested
        // again. The colours of the result are then read into the view's table.
        if (converted && chart_) {
            chart_->SetChanged();
            GetColorTable(colors_);
        }
        clickArmed_ = 0;
        WinSubclassChart(w);
    } else {
        Show(false);
        WinShowMessage(w, kMessageNoCopy);
    }
    return converted;
}

// Loads a deferred chart first, so a view that is still iconic can be saved. Without a chart it
// returns 0, the same value as a successful save.
int32_t ChartView::SaveChart(const std::string& fileName) {
    scene::BusyGuard busy;
    LoadPendingKeepingDeferral();
    return chart_ ? chart_->SaveTemplate(fileName.c_str()) : 0;
}

void ChartView::LoadPendingKeepingDeferral() {
    if (!loadDeferred_ || sourceName_.empty()) return;
    // LoadChart would only preload again while the flag is set, so it is 0 for the call. Setting
    // it back to 1 means the next OnSize in a restored window loads the source again.
    loadDeferred_ = 0;
    LoadChart(sourceName_);
    loadDeferred_ = 1;
}

// Unlike LoadPendingKeepingDeferral, this ends the deferral for good.
void ChartView::ReloadIfPending() {
    if (!loadDeferred_ || sourceName_.empty()) return;
    loadDeferred_ = 0;
    LoadChart(sourceName_);
}

int16_t ChartView::IsChanged() const { return chart_ && chart_->IsModified() ? 1 : 0; }

int16_t ChartView::TakeChangedFlag() { return chart_ ? chart_->TakeChangedFlag() : 0; }

void ChartView::SetAspect(int32_t width, int32_t height) {
    const int32_t w = GetXvtWindow();
    // A picture fills its window, so both extents are 1 and no margin is left. With a size of 0
    // the text scale keeps its last value.
    if (pictureMode_) {
        width_ = width;
        height_ = height;
        fitX_ = fitY_ = 1;
        if (width > 0 && height > 0) fitScale_ = render::WindowTextScale(width, height, util::OptionChartAspectRatio());
        WinSetScale(w, fitScale_, TextShare());
        WinSetWeightScale(w, fitScale_, util::OptionChartAspectRatio(), height_);
        ApplyAspectRatio();
        return;
    }
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        const float c = GetChartAspectRatio();
        float wi = 0, hi = 0;
        WinPixelSize(w, &wi, &hi, static_cast<int16_t>(width), static_cast<int16_t>(height));
        const float r = wi / hi;
        // Compares the view's shape r with the chart's c and shrinks the side that has room to
        // spare. With c = 1, a view twice as wide as high (r = 2) gets 0.95 * 1 / 2 = 0.475 across
        // and 0.95 up; with r = 0.5 the two values change places. The picture's own shape is c in
        // both cases.
        if (r > c) {
            fitX_ = kViewFit * c / r;
            fitY_ = kViewFit;
        } else {
            fitX_ = kViewFit;
            fitY_ = kViewFit * r / c;
        }
        fitScale_ = render::WindowTextScale(width, height, c);
    }
    // A view without a real size keeps the last fit (at first 0.95 by 0.95, scale 1).
    if (render::SegOpenChart(w)) {
        // The extents count from the centre to each side, so 0.95 leaves a small margin at both
        // edges.
        gfx::SetWindow(-fitX_, fitX_, -fitY_, fitY_);
        render::SegCloseChart();
    }
    WinSetScale(w, fitScale_, TextShare());
    WinSetWeightScale(w, fitScale_, GetChartAspectRatio(), height_);
    ApplyAspectRatio();
}

float ChartView::TextShare() const { return chart_ ? chart_->TextShare() : 1.0f; }

// Fits again at the stored size, for use after the aspect ratio has changed. Without a chart only
// the fit is renewed.
void ChartView::RefitAspect() {
    SetAspect(width_, height_);
    if (!chart_) return;
    render::SegSetChartCameraDefault(GetXvtWindow());
    Redraw();
}

void ChartView::ApplyAspectRatio() {
    if (chart_ && chart_->GetContext() && chart_->GetContext()->layout)
        chart_->GetContext()->layout->aspectRatio = render::GetChartAspectRatio();
}

void ChartView::SetColorMap(const int32_t* colors) {
    if (!colors) return;
    render::ColorMapWrite(DriverPath() + "/chart", colors);
}

void ChartView::SetMemoryReport() {
    if (!EnvironmentSwitchOn("TRACKMEM")) return;
    char name[kMemoryNameMax + 1] = {};
    // An unsuccessful prompt keeps the earlier name. The name can have 99 characters plus the
    // closing zero.
    if (toolkit::GetStrResponse("Memory report file: ", name, sizeof name)) memoryReportName_ = name;
}

void ChartView::ReportMemory(const char* tag) const {
    if (memoryReportName_.empty()) return;
    // The tag becomes the extension: "mem" gives "mem.beg" after a load and "mem.end" on
    // destruction.
    util::MemWriteReport((memoryReportName_ + "." + tag).c_str());
}

void ChartView::OnClose() {
    const std::string path = DriverPath();
    if (EnvironmentSwitchOn("DUMPHMF") && !path.empty()) {
        // The metafile is requested for a single display update and the request is then removed.
        // This needs the driver path, so it comes before the driver is released below.
        gfx::SetMetafileOptions(path, "write, name='dump'");
        gfx::UpdateDisplay();
        gfx::UnsetMetafileOptions(path);
    }
    ReleasePictureOutput(GetXvtWindow());
    WinReleaseDriver(GetXvtWindow());
}

void ChartView::OnSize(int32_t width, int32_t height) {
    // The new size is stored before a deferred load, because that load fits its chart from width_
    // and height_.
    SetAspect(width, height);
    if (chart_) ViewWinUpdate(GetXvtWindow());
    auto* mdi = dynamic_cast<toolkit::MdiWindow*>(Parent());
    if (loadDeferred_ && !(mdi && mdi->IsIconic())) {
        // Cleared before the call; otherwise LoadChart would put the load off again.
        loadDeferred_ = 0;
        LoadChart(sourceName_);
    }
}

// Mouse editing needs a chart and an owner, so a view without an owner ignores clicks, as does a
// view in rotation mode.
bool ChartView::AcceptsEdits() const { return chart_ && owner_ && !rotating_; }

void ChartView::OnMouseDown(int32_t modifiers, int32_t /*x*/, int32_t /*y*/) {
    if (!AcceptsEdits()) return;
    owner_->SetActive();
    if (modifiers == 0) clickArmed_ = 1;
}

void ChartView::OnMouseUp(int32_t modifiers, int32_t x, int32_t y) {
    // Counted before the test, so a waiting host also sees a release that the view does not act
    // on.
    ++mouseUps_;
    if (!AcceptsEdits()) return;
    // Selects only when both press and release came without modifiers. The click is disarmed in
    // either case.
    if (clickArmed_ && modifiers == 0) SelectAtPoint(x, y);
    clickArmed_ = 0;
}

void ChartView::OnMouseDouble(int32_t modifiers, int32_t x, int32_t y) {
    if (!AcceptsEdits()) return;
    if (modifiers == 0) EditAtPoint(x, y);
    // Disarms the click, so a release that follows the double click does not select as well.
    clickArmed_ = 0;
}

void ChartView::SelectAtPoint(int32_t x, int32_t y) {
    {
        scene::BusyGuard busy;
        const int16_t picked = chart_->SelectAt(x, y);
        // 1 marks the chart itself as selected and 2 removes that mark; other results leave it
        // alone. The display is updated after the busy guard has ended.
        if (picked == 1) chart_->SetSelected(1);
        if (picked == 2) chart_->SetSelected(0);
    }
    UpdateDisplay(1);
}

void ChartView::EditAtPoint(int32_t x, int32_t y) {
    if (g_editing || !chart_) return;
    g_editing = true;
    // Remembered before Edit, which can change the chart's type; the comparison below then decides
    // whether the owner's menus need updating.
    const int16_t family = chart_->GetFamily(), subtype = chart_->GetSubfamily();
    const int16_t picked = chart_->SelectAt(x, y);
    if (picked == 1) {
        // The guard covers just the marking and ends before Edit is called.
        scene::BusyGuard busy;
        chart_->SetSelected(1);
    }
    // Results outside 0 to 2 open no editor, but the state and the window are still refreshed.
    if (picked >= 0 && picked <= 2) chart_->Edit();
    UpdateState();
    ViewWinUpdate(GetXvtWindow());
    if (chart_ && owner_ && (chart_->GetFamily() != family || chart_->GetSubfamily() != subtype)) {
        family_ = chart_->GetFamily();
        subtype_ = chart_->GetSubfamily();
        owner_->UpdateMenus(family_, subtype_);
    }
    g_editing = false;
}

void ChartView::AdoptChart(scene::Chart* chart) {
    // Without this test, handing back the same chart would destroy it and leave chart_ pointing at
    // freed memory.
    if (chart == chart_) return;
    DestroyChart();
    // The view now owns the new chart. The owner's menus are not touched here, so a caller that
    // changes the type has to update them.
    chart_ = chart;
    if (chart_) {
        family_ = chart_->GetFamily();
        subtype_ = chart_->GetSubfamily();
    }
}

}  // namespace host

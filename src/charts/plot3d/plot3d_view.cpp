// The camera, rotation and rotating state of the 3-D view.
#include "charts/plot3d/plot3d_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/plot3d/plot3d_box.h"
#include "charts/plot3d/plot3d_camera_fit.h"
#include "charts/plot3d/plot3d_axis_titles.h"
#include "charts/plot3d/plot3d_label_thinning.h"
#include "charts/plot3d/plot3d_walls.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/win/profile.h"
#include "render/plot_assembly.h"

namespace charts::plot3d {

namespace {

using render::ChartContextRec;
using render::ScaleAxisRec;

constexpr double kCameraDistance = 2.5;
constexpr double kEndLabelRoom = 0.15;
constexpr size_t kUserOptionsRead = 40;
constexpr std::string_view kSymbolOption = "omrksymbol=";
constexpr const char* kHighlightBox = "../HighlightBox";
constexpr const char* kZSortOnly = "hsr algorithm=Z-sort only";

struct Axes {
    ScaleAxisRec* x = nullptr;
    ScaleAxisRec* y = nullptr;
    ScaleAxisRec* z = nullptr;
};
Axes AxesOf(const ChartContextRec& c) {
    if (!c.axes3d) return {};
    return {&c.axes3d[0], &c.axes3d[1], &c.axes3d[2]};
}

bool IsScatter3d(const ChartContextRec& c) { return c.header && c.header->chartType == render::ChartType::Scatter3d; }

// The camera's field across, as a share of the box's diameter. The 3-D scatterplot's axis
// titles stand out from its box further than the diameter takes in: in a window not much wider
// than high the field's width decides, and it must leave them room.
double FieldWidthShare(const ChartContextRec& c) { return IsScatter3d(c) ? 1.4 : 1.0; }

// The field's half-height: the radius r, or for the 3-D scatterplot more where the turned box
// reaches so high or low on the screen that the label at its top or bottom corner would leave
// the field (a share of r above the highest corner).
double FieldHalfHeight(const ChartContextRec& c, const Box3d& b, double r, const float* rotation) {
    if (!IsScatter3d(c) || !rotation) return r;
    const gfx::Matrix4 v = Plot3dViewMatrix(*c.layout, rotation);
    double reach = 0;
    for (const double x : {b.x0, b.x1})
        for (const double y : {b.y0, b.y1})
            for (const double z : {b.z0, b.z1})
                reach = std::max(reach, std::fabs(gfx::TransformPoint(v, {x, y, z}).y - b.cy()));
    return std::max(r, reach + kEndLabelRoom * r);
}

int32_t AxisUpdateFlag(const ChartContextRec& c) { return c.options ? c.options->axisUpdateFlag : 0; }

// The modelling matrix V on the open segment.
void SetViewMatrix(const render::PlotLayoutRec& l, const float* rotation) {
    const Box3d b = BoxOf(l);
    gfx::SetModellingMatrix(gfx::TranslationMatrix(-b.cx(), -b.cy(), -b.cz()));
    gfx::AppendModellingMatrix(RotationOf(rotation));
    gfx::AppendModellingMatrix(gfx::TranslationMatrix(b.cx(), b.cy(), b.cz()));
}

void FlushHighlightBox() {
    if (gfx::SegmentExists(kHighlightBox)) gfx::FlushContents(kHighlightBox, "geometry");
}

void TextLinesVisibility(const ChartContextRec& c, std::string_view options) {
    if (!c.textBlock) return;
    for (const render::TextLineRec& line : c.textBlock->line) {
        if (line.key == 0 || gfx::FullPathOf(line.key).empty()) continue;
        gfx::SetVisibilityOf(gfx::FullPathOf(line.key), options);
    }
}

// Each point group's marker segment in order; the walk stops at the first group whose
// segment holds no stored symbol.
template <typename F>
void ForEachMarkerGroup(const ChartContextRec& c, F f) {
    if (!c.typeBlock || !c.typeBlock->scatter.groups) return;
    const render::ScatterTypeBlockRec& block = c.typeBlock->scatter;
    for (int32_t i = 0; i < block.recordCount; ++i) {
        const int32_t key = block.groups[i].markersKey;
        if (key == 0 || gfx::FullPathOf(key).empty()) continue;
        gfx::SegmentScope open(key);
        std::string symbol;
        if (!Plot3dStoredMarkerSymbol(gfx::ShowUserOptions(), &symbol)) return;
        f(symbol);
    }
}

// The scatterplot's floor labels and axis titles as the view shows them: crowded labels left
// out, then each title clear of the labels kept.
void PlaceAxisTexts(const ChartContextRec& c) {
    Plot3dThinAxisLabels(c);
    Plot3dPlaceAxisTitles(c);
}

// The camera's field before a fit, width and height.
void FieldOf(const ChartContextRec& c, const float* rotation, double* width, double* height) {
    const Box3d b = BoxOf(*c.layout);
    const double r = std::sqrt((b.x1 - b.cx()) * (b.x1 - b.cx()) + (b.y1 - b.cy()) * (b.y1 - b.cy()) +
                               (b.z0 - b.cz()) * (b.z0 - b.cz()));
    *width = 2 * r * FieldWidthShare(c);
    *height = 2 * FieldHalfHeight(c, b, r, rotation);
}

// The camera on the open segment: the box in the field, the field fitted.
void SetFittedCamera(const ChartContextRec& c, const float* rotation, const CameraFit& fit) {
    if (!c.layout) return;
    const Box3d b = BoxOf(*c.layout);
    double width = 0, height = 0;
    FieldOf(c, rotation, &width, &height);
    gfx::CameraSpec camera;
    camera.position = {b.cx() + fit.x, b.cy() + fit.y, kCameraDistance * (b.x1 - b.x0)};
    camera.target = {b.cx() + fit.x, b.cy() + fit.y, b.cz()};
    camera.up = {0, 1, 0};
    camera.width = width * fit.zoom;
    camera.height = height * fit.zoom;
    camera.projection = "orthographic";
    gfx::SetWindowFrame("off");
    gfx::SetCamera(camera);
}

// The fit of the camera set on the open segment, as SetFittedCamera sets it; the plain field
// where it has none of its own.
CameraFit FitOfCamera(const ChartContextRec& c, const float* rotation) {
    gfx::CameraSpec camera;
    double width = 0, height = 0;
    FieldOf(c, rotation, &width, &height);
    if (!gfx::IsSetLocally("camera") || !gfx::ShowCamera(&camera) || !(width > 0)) return {};
    const Box3d b = BoxOf(*c.layout);
    return {std::round(camera.width / width * 1000) / 1000, std::round(camera.target.x - b.cx()),
            std::round(camera.target.y - b.cy())};
}

// The scatterplot's view on the open segment: its axis texts placed as the screen shows them,
// and the camera fitted so that the box and the texts that show fill the plot's window. A view
// that its camera fills already stays as it stands; any other is fitted from the plain field, so
// that one view gives one picture however it was come to. Answers the fit.
CameraFit FitScatterView(const ChartContextRec& c, const float* rotation) {
    const Axes a = AxesOf(c);
    std::vector<gfx::Key> texts;
    for (const ScaleAxisRec* axis : {a.x, a.y, a.z})
        if (axis) texts.insert(texts.end(), {axis->labsid, axis->ttlsid});
    const std::string path = gfx::FullPathOf(gfx::OpenSegmentKey());
    auto refit = [&](CameraFit* fit) {
        double width = 0, height = 0;
        FieldOf(c, rotation, &width, &height);
        return RefitCamera(path, texts, BoxOf(*c.layout), true, width * fit->zoom, height * fit->zoom, fit);
    };
    CameraFit fit = FitOfCamera(c, rotation);
    SetFittedCamera(c, rotation, fit);
    PlaceAxisTexts(c);
    CameraFit probe = fit;
    if (!refit(&probe)) return fit;
    fit = CameraFit{};
    SetFittedCamera(c, rotation, fit);
    PlaceAxisTexts(c);
    for (int32_t round = 0; round < kCameraFitRounds && refit(&fit); ++round) {
        SetFittedCamera(c, rotation, fit);
        PlaceAxisTexts(c);
    }
    return fit;
}

void HideForRotation(const ChartContextRec& c) {
    const Axes a = AxesOf(c);
    Plot3dViewHideAxisParts(a.x, a.y, a.z);
    if (AxisUpdateFlag(c) != 0) Plot3dViewShowSpinParts(a.x, a.y, a.z);
}

}  // namespace

void Plot3dViewSetCamera(const ChartContextRec& c, const float* rotation) { SetFittedCamera(c, rotation, {}); }

void Plot3dViewSetRotation(const ChartContextRec& c, const float* rotation) {
    if (!c.layout) return;
    SetViewMatrix(*c.layout, rotation);
    Plot3dViewSetCamera(c, rotation);
}

void Plot3dViewUpdate(const ChartContextRec& c, const float* rotation, int32_t rotating) {
    if (!c.layout) return;
    const Axes a = AxesOf(c);
    Plot3dViewChooseWalls(*c.layout, a.x, a.y, a.z, rotation);
    if (rotating != 0 || (a.x && a.x->qaxline2 == 0)) Plot3dViewHideAxisParts(a.x, a.y, a.z);
    if (AxisUpdateFlag(c) != 0) {
        if (rotating != 0) {
            Plot3dViewShowSpinParts(a.x, a.y, a.z);
        } else {
            Plot3dViewShowSpinAxes(a.x, a.y, a.z);
        }
    }
    Plot3dViewSetRotation(c, rotation);
    const CameraFit fit = IsScatter3d(c) ? FitScatterView(c, rotation) : CameraFit{};
    {
        gfx::SegmentScope box(kHighlightBox);
        SetFittedCamera(c, rotation, fit);
        gfx::SetHandedness("right");
    }
    FlushHighlightBox();
}

void Plot3dViewRotate(const ChartContextRec& c, const float* rotation, int32_t rotating) {
    if (!c.layout) return;
    if (rotating == 0) {
        Plot3dViewUpdate(c, rotation, 0);
        return;
    }
    HideForRotation(c);
    SetViewMatrix(*c.layout, rotation);
    FlushHighlightBox();
}

void Plot3dViewBeginRotation(const ChartContextRec& c, const float*, int32_t) {
    if (!c.layout) return;
    Plot3dViewHideTexts(c);
    HideForRotation(c);
    ForEachMarkerGroup(c, [](const std::string& symbol) {
        const std::string hollow = Plot3dHollowSymbol(symbol);
        if (hollow != symbol) gfx::SetMarkerSymbol(hollow);
    });
}

void Plot3dViewEndRotation(const ChartContextRec& c, const float* rotation) {
    if (!c.layout) return;
    Plot3dViewShowTexts(c);
    const Axes a = AxesOf(c);
    Plot3dViewChooseWalls(*c.layout, a.x, a.y, a.z, rotation);
    if (a.x && a.x->qaxline2 == 0) Plot3dViewHideAxisParts(a.x, a.y, a.z);
    if (AxisUpdateFlag(c) != 0) Plot3dViewShowSpinAxes(a.x, a.y, a.z);
    ForEachMarkerGroup(c, [](const std::string& symbol) { gfx::SetMarkerSymbol(symbol); });
    // The scatterplot's field follows the view it came to rest at.
    if (!IsScatter3d(c)) return;
    const CameraFit fit = FitScatterView(c, rotation);
    if (!gfx::SegmentExists(kHighlightBox)) return;
    gfx::SegmentScope box(kHighlightBox);
    SetFittedCamera(c, rotation, fit);
}

void Plot3dViewEnterRotatingState() {
    gfx::SetVisibility("text=off");
    gfx::SetRenderingOptions(kZSortOnly);
}

void Plot3dViewLeaveRotatingState() {
    gfx::SetVisibility("text=on");
    const int32_t slow = win::GetPrivateProfileInt(render::kApplicationSection, render::kSlowZBufferKey, 0,
                                                   hostsvc::kApplicationIni);
    gfx::SetRenderingOptions(slow != 0 ? "hsr algorithm=hardware z-buffer" : kZSortOnly);
}

void Plot3dViewHideTexts(const ChartContextRec& c) { TextLinesVisibility(c, "text=off"); }
void Plot3dViewShowTexts(const ChartContextRec& c) { TextLinesVisibility(c, "text=on"); }

bool Plot3dStoredMarkerSymbol(std::string_view options, std::string* symbol) {
    options = options.substr(0, kUserOptionsRead);
    if (options.substr(0, kSymbolOption.size()) != kSymbolOption) return false;
    std::string_view value = options.substr(kSymbolOption.size());
    if (value.empty()) return false;
    const char quote = value.front();
    if (quote == '`' || quote == '\'' || quote == '"') {
        const size_t end = value.find(quote, 1);
        if (end == std::string_view::npos) return false;
        value = value.substr(1, end - 1);
    } else {
        value = value.substr(0, value.find(','));
    }
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    if (value.empty()) return false;
    *symbol = std::string(value);
    return true;
}

std::string Plot3dHollowSymbol(std::string_view symbol) {
    if (symbol.size() != 3 || symbol[1] != '*') return std::string(symbol);
    return std::string{symbol[0], symbol[2]};
}

}  // namespace charts::plot3d

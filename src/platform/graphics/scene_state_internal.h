// The attributes in effect at a segment, resolved top-down from the root (the
// one resolver of the layer), and the projection of its points onto a device.
// Internal to platform/graphics.
#pragma once

#include "platform/graphics/attribute_values_internal.h"
#include "platform/graphics/segment_store_internal.h"

#include <algorithm>
#include <array>
#include <vector>

namespace gfx::detail {

// The device a tree is seen on: its size in device units (pixels, or points
// for SVG and PDF) and its resolution.
struct DeviceInfo {
    double width = 800, height = 600, dpi = 96;
    bool image = true;
    // The picture's scale of line weights: 1 at the size the chart is laid out for, larger in a
    // larger picture (the driver option "weight scale").
    double weightScale = 1;
    // The factor of marker sizes, which otherwise follow their window's height (the driver
    // option "marker scale").
    double markerScale = 1;
    // Lines and markers too faint on their window's colour take a legible shade of their hue
    // (the driver option "legible lines").
    bool legibleLines = false;
    // Device units of one line-weight unit (a pixel at 96 dpi).
    double PixelUnit() const { return dpi / 96.0; }
    // Device units of a line of the weight, scaled with the picture, never below a pixel.
    double WeightOf(double weight) const { return std::max(weight * weightScale, std::min(weight, 1.0)) * PixelUnit(); }
};

// Where a camera puts the points of a window: a precomputed view basis.
struct ViewTransform {
    Vec3 position, target, right, up, dir;
    double halfWidth = 1, halfHeight = 1;
    double targetDistance = 1;
    bool perspective = false;
    std::array<double, 16> modelling{};  // the state's modelling matrix, widened once
};

struct ProjectedPoint {
    double x = 0, y = 0;  // device units, y down
    double depth = 0;     // distance along the view direction
};

struct EffectiveState {
    const Segment* segment = nullptr;
    const EffectiveState* parent = nullptr;

    std::array<bool, kDrawClassCount> visible{true, true, true, true, true, true};
    std::array<const std::string*, kDrawClassCount> selectable{};  // null: off
    std::array<const ColorValue*, kColorTargetCount> colors{};  // null: the default
    const std::vector<Rgb>* colorMap = nullptr;  // null: the default map
    const std::string* linePattern = nullptr;
    const std::string* edgePattern = nullptr;
    const std::string* facePattern = nullptr;
    const std::string* windowPattern = nullptr;
    const std::string* markerSymbol = nullptr;
    const std::string* textAlignment = nullptr;
    double lineWeight = 1, edgeWeight = 1, markerSize = 1, textSpacing = 1;
    Vec3 textPath{1, 0, 0};
    bool rightHanded = false;
    bool hiddenSurfaces = false;
    bool windowFrame = true;

    const CameraSetting* camera = nullptr;  // null: the default camera
    Matrix4 modelling = IdentityMatrix();
    bool hasModelling = false;

    DeviceRect window;                     // device rectangle of the window in effect
    const Segment* windowSegment = nullptr;  // the segment that set it (null: the device)
    bool opensWindow = false;              // this segment sets a window of its own

    mutable bool viewReady = false;
    mutable ViewTransform view;
};

// The camera in effect: the nearest one set, else the default.
const CameraSetting& CameraOf(const EffectiveState& s);

// Takes over what `segment` sets on itself (its parent's state already in `s`).
void ApplyLocal(EffectiveState& s, const Segment& segment, const DeviceInfo& device);

// The state at the device's root: defaults over the whole device.
EffectiveState DeviceRootState(const DeviceInfo& device);

// The states from the root down to `segment`, the last one its own; the
// vector is filled once, so the states stay in place (they point at their
// parents).
void StateChain(const Segment* segment, const DeviceInfo& device, std::vector<EffectiveState>* chain);

// The device rectangle of the window in effect at `segment` (what its state's
// `window` holds), without resolving the other attributes.
DeviceRect WindowOf(const Segment* segment, const DeviceInfo& device);

// An option of a merged list in effect at the state (the nearest setting).
const StoredOption* InheritedOption(const EffectiveState& s, OptionList Attributes::*list, std::string_view name);

// Colours in effect.
Rgb ColorOf(const EffectiveState& s, ColorTarget target);
bool HasColor(const EffectiveState& s, ColorTarget target);
const std::vector<Rgb>& ColorMapOf(const EffectiveState& s, std::vector<Rgb>* storage);

// Projection of a point of the segment's own coordinates onto the device.
ProjectedPoint Project(const EffectiveState& s, const Vec3& p);
// Its depth alone, the same value as Project's.
double ProjectDepth(const EffectiveState& s, const Vec3& p);
// The device places of `count` points, each the place Project gives it, into `out` (emptied
// first); false at the first point that lands at no finite place.
bool ProjectToDevice(const EffectiveState& s, const Point* points, size_t count, std::vector<DevicePoint>* out);
// The device direction (x right, y down; not normalised) that a modelling
// direction takes at a point.
void ProjectDirection(const EffectiveState& s, const Vec3& at, const Vec3& direction, double* dx, double* dy);

// The device a segment is seen on: the bound driver above it, else the
// default device of 800 x 600 pixels at 96 dpi.
DeviceInfo DeviceOf(const Segment* segment);

}  // namespace gfx::detail

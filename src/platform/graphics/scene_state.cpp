// The attributes in effect at a segment and the projection onto a device.
#include "platform/graphics/scene_state_internal.h"

#include "platform/graphics/driver_state_internal.h"
#include "platform/graphics/window_driver_internal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace gfx::detail {
namespace {

// Works out the attributes in effect at a segment and uses them to carry points to the device. A
// state starts as the device's whole area, then each segment from the root down copies its
// parent's state and lays its own settings over it. States mostly point into the segments'
// attributes, so the tree must stay put while they are in use. The first projection of a state
// derives its view from camera, window and matrix and keeps it there for later points; applying a
// segment drops it again.
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 Normalised(const Vec3& v) {
    double len = std::sqrt(Dot(v, v));
    // A zero vector comes back as it is, so a camera whose up lies along its line of sight gets
    // zero axes and puts every point at the window's centre instead of dividing by zero.
    if (len == 0) return v;
    return {v.x / len, v.y / len, v.z / len};
}

bool HiddenSurfacesOf(const OptionList& heuristics, bool current) {
    // An absent option keeps the inherited setting, a negated one switches off, and one without a
    // value switches on. With a value, the inherited setting stands unless the parse writes
    // another.
    const StoredOption* o = FindOption(heuristics, "hidden surfaces");
    if (o == nullptr) return current;
    if (o->negated) return false;
    if (!o->hasValue) return true;
    bool on = current;
    ParseOnOff(std::string_view(o->value.data(), o->value.size()), &on);
    return on;
}

// The device rectangle of a window set as `w` (-1..1 of its parent's) inside `parent`.
DeviceRect SubWindow(const DeviceRect& parent, const WindowRect& w) {
    // Window coordinates grow upwards and device ones downwards, hence 1 - top. In an 800 by 600
    // parent at the origin, left -1, right 0, top 1, bottom 0 gives 0 to 400 across and 0 to 300
    // down.
    double pw = parent.right - parent.left, ph = parent.bottom - parent.top;
    return {parent.left + (w.left + 1) / 2 * pw, parent.top + (1 - w.top) / 2 * ph, parent.left + (w.right + 1) / 2 * pw,
            parent.top + (1 - w.bottom) / 2 * ph};
}

// Fills the view kept inside a const state, so it must run again after the camera, window,
// handedness or matrix changes; clearing viewReady brings that about.
void PrepareView(const EffectiveState& s) {
    const CameraSetting& c = CameraOf(s);
    ViewTransform v;
    std::string projection = c.projection;
    bool stretched = projection == "stretched";
    // A camera given by volume looks along +z at the volume's centre. For x 0 to 4 and y 0 to 2
    // the target is (2, 1, 0), the position (2, 1, -10) and the half sizes 2 and 1.
    if (c.byVolume) {
        double cx = (c.xmin + c.xmax) / 2, cy = (c.ymin + c.ymax) / 2;
        double extent = std::max(c.xmax - c.xmin, c.ymax - c.ymin);
        v.position = {cx, cy, -2.5 * extent};
        v.target = {cx, cy, 0};
        v.halfWidth = (c.xmax - c.xmin) / 2;
        v.halfHeight = (c.ymax - c.ymin) / 2;
        v.up = {0, 1, 0};
    } else {
        v.position = c.position;
        v.target = c.target;
        v.halfWidth = c.width / 2;
        v.halfHeight = c.height / 2;
        v.up = c.up;
    }
    v.perspective = projection == "perspective";
    v.dir = Normalised(Sub(v.target, v.position));
    // Swapping the factors mirrors the horizontal axis: looking along +z with +y up, right is +x
    // for a left-handed state and -x for a right-handed one.
    v.right = Normalised(s.rightHanded ? Cross(v.dir, v.up) : Cross(v.up, v.dir));
    // Up is rebuilt from the finished right axis, so a camera's up that leans towards the line of
    // sight still gives perpendicular axes. This has to follow the line above.
    v.up = Normalised(s.rightHanded ? Cross(v.right, v.dir) : Cross(v.dir, v.right));
    v.targetDistance = std::sqrt(Dot(Sub(v.target, v.position), Sub(v.target, v.position)));
    if (!stretched) {
        // The field is the least that shows: widen it to the window's aspect.
        double w = s.window.right - s.window.left, h = s.window.bottom - s.window.top;
        if (w > 0 && h > 0 && v.halfHeight > 0) {
            double aspect = w / h;
            // Only the short side grows. A field of half sizes 1 by 1 becomes 2 by 1 in an 800 by
            // 400 window and 1 by 2 in a 400 by 800 one.
            if (v.halfWidth / v.halfHeight < aspect) {
                v.halfWidth = v.halfHeight * aspect;
            } else {
                v.halfHeight = v.halfWidth / aspect;
            }
        }
    }
    // Place divides by both half sizes, so a camera without a width or height gets 1.
    if (v.halfWidth == 0) v.halfWidth = 1;
    if (v.halfHeight == 0) v.halfHeight = 1;
    std::copy(s.modelling.begin(), s.modelling.end(), v.modelling.begin());
    s.view = v;
    s.viewReady = true;
}

}  // namespace

const CameraSetting& CameraOf(const EffectiveState& s) {
    static const CameraSetting kDefault;
    return s.camera != nullptr ? *s.camera : kDefault;
}

EffectiveState DeviceRootState(const DeviceInfo& device) {
    EffectiveState s;
    s.window = {0, 0, device.width, device.height};
    return s;
}

// On entry the state must hold the parent's values: what the segment leaves unset is inherited
// simply by not being touched.
void ApplyLocal(EffectiveState& s, const Segment& segment, const DeviceInfo&) {
    const Attributes& a = segment.attrs;
    s.segment = &segment;
    s.opensWindow = false;
    // The copied view belongs to the parent's camera, window and matrix; kept, it would misplace
    // this segment's points.
    s.viewReady = false;
    for (int i = 0; i < kDrawClassCount; ++i) {
        if (a.visibility[i]) s.visible[i] = *a.visibility[i];
        if (a.selectability[i]) s.selectable[i] = &*a.selectability[i];
    }
    for (int i = 0; i < kColorTargetCount; ++i) {
        if (a.colors[i]) s.colors[i] = &*a.colors[i];
    }
    if (a.colorMap) s.colorMap = &*a.colorMap;
    if (a.linePattern) s.linePattern = &*a.linePattern;
    if (a.edgePattern) s.edgePattern = &*a.edgePattern;
    if (a.facePattern) s.facePattern = &*a.facePattern;
    if (a.windowPattern) s.windowPattern = &*a.windowPattern;
    if (a.markerSymbol) s.markerSymbol = &*a.markerSymbol;
    if (a.textAlignment) s.textAlignment = &*a.textAlignment;
    if (a.lineWeight) s.lineWeight = *a.lineWeight;
    if (a.edgeWeight) s.edgeWeight = *a.edgeWeight;
    if (a.markerSize) s.markerSize = *a.markerSize;
    if (a.textSpacing) s.textSpacing = *a.textSpacing;
    if (a.textPath) s.textPath = *a.textPath;
    if (a.rightHanded) s.rightHanded = *a.rightHanded;
    if (a.windowFrame) s.windowFrame = *a.windowFrame;
    s.hiddenSurfaces = HiddenSurfacesOf(a.heuristics, s.hiddenSurfaces);
    if (a.camera) s.camera = &*a.camera;
    if (a.modelling) {
        // Row vectors: the segment's own matrix acts first, then the inherited one.
        s.modelling = s.hasModelling ? ComputeMatrixProduct(*a.modelling, s.modelling) : *a.modelling;
        s.hasModelling = true;
    }
    if (a.window) {
        // The state's window is still the parent's here, so nested windows compose. The segment
        // that set it is inherited by the segments below, while opensWindow holds for this one
        // alone.
        s.window = SubWindow(s.window, *a.window);
        s.windowSegment = &segment;
        s.opensWindow = true;
    }
}

// Leaves the device's root state first and the segment's own last, so a segment three levels deep
// gives four states, and a null segment the root state alone.
void StateChain(const Segment* segment, const DeviceInfo& device, std::vector<EffectiveState>* chain) {
    chain->clear();
    size_t depth = 0;
    for (const Segment* s = segment; s != nullptr; s = s->owner) ++depth;
    chain->reserve(depth + 1);  // no reallocation below: the parent links stay good
    chain->push_back(DeviceRootState(device));
    std::vector<const Segment*> path(depth);
    // Owners are met from the inside out, so the path fills from its back and then reads root
    // first.
    for (const Segment* s = segment; s != nullptr; s = s->owner) path[--depth] = s;
    for (const Segment* s : path) {
        chain->push_back(chain->back());
        EffectiveState& next = chain->back();
        // The copy brought along its parent's own parent link, which would skip a level. Links
        // point into the vector, so the caller must not grow it while they are followed.
        next.parent = &(*chain)[chain->size() - 2];
        ApplyLocal(next, *s, device);
    }
}

DeviceRect WindowOf(const Segment* segment, const DeviceInfo& device) {
    // Finds the same rectangle as a full chain of states would, from the window settings alone:
    // collected innermost first, applied outermost first.
    std::vector<const WindowRect*> windows;
    for (const Segment* s = segment; s != nullptr; s = s->owner) {
        if (s->attrs.window) windows.push_back(&*s->attrs.window);
    }
    DeviceRect rect = DeviceRootState(device).window;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) rect = SubWindow(rect, **it);
    return rect;
}

const StoredOption* InheritedOption(const EffectiveState& s, OptionList Attributes::*list, std::string_view name) {
    // The nearest segment that names the option wins, even when it negates it, so callers have to
    // look at the negation themselves. The root state has no segment and is passed over.
    for (const EffectiveState* at = &s; at != nullptr; at = at->parent) {
        if (at->segment == nullptr) continue;
        if (const StoredOption* o = FindOption(at->segment->attrs.*list, name)) return o;
    }
    return nullptr;
}

const std::vector<Rgb>& ColorMapOf(const EffectiveState& s, std::vector<Rgb>* storage) {
    // The caller's storage is filled only for a map of the state's own, and the answer then lives
    // as long as that storage does.
    if (s.colorMap == nullptr) return DefaultColorMap();
    storage->assign(s.colorMap->begin(), s.colorMap->end());
    return *storage;
}

bool HasColor(const EffectiveState& s, ColorTarget target) { return s.colors[static_cast<int>(target)] != nullptr; }

Rgb ColorOf(const EffectiveState& s, ColorTarget target) {
    const ColorValue* c = s.colors[static_cast<int>(target)];
    if (c == nullptr) {
        // Unset windows and face contrasts are white and everything else black, so default drawing
        // shows on its background.
        if (target == ColorTarget::Windows || target == ColorTarget::FaceContrast) return {1, 1, 1};
        return {0, 0, 0};
    }
    if (!c->byIndex) return c->rgb;
    // Rounding down sends 2.7 to entry 2 and -0.5 to -1, which is out of range and so black; a
    // plain cast would make it entry 0.
    auto index = static_cast<long>(std::floor(c->index));
    if (s.colorMap != nullptr) {
        if (index < 0 || index >= static_cast<long>(s.colorMap->size())) return {0, 0, 0};
        return (*s.colorMap)[static_cast<size_t>(index)];
    }
    const std::vector<Rgb>& map = DefaultColorMap();
    if (index < 0 || index >= static_cast<long>(map.size())) return {0, 0, 0};
    return map[static_cast<size_t>(index)];
}

namespace {

// What the points of a state share on their way to the device: its view and window.
struct Placement {
    // A reference into the state, which therefore has to outlive the placement.
    const ViewTransform& view;
    double cx, cy, width, height;  // the window's centre and size
};

Placement PlacementOf(const EffectiveState& s) {
    if (!s.viewReady) PrepareView(s);
    const DeviceRect& w = s.window;
    return {s.view, (w.left + w.right) / 2, (w.top + w.bottom) / 2, w.right - w.left, w.bottom - w.top};
}

ProjectedPoint Place(const EffectiveState& s, const Placement& at, const Vec3& p) {
    const ViewTransform& v = at.view;
    Vec3 world = s.hasModelling ? TransformPointBy(v.modelling, p) : p;
    Vec3 rel = Sub(world, v.target);
    double sx = Dot(rel, v.right), sy = Dot(rel, v.up);
    double depth = Dot(Sub(world, v.position), v.dir);
    // Sizes shrink with distance: at twice the target's distance the factor is 0.5, at the target
    // it is 1, so the field fills the window there. Points level with the eye or behind it stay
    // unscaled, which avoids dividing by zero.
    if (v.perspective && depth > 0) {
        double f = v.targetDistance / depth;
        sx *= f;
        sy *= f;
    }
    ProjectedPoint out;
    // With a half width of 2 in a window 800 wide centred on 400, an offset of 1 lands at 600. The
    // vertical offset is subtracted because device y grows downwards.
    out.x = at.cx + sx / v.halfWidth * at.width / 2;
    out.y = at.cy - sy / v.halfHeight * at.height / 2;
    out.depth = depth;
    return out;
}

}  // namespace

ProjectedPoint Project(const EffectiveState& s, const Vec3& p) { return Place(s, PlacementOf(s), p); }

bool ProjectToDevice(const EffectiveState& s, const Point* points, size_t count, std::vector<DevicePoint>* out) {
    out->clear();
    out->reserve(count);
    const Placement at = PlacementOf(s);
    for (const Point* p = points; p != points + count; ++p) {
        const ProjectedPoint d = Place(s, at, {p->x, p->y, p->z});
        // One point that is not finite rejects the whole item, leaving the points before it in the
        // output; callers must heed the answer. No points at all succeed with an empty output.
        if (!std::isfinite(d.x) || !std::isfinite(d.y)) return false;
        out->push_back({d.x, d.y});
    }
    return true;
}

double ProjectDepth(const EffectiveState& s, const Vec3& p) {
    if (!s.viewReady) PrepareView(s);
    const ViewTransform& v = s.view;
    Vec3 world = s.hasModelling ? TransformPointBy(v.modelling, p) : p;
    return Dot(Sub(world, v.position), v.dir);
}

void ProjectDirection(const EffectiveState& s, const Vec3& at, const Vec3& direction, double* dx, double* dy) {
    ProjectedPoint a = Project(s, at);
    double len = std::sqrt(Dot(direction, direction));
    // Stepping one unit whatever the direction's length keeps the result independent of that
    // length. A zero direction projects the same point twice and gives a zero offset.
    double step = len == 0 ? 1 : 1 / len;
    ProjectedPoint b = Project(s, {at.x + direction.x * step, at.y + direction.y * step, at.z + direction.z * step});
    *dx = b.x - a.x;
    *dy = b.y - a.y;
}

namespace {

// A driver option of a driver segment that holds a positive finite number, else 1.
double ScaleOption(const Segment& driver, std::string_view name) {
    const StoredOption* o = FindOption(driver.attrs.driver, name);
    if (o == nullptr || !o->hasValue) return 1;
    // A plain decimal number (what the drivers are given) reads without the C library's
    // conversion, to the same double; anything else goes through it.
    double v = 0;
    const char* first = o->value.data();
    const char* last = first + o->value.size();
    // The whole text has to be consumed here. Text such as "+2" or " 2" fails this and is read by
    // strtod, which also takes the 2 from "2x"; only text without a leading number gives 1.
    if (const auto read = std::from_chars(first, last, v); read.ec != std::errc() || read.ptr != last || first == last) {
        char* end = nullptr;
        v = std::strtod(o->value.c_str(), &end);
        if (end == o->value.c_str()) return 1;
    }
    return std::isfinite(v) && v > 0 ? v : 1;
}

void SetScales(const Segment& driver, DeviceInfo* info) {
    info->weightScale = ScaleOption(driver, "weight scale");
    info->markerScale = ScaleOption(driver, "marker scale");
    const StoredOption* legible = FindOption(driver.attrs.driver, "legible lines");
    // Presence is enough: a value given with the option is not looked at.
    info->legibleLines = legible != nullptr && !legible->negated;
}

}  // namespace

DeviceInfo DeviceOf(const Segment* segment) {
    const System& sys = Sys();
    // The search goes outwards, so the nearest driver segment decides.
    for (const Segment* s = segment; s != nullptr; s = s->owner) {
        for (const auto& d : sys.drivers) {
            if (d->segment != s->key) continue;
            DeviceInfo info;
            SetScales(*s, &info);
            // A live window's answer comes first; otherwise the size and resolution recorded with
            // the driver serve.
            if (d->kind == DriverKind::Window && LiveWindowDevice(*s, &info)) return info;
            info.width = d->width;
            info.height = d->height;
            const bool pixels = d->kind == DriverKind::Image || d->kind == DriverKind::Window;
            // Drivers that do not draw pixels measure in points, 72 to the inch.
            info.dpi = pixels ? d->dpi : 72;
            info.image = pixels;
            return info;
        }
        // A window's driver segment not bound yet (its first update is still to come).
        DeviceInfo live;
        if (LiveWindowDevice(*s, &live)) {
            // The scales go in after the live device has answered, so that they hold whatever it
            // filled in.
            SetScales(*s, &live);
            return live;
        }
    }
    return DeviceInfo{};
}

}  // namespace gfx::detail

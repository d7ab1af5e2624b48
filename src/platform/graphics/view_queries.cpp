// Queries of how a segment is seen: text extents, point conversion, fonts.
#include "platform/graphics/view_queries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/graphics/font_registry_internal.h"
#include "platform/graphics/scene_walk_internal.h"
#include "platform/graphics/text_layout_internal.h"

namespace gfx {

using namespace detail;

namespace {

// Answers how a segment appears on its device: where texts put ink, how large a text is relative
// to its window, where a point lands in window or pixel coordinates, and whether a font exists.
// SegmentView resolves its path once and keeps the device, window and state chain for its methods;
// ComputeTextExtent makes such a view for a single question, while ComputeCoordinates resolves the
// segment itself. Views measuring on the same thread share laid-out text boxes through
// TextsOfLook. A view whose path did not resolve holds no state, and its queries return false.
enum class CoordinateSystem { LocalPixels, LocalWindow, Object };

// An unknown name is reported through Fail and leaves `system` unset, so the caller must stop on
// false.
bool SystemOf(std::string_view name, CoordinateSystem* system) {
    if (NameIs(name, "local pixels")) {
        *system = CoordinateSystem::LocalPixels;
    } else if (NameIs(name, "local window")) {
        *system = CoordinateSystem::LocalWindow;
    } else if (NameIs(name, "object")) {
        *system = CoordinateSystem::Object;
    } else {
        Fail("unknown coordinate system \"" + std::string(name) + "\"");
        return false;
    }
    return true;
}

// Appends texts in the order of the scene's entries, descending into a sub-window at its place
// among them. Each text carries the rectangle of the scope that directly holds it.
void CollectTexts(const SceneScope& scope, const DeviceInfo& device, std::vector<DrawnText>* out) {
    for (const SceneEntry& e : scope.entries) {
        if (e.window != nullptr) {
            CollectTexts(*e.window, device, out);
            continue;
        }
        const Geometry* g = e.geometry;
        if (g == nullptr || g->kind != GeometryKind::Text || g->points.empty() || g->text.empty()) continue;
        if (!e.state->visible[static_cast<int>(DrawClass::Text)]) continue;
        const Point& p = g->points.front();
        TextLayout layout;
        const std::string text(g->text.data(), g->text.size());
        if (!LayoutText(*e.state, device, {p.x, p.y, p.z}, text, &MeasureTextExtent, &layout)) continue;
        // The box starts inside out, so the first inked corner replaces all four limits; if no run
        // has ink, right stays below left and the text is dropped after the loop.
        DrawnText drawn{text, 1e300, 1e300, -1e300, -1e300, scope.rect.left, scope.rect.top, scope.rect.right,
                        scope.rect.bottom};
        int32_t inked = 0;
        for (const TextRun& run : layout.runs) {
            const TextExtent ink = MeasureTextExtent(run.utf8, layout.font);
            if (ink.inkRight <= ink.inkLeft) continue;  // blanks only
            ++inked;
            const double a = run.angle * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
            const double xs[4] = {ink.inkLeft, ink.inkRight, ink.inkRight, ink.inkLeft};
            const double ys[4] = {ink.inkTop, ink.inkTop, ink.inkBottom, ink.inkBottom};
            for (int k = 0; k < 4; ++k) {
                // Counter-clockwise on a device whose y grows downwards.
                const double dx = run.origin.x + xs[k] * c + ys[k] * s, dy = run.origin.y - xs[k] * s + ys[k] * c;
                // The corners are overwritten by each inked run, so they describe the whole text
                // only when there is just one. That single run keeps its turned box.
                drawn.quadX[k] = dx, drawn.quadY[k] = dy;
                drawn.left = std::min(drawn.left, dx), drawn.right = std::max(drawn.right, dx);
                drawn.top = std::min(drawn.top, dy), drawn.bottom = std::max(drawn.bottom, dy);
            }
        }
        if (drawn.right < drawn.left) continue;
        // With several inked runs the corners are those of the last one, so the upright box around
        // all of them takes their place.
        if (inked > 1) {
            const double xs[4] = {drawn.left, drawn.right, drawn.right, drawn.left};
            const double ys[4] = {drawn.top, drawn.top, drawn.bottom, drawn.bottom};
            std::copy(xs, xs + 4, drawn.quadX);
            std::copy(ys, ys + 4, drawn.quadY);
        }
        out->push_back(drawn);
    }
}

// The window's extent in pixels of the device: a vector device counts 96 pixels to the inch.
void PixelExtent(const DeviceInfo& device, const DeviceRect& w, double* wPixels, double* hPixels) {
    // On a vector device of 300 dpi, a window 600 units wide counts as 600 * 96 / 300 = 192
    // pixels.
    const double pixelsPerUnit = device.image ? 1.0 : 96.0 / device.dpi;
    *wPixels = (w.right - w.left) * pixelsPerUnit;
    *hPixels = (w.bottom - w.top) * pixelsPerUnit;
}

// The boxes of texts laid out before, by their look: views are made afresh for each change of the
// segment they look at, and a chart measures the same labels with the same few fonts and
// directions again and again, in windows of many sizes.
struct LaidOutTexts {
    // Holds the box as laid out about the origin together with its reference point, so one entry
    // serves any place the anchor lands.
    struct Box {
        std::array<DevicePoint, 4> quad;
        DevicePoint ref;
    };
    TextLook look;
    std::unordered_map<std::string, Box> boxes;
};

// Finds the shared boxes of a look, or starts an empty set. The list is short and searched from
// the front, where the looks used last are kept.
std::shared_ptr<LaidOutTexts> TextsOfLook(const TextLook& look) {
    constexpr size_t kMaxLooks = 16;
    thread_local std::vector<std::shared_ptr<LaidOutTexts>> recent;  // the latest first
    for (size_t i = 0; i < recent.size(); ++i) {
        if (recent[i]->look == look) {
            // Moves entry i to the front and keeps the order of the others: A, B, C with i = 2
            // becomes C, A, B.
            std::rotate(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(i),
                        recent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return recent.front();
        }
    }
    auto made = std::make_shared<LaidOutTexts>();
    made->look = look;
    // Drops the look used longest ago from the list only; a view that still holds its shared
    // pointer goes on using those boxes.
    if (recent.size() >= kMaxLooks) recent.pop_back();
    recent.insert(recent.begin(), made);
    return made;
}

}  // namespace

std::vector<DrawnText> ComputeDrawnTexts(std::string_view driverPath) {
    std::vector<DrawnText> texts;
    Guarded([&] {
        const Segment* driver = ResolvePath(driverPath, false);
        if (driver == nullptr) return;
        Scene scene(*driver, DeviceOf(driver));
        CollectTexts(scene.root(), scene.device(), &texts);
    });
    return texts;
}

struct SegmentView::State {
    std::string path;
    DeviceInfo device;
    DeviceRect window;
    double wPixels = 0, hPixels = 0;
    // The last state is the one of the segment itself, which the methods read with back(). Growing
    // or copying the vector after it is filled would break the parent pointers.
    std::vector<EffectiveState> chain;  // the states point at their parents in it
    // The texts laid out at the origin and where it lands, once a text is measured.
    std::shared_ptr<LaidOutTexts> texts;
    DevicePoint origin;
};

SegmentView::SegmentView(std::string_view path) {
    Guarded([&] {
        // A blank path is resolved as ".", while `path` below keeps the text as given for the
        // error message.
        Segment* s = ResolvePath(Trim(path).empty() ? "." : path, false);
        if (s == nullptr) return;
        auto state = std::make_unique<State>();
        state->path = path;
        state->device = DeviceOf(s);
        state->window = WindowOf(s, state->device);
        PixelExtent(state->device, state->window, &state->wPixels, &state->hPixels);
        StateChain(s, state->device, &state->chain);
        // Set last, so an early exit leaves the view without state. Moving the unique_ptr does not
        // move the chain, so the pointers inside it stay valid.
        state_ = std::move(state);
    });
}

SegmentView::~SegmentView() = default;

// Gives the size of the text's upright box as shares of the window: half the window's width gives
// 0.5. Both results are 0 whenever it returns false.
bool SegmentView::TextExtent(std::string_view text, double* width, double* height) const {
    *width = *height = 0;
    if (!state_ || text.empty()) return false;
    bool ok = false;
    Guarded([&] {
        const EffectiveState& state = state_->chain.back();
        double ww = state.window.right - state.window.left, wh = state.window.bottom - state.window.top;
        // Done at the first measurement only. When the origin does not project, `texts` stays
        // empty and the next call tries again.
        if (!state_->texts) {
            TextLook look;
            if (!PlaceText(state, state_->device, {0, 0, 0}, &look, &state_->origin)) return;
            state_->texts = TextsOfLook(look);
        }
        auto& boxes = state_->texts->boxes;
        const std::string key(text);
        auto found = boxes.find(key);
        if (found == boxes.end()) {
            TextLayout layout;
            LaidOutTexts::Box box;
            if (!LayoutTextAboutOrigin(state_->texts->look, text, &MeasureTextExtent, &layout, &box.ref)) return;
            box.quad = layout.quad;
            // The whole set is emptied at 1024 texts. This has to come before the insertion, so
            // that `found` points at a living entry.
            if (boxes.size() >= 1024) boxes.clear();
            found = boxes.emplace(key, box).first;
        }
        // Tested before the divisions below; the box is already stored by then and can serve a
        // view with a proper window.
        if (ww <= 0 || wh <= 0) return;
        const DeviceRect bounds = MovedBounds(found->second.quad, found->second.ref, state_->origin);
        *width = (bounds.right - bounds.left) / ww;
        *height = (bounds.bottom - bounds.top) / wh;
        ok = true;
    });
    return ok;
}

// The output starts as a copy of the input, so z passes through unchanged and a false return
// leaves the input point in it.
bool SegmentView::ObjectToPixels(const Point& in, Point* out) const {
    *out = in;
    if (!state_) return false;
    const double wPixels = state_->wPixels, hPixels = state_->hPixels;
    if (wPixels <= 0 || hPixels <= 0) {
        Fail("the window of \"" + state_->path + "\" has no extent");
        return false;
    }
    const DeviceRect& w = state_->window;
    const ProjectedPoint at = Project(state_->chain.back(), {in.x, in.y, in.z});
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return false;
    // Goes by way of -1..1 window coordinates: in a window from 100 to 300, a device x of 250
    // gives 0.5, which is pixel 150 of 200.
    const double wx = (at.x - w.left) / (w.right - w.left) * 2 - 1;
    // y is 1 at the window's top edge; the pixel step below flips it back, so pixel rows count
    // downwards from the top.
    const double wy = 1 - (at.y - w.top) / (w.bottom - w.top) * 2;
    out->x = static_cast<float>((wx + 1) / 2 * wPixels);
    out->y = static_cast<float>((1 - wy) / 2 * hPixels);
    return true;
}

bool SegmentView::WindowPixels(double* width, double* height) const {
    *width = *height = 0;
    if (!state_ || state_->wPixels <= 0 || state_->hPixels <= 0) return false;
    // As the one-point conversion gives them: through single precision.
    *width = static_cast<float>(state_->wPixels);
    *height = static_cast<float>(state_->hPixels);
    return true;
}

bool ComputeTextExtent(std::string_view path, std::string_view text, double* width, double* height) {
    *width = *height = 0;
    if (text.empty()) return false;
    return SegmentView(path).TextExtent(text, width, height);
}

// Converts the input to -1..1 window coordinates first and from there to the target system. Object
// coordinates are accepted as a source only. On false, `out` holds the input point.
bool ComputeCoordinates(std::string_view path, std::string_view fromSystem, const Point& in,
                        std::string_view toSystem, Point* out) {
    *out = in;
    CoordinateSystem from, to;
    if (!SystemOf(fromSystem, &from) || !SystemOf(toSystem, &to)) return false;
    Segment* s = ResolvePath(Trim(path).empty() ? "." : path, false);
    if (s == nullptr) return false;
    DeviceInfo device = DeviceOf(s);
    const DeviceRect w = WindowOf(s, device);
    double wPixels = 0, hPixels = 0;
    PixelExtent(device, w, &wPixels, &hPixels);
    if (wPixels <= 0 || hPixels <= 0) {
        Fail("the window of \"" + std::string(path) + "\" has no extent");
        return false;
    }
    if (to == CoordinateSystem::Object) {
        Fail("a point cannot be converted into object coordinates");
        return false;
    }
    // A point already in window coordinates needs no first step and keeps these values.
    double wx = in.x, wy = in.y;
    if (from == CoordinateSystem::LocalPixels) {
        // Pixel 150 of 200 gives 0.5 across; pixel row 0 gives 1, the top edge.
        wx = in.x / wPixels * 2 - 1;
        wy = 1 - in.y / hPixels * 2;
    } else if (from == CoordinateSystem::Object) {
        std::vector<EffectiveState> chain;
        StateChain(s, device, &chain);
        const ProjectedPoint at = Project(chain.back(), {in.x, in.y, in.z});
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) return false;
        wx = (at.x - w.left) / (w.right - w.left) * 2 - 1;
        wy = 1 - (at.y - w.top) / (w.bottom - w.top) * 2;
    }
    if (to == CoordinateSystem::LocalPixels) {
        out->x = static_cast<float>((wx + 1) / 2 * wPixels);
        out->y = static_cast<float>((1 - wy) / 2 * hPixels);
    } else {
        out->x = static_cast<float>(wx);
        out->y = static_cast<float>(wy);
    }
    out->z = in.z;
    return true;
}

// The driver path only has to name a segment; the answers do not depend on which one. An item
// other than "rotatable" and "exists" gives an empty string.
std::string ShowFontInfo(std::string_view driverPath, std::string_view font, std::string_view item) {
    if (LookUpPath(driverPath) == nullptr) {
        Fail("no driver \"" + std::string(driverPath) + "\"");
        return "";
    }
    std::string what = NormalizeName(item);
    if (what == "rotatable") return "yes";
    if (what != "exists") return "";
    std::string name = NormalizeName(Unquote(font));
    // These generic names count as existing without asking the font registry.
    if (name == "sans serif" || name == "serif" || name == "typewriter" || name == "mono" || name == "sans") {
        return "yes";
    }
    std::string resolved = ResolveFontFamily(Unquote(font));
    // Resolving to DejaVu Sans is taken to mean that the font was not found, unless that family
    // was itself asked for; any other resolved family counts as existing.
    if (!EqualsNoCase(resolved, "DejaVu Sans")) return "yes";
    return name == "dejavu sans" ? "yes" : "no";
}

}  // namespace gfx

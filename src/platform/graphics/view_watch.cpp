// Whether the views of the open segment have changed since they were last looked at.
#include "platform/graphics/view_watch.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/segment_store_internal.h"
#include "platform/graphics/window_driver_internal.h"

namespace gfx {

using namespace detail;

namespace {

// Decides whether answers kept about the open segment still hold, by comparing a snapshot with the
// present state. The snapshot holds a change count, which segment is open, its text attributes by
// value and the sizes of live windows from it up to the root. Changed gathers the present sizes
// first, compares, and rewrites the snapshot when something differs.
bool SameOptions(const OptionList& a, const OptionList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].value != b[i].value || a[i].negated != b[i].negated ||
            a[i].hasValue != b[i].hasValue) {
            return false;
        }
    }
    return true;
}

// The sizes of the windows that the segments from `s` up to the root draw into (a window's size
// changes with no call of this layer).
void WindowSizes(const Segment* s, std::vector<double>* sizes) {
    sizes->clear();
    for (; s != nullptr; s = s->owner) {
        if (!s->attrs.Has(AttributeKind::DriverOptions)) continue;
        DeviceInfo device;
        // A window that closes adds no sizes, so the list gets shorter and no longer equals the
        // recorded one.
        if (!LiveWindowDevice(*s, &device)) continue;
        sizes->push_back(device.width);
        sizes->push_back(device.height);
    }
}

}  // namespace

struct OpenViewWatch::Seen {
    uint64_t changes = 0;
    const Segment* open = nullptr;
    Key openKey = kNoKey;
    OptionList textFont;
    std::optional<std::string> textAlignment;
    std::optional<Vec3> textPath;
    std::optional<double> textSpacing;
    std::vector<double> windowSizes, scratch;

    bool SameText(const Attributes& a) const {
        // The has_value test comes first, so a.textPath is dereferenced only when both paths are
        // set; two unset paths count as equal.
        const bool samePath = textPath.has_value() == a.textPath.has_value() &&
                              (!textPath || (textPath->x == a.textPath->x && textPath->y == a.textPath->y &&
                                             textPath->z == a.textPath->z));
        return samePath && textSpacing == a.textSpacing &&
               textAlignment == a.textAlignment && SameOptions(textFont, a.textFont);
    }
};

OpenViewWatch::OpenViewWatch() = default;
OpenViewWatch::~OpenViewWatch() = default;

bool OpenViewWatch::Changed() {
    const Segment* open = OpenOrRoot();
    // With no segment the snapshot is dropped, so the next call that finds one answers true as
    // well.
    if (open == nullptr) {
        seen_.reset();
        return true;
    }
    bool changed = false;
    const bool ran = Guarded([&] {
        if (!seen_) seen_ = std::make_unique<Seen>();
        Seen& seen = *seen_;
        WindowSizes(open, &seen.scratch);
        // A fresh Seen has a null open, so the first call never matches. The key is compared
        // besides the pointer because a new segment may be allocated at a deleted one's address.
        if (seen.changes == ViewChanges() && seen.open == open && seen.openKey == open->key &&
            seen.SameText(open->attrs) && seen.scratch == seen.windowSizes) {
            return;
        }
        changed = true;
        seen.changes = ViewChanges();
        seen.open = open;
        seen.openKey = open->key;
        seen.textFont = open->attrs.textFont;
        seen.textAlignment = open->attrs.textAlignment;
        seen.textPath = open->attrs.textPath;
        seen.textSpacing = open->attrs.textSpacing;
        // Swapping keeps both buffers allocated for reuse; the old sizes left in scratch are
        // cleared by the next WindowSizes.
        seen.windowSizes.swap(seen.scratch);
    });
    if (!ran) seen_.reset();  // what was seen may be half written
    return changed || !ran;
}

}  // namespace gfx

// The labels of the 3-D scatterplot's axes thinned where the view crowds them.
#include "charts/plot3d/plot3d_label_thinning.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "charts/plot3d/plot3d_screen_boxes.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"

namespace charts::plot3d {

namespace {

// The room kept free between neighbours: a share of a label's height, and at least a few pixels,
// since small letters drawn to whole pixels reach past their measured box.
constexpr double kGapShare = 0.1;
constexpr double kLeastGap = 2;

struct Label {
    gfx::Point at;
    std::string text;
    ScreenBox box;
    bool crowded = false;  // where it stands now
    gfx::Key key = 0;
};

double GapBetween(const ScreenBox& a, const ScreenBox& b) {
    return std::max(kLeastGap, kGapShare * 2 * std::min(a.halfH, b.halfH));
}

// The labels of the segment at `path` (their boxes as seen from `seen`, the copy).
void Gather(const std::string& path, const std::string& seen, gfx::Key seenKey, bool crowded, std::vector<Label>* out) {
    if (!gfx::SegmentExists(path)) return;
    const std::vector<gfx::Key> texts = Contents(path, "text");
    if (texts.empty()) return;
    const SegmentTextBoxes boxes(seenKey, seen);
    for (gfx::Key key : texts) {
        Label l;
        l.crowded = crowded;
        l.key = key;
        if (!gfx::ShowText(key, &l.at, &l.text) || !boxes.BoxOf(key, &l.box)) continue;
        out->push_back(l);
    }
}

// The labels of the copy, kept and crowded, along the axis in the order they were drawn (the
// tick positions grow along it): 0 runs along x, 1 along y, 2 along z.
std::vector<Label> CopyLabels(const std::string& copy, int along) {
    std::vector<Label> labels;
    if (!gfx::SegmentExists(copy)) return labels;
    const gfx::Key copyKey = gfx::KeyOfSegment(copy);
    Gather(copy, copy, copyKey, false, &labels);
    Gather(copy + "/" + kCrowdedLabels, copy, copyKey, true, &labels);
    std::stable_sort(labels.begin(), labels.end(), [along](const Label& a, const Label& b) {
        return along == 2 ? a.at.z < b.at.z : along == 1 ? a.at.y < b.at.y : a.at.x < b.at.x;
    });
    return labels;
}

// The least step at which every step-th label from the first stands clear of the next kept one.
size_t LeastStep(const std::vector<Label>& labels) {
    const size_t n = labels.size();
    size_t step = 1;
    for (; step < n; ++step) {
        bool apart = true;
        for (size_t i = step; i < n && apart; i += step) {
            const Label& a = labels[i - step];
            const Label& b = labels[i];
            apart = !BoxesMeet(a.box, b.box, GapBetween(a.box, b.box));
        }
        if (apart) break;
    }
    return step;
}

// The labels of the copy thinned along the axis.
void ThinCopy(const std::string& copy, int along) {
    if (!gfx::SegmentExists(copy)) return;
    const gfx::Key copyKey = gfx::KeyOfSegment(copy);
    const std::string spare = copy + "/" + kCrowdedLabels;
    std::vector<Label> labels = CopyLabels(copy, along);
    if (labels.size() < 2) return;
    // Every step-th label from the first, the least step at which no two kept neighbours meet.
    const size_t n = labels.size();
    const size_t step = LeastStep(labels);
    std::vector<bool> keep(n);
    bool changed = false;
    for (size_t i = 0; i < n; ++i) {
        keep[i] = i % step == 0;
        changed = changed || keep[i] == labels[i].crowded;
    }
    if (!changed) return;
    gfx::FlushContents(copy, "text");
    if (gfx::SegmentExists(spare)) gfx::DeleteSegment(spare);
    gfx::SegmentScope open(copyKey);
    for (size_t i = 0; i < labels.size(); ++i) {
        if (keep[i]) gfx::InsertText(labels[i].at.x, labels[i].at.y, labels[i].at.z, labels[i].text);
    }
    if (std::all_of(keep.begin(), keep.end(), [](bool k) { return k; })) return;
    gfx::SegmentScope hidden(kCrowdedLabels);
    gfx::SetVisibility("text=off");
    for (size_t i = 0; i < labels.size(); ++i) {
        if (!keep[i]) gfx::InsertText(labels[i].at.x, labels[i].at.y, labels[i].at.z, labels[i].text);
    }
}

// The labels the copy shows, their boxes as the screen shows them.
std::vector<Label> ShownLabels(const std::string& copy) {
    std::vector<Label> labels;
    if (!gfx::SegmentExists(copy) || !TextsShown(copy)) return labels;
    Gather(copy, copy, gfx::KeyOfSegment(copy), false, &labels);
    return labels;
}

// The shown labels of the copies, each gathered once while the corners are separated: only Crowd
// changes a copy (its own texts), and the copy's entry is dropped when it does.
using ShownCache = std::map<std::string, std::vector<Label>>;

std::vector<Label> ShownLabelsOf(const std::string& copy, ShownCache* cache) {
    auto it = cache->find(copy);
    if (it == cache->end()) it = cache->emplace(copy, ShownLabels(copy)).first;
    return it->second;
}

// Moves a label of the copy into its hidden sub-segment of crowded labels.
void Crowd(const std::string& copy, const Label& label) {
    gfx::DeleteByKey(label.key);
    gfx::SegmentScope open(gfx::KeyOfSegment(copy));
    gfx::SegmentScope hidden(kCrowdedLabels);
    gfx::SetVisibility("text=off");
    gfx::InsertText(label.at.x, label.at.y, label.at.z, label.text);
}

// Two axes meet at a corner of the floor, where the end labels of their shown copies can come
// together: the axis that shows more labels gives up the ones that meet the other's.
void SeparateAtTheCorner(const std::string& first, const std::string& third, ShownCache* shown) {
    const std::vector<Label> a = ShownLabelsOf(first, shown), b = ShownLabelsOf(third, shown);
    if (a.empty() || b.empty()) return;
    const bool firstYields = a.size() >= b.size();
    const std::vector<Label>& yielding = firstYields ? a : b;
    const std::vector<Label>& other = firstYields ? b : a;
    for (const Label& l : yielding) {
        const bool meets = std::any_of(other.begin(), other.end(), [&l](const Label& o) {
            return BoxesMeet(l.box, o.box, GapBetween(l.box, o.box));
        });
        if (!meets) continue;
        Crowd(firstYields ? first : third, l);
        shown->erase(firstYields ? first : third);
    }
}

}  // namespace

void Plot3dThinAxisLabels(const render::ChartContextRec& c) {
    if (!c.layout || !c.axes3d) return;
    std::string floor[2];
    for (int k : {0, 2}) {
        const render::ScaleAxisRec& a = c.axes3d[k];
        if ((a.axpos3d != 1 && a.axpos3d != 3) || a.labsid == 0) continue;
        floor[a.axpos3d == 3 ? 1 : 0] = gfx::FullPathOf(a.labsid);
    }
    // The vertical axis, seen from high above, crowds its labels too.
    const render::ScaleAxisRec& v = c.axes3d[1];
    const std::string vertical = v.axpos3d == 2 && v.labsid != 0 ? gfx::FullPathOf(v.labsid) : std::string();
    Plot3dThinLabelCopies(floor[0], floor[1], vertical);
}

bool Plot3dFloorCopiesCrowded(const std::string& path, int along) {
    for (const char* name : {"Back", "Front"}) {
        const std::string copy = path + "/" + name;
        if (!gfx::SegmentExists(copy) || !TextsShown(copy)) continue;
        const std::vector<Label> labels = CopyLabels(copy, along);
        if (labels.size() >= 2 && LeastStep(labels) > 1) return true;
    }
    return false;
}

void Plot3dThinLabelCopies(const std::string& width, const std::string& depth, const std::string& vertical) {
    if (!width.empty())
        for (const char* name : {"Back", "Front"}) ThinCopy(width + "/" + name, 0);
    if (!depth.empty())
        for (const char* name : {"Back", "Front"}) ThinCopy(depth + "/" + name, 2);
    if (!vertical.empty())
        for (const char* name : {"Y1", "Y2", "Y3", "Y4"}) ThinCopy(vertical + "/" + name, 1);
    ShownCache shown;
    if (!width.empty() && !depth.empty())
        for (const char* first : {"Back", "Front"})
            for (const char* third : {"Back", "Front"})
                SeparateAtTheCorner(width + "/" + first, depth + "/" + third, &shown);
    // The vertical axis stands on a corner of the floor too.
    if (vertical.empty()) return;
    for (const std::string& floor : {width, depth}) {
        if (floor.empty()) continue;
        for (const char* copy : {"Back", "Front"})
            for (const char* edge : {"Y1", "Y2", "Y3", "Y4"}) SeparateAtTheCorner(floor + "/" + copy, vertical + "/" + edge, &shown);
    }
}

}  // namespace charts::plot3d

// Boxes of the 3-D charts' texts as the screen shows them.
#include "charts/plot3d/plot3d_screen_boxes.h"

#include <cmath>
#include <cstring>

#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/option_string.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "render/text_primitives.h"

namespace charts::plot3d {

// Measures texts in window pixels and tests the resulting boxes for overlap. SegmentTextBoxes
// reads the view, window size and alignment once, and its BoxOf combines them with a text's extent
// and projected anchor. CollectBoxes applies this down a segment tree, using Contents to list keys
// and TextsShown, which needs a field of exactly "text=on", to skip hidden branches.
bool TextsShown(const std::string& path) {
    for (const std::string& field : gfx::SplitTopLevel(gfx::ShowNetVisibilityOf(path), ','))
        if (field == "text=on") return true;
    return false;
}

// The gap counts once per direction and the comparison is strict: half widths 10 and 15 with gap 2
// meet while the centres are less than 27 apart.
bool BoxesMeet(const ScreenBox& a, const ScreenBox& b, double gap) {
    return std::fabs(a.centre.x - b.centre.x) < a.halfW + b.halfW + gap &&
           std::fabs(a.centre.y - b.centre.y) < a.halfH + b.halfH + gap;
}

bool Project(const std::string& path, const gfx::Vec3& p, Pixel* out) {
    gfx::Point q;
    if (!gfx::ComputeCoordinates(path, "object", {float(p.x), float(p.y), float(p.z)}, "local pixels", &q)) return false;
    *out = {q.x, q.y};
    return std::isfinite(out->x) && std::isfinite(out->y);
}

SegmentTextBoxes::SegmentTextBoxes(gfx::Key segment, const std::string& path) : view(path) {
    // Without a window size BoxOf fails for every text of the segment.
    hasWindow = view.WindowPixels(&windowW, &windowH);
    gfx::SegmentScope open(segment);
    alignment = gfx::ShowNetTextAlignment();
}

bool SegmentTextBoxes::BoxOf(gfx::Key text, ScreenBox* box) const {
    gfx::Point at;
    std::string content;
    double fw = 0, fh = 0;
    if (!gfx::ShowText(text, &at, &content) || content.empty()) return false;
    if (!hasWindow || !view.TextExtent(content, &fw, &fh)) return false;
    gfx::Point q;
    if (!view.ObjectToPixels(at, &q) || !std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    // The extent is a fraction of the window: 0.1 of 800 pixels gives a half width of 40.
    box->halfW = fw * windowW / 2;
    box->halfH = fh * windowH / 2;
    box->centre = {q.x, q.y};
    // The anchor lies on the edge the sign names, so the centre moves away from it. As y grows
    // downwards, "<^" at (100, 50) with halves 40 and 10 centres on (140, 60).
    for (char ch : alignment) {
        if (ch == '<') box->centre.x += box->halfW;
        if (ch == '>') box->centre.x -= box->halfW;
        if (ch == '^') box->centre.y += box->halfH;
        if (ch == 'v') box->centre.y -= box->halfH;
    }
    return true;
}

// Reads the segment's shared values anew on each call; for several texts keep one
// SegmentTextBoxes.
bool TextBoxAt(gfx::Key segment, const std::string& path, gfx::Key text, ScreenBox* box) {
    return SegmentTextBoxes(segment, path).BoxOf(text, box);
}

std::vector<gfx::Key> Contents(const std::string& path, const char* types) {
    std::vector<gfx::Key> keys;
    gfx::BeginContentsSearch(path, types);
    std::string type;
    gfx::Key key = 0;
    while (gfx::FindContentsMatch(&type, &key)) keys.push_back(key);
    gfx::EndContentsSearch();
    return keys;
}

void CollectBoxes(gfx::Key segment, std::vector<ScreenBox>* out, bool shownOnly) {
    const std::string path = gfx::FullPathOf(segment);
    if (path.empty()) return;
    // Ends the whole branch, including sub-segments that switch their own texts on.
    if (shownOnly && !TextsShown(path)) return;
    const std::vector<gfx::Key> texts = Contents(path, "text");
    if (!texts.empty()) {
        const SegmentTextBoxes boxes(segment, path);
        for (gfx::Key text : texts) {
            ScreenBox box;
            if (boxes.BoxOf(text, &box)) out->push_back(box);
        }
    }
    for (gfx::Key sub : Contents(path, "subsegment")) {
        const std::string subPath = gfx::FullPathOf(sub);
        // The slash makes the whole last name match, not just its ending.
        if (subPath.size() >= std::strlen(kCrowdedLabels) && subPath.ends_with(std::string("/") + kCrowdedLabels))
            continue;
        CollectBoxes(sub, out, shownOnly);
    }
}

}  // namespace charts::plot3d

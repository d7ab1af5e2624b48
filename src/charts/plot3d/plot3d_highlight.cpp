// The highlight box of a selected 3-D text.
#include "charts/plot3d/plot3d_highlight_internal.h"

#include <cmath>
#include <string>
#include <vector>

#include "charts/plot3d/plot3d_box.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/option_string.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"

namespace charts::plot3d {

namespace {

// Outlines the visible texts of a selected 3-D text element in one shared box segment.
// Plot3dViewHighlight opens the element, empties the box, then finds the owners of its marker
// segments and passes their texts to HighlightText. That measures a text with its owner open,
// leaves the owner again and hands over to Plot3dDrawHighlightBox, which rotates the anchor and
// inserts the polyline. The box path is relative, so drawing and clearing must run with the
// element open, not the owner. Several texts add their outlines side by side.
constexpr const char* kBoxPath = "../../HighlightBox";
constexpr double kMargin = 200;
constexpr double kTextHeightShare = 0.7;
constexpr double kCentredWidening = 1.75;
constexpr double kDegreesPerRadian = 57.324840764331206;  // 180 / 3.14

bool Centred(std::string_view a) { return a == "**" || a == "*"; }

// The corner pattern of a corner alignment: horizontal and vertical signs from the anchor.
bool CornerSigns(std::string_view a, double* sx, double* sy) {
    if (a.size() != 2) return false;
    const bool hasLeft = a.find('<') != std::string_view::npos, hasRight = a.find('>') != std::string_view::npos;
    const bool hasTop = a.find('^') != std::string_view::npos, hasBottom = a.find('v') != std::string_view::npos;
    // Exactly one sign per direction is accepted, so "<<" fails for want of a vertical one. "<^"
    // gives sx = 1 and sy = -1: the box runs right and down from its anchor.
    if (hasLeft == hasRight || hasTop == hasBottom) return false;
    *sx = hasLeft ? 1 : -1;
    *sy = hasTop ? -1 : 1;
    return true;
}

// Whether any field "kind=value" of a visibility list has the value "on".
bool AnyOn(const std::string& visibility) {
    for (const std::string& field : gfx::SplitTopLevel(visibility, ',')) {
        // The last '=' splits the field, so the value is what follows it; after leading blanks are
        // dropped it must equal "on" exactly.
        const size_t eq = field.rfind('=');
        if (eq == std::string::npos) continue;
        std::string_view value = std::string_view(field).substr(eq + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (value == "on") return true;
    }
    return false;
}

struct TextSeen {
    gfx::Point position;
    std::string text;
};

// Copies the texts out and ends the search before the caller opens segments and changes
// attributes. Texts that cannot be read are dropped.
std::vector<TextSeen> TextsOf(const std::string& owner) {
    std::vector<TextSeen> out;
    gfx::BeginContentsSearch(owner, "text");
    std::string type;
    gfx::Key key = 0;
    while (gfx::FindContentsMatch(&type, &key)) {
        TextSeen t;
        if (gfx::ShowText(key, &t.position, &t.text)) out.push_back(t);
    }
    gfx::EndContentsSearch();
    return out;
}

// The box of one text of the owner segment, measured with the owner open.
void HighlightText(const render::ChartContextRec& c, const std::string& owner, const TextSeen& t, int16_t flag,
                   int32_t windowColor) {
    const render::PlotLayoutRec& l = *c.layout;
    std::string alignment;
    gfx::Vec3 path;
    double w = 0, h = 0;
    {
        gfx::SegmentScope open(owner);
        alignment = gfx::ShowNetTextAlignment();
        // Read before the path is overridden below, so the box is later turned by the path the
        // text really has.
        path = gfx::ShowNetTextPath();
        double fieldW = 0, fieldH = 0;
        gfx::ShowNetCameraField(&fieldW, &fieldH);
        // The plot area's extent in layout units maps onto the camera field's model units. (The
        // box's own edges do only where the box fills the plot area.)
        const double fracW = l.plotFracX1 - l.plotFracX0, fracH = l.plotFracY1 - l.plotFracY0;
        const double plotW = fracW * (l.winX1 - l.winX0), plotH = fracH * (l.winY1 - l.winY0);
        // Both extents are divisors below; a layout with no width or height gets no box.
        if (plotW == 0 || plotH == 0) return;
        double ew = 0, eh = 0;
        if (!Centred(alignment)) {
            Plot3dTextExtent(l, t.text, &ew, &eh);
            w = ew * fieldW / plotW * fracW;
            h = eh * fieldH / plotH;
        } else {
            // A centred text is measured as if it ran straight down, so its extent does not depend
            // on its own path. Height and width then swap roles: the extent's height gives w,
            // along the reading direction, and its width gives h.
            gfx::Vec3 kept;
            const bool hadPath = gfx::ShowTextPath(&kept);
            gfx::SetTextPath(0, -1, 0);
            Plot3dTextExtent(l, t.text, &ew, &eh);
            if (hadPath) {
                gfx::SetTextPath(kept.x, kept.y, kept.z);
            } else {
                // Without a path of its own before, the segment must lose the temporary one, or it
                // would stop inheriting.
                gfx::UnsetTextPath();
            }
            w = eh * fieldH / plotH * fracH;
            h = ew;
        }
    }
    // The owner is closed by now, so the relative box path starts from the element that
    // Plot3dViewHighlight opened.
    if (flag == 1) {
        Plot3dDrawHighlightBox(l, t.position.x, t.position.y, t.position.z, w, h, path.x, path.y, alignment,
                               windowColor, c.options->viewMatrix);
    } else {
        Plot3dClearHighlightBox();
    }
}

}  // namespace

void Plot3dTextExtent(const render::PlotLayoutRec& l, std::string_view text, double* width, double* height) {
    double fx = 0, fy = 0;
    *width = 0;
    *height = 0;
    // Both results are already zero here, so a failed measurement also yields (0, 0).
    if (text.empty() || !gfx::ComputeTextExtent(".", text, &fx, &fy)) return;
    *width = (l.winX1 - l.winX0) * fx;
    *height = (l.winY1 - l.winY0) * fy * kTextHeightShare;
}

void Plot3dDrawHighlightBox(const render::PlotLayoutRec& l, double x, double y, double z, double w, double h,
                            double pathX, double pathY, std::string_view alignment, int32_t windowColor,
                            const float* rotation) {
    // The anchor is rotated here and the outline is built flat at z = 0 around the result, so the
    // box faces the viewer whatever the rotation.
    const gfx::Vec3 t = gfx::TransformPoint(Plot3dViewMatrix(l, rotation), {x, y, z});
    std::vector<gfx::Point> corners;
    const bool centred = Centred(alignment);
    double sx = 0, sy = 0;
    if (centred) {
        // The box is widened evenly about the anchor: w = 400 gives 700, from 350 left of it to
        // 350 right.
        const double cw = kCentredWidening * w;
        corners = {{float(t.x - cw / 2), float(t.y - h / 2), 0}, {float(t.x + cw / 2), float(t.y - h / 2), 0},
                   {float(t.x + cw / 2), float(t.y + h / 2), 0}, {float(t.x - cw / 2), float(t.y + h / 2), 0}};
    } else if (CornerSigns(alignment, &sx, &sy)) {
        // The starting corner moves 200 units against the growth direction, and w and h count from
        // there. For "<^" at (1000, 1000) with w = 600 and h = 300, the corners run from (800,
        // 1200) to (1400, 900).
        const double ax = t.x - sx * kMargin, ay = t.y - sy * kMargin;
        corners = {{float(ax), float(ay), 0}, {float(ax + sx * w), float(ay), 0},
                   {float(ax + sx * w), float(ay + sy * h), 0}, {float(ax), float(ay + sy * h), 0}};
    } else {
        return;
    }
    // Repeating the first corner closes the outline, since a polyline does not join its ends.
    corners.push_back(corners.front());
    gfx::SegmentScope box(kBoxPath);
    gfx::SetColorByIndex("geometry", windowColor == 1 ? 0 : 1);
    // Clearing removes geometry but not attributes, so the turn left by an earlier centred box
    // must be reset. The corners are already rotated and need no further view matrix.
    gfx::SetModellingMatrix(gfx::IdentityMatrix());
    if (centred) {
        const double degrees = std::atan2(pathY, pathX) * kDegreesPerRadian;
        // Turns the box about the text's own position, so its centre stays put; a path of (0, 1)
        // turns it by about 90 degrees.
        gfx::SetModellingMatrix(gfx::ComputeRotationAboutCentre(0, 0, degrees, t.x, t.y, 0));
    }
    gfx::InsertPolyline(corners);
}

void Plot3dClearHighlightBox() {
    if (gfx::SegmentExists(kBoxPath)) gfx::FlushContents(kBoxPath, "geometry");
}

void Plot3dViewHighlight(render::ChartContextRec* context, int32_t textKey, int16_t flag) {
    if (!context || !context->layout || !context->options || textKey == 0 || textKey == -1) return;
    const std::string element = gfx::FullPathOf(textKey);
    if (element.empty()) return;
    gfx::SegmentScope open(element);
    // Clearing comes before the flag test, so flag 0 just removes the box and flag 1 starts from
    // an empty one.
    Plot3dClearHighlightBox();
    if (flag == 0) return;
    // Starts at a value other than 1, so unless the query stores 1 the outline takes colour index
    // 1.
    int32_t windowColor = -1;
    gfx::ShowNetColorIndex("windows", &windowColor);
    std::vector<std::string> handles;
    // The matches are gathered first, so that no segment search is still running while the loop
    // below opens segments and draws.
    gfx::BeginSegmentSearch(".../markers");
    std::string found;
    while (gfx::FindSegmentMatch(&found)) handles.push_back(found);
    gfx::EndSegmentSearch();
    for (const std::string& markers : handles) {
        const gfx::Key owner = gfx::OwnerOf(gfx::KeyOfSegment(markers));
        const std::string ownerPath = owner == 0 || owner == -1 ? std::string() : gfx::FullPathOf(owner);
        // One kind of content that is visible is enough for the owner to count as shown; owners
        // without a path are passed over.
        if (ownerPath.empty() || !AnyOn(gfx::ShowNetVisibilityOf(ownerPath))) continue;
        for (const TextSeen& t : TextsOf(ownerPath)) HighlightText(*context, ownerPath, t, flag, windowColor);
    }
}

}  // namespace charts::plot3d

// Thinning the scatterplot matrix's axis labels along the grid's edges.
#include "charts/scatter/smatrix_labels_internal.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/segments.h"
#include "render/axis_label_fit.h"
#include "render/scale_tick_labels.h"
#include "render/segment_parts.h"
#include "render/text_primitives.h"

namespace charts::scatter {

namespace {

constexpr int32_t kRightMiddle = 8;

// Touching is allowed: with gap 2, a label ending at 10 and one starting at 12 are apart. The
// order of the arguments matters, since only the high end of the first is compared with the low
// end of the second.
bool Apart(const LabelSpan& before, const LabelSpan& after, float gap) { return before.high + gap <= after.low; }

// The kept labels of one cell at step s, or none when two of them come too close.
std::vector<bool> KeptAtStep(const std::vector<LabelSpan>& spans, size_t step, float gap, bool* fits) {
    std::vector<bool> kept(spans.size(), false);
    *fits = true;
    size_t last = 0;
    for (size_t k = 0; k < spans.size(); k += step) {
        // Each kept label is compared with the previously kept one, not with its skipped
        // neighbours. A failure does not stop the loop; the caller overwrites the result at the
        // next step.
        if (k > 0 && !Apart(spans[last], spans[k], gap)) *fits = false;
        kept[k] = true;
        last = k;
    }
    return kept;
}

}  // namespace

std::vector<std::vector<bool>> SmatrixThinLabels(const std::vector<std::vector<LabelSpan>>& cells, float gap) {
    std::vector<std::vector<bool>> kept(cells.size());
    for (size_t c = 0; c < cells.size(); ++c) {
        const std::vector<LabelSpan>& spans = cells[c];
        bool fits = false;
        // The search always ends with a fit, because a step equal to the label count keeps only
        // label 0. With gap 1 and spans 0-8, 5-13 and 10-18, step 1 fails as 9 > 5, and step 2
        // keeps labels 0 and 2 as 9 <= 10.
        for (size_t step = 1; step <= std::max<size_t>(spans.size(), 1) && !fits; ++step)
            kept[c] = KeptAtStep(spans, step, gap, &fits);
    }
    for (size_t c = 0; c + 1 < cells.size(); ++c) {
        // An empty neighbour has no first label to compare with, and the cell beyond it is not
        // consulted.
        if (cells[c + 1].empty()) continue;
        // Testing before decrementing lets the unsigned index run down to 0 without wrapping.
        for (size_t k = cells[c].size(); k-- > 0;) {
            if (!kept[c][k]) continue;
            if (!Apart(cells[c][k], cells[c + 1][0], gap)) kept[c][k] = false;
            break;
        }
    }
    return kept;
}

std::vector<LabelSpan> SmatrixMeasureLabels(const std::string& texts, int32_t count, const std::vector<float>& positions,
                                            bool column, int32_t kind, float at, render::TextStyleRec style,
                                            const render::PlotLayoutRec& layout,
                                            const render::ChartOptionsRec& options, float* height) {
    std::vector<LabelSpan> spans;
    *height = 0;
    // Clamping keeps positions[k] in range below; a zero or negative count returns no spans and
    // height 0.
    count = std::min<int32_t>(count, static_cast<int32_t>(positions.size()));
    if (count <= 0) return spans;
    // The font goes to a scratch segment of its own, so that measuring leaves the chart alone.
    int32_t scratch = 0;
    render::SegCreateChild(&scratch);
    {
        gfx::SegmentScope open(scratch);
        style.fittedSize = -1;
        render::TextApplyStyle(style, options);
        // Every kind is measured flat; the vertical and slanted extents are then derived from the
        // flat height.
        render::LabelSettings flat = render::LabelSettingsOfKind(render::kLabelsHorizontal);
        if (!column) flat.alignment = kRightMiddle;
        for (int32_t k = 0; k < count; ++k) {
            const std::string text = render::LabelFieldText(texts.c_str(), count, k);
            const float x = column ? positions[k] : at, y = column ? at : positions[k];
            const render::TextBox box = render::MeasureLabel(text, x, y, flat, style, layout, options);
            const auto [xLow, xHigh] = std::minmax_element(box.x, box.x + 4);
            const auto [yLow, yHigh] = std::minmax_element(box.y, box.y + 4);
            const float h = *yHigh - *yLow;
            *height = std::max(*height, h);
            if (!column) {
                spans.push_back({*yLow, *yHigh});
            } else if (kind == render::kLabelsVertical) {
                // A turned label takes up its height along x, centred on its position: height 10
                // at 50 gives 45 to 55.
                spans.push_back({positions[k] - h / 2, positions[k] + h / 2});
            } else if (kind == render::kLabelsSlanted) {
                // Parallel slanted labels stand apart when their offset along x times sin 45 degrees
                // passes their height.
                const float half = h / static_cast<float>(std::sqrt(2.0));
                // Height 10 gives a half of about 7.07, so with no gap two labels need an offset
                // of about 14.14, whose product with sin 45 degrees is 10.
                spans.push_back({positions[k] - half, positions[k] + half});
            } else {
                spans.push_back({*xLow, *xHigh});
            }
        }
    }
    // The inner block has ended by now, so the scope object is destroyed before its segment is
    // deleted.
    render::SegDeleteByKey(&scratch);
    return spans;
}

void SmatrixBlankLabels(std::string& texts, const std::vector<bool>& kept) {
    for (size_t k = 0; k < kept.size(); ++k) {
        // Slots are overwritten with spaces, not erased, so later labels keep their offsets. A
        // final slot cut short by the end of the text is blanked only up to that end.
        const size_t at = k * render::kTickLabelWidth;
        if (!kept[k] && at < texts.size())
            std::fill_n(texts.begin() + static_cast<std::ptrdiff_t>(at),
                        std::min<size_t>(render::kTickLabelWidth, texts.size() - at), ' ');
    }
}

}  // namespace charts::scatter

// The mask steps that the layer-group charts' exports and transpositions share.
#pragma once

#include <cstdint>

#include "model/attr_mask.h"

namespace scene {
class ScaleAxis;
}

namespace charts::category {

// What a transposed chart keeps of its attributes from before, on a default mask: the category
// axis's lines and styles without its texts, the scale axis without reference lines, the label
// orientation, the legend's visibility and styles and the frame without annotations; with
// `barOptions` also the bar effect, depth, drop shadow and value-label styles (and with
// `breakAtMissing` the line option); without, nothing of the bar group.
void RangeTransposeMask(model::AttrMask& mask, bool barOptions, bool breakAtMissing);
// The category axis group of an export: lines, labels, ticks, grid, styles, reference lines and
// justification (with `titleShown` also the title switch); its text group: the title, the label
// mode, with `labelTexts` the labels, and the label orientation unless the chart is horizontal (1).
void CategoryAxisExportBits(model::AttrMask& mask, bool titleShown, bool labelTexts, int16_t orientation);
// The scale axis group of an export: all but the title switch and the 3-D justification; its text
// group all but the label mode, the label orientation cleared for a horizontal chart, and the
// log-linear switch by the axis's data (cleared without `logLinear`).
void ScaleAxisExportBits(model::AttrMask& mask, scene::ScaleAxis* axis, int16_t orientation, bool logLinear);

}  // namespace charts::category

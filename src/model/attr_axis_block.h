// One axis of an attribute set, and its transfers between the set and the axis elements.
#pragma once

#include <cstdint>

#include "model/attr_axis_access.h"
#include "model/attr_records.h"
#include "util/bit_set.h"
#include "util/dyn_string.h"
#include "util/toolkit_new.h"
#include "util/typed_list.h"

namespace model {

// The longest category label an axis block keeps.
inline constexpr size_t kAttrLabelLength = 20;

// The fields go with the bits of the axis group (shown flags, styles, reference lines, title
// justification) and of the axis text group (texts and scale). The block owns its lists'
// elements and its label strings.
struct AxisBlockRec : util::ToolkitAllocated {
    AxisBlockRec() = default;
    AxisBlockRec(const AxisBlockRec&) = delete;
    AxisBlockRec& operator=(const AxisBlockRec&) = delete;
    // Releases every label string, reference-line record and category item.
    ~AxisBlockRec();

    int16_t axisLineShown = 0;
    int16_t labelsShown = 0;
    int16_t titleShown = 0;
    int16_t majorTicksShown = 0;
    int16_t majorGridShown = 0;
    int16_t minorTicksShown = 0;
    int16_t minorGridShown = 0;
    int16_t labelMidpoint = 0;
    StyleRec axisLineStyle;
    StyleRec labelStyle;
    StyleRec titleStyle;  // its caller code is the title justification
    StyleRec majorTickStyle;
    StyleRec majorGridStyle;
    StyleRec minorTickStyle;
    StyleRec minorGridStyle;
    RefLineRecList refLines;
    DataItemList categories;
    util::DynString title;
    util::DynString spareText;  // kept for the record's shape; never used
    int16_t labelOrientation = 0;
    float majorIncrement = 0.0f;
    float minorIncrement = 0.0f;
    float scaleMax = 0.0f;
    float scaleMin = 0.0f;
    char leadingChar = '\0';
    char trailingChar = '\0';
    float scaleFactor = 0.0f;
    int32_t decimals = 0;
    int16_t thousandsSep = 0;
    int32_t scaleType = 0;
    int16_t labelMode = 0;
    int32_t labelValue = 0;
    util::StringList labels;
};

// A new block filled from the axis; null when there is no memory.
AxisBlockRec* AxisBlockNewFromScaleAxis(AttrScaleAxis& axis);
AxisBlockRec* AxisBlockNewFromIntervalAxis(AttrIntervalAxis& axis);

// "From" fills the block from the axis's getters (lists are appended to); "To" applies the
// block through the axis's setters. A block whose title never held a text gives the empty title.
void AxisBlockFromScaleAxis(AxisBlockRec& block, AttrScaleAxis& axis);
void AxisBlockToScaleAxis(AxisBlockRec& block, AttrScaleAxis& axis);
void AxisBlockFromIntervalAxis(AxisBlockRec& block, AttrIntervalAxis& axis);
void AxisBlockToIntervalAxis(AxisBlockRec& block, AttrIntervalAxis& axis);
void AxisBlockFromSmatrixAxes(AxisBlockRec& block, AttrSmatrixAxes& axes);
void AxisBlockToSmatrixAxes(AxisBlockRec& block, AttrSmatrixAxes& axes);
void AxisBlockFromCategoryAxis(AxisBlockRec& block, AttrCategoryAxis& axis);
void AxisBlockToCategoryAxis(AxisBlockRec& block, AttrCategoryAxis& axis);

// Copies one axis from the source block into the target under its two groups. Reference lines
// are appended (on a target with categories, each follows its category by name and is dropped
// when the target lacks it); labels replace the target's, each cut to 20 characters. A record
// or string that cannot be allocated is left out.
void AxisBlockMerge(AxisBlockRec& target, const AxisBlockRec& source,
                    const util::BitSet& axisGroup, const util::BitSet& axisTextGroup);

// Clears "LOGLINEAR" of the axis text group when the axis's data minimum is 0 or less, so that
// a logarithmic scale never passes into a chart whose data reach 0. The exporters call it for
// each scale axis.
void AttrMaskClearLogLinear(util::BitSet& axisTextGroup, AttrScaleAxis& axis);
// The name under which the chart classes call it.
inline void AttrMaskMarkLogLinear(util::BitSet& axisTextGroup, AttrScaleAxis& axis) {
    AttrMaskClearLogLinear(axisTextGroup, axis);
}

}  // namespace model

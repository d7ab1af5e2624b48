// The 3-D bar chart's attributes in an attribute set: export with its change mask, and import.
#include "charts/category/bar3d_chart.h"
#include "charts/category/bar3d_parts_internal.h"
#include "model/attr_axis_block.h"
#include "model/attr_keywords.h"
#include "model/attr_mask.h"
#include "model/attr_set.h"
#include "scene/axis_attr_access.h"
#include "scene/category_axis.h"
#include "scene/scale_axis.h"
#include "util/font_table.h"

namespace charts::category {

namespace {

// Copies the chart's look into an attribute set and back. Both directions use the same axis
// blocks: 0 for the category axis, 1 for the value axis and 2 for the series axis. The export also
// fills the change mask, which tells a later merge or conversion which members this chart kind
// supplies. The import does not look at the mask; it applies the members directly and ends by
// drawing the chart.
constexpr int32_t kGapIndex = 5;
constexpr int16_t kThreedSubtype = 3;

// Meant for the floor axes, k = 0 and k = 2; the value axis, k = 1, has masks of its own.
void MarkFloorAxis(model::AttrMask& m, int16_t k) {
    using namespace model;
    Bar3dMaskFloorAxis(m.AxisGroup(k));
    AttrGroupOnly(m.AxisTextGroup(k),
                  {attr_axis_text::TITLECONTENTS, attr_axis_text::LABELCONTENTS, attr_axis_text::LABELMODE});
}

}  // namespace

void Bar3dMaskFloorAxis(util::BitSet& axis) {
    using namespace model;
    // The transposition uses this mask too, so a bit added here is both exported and carried
    // across when series and categories change places.
    AttrGroupOnly(axis, {attr_axis::SHOWLABELS, attr_axis::SHOWTITLE, attr_axis::SHOWMAJORTICK,
                         attr_axis::SHOWMAJORGRID, attr_axis::LABELATTR, attr_axis::TITLEATTR,
                         attr_axis::MAJORTICKATTR, attr_axis::MAJORGRIDATTR});
}

void Bar3dMaskValueAxis(util::BitSet& axis) {
    using namespace model;
    AttrGroupOnly(axis, {attr_axis::SHOWLABELS, attr_axis::SHOWTITLE, attr_axis::SHOWMAJORTICK,
                         attr_axis::SHOWMAJORGRID, attr_axis::SHOWMINORTICK, attr_axis::SHOWMINORGRID,
                         attr_axis::LABELATTR, attr_axis::TITLEATTR, attr_axis::MAJORTICKATTR,
                         attr_axis::MAJORGRIDATTR, attr_axis::MINORTICKATTR, attr_axis::MINORGRIDATTR});
}

void Bar3dChart::ExportAttributes(model::AttrSet& set) {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    util::FontTableCopy(&set.fontTable, &c->options->fontTable);
    set.PutColorTable(c->options->colorTable);
    ExportCommon(set);
    // An axis that does not exist leaves its block of the set as the caller passed it.
    if (scene::CategoryAxis* a = CategoryAxisPart()) {
        scene::CategoryAxisAttrAccess access(*a);
        model::AxisBlockFromCategoryAxis(set.axes[0], access);
    }
    if (scene::ScaleAxis* a = ValueAxis()) {
        scene::ScaleAxisAttrAccess access(*a);
        model::AxisBlockFromScaleAxis(set.axes[1], access);
    }
    if (Bar3dLabelList* a = SeriesAxis()) {
        scene::CategoryAxisAttrAccess access(*a);
        model::AxisBlockFromCategoryAxis(set.axes[2], access);
    }
    if (frame_) {
        // The gap travels as whole percent: a stored fraction of 0.25 is exported as 25, and the
        // import turns 25 back into 0.25.
        set.interBarSpace = static_cast<float>(frame_->GetSpacing(kGapIndex));
        frame_->GetAxisLineStyle(set.cubeStyle);
    }
    float origin = 0;
    GetOriginLine(&set.originLineShown, &origin);
    set.originLineValue = origin;
    set.cubeType = static_cast<int16_t>(GetCubeType());

    using namespace model;
    AttrMask& m = set.mask;
    MarkFloorAxis(m, 0);
    MarkFloorAxis(m, 2);
    Bar3dMaskValueAxis(m.yAxisGroup);
    AttrGroupOnly(m.yAxisTextGroup, {attr_axis_text::TITLECONTENTS, attr_axis_text::LOGLINEAR,
                                     attr_axis_text::RANGECONTENT, attr_axis_text::INCREMENTCONTENT});
    // This has to follow AttrGroupOnly, which clears every bit outside its list and would wipe
    // what is marked here.
    if (scene::ScaleAxis* a = ValueAxis()) {
        scene::ScaleAxisAttrAccess access(*a);
        AttrMaskMarkLogLinear(m.yAxisTextGroup, access);
    }
    // Groups of parts that the 3-D bars do not supply are cleared whole, so their members in the
    // set do not count as changed.
    m.scatterGroup.SetAll(0);
    m.legendGroup.SetAll(0);
    m.histGroup.SetAll(0);
    m.textLineGroup.SetAll(1);
    AttrGroupAllBut(m.frameGroup, {attr_frame::WEIGHT, attr_frame::ANNOT});
    AttrGroupOnly(m.view3dGroup, {attr_view3d::CUBETYPE, attr_view3d::CUBEATTR});
    AttrGroupOnly(m.barGroup, {attr_bar::INTERBARSPACE});
    m.pieGroup.SetAll(0);
    AttrGroupOnly(m.originLineGroup, {0, 1});
    set.family = GetFamily();
    // The set carries this fixed subtype, whatever subtype the chart itself was made with.
    set.subtype = kThreedSubtype;
}

void Bar3dChart::ImportAttributes(model::AttrSet& set) {
    if (!GetContext()) return;
    ImportColorsFontsCommon(set);
    // The cast drops any fraction of a percent, so 12.7 is applied as 12.
    if (frame_) frame_->SetSpacing(kGapIndex, static_cast<int32_t>(set.interBarSpace));
    SetOriginLine(set.originLineShown, set.originLineValue);
    if (scene::CategoryAxis* a = CategoryAxisPart()) {
        scene::CategoryAxisAttrAccess access(*a);
        model::AxisBlockToCategoryAxis(set.axes[0], access);
    }
    if (scene::ScaleAxis* a = ValueAxis()) {
        scene::ScaleAxisAttrAccess access(*a);
        model::AxisBlockToScaleAxis(set.axes[1], access);
    }
    if (Bar3dLabelList* a = SeriesAxis()) {
        scene::CategoryAxisAttrAccess access(*a);
        model::AxisBlockToCategoryAxis(set.axes[2], access);
    }
    if (frame_) frame_->SetAxisLineStyle(set.cubeStyle);
    // Setting the cube type marks the chart as changed, so an import does so as well.
    SetCubeType(set.cubeType);
    Draw();
}

}  // namespace charts::category

// The scene elements of the 3-D bars: the series axis whose labels are the series' texts, and the
// frame (the plot object): one fill element per series in each of the three face lists, and the
// box's axis lines picked and styled as one group. The frame edits the plot options (dialog
// 7126) and the spacing (dialog 7182) and deals out the face styles.
#pragma once

#include <cstdint>
#include <vector>

#include "render/chart_context.h"
#include "scene/category_axis.h"
#include "scene/composite_element.h"
#include "scene/leaf_element.h"

namespace charts::category {

class Bar3dChart;

// A category axis on the series axis record; its labels are those of the selected series.
class Bar3dLabelList : public scene::CategoryAxis {
public:
    const char* ClassName() const override { return "Bar3dLabelList"; }
    Bar3dLabelList(scene::ChartElement* parent, render::CategoryAxisRec* record);

protected:
    // The selected series in cursor order; their ids index the record's series texts.
    void ShownItems(scene::DataItemList& shown) override;
};

class Bar3dFrame : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "Bar3dFrame"; }
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    explicit Bar3dFrame(Bar3dChart& chart);
    ~Bar3dFrame() override;

    // The variables dialog of the chart.
    int16_t Edit() override { return EditVariables(); }
    // Dialog 7126: the value axis's cube type; the chart is redrawn after OK.
    int16_t EditPlotOptions() override;
    // Dialog 7182: the four spacing values and the gap fraction; the chart is marked changed and
    // redrawn after OK.
    int16_t EditSpacing() override;
    // The colour cycle when the defaults use colours, else the pattern cycle.
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;
    // The axis-line group, then the bottom/top, front/back and side faces.
    void GetChildren(scene::ElementPtrList& list) override;

    // Spacing value 1 to 5 in whole percent, as Bar3dGetSpacing and Bar3dSetSpacing.
    int32_t GetSpacing(int32_t index) const;
    void SetSpacing(int32_t index, int32_t value);
    void GetAxisLineStyle(scene::StyleRec& out);
    void SetAxisLineStyle(const scene::StyleRec& style);

    scene::SelectionGroup* AxisLines() const { return axisLines_; }
    // The faces of group 1 (bottom/top), 2 (front/back) or 3 (sides), one per series.
    const std::vector<scene::FillElement*>& Faces(int32_t group) const;

private:
    Bar3dChart& chart_;
    scene::SelectionGroup* axisLines_ = nullptr;
    std::vector<scene::FillElement*> faces_[3];
};

}  // namespace charts::category

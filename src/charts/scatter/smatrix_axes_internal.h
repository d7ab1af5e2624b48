// The axes of the scatterplot matrix as scene elements: a group of the column axes and one of
// the row axes (each edited as one: getters answer the first axis, setters reach every axis),
// one axis pair per variable, the diagonal names and the two cell separators, all bound to the
// matrix type block and its axis records. Parts are made only over the arrays the type block
// holds: a matrix whose compute failed has none.
#pragma once

#include <cstdint>
#include <vector>

#include "model/attr_axis_access.h"
#include "render/chart_context.h"
#include "scene/axis_attr_access.h"
#include "scene/composite_element.h"

namespace scene {
class Axis;
class AxisPairNode;
class LineElement;
class TextElement;
struct ScaleAxisExchangeRec;
}

namespace charts::scatter {

class SmatrixAxisGroup : public scene::CompositeElement, public model::AttrSmatrixAxes {
public:
    const char* ClassName() const override { return "SmatrixAxisGroup"; }
    explicit SmatrixAxisGroup(scene::ChartElement* parent);
    ~SmatrixAxisGroup() override;

    void AddXAxis(render::ScaleAxisRec* record);
    void AddYAxis(render::HorizAxisRec* record);
    void AddAxisParts(scene::Axis* axis);

    // The matrix's axis dialog.
    int16_t Edit() override;
    // Major grid shown from bit 0 of the flags, major ticks hidden, on every axis.
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;
    // Axis lines, titles, labels, grid lines, ticks.
    void GetChildren(scene::ElementPtrList& list) override;

    int16_t GetShowGrid() override;
    void SetShowGrid(int16_t flag) override;
    int16_t GetShowTicks() override;
    void SetShowTicks(int16_t flag) override;
    int16_t GetShowTitle() override;
    void SetShowTitle(int16_t flag) override;
    int16_t GetShowAxisLine() override;
    void SetShowAxisLine(int16_t flag) override;
    int16_t GetShowLabels() override;
    void SetShowLabels(int16_t flag) override;
    model::AttrStyleElement* GetGridGroup() override { return &gridAccess_; }
    model::AttrStyleElement* GetTickGroup() override { return &tickAccess_; }
    model::AttrStyleElement* GetTitleGroup() override { return &titleAccess_; }
    model::AttrStyleElement* GetAxisLineGroup() override { return &axisLineAccess_; }
    model::AttrStyleElement* GetLabelGroup() override { return &labelAccess_; }

    // The group's styles as one axis's exchange record.
    void ExportStyles(scene::ScaleAxisExchangeRec& out);
    const std::vector<scene::Axis*>& Axes() const { return axes_; }
    scene::SelectionGroup& AxisLines() { return axisLineGroup_; }

private:
    template <class Fn>
    void ForEachAxis(Fn fn) {
        for (scene::Axis* a : axes_) fn(*a);
    }
    scene::SelectionGroup gridGroup_, tickGroup_, titleGroup_, axisLineGroup_, labelGroup_;
    std::vector<scene::Axis*> axes_;
    scene::ElementAttrAccess gridAccess_, tickAccess_, titleAccess_, axisLineAccess_, labelAccess_;
};

class SmatrixAxes : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "SmatrixAxes"; }
    explicit SmatrixAxes(scene::ChartElement* parent);
    ~SmatrixAxes() override;

    // The matrix's axis dialog.
    int16_t Edit() override;
    // The column axes, the row axes, the separators, the names.
    void GetChildren(scene::ElementPtrList& list) override;

    SmatrixAxisGroup& XGroup() { return xGroup_; }
    SmatrixAxisGroup& YGroup() { return yGroup_; }
    scene::SelectionGroup* NameGroup() const { return nameGroup_; }
    scene::LineElement* HSeparator() const { return hSeparator_; }
    scene::LineElement* VSeparator() const { return vSeparator_; }
    const std::vector<scene::AxisPairNode*>& Pairs() const { return pairs_; }
    int32_t NameCount() const { return static_cast<int32_t>(names_.size()); }

private:
    SmatrixAxisGroup xGroup_;
    SmatrixAxisGroup yGroup_;
    scene::SelectionGroup* nameGroup_ = nullptr;
    std::vector<scene::TextElement*> names_;
    std::vector<scene::AxisPairNode*> pairs_;
    scene::LineElement* hSeparator_ = nullptr;
    scene::LineElement* vSeparator_ = nullptr;
};

}  // namespace charts::scatter

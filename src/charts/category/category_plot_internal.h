// The plot object of the line, area, bar and mixed charts: one series element per drawn
// population, the origin line (as a line, and as a face for bars with 3-D faces), the drop lines
// and the projection start line, and the plot options kept in the category type block.
#pragma once

#include <cstdint>

#include "charts/category/category_plots_internal.h"
#include "scene/data_source.h"
#include "scene/leaf_element.h"

namespace charts::category {

// The projection start line: its double click opens the plot options.
class PlotLineElement : public scene::LineElement {
public:
    using LineElement::LineElement;
    int16_t Edit() override { return EditPlotOptions(); }
};

class CategoryChart;

class CategoryPlot : public LabeledPlotBase {
public:
    const char* ClassName() const override { return "CategoryPlot"; }
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    // The plot of the chart, which also checks a stacking choice (CategoryChart::CheckSelection).
    explicit CategoryPlot(CategoryChart* chart);
    ~CategoryPlot() override;

    // Double click: the chart's variables dialog.
    int16_t Edit() override { return EditVariables(); }
    int16_t EditPlotOptions() override { return EditOptions(); }
    // Drop lines, projection line, origin line, origin face, then the base's children.
    void GetChildren(scene::ElementPtrList& list) override;
    int16_t IsClustered() override;
    // The chart's bar series.
    int32_t GetClusterSize() override;

    int16_t IsStacked() const;
    // Any change switches the origin line off.
    void SetStacked(int16_t flag);
    int16_t IsScaledToPercent() const;
    void SetScaleToPercent(int16_t flag);
    int16_t IsPercentMirror() const;
    void SetPercentMirror(int16_t flag);
    int16_t IsDropLineShown() const;
    void ShowDropLine(int16_t flag);
    int16_t IsProjectionOn() const;
    void SetProjectionOn(int16_t flag);
    int16_t IsProjectionLineShown() const;
    void SetProjectionLineShown(int16_t flag);
    // A negative stored start is the last selected category (0 when none is selected).
    int32_t GetProjectionStart() const;
    void SetProjectionStart(int32_t id);
    int16_t IsOriginLineShown() const;
    void ShowOriginLine(int16_t flag);
    float GetOriginValue() const;
    void SetOriginValue(float value);

    // Lines drawn as markers only (interpolation 0) of the series of the kind get choice 1.
    void RestoreSeriesLines(int16_t kind);
    // Dialog 7124: 1 when it ran, 0 after the stacking check refused the choice.
    int16_t EditOptions();

    scene::LineElement* GetOriginLine() const { return originLine_; }
    scene::FillElement* GetOriginFace() const { return originFace_; }
    scene::LineElement* GetDropLines() const { return dropLines_; }
    PlotLineElement* GetProjectionLine() const { return projectionLine_; }

private:
    void CreateParts();
    void DestroyParts();

    CategoryChart* chart_;
    scene::LineElement* originLine_ = nullptr;
    scene::FillElement* originFace_ = nullptr;
    scene::LineElement* dropLines_ = nullptr;
    PlotLineElement* projectionLine_ = nullptr;
};

}  // namespace charts::category

// The range-bar chart (chart type 9): per category one bar from the first to the second variable
// of each group of layers. Its variables are chosen in dialog 7149; it transposes, converts into
// the other charts of the family and exchanges its attributes with its own change mask.
#pragma once

#include <cstdint>

#include "charts/category/range_chart_base_internal.h"
#include "model/attr_mask.h"

namespace charts::category {

class Type9Plot;

class Type9Chart : public RangeChartBase {
public:
    Type9Chart(render::ChartContextRec* context, int32_t window, const char* name);

    int16_t SetBarEffect(int16_t choice) override;
    int16_t GetBarEffect() override;
    int16_t SetBarLabelStyle(int16_t style) override;
    int16_t GetBarLabelStyle() override;
    int16_t SetBarDepth(int32_t depth) override;
    int32_t GetBarDepth() override;
    // Answers 1 when the selection changed (and the chart was rebuilt).
    int16_t EditVariables() override;
    int16_t EditSpacing() override;
    // At least 2 categories.
    int16_t CanTranspose() override;
    Chart* ChangeType(int16_t family, int16_t subtype) override;
    // As a conversion target: RespecifyData.
    int16_t Respecify(int16_t /*subtype*/) override { return RespecifyData(); }
    int16_t Transpose() override;
    void TakeOverAttributes(scene::ChartExchange& source, int16_t mode) override;
    void CyclePatterns() override;
    void CycleColors() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;

    // Dialog 7149 into fresh lists (the first and the second variables, the categories); 1 when
    // confirmed. With `swap` the legend and category axis titles change places.
    int16_t AskVariables(scene::DataItemListList& layers, scene::DataItemList& categories, int16_t swap);
    // The variables dialog, then the new selection and a build; 1 when confirmed.
    int16_t RespecifyData();
    void MarkTransposeAttributes(model::AttrMask& mask);
    void MarkApplicableAttributes(model::AttrSet& set);

    Type9Plot* GetPlot() const;

protected:
    scene::ChartElement* MakePlot() override;
    // 1 with two groups or more, else 0.
    int16_t GallerySubtype() override;
};

}  // namespace charts::category

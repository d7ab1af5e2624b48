// The paired-line chart (chart type 3): per group of two layers two lines with a band between
// them. Its pair of variables is chosen in dialog 7148; it transposes, converts into the other
// charts of the family and exchanges its attributes with its own change mask.
#pragma once

#include <cstdint>

#include "charts/category/range_chart_base_internal.h"

namespace charts::category {

class Type3Plot;

class Type3Chart : public RangeChartBase {
public:
    Type3Chart(render::ChartContextRec* context, int32_t window, const char* name);

    int16_t SetInterpolationAll(int16_t choice) override;
    // Answers 1 when the user confirmed (the chart rebuilt when the selection changed).
    int16_t EditVariables() override;
    int16_t SetMarkersShownAll(int16_t flag) override;
    int16_t CanTranspose() override { return 1; }
    Chart* ChangeType(int16_t family, int16_t subtype) override;
    // As a conversion target: the variables dialog, then a build; 1 when confirmed.
    int16_t Respecify(int16_t /*subtype*/) override {
        if (EditVariables() != 1) return 0;
        Build();
        return 1;
    }
    int16_t HasLineParts() override { return 1; }
    int16_t Transpose() override;
    void TakeOverAttributes(scene::ChartExchange& source, int16_t mode) override;
    void CyclePatterns() override;
    void CycleColors() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;

    // Dialog 7148 into fresh lists: one group of two layers (each list one item) and the
    // categories; 1 when confirmed with a whole pair.
    int16_t AskVariables(scene::DataItemListList& layers, scene::DataItemList& categories);

    Type3Plot* GetPlot() const;

protected:
    scene::ChartElement* MakePlot() override;
    int16_t GallerySubtype() override { return 2; }
    bool DrawSetsAxisFlag() override { return false; }
    bool PlotFirst() override { return true; }
};

}  // namespace charts::category

// The boxplot (chart type 23): per category and group of five layers a box from the quartiles,
// whiskers to the ends, the median, and the outliers and extremes of the data matrix. Its plot
// elements are styled and its options chosen in dialog 7123; it does not convert into other
// chart types.
#pragma once

#include <cstdint>

#include "charts/category/range_chart_base_internal.h"

namespace charts::category {

class BoxplotPlot;

class BoxplotChart : public RangeChartBase {
public:
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    BoxplotChart(render::ChartContextRec* context, int32_t window, const char* name);

    int16_t EditPlotOptions() override;
    int16_t EditSpacing() override;
    // 1 while outliers or extremes are shown.
    int16_t HasMarkerParts() override;
    int16_t TestChartOption() override { return 1; }
    void TakeOverAttributes(scene::ChartExchange& source, int16_t mode) override;
    void CyclePatterns() override;
    void CycleColors() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;
    int16_t GetBoxplotOptionsRecord(scene::BoxplotOptionsExchangeRec& record) override;

    BoxplotPlot* GetPlot() const;

protected:
    scene::ChartElement* MakePlot() override;
    int16_t GallerySubtype() override { return 5; }
};

}  // namespace charts::category

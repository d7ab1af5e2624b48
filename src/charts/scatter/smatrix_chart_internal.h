// The scatterplot matrix (chart type 22, family 2 subfamily 2): every selected variable against
// every other, built and drawn through the matrix builder, with its axis and variable dialogs,
// its conversions into the scatterplot, the 3-D scatterplot and the histogram, and its attribute
// exchange.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_chart_base_internal.h"
#include "charts/scatter/smatrix_axes_internal.h"

namespace charts::scatter {


class ScatterMatrixChart : public ScatterChartBase {
public:
    // The selected columns and layers become the column selection; the layers are cleared.
    ScatterMatrixChart(render::ChartContextRec* context, int32_t window, const char* name);
    ~ScatterMatrixChart() override;

    // Dialog 7145; 1 when the chart changed. Fewer than two variables, or no pair with a case of
    // both values, is refused with message 1018.
    int16_t EditVariables() override;
    // Dialog 7134 over the axis pairs. Answers 1.
    int16_t EditAxis() override;
    // The axes, then the base's children.
    void GetChildren(scene::ElementPtrList& list) override;
    scene::Chart* ChangeType(int16_t family, int16_t subfamily) override;
    void Build() override;
    void Draw() override;
    void TakeOverAttributes(scene::ChartExchange& source, int16_t flag) override;
    void CreateParts() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;
    // Index 0 the column axes, 1 the row axes.
    int16_t GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) override;
    int16_t GetMatrixPlotStyleRecord(scene::MatrixPlotStyleExchangeRec& record) override;

    void Compute(render::ChartContextRec& context);
    int16_t GetNamesShown();
    void SetNamesShown(int16_t flag);
    // The selected rows, then the selected columns not among them; and every other variable.
    void ListMatrixVariables(scene::DataItemList& selected, scene::DataItemList& other);
    // The list as both the row and the column selection.
    void SelectMatrixVariables(const scene::DataItemList& list);
    // The first three selected rows as the only row, column and layer.
    void ReduceSelection();

    SmatrixAxes* GetAxes() const { return axes_; }

private:
    void DestroyParts();
    render::SmatrixTypeBlockRec* TypeBlock() const;

    SmatrixAxes* axes_ = nullptr;
};

ScatterMatrixChart* MakeScatterMatrixChart(int32_t window, const char* name);

}  // namespace charts::scatter

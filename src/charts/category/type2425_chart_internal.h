// The I-beam charts (chart types 24 and 25): per category an I-beam from the first to the second
// variable of each group of three layers and a mark at the third. Type 24 picks its categories
// in dialog 7138 and shows category counts (options dialog 7127); type 25 picks its groups and
// categories in dialog 7142 and transposes.
#pragma once

#include <cstdint>

#include "charts/category/range_chart_base_internal.h"
#include "render/chart_type.h"

namespace scene {
class TextElement;
}

namespace charts::category {

class Type2425Plot;

class Type2425ChartBase : public RangeChartBase {
public:
    Type2425ChartBase(render::ChartContextRec* context, render::ChartType chartType, int32_t window, const char* name);

    int16_t SetInterpolationAll(int16_t choice) override;
    int16_t EditSpacing() override;
    Chart* ChangeType(int16_t family, int16_t subtype) override;
    int16_t HasLineParts() override { return 1; }
    void TakeOverAttributes(scene::ChartExchange& source, int16_t mode) override;
    void CyclePatterns() override;
    void CycleColors() override;
    // 1 when the last layer list holds at least one real variable (not a placeholder).
    int16_t CanSetLineOption() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;

    // Gallery subtype 4 for type 24; 3 for type 25 with fewer than 2 groups, else 6.
    void UpdateGallerySubtype();

    Type2425Plot* GetPlot() const;

protected:
    scene::ChartElement* MakePlot() override;
    int16_t GallerySubtype() override;
    // Every variable a series, then two-layer groups get a placeholder third layer.
    void PrepareBuildSelection() override;
};

class Type24Chart : public Type2425ChartBase {
public:
    Type24Chart(render::ChartContextRec* context, int32_t window, const char* name);
    ~Type24Chart() override;

    int16_t Edit() override;
    // Dialog 7138: the categories; always 1.
    int16_t EditVariables() override;
    // Dialog 7127: the category counts.
    int16_t EditPlotOptions() override;
    void GetChildren(scene::ElementPtrList& list) override;
    int16_t TestChartOption() override { return 1; }
    void CreateParts() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;

    int16_t AreCountsShown() const;
    void ShowCounts(int16_t flag);
    scene::TextElement* GetCountsText() const { return counts_; }

protected:
    void DestroyAllParts() override;

private:
    scene::TextElement* counts_ = nullptr;
};

class Type25Chart : public Type2425ChartBase {
public:
    Type25Chart(render::ChartContextRec* context, int32_t window, const char* name);

    // Dialog 7142; 1 when confirmed.
    int16_t EditVariables() override;
    // As a conversion target: the variables dialog; 1 when confirmed.
    int16_t Respecify(int16_t /*subtype*/) override { return EditVariables() == 1 ? 1 : 0; }
    int16_t CanTranspose() override { return 1; }
    int16_t Transpose() override;

    // Dialog 7142 into fresh lists (three layer lists and the categories); 1 when confirmed.
    // Transposed, the legend and category axis titles change places.
    int16_t AskVariables(scene::DataItemListList& layers, scene::DataItemList& categories, int16_t transposed);
};

}  // namespace charts::category

// The pie chart (chart type 12, family 3): the root of a pie's element tree and the only caller
// of the pie builder. It builds and draws the pie, lets the user choose its variable and
// categories, converts it into the category family's charts, takes attributes over from other
// charts and exchanges its options through attribute sets.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

#include "charts/pie/pie_plot_internal.h"
#include "scene/chart.h"

namespace charts::pie {

constexpr int16_t kPieFamily = 3;
constexpr int16_t kPieSubtypeExploded = 3;
// Codes of the variable check (messages 7181 and 7182).
constexpr int32_t kPieCheckMixedSigns = 4000;
constexpr int32_t kPieCheckNoValue = 4001;

class PieChart : public scene::Chart {
public:
    // On a context of its own (see MakePieChart); subtype 0 a plain pie, 3 every slice exploded.
    PieChart(render::ChartContextRec* context, int16_t subtype, int32_t window, const char* name);
    ~PieChart() override;

    int16_t EditVariables() override;
    int16_t EditPlotOptions() override;
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;
    int16_t ExplodeSelected(int16_t flag) override;
    void GetChildren(scene::ElementPtrList& list) override;
    // Kind 0 a category chart, 1 a range chart, 3 the explode mode; answers the new chart, this
    // chart, or none.
    scene::Chart* ChangeType(int16_t kind, int16_t variant) override;
    void Build() override;
    void Draw() override;
    int16_t IsInnerFrameShown() override { return 0; }
    void TakeOverAttributes(scene::ChartExchange& source, int16_t mode) override;
    void CyclePatterns() override;
    void CycleColors() override;
    void CreateParts() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;

    // Another chart changing into a pie of the subtype: the variable dialog (1 when built), or
    // the check of the selected series and categories (a refusal shown and 0, else built and 1).
    int16_t Respecify(int16_t subtype) override;
    int16_t CheckData(int16_t subtype) override;
    // Clears the context's records (the matrix, colours and fonts kept) and runs the compute pass.
    void Compute(render::ChartContextRec& context);

    PiePlot* GetPlot() const { return plot_; }

private:
    void SetPieSubtype(int16_t subtype) {
        SetSubtype(subtype);
        SetFamily(kPieFamily, subtype);
    }
    // Checks the choice, shows a refusal; 1 when it may be applied.
    int16_t AcceptChoice(const scene::DataItemRec& series, const scene::DataItemList& categories);
    scene::Chart* ConvertToCategory(int16_t variant);
    scene::Chart* ConvertToRange(int16_t variant);

    PiePlot* plot_ = nullptr;
};

// The category chart type that a change of kind 0 (into the category charts) makes for the
// variant.
render::ChartType PieConvertTypeMap(int16_t variant);

// A pie chart on a new context over the current data matrix; null without memory.
PieChart* MakePieChart(int16_t subtype, int32_t window, const char* name);

// Reads the series' value in every listed category of the matrix (system-missing values and 0
// skipped): 4000 as soon as both signs were met, 4001 when no value was left, else 0.
int32_t PieCheckSelection(int32_t matrixHandle, const scene::DataItemRec& series,
                          const scene::DataItemList& categories);

}  // namespace charts::pie

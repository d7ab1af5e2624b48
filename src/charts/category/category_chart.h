// The chart class of the line, area, bar and mixed charts (chart types 0 line, 1 area, 5 line with
// projection, 6 bars, 7 stacked bars, 26 mixed): a category-axis chart with a category plot and a
// derived scale axis. It builds and draws itself through the category engine, keeps the plot
// options consistent with its mix of bar, line and area series and tells the chart window which
// commands apply.
#pragma once

#include <cstdint>
#include <optional>

#include "charts/category/category_axis_chart_internal.h"
#include "render/chart_type.h"

namespace scene {
class ScaleAxisKind1;
}

namespace charts::category {

class CategoryPlot;

// Chosen series (item kind 0 bars, 1 lines, 2 areas) and categories.
struct SelectionLists {
    scene::DataItemList series;
    scene::DataItemList categories;
};

// Error codes of the data check.
inline constexpr int32_t kMixedSignStack = 2013;    // message 7145
inline constexpr int32_t kNegativeArea = 2014;      // message 7146
inline constexpr int32_t kNoValidValue = 2015;      // message 7184
// "Too many categories to swap with the series."
inline constexpr int32_t kTooManyToTransposeMessage = 7149;
inline constexpr int32_t kMaxTransposedCategories = 400;

// Gallery subtypes of the family.
inline constexpr int16_t kSubtypeOneBar = 0, kSubtypeBars = 1, kSubtypeStackedBars = 2, kSubtype3dBars = 3,
                         kSubtypeOneLine = 4, kSubtypeLines = 5, kSubtypeDropLines = 6, kSubtypeOneArea = 7,
                         kSubtypeAreas = 8, kSubtypeMixed = 9;
// The chart type a gallery subtype sets; none for the subtypes that leave it (3 and 6).
std::optional<render::ChartType> ChartTypeOfSubtype(int16_t subtype);

class CategoryChart : public CategoryAxisChart {
public:
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    // On the context (which the chart takes over), for the window; the header takes the type.
    CategoryChart(render::ChartContextRec* context, render::ChartType type, int32_t window, const char* name);
    ~CategoryChart() override;

    int16_t SetInterpolationAll(int16_t choice) override;
    int16_t SetBarEffect(int16_t choice) override;
    int16_t GetBarEffect() override;
    int16_t SetBarLabelStyle(int16_t style) override;
    int16_t GetBarLabelStyle() override;
    int16_t SetBarDepth(int32_t depth) override;
    int32_t GetBarDepth() override;
    int16_t EditAxis() override;
    int16_t EditPlotOptions() override;
    int16_t SetMarkersShownAll(int16_t flag) override;
    int16_t EditSpacing() override;
    void GetChildren(scene::ElementPtrList& list) override;
    int16_t CanTranspose() override;
    void Build() override;
    void Draw() override;
    int16_t HasLineParts() override;
    int16_t GetOriginLine(int16_t* flag, float* value) override;
    void SetOriginLine(int16_t flag, float value) override;
    int16_t TestChartOption() override;
    void CyclePatterns() override;
    void CycleColors() override;
    int16_t IsOrientationFixed() override;
    int16_t HasOrientationCommand() override { return 1; }
    int16_t CanSetLineOption() override;
    void CreateParts() override;
    void ExportAttributes(model::AttrSet& set) override;
    // Draws in the middle: bar effect, depth, the second fill style and the series styles set
    // after it show at the next draw.
    void ImportAttributes(model::AttrSet& set) override;
    void TakeOverAttributes(scene::ChartExchange& source, int16_t mode) override;
    int16_t GetCategoryOptionsRecord(scene::CategoryOptionsExchangeRec& record) override;

    // The scale dialog 7115 with the derived-scale page; which: 0 the scale axis first, 1 the
    // derived axis first.
    int16_t EditScaleAxes(int16_t which);
    void SetDerivedAxisShown(int16_t flag);
    // Before every draw: no stacking without bars; a stacked chart or one of several areas has a
    // linear scale; a stacked chart has no origin line.
    void EnforceStackingRules();
    // After every build and draw: the percent option only where it applies, and the subtype.
    void UpdatePlotOptions();
    // The gallery subtype of the data; sets the chart type; answers the bar series.
    int32_t UpdateGalleryItem(int16_t stackRequest, int16_t dropLines);

    // ---- new data, other subtypes, conversions and transposition
    int16_t EditVariables() override;
    Chart* ChangeType(int16_t family, int16_t subtype) override;
    // As a conversion target: the variables dialog for the subtype (RespecifyData), or the
    // selection given the subtype's kinds and checked (ApplySubtypeKinds); subtype 6 then shows
    // drop lines.
    int16_t Respecify(int16_t subtype) override;
    int16_t CheckData(int16_t subtype) override;
    int16_t Transpose() override;
    void SplitSelection(SelectionLists& selected, SelectionLists& remaining);
    // Dialog 7141; 1 when accepted (the selected lists then hold the choice).
    int16_t AskVariables(SelectionLists& selected, SelectionLists& remaining);
    // 0 when the selection can be drawn, else 2013, 2014 or 2015.
    int32_t CheckSelection(scene::DataItemList& series, scene::DataItemList& categories, int16_t stacked);
    // 1 when a selection for the subtype is ready, 0 when the user cancelled.
    int16_t PrepareSelection(int16_t subtype, SelectionLists& out);
    void ApplySelection(SelectionLists& selection);
    // 1 when applied, 0 when cancelled or refused.
    int16_t RespecifyData(int16_t subtype);
    Chart* ChangeSubtype(int16_t subtype);
    // Full rebuild after a change of the data selection.
    void Rebuild();
    // Entry points of the conversions of other classes into a category chart.
    Chart* RespecifyForConversion(int16_t subtype);
    Chart* ApplySubtypeKinds(int16_t subtype);
    int16_t CheckCurrentSelection(int16_t stacked);
    void ShowDropLines();

    CategoryPlot* GetPlot() const { return plot_; }
    scene::ScaleAxisKind1* GetDerivedAxis() const { return derivedAxis_; }

private:
    void TitleFromVariable(scene::ScaleAxis* axis, const scene::DataItemRec* variable);
    Chart* ConvertToPie(int16_t subtype);
    Chart* ConvertToBar3d();
    void DestroyOwnParts();
    void ResetAndCompute(render::ChartType type);
    void SetSeriesKindsOfType(render::ChartType type);
    void ThinCategoryLabels();

    CategoryPlot* plot_ = nullptr;
    scene::ScaleAxisKind1* derivedAxis_ = nullptr;
};

// Registers the category chart class for its chart types (0, 1, 5, 6, 7 and 26).
void RegisterCategoryChartClasses();

}  // namespace charts::category

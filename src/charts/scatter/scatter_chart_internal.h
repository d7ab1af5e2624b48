// The scatterplot (chart type 14, family 2): subfamily 0 one X/Y pair (with subgroups when the
// data have a control variable), subfamily 1 several pairs in one plot. It builds and draws
// through the scatter engine, opens its axis, annotation and variable dialogs, converts into the
// matrix, the 3-D scatterplot and the histogram, and exchanges its attributes.
#pragma once

#include <cstdint>
#include <vector>

#include "charts/scatter/scatter_chart_base_internal.h"
#include "scene/scatter_dialog_requests.h"

namespace model {
class AttrSet;
}
namespace scene {
class AnnotationList;
class ScaleAxis;
class ScaleAxis2;
}

namespace charts::scatter {

// The most pairs an overlay scatterplot lists for its pair dialog.
inline constexpr size_t kMaxOverlayPairs = 501;

class ScatterChart : public ScatterChartBase {
public:
    ScatterChart(render::ChartContextRec* context, int32_t window, const char* name);
    ~ScatterChart() override;

    // Subfamily 0 the X and Y dialog, 1 the pair list; 1 when the chart changed. A refused or
    // cancelled choice restores the data selection.
    int16_t EditVariables() override;
    // The selection's dialog; otherwise dialog 7113 chooses the X (1) or Y (2) axis. Answers 1.
    int16_t EditAxis() override;
    int16_t EditAnnotations() override;
    int16_t EditReferenceLines() override;
    // The base's children, then the X axis, the Y axis and the annotations.
    void GetChildren(scene::ElementPtrList& list) override;
    // Family 2 (subfamilies 0 to 3) and family 4; the chart itself for its own family and
    // subfamily; null for any other target or a refused one (the data selection restored).
    scene::Chart* ChangeType(int16_t family, int16_t subfamily) override;
    void Build() override;
    void Draw() override;
    void TakeOverAttributes(scene::ChartExchange& source, int16_t flag) override;
    void CreateParts() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;
    // Index 0 the X axis, 1 the Y axis.
    int16_t GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) override;
    int16_t GetAnnotationItemsA(scene::AnnotationAExchangeList& items) override;

    void Compute(render::ChartContextRec& context);
    int16_t RespecifySimple();
    int16_t RespecifyOverlay();
    // The selected rows are the X items and the selected columns the Y items; pair i holds the
    // i-th of each, as many as the shorter list and at most `capacity`.
    void ListPairs(std::vector<scene::VariablePairRec>& pairs, size_t capacity);
    void SetPairs(const std::vector<scene::VariablePairRec>& pairs);
    // The name of the case-name or control variable ("" when none) into a 72-byte field; 1 when
    // there is one.
    int16_t NameVariableName(char* field);
    int16_t ControlVariableName(char* field);
    void SetScatterSubfamily(int16_t subfamily) { SetFamily(kScatterFamily, subfamily); }

    scene::ScaleAxis* GetXAxis() const { return xAxis_; }
    scene::ScaleAxis2* GetYAxis() const { return yAxis_; }
    scene::AnnotationList* GetAnnotations() const { return annotations_; }

private:
    void DestroyParts();
    int16_t AskAxis();
    scene::Chart* ConvertToOther(scene::Chart* made, int16_t family, int16_t subfamily);
    scene::Chart* SwitchSubfamily(int16_t subfamily);

    scene::ScaleAxis* xAxis_ = nullptr;
    scene::ScaleAxis2* yAxis_ = nullptr;
    scene::AnnotationList* annotations_ = nullptr;
};

ScatterChart* MakeScatterChart(int32_t window, const char* name);

// Copies the line, marker and interpolation records of each moved pair from its old position in
// the first set's lists to its new position in the second's; a position outside either list is
// skipped.
struct PairMove {
    size_t from, to;
};
void CopySeriesStyles(const model::AttrSet& from, model::AttrSet& to, const std::vector<PairMove>& moves);

// 1 when some pair of the two variables has a case with both values present.
int16_t HaveCommonCase(scene::DataSource& source, int32_t a, int32_t b);

}  // namespace charts::scatter

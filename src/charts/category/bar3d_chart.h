// The chart class of the 3-D bars (chart type 20): builds and draws through the 3-D bar engine
// and its view, turns the box interactively (the bars as edges while it turns), keeps the view,
// the origin line, the spacing and the cube type, deals out the face styles, checks a data
// selection before it is used, and converts to the other chart classes of the category family
// through hooks that those classes fill.
#pragma once

#include <cstdint>

#include "charts/plot3d/plot3d_view.h"
#include "render/chart_context.h"
#include "scene/chart.h"
#include "scene/data_source.h"

namespace model {
class AttrSet;
}
namespace util {
class BitSet;
}
namespace scene {
class CategoryAxis;
class ScaleAxis;
}

namespace charts::category {

class Bar3dFrame;
class Bar3dLabelList;

// The data has no usable cell.
inline constexpr int32_t kBar3dNoUsableData = 2015;
// The share of the window's text scale the bars' texts are drawn at.
inline constexpr float kBar3dTextShare = plot3d::kPlot3dTextShare;

class Bar3dChart;

// The category chart kind of a conversion subtype (6 for a subtype outside the table).
render::ChartType Bar3dKindOfSubtype(int16_t subtype);

// 0 when the current matrix's selection has a cell that reads and is not missing, else 2015.
int32_t Bar3dCheckSelection();
// The same over the listed series and categories of the matrix of the handle (made current).
int32_t Bar3dCheckItems(int32_t matrix, const scene::DataItemList& series, const scene::DataItemList& categories);

// The change-mask bits of a floor axis (shown parts and styles of labels, title, major ticks and
// grid) and of the value axis (those and the minor ticks and grid), every other bit cleared.
void Bar3dMaskFloorAxis(util::BitSet& axisGroup);
void Bar3dMaskValueAxis(util::BitSet& axisGroup);

// A selection as two lists: the series first, the categories second. Its lists free their items.
struct Bar3dListPair {
    scene::DataItemList series;
    scene::DataItemList categories;
};

// The label step of a floor axis for `count` labels: as many as render::kMostCategoryLabels keep
// step 1; more take render::CategoryLabelStep's and switch the axis's label mode off.
void Bar3dSetLabelStep(render::CategoryAxisRec& axis, int32_t count);

// The spacing values (1 to 4) and the gap fraction (5) in whole percent, (long)((f + 0.005) x 100);
// setting a different value stores v / 100 and raises the set-up (1 to 4) or data (5) state.
int32_t Bar3dGetSpacing(const render::Bar3dTypeBlockRec& block, int32_t index);
void Bar3dSetSpacing(render::Bar3dTypeBlockRec& block, int32_t index, int32_t value);

// The style cycles over the bottom/top, front/back and side faces in that order, each list's
// faces numbered from 0. Patterns: colour 1, border 0, fill pattern n mod 8, pattern 1 never
// used. Colours: cycles of 15, face k of a cycle colour k, border 1, fill pattern of the cycle;
// the very first face starts at colour 2.
void Bar3dCyclePatterns(render::Bar3dTypeBlockRec& block);
void Bar3dCycleColors(render::Bar3dTypeBlockRec& block);

// The parts every 3-D bar chart has besides the chart's own: the value axis (a 3-D scale axis on
// the scale axis record), the series axis (on the first extra category axis record) and the
// category axis (on the second); and the axis choice.
class Bar3dChartBase : public scene::Chart {
public:
    Bar3dChartBase(render::ChartContextRec* context, int16_t subtype, int32_t window, const char* name);
    ~Bar3dChartBase() override;

    // The selected element's axis dialog; else the axis choice (mode 1): 1 the value axis, 2 the
    // series axis, 4 the category axis. Answers 1.
    int16_t EditAxis() override;
    // The chart's own parts, then the value, series and category axis.
    void GetChildren(scene::ElementPtrList& list) override;
    // The chart's parts and the three axes anew.
    void CreateParts() override;

    scene::ScaleAxis* ValueAxis() const { return valueAxis_; }
    Bar3dLabelList* SeriesAxis() const { return seriesAxis_; }
    scene::CategoryAxis* CategoryAxisPart() const { return categoryAxis_; }

protected:
    void ReleaseAxes();

private:
    scene::ScaleAxis* valueAxis_ = nullptr;
    Bar3dLabelList* seriesAxis_ = nullptr;
    scene::CategoryAxis* categoryAxis_ = nullptr;
};

class Bar3dChart : public Bar3dChartBase {
public:
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    Bar3dChart(render::ChartContextRec* context, int16_t subtype, int32_t window, const char* name);
    ~Bar3dChart() override;

    // The variables dialog (7139): a changed selection with a usable cell is applied with the
    // attributes kept and drawn; one without shows 2015 and the old selection stays. 1 when
    // confirmed.
    int16_t EditVariables() override;
    int16_t EditPlotOptions() override;
    int16_t EditSpacing() override;
    void GetChildren(scene::ElementPtrList& list) override;
    void CreateParts() override;
    // Series and categories change places when the transposed selection has a usable cell (the
    // chart's attributes of before merged back under the transposition's mask); otherwise the
    // message of 2015 and the transposition is switched back. 1 when the chart can transpose.
    int16_t Transpose() override;
    void TakeOverAttributes(scene::ChartExchange&, int16_t) override {}
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;

    void Build() override;
    void Draw() override;
    void BeginRotation() override;
    void Rotate(const int16_t* angles, const float* matrix) override;
    void EndRotation(const int16_t* angles, const float* matrix) override;
    void GetView(int16_t angles[3], float matrix[16]) override;
    int16_t GetOriginLine(int16_t* flag, float* value) override;
    void SetOriginLine(int16_t flag, float value) override;
    int16_t CanTranspose() override;
    scene::Chart* ChangeType(int16_t family, int16_t subtype) override;
    void CyclePatterns() override;
    void CycleColors() override;
    float TextShare() const override { return kBar3dTextShare; }
    int16_t SetBarLabelStyle(int16_t) override { return 0; }
    int16_t GetBarLabelStyle() override { return -1; }

    // The selected series and categories (cursor order) into `selected`, the others into `rest`.
    void SplitSelection(Bar3dListPair& selected, Bar3dListPair& rest);
    // Selects the pair's series and categories and recomputes.
    void ApplySelection(const Bar3dListPair& pair);
    Bar3dFrame* Frame() const { return frame_; }

    // Phase 5 on a cleared context that keeps the matrix, the chart type and the rebuild long.
    void Compute();
    // Release and compute after a data change.
    void Recompute();
    // As a conversion target: 1 when the chart's selection has a usable cell (the chart is then
    // built); otherwise the message of 2015 and 0.
    int16_t CheckData(int16_t subtype) override;
    // The cube type of the value axis: 0 one box edge, 1 three. Setting it marks the chart changed.
    int32_t GetCubeType() const;
    void SetCubeType(int32_t type);
    // The chart's rotation flag: 1 between BeginRotation and EndRotation.
    int32_t IsRotating() const { return rotating_; }
    const float* ViewMatrix() const { return view_; }
    render::Bar3dTypeBlockRec& Block() const;

private:
    void ApplyView(int32_t rotating);
    void LoadView();
    void ApplyTransposed(const Bar3dListPair& pair, model::AttrSet& before);

    Bar3dFrame* frame_ = nullptr;
    double angles_[3] = {};
    float view_[16] = {};
    int32_t rotating_ = 0;
};

}  // namespace charts::category

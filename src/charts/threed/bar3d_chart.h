// The chart class of the 3-D bars (chart type 20): builds and draws through the 3-D bar engine
// and its view, turns the box interactively (the bars as edges while it turns), keeps the view,
// the origin line, the spacing and the cube type, deals out the face styles, checks a data
// selection before it is used, and converts to the other chart classes of the category family
// through hooks that those classes fill.
#pragma once

#include <cstdint>

#include "render/chart_context.h"
#include "scene/chart.h"

namespace charts::threed {

// The data has no usable cell.
inline constexpr int32_t kBar3dNoUsableData = 2015;
// Labels drawn along a floor axis before its labels are thinned.
inline constexpr int32_t kBar3dMaxLabels = 20;

class Bar3dChart;

// Conversions to the chart classes above this one; a hook left null answers no chart. Each new
// chart works on the chart's segment, name and data matrix.
struct Bar3dConversionHooks {
    // A category chart of the chart kind (subtype s of the 3-D bars' conversion table), its data
    // selection applied and built, drop lines on for subtype 6, the attributes carried over.
    scene::Chart* (*toCategory)(Bar3dChart& from, int16_t kind, int16_t subtype) = nullptr;
    // A chart of type 3 from the first two selected series, after its variables dialog.
    scene::Chart* (*toRange)(Bar3dChart& from) = nullptr;
    // A pie of subtype s from the first selected series.
    scene::Chart* (*toPie)(Bar3dChart& from, int16_t subtype) = nullptr;
};
void SetBar3dConversionHooks(const Bar3dConversionHooks& hooks);

// The category chart kind of a conversion subtype (6 for a subtype outside the table).
int16_t Bar3dKindOfSubtype(int16_t subtype);

// 0 when the current matrix's selection has a cell that reads and is not missing, else 2015.
int32_t Bar3dCheckSelection();

// The label step of a floor axis for `count` labels: at most 20 labels keep step 1; more take
// (count + 19) / 20 and switch the axis's label mode off.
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

class Bar3dChart : public scene::Chart {
public:
    Bar3dChart(render::ChartContextRec* context, int16_t subtype, int32_t window, const char* name);
    ~Bar3dChart() override;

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
    int16_t SetBarLabelStyle(int16_t) override { return 0; }
    int16_t GetBarLabelStyle() override { return -1; }

    // Phase 5 on a cleared context that keeps the matrix, the chart type and the rebuild long.
    void Compute();
    // Release and compute after a data change.
    void Recompute();
    // 1 when the chart's selection has a usable cell; otherwise the message of 2015 and 0.
    int16_t CheckData();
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

    double angles_[3] = {};
    float view_[16] = {};
    int32_t rotating_ = 0;
};

}  // namespace charts::threed

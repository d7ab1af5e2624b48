// The type changes of a pie into the category family's chart classes, which this folder cannot
// see: the category charts fill these slots when they are built; tests install fakes with
// SetPieConversionSlots. A slot left null answers none, so the pie stays as it is.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace scene {
class Chart;
}

namespace charts::pie {

class PieChart;

struct PieConversionSlots {
    // Kind 0: a category chart of `chartType` on the pie's segment, name and matrix handle. For
    // variants 0, 4 and 7 it applies the current selection without a dialog (mode 0) and is
    // built; for the others it asks for its variables with the variant; variant 6 turns its drop
    // lines on. Null when it refused (the new chart deleted).
    scene::Chart* (*makeCategoryChart)(PieChart& pie, render::ChartType chartType, int16_t variant) = nullptr;
    // Kind 1, inside a saver of the pie's data selection: variants 0 and 1 a range-bar chart
    // (type 9; the series dealt into 2 groups, the first of each kept), variant 2 a paired-line
    // chart (type 3; the first series the first group, an empty second), variants 3 and 6 an
    // I-beam chart (type 25; 3 groups); the new chart asks for its variables. Null when it
    // refused: the saver restores the selection and the new chart is deleted.
    scene::Chart* (*makeRangeChart)(PieChart& pie, int16_t variant) = nullptr;
};

const PieConversionSlots& GetPieConversionSlots();
void SetPieConversionSlots(const PieConversionSlots& slots);

// The category chart type of a kind-0 variant.
render::ChartType PieConvertTypeMap(int16_t variant);

// The pie side of a conversion into a pie, for the category family's conversion-target hook
// (whoever sees both folders installs these): a pie of the subtype on the window, with the name,
// over the data matrix of the handle (0: the current one), not yet built (null without memory);
// its variable choice, which builds it (1 when built); and its data check, which shows a refusal
// (1 when the data can make a pie). A chart that is not a pie answers 0.
scene::Chart* PieConversionTargetMake(int16_t subtype, int32_t window, const char* name, int32_t matrixHandle);
int16_t PieConversionTargetRespecify(scene::Chart& chart);
int16_t PieConversionTargetCheckData(scene::Chart& chart);

}  // namespace charts::pie

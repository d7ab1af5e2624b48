// Steps the histogram, scatterplot and matrix classes share: a fresh context for a rebuild, the
// clear that starts a compute pass, and the family's change presets as one call, also around a
// rebuild.
#pragma once

#include <cstdint>
#include <functional>

#include "render/chart_context.h"

#include "scene/data_source.h"

namespace model {
class AttrSet;
}
namespace scene {
class Chart;
}

namespace charts::scatter {

// A new context over the old one's data matrix, with its chart-file flags, colours and fonts (the
// font table moves over); the default colours and font when the old one had none. Null when it
// cannot be had (the old context is left as it was).
render::ChartContextRec* FreshContextFrom(render::ChartContextRec& old);
// Clears every record but the data-matrix handle, the colour table, the font table and the
// header's chart-file flag, resets the layout globals and sets the chart type and the options'
// colour count 16.
void ClearForCompute(render::ChartContextRec& context, render::ChartType chartType);
// The passes of a draw: prepare, then draw when no error is left; the window's text scale first.
void RunPrepareAndDraw(render::ChartContextRec& context, int32_t window, int32_t (*run)(render::ChartContextRec&));
// Exports `from` into one set and `to` into another, merges the first into the second with the
// change preset and imports it into `to`.
void CarryAttributes(scene::Chart& from, scene::Chart& to, int change);
// Exports the chart, builds it, exports it again, merges the first set into the second with the
// change preset, runs `between` (when given) on both sets, imports the second and draws.
void RebuildCarrying(scene::Chart& chart, int change,
                     const std::function<void(model::AttrSet& before, model::AttrSet& after)>& between = nullptr);
// Appends a copy of the item; nothing for null or without memory.
void AppendItemCopy(scene::DataItemList& list, const scene::DataItemRec* item);
// The name of the variable (cut to the 72-byte field) and 1; "" and 0 for an index below 0.
int16_t VariableNameInto(scene::DataSource& source, int32_t index, char* field);

}  // namespace charts::scatter

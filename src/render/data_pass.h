// The data pass: the data template's settings carried into a new chart's records during its
// compute pass, after which the template is freed.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

// Copies the template's titles, axis settings, reference lines, switches, attribute records,
// legend texts and derived scale into the records of the context (a record the context lacks
// skips its step), then frees the template. Nothing at all without a template. The answer carries
// no meaning. Settings of the category family's type block (bar origin, spacing, values in bars,
// derived-scale switch) are made only for chart types whose block has that layout.
int32_t ChartDataPass(ChartContextRec& context);

// The derived scale of the y axis: its title, units, points and increments into the axis, the
// values-in-bars and derived-scale switches into a category type block (null: none).
void ChartDataDerivedScale(ScaleAxisRec& derivedAxis, ChartTypeBlockRec* typeBlock);

// The scatterplot's part of the pass: overlay legend texts, attribute records of the subgroups,
// the x-axis title (item 101) and the legend title (item 510). Nothing when the subgroups come
// from the control variable's categories.
void ScatterDataPassItems(ScatterTypeBlockRec& block, LegendRec& legend, ScaleAxisRec& scaleAxis);

// Releases both lines and sets them to null; then line 1 takes the first 20 characters of the text
// and line 2 the rest. A text of 1 to 20 characters becomes line 1 itself; otherwise the parts are
// copies and the text is released. A null text leaves both lines null.
void LegendEntrySetText(char** line1, char** line2, char* text);

// A copy of the first n bytes with a NUL (engine pool); null when n is negative, n + 1 exceeds
// 65000 or no memory is left.
char* TextCopyPrefix(const char* text, int32_t n);

}  // namespace render

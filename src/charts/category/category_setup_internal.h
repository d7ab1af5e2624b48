// The compute-pass set-up of the series kinds (0 line, 1 area, 5 line with projection, 6 bars,
// 7 stacked bars, 26 mixed) and the steps of it that the other kinds' set-ups share.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

using render::CategoryTypeBlockRec;

// The set-up: counts, population table, legend entries, data range (stacked where the kind
// stacks), value scale, axis texts; answers the header's error code (9 no memory, 10 no usable
// data, or the error of a component step).
int32_t PopSetUpCategory(render::ChartContextRec& context);
// Builds or extends the population table: series already there keep their records, styles and
// legend texts; new series are appended behind them. Errors go to the header.
void PopBuildTableCategory(render::ChartContextRec& context);
// Rebuilds the table for m + k records of the chart kind so that the first m keep their records,
// styles and legend texts: the save, the rebuild, the default styles and markers of every record,
// a new legend entry table of m + k entries and the restore. 0, or 9 (also the header's error)
// when memory runs out; nothing stays saved then.
int32_t PopRebuildTableKeepingStyles(render::ChartContextRec& context, int32_t m, int32_t k, render::ChartType chartKind);
// Series (and, for PopCountNewGroups, then layer groups) that no population holds yet.
int32_t PopCountNewSeries(const CategoryTypeBlockRec& block);
int32_t PopCountNewGroups(const CategoryTypeBlockRec& block);
// Unless a population holds the series: the record at *next takes it and its legend entry is
// named after it; *next counts up. Nothing when *next lies outside the table.
void PopAddSeries(CategoryTypeBlockRec& block, render::LegendRec& legend, int32_t series, int32_t* next);
// Default styles of every allocated population, then straight lines.
void PopAssignDefaultStyles(CategoryTypeBlockRec& block, int32_t optionsLong);
void PopLineSpecDefaults(render::PopulationRec* table, int32_t count);
// Solid styles; without keepColours every colour becomes 1.
void AssignMarkerStyles(int32_t optionsLong, int32_t count, render::StyleItemRec* items, int32_t keepColours);

}  // namespace charts::category

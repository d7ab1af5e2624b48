// The population table of a category chart: allocation, defaults, release of the segments,
// freeing, and the look-up and assignment of populations by their source variables.
#pragma once

#include <cstdint>

#include "render/chart_type.h"
#include "render/type_block_records.h"

namespace charts::category {

using render::CategoryTypeBlockRec;
using render::PopulationRec;

// The records a table walk may touch: the allocated count, 0 without a table. Counts read from a
// chart file larger than the allocation are never walked past it.
int32_t PopAllocated(const CategoryTypeBlockRec& block);
// The populations in use that have a record: the population count, at most the allocated count.
int32_t PopInUse(const CategoryTypeBlockRec& block);
// The population named by display-order position i: -1 when the position is outside the table
// or its cell holds anything but 0 .. allocated - 1.
int32_t PopOrderAt(const CategoryTypeBlockRec& block, int32_t i);

// Frees the old table (when the allocated count is not 0), then for n above 0 allocates n
// records and fills their defaults for the chart kind. *error is 0, or 9 when n records do not
// fit in 65000 bytes (above 416) or memory runs out; no new table stays allocated then.
void PopTableRebuild(CategoryTypeBlockRec& block, int32_t n, render::ChartType chartKind, int32_t* error);
// Allocates the table and its fourteen side arrays (all zero-filled); *error 0, or 9 with
// everything taken released and the table pointer null.
void PopTableAlloc(int32_t n, int32_t* error, CategoryTypeBlockRec& block);
// Defaults of the first n records (at most the allocated count) for the chart kind; reads the
// current data matrix's series, layers, display and axis codes.
void PopTableSetDefaults(CategoryTypeBlockRec& block, render::ChartType chartKind, int32_t n);
// Frees the side arrays and the table, clears the pointers and the allocated count.
void PopTableFree(CategoryTypeBlockRec* block);
// The release pass: deletes and clears every segment key of the populations and of the plot,
// then sets the plot's part states to draw.
void PopReleaseSegments(CategoryTypeBlockRec& block);

// Markers of the first n records: sizes 100, markers off, symbols cycling through the 28.
void PopSetDefaultMarkers(CategoryTypeBlockRec& block, int32_t optionsLong, int32_t n);
void PopSetBoxplotDefaults(CategoryTypeBlockRec& block, int32_t optionsLong, int32_t n);
void PopSetIBeamDefaults(CategoryTypeBlockRec& block, int32_t optionsLong, int32_t n);

// The first of `count` records whose org_id is the series: *out its index and 1; else -1 and 0.
int32_t PopFindSeries(int32_t series, const PopulationRec* table, int32_t count, int32_t* out);
int32_t PopVariablesEqual(const PopulationRec& record, const int32_t (&vars)[5]);
// Index of the first allocated record holding the five variables; -1 when none or no table.
int32_t PopFindByVariables(const CategoryTypeBlockRec& block, const int32_t (&vars)[5]);
// The population of the variables takes the display type and index k, and display-order cell k
// names it; nothing when no population holds them or k lies outside the table.
void PopSetDtype(CategoryTypeBlockRec& block, int32_t dtype, const int32_t (&vars)[5], int32_t k);
void PopAssignSeries(CategoryTypeBlockRec& block, int32_t dtype, int32_t series, int32_t k);
// Layer groups in layer-cursor order take the display type, then every series becomes a line.
void PopAssignLayerPopulations(CategoryTypeBlockRec& block, int32_t dtype);
// The population-order callback: the position itself.
int32_t PopOrderIdentity(int32_t position, const PopulationRec* table, int32_t count, int32_t* out);

// The variables of the next layer group of the layer cursor: the first layer and up to
// layers-per-group - 1 more (at most five), -1 for the places without one. 0 at the cursor's end.
int32_t PopNextLayerGroup(int32_t (&vars)[5]);

}  // namespace charts::category

// Set-up steps that the kinds drawn from layers share: paired lines (3), range bars (9) and
// I-beams (24, 25): the start of a new chart, the texts at the end, the legend entry table and
// the population table built from groups of layers.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// A new chart: the component compute pass, the legend defaults of the kind, vertical orientation.
// Answers the header's error code (the compute pass's error stops the set-up).
int32_t RangeSetUpStart(render::ChartContextRec& context, render::ChartType legendKind);
// The texts of the set-up: a new chart's scale axis title, the category axis texts, the legend
// title from the matrix's row title when there is none (with its length), and a new chart's
// data pass. Answers the header's error code.
int32_t RangeSetUpTexts(render::ChartContextRec& context, bool isNew);
// The legend entry table replaced by n empty entries (the old one released): 0, or 9.
int32_t RangeLegendEntriesRenew(render::LegendRec& legend, int32_t n);
// The data range of all layers, padded for the kind, as the scale from the template's bounds.
void RangeScaleFromLayers(render::ChartContextRec& context, render::ChartType padKind);

// How a table of layer groups is made for one kind.
struct GroupTableSpec {
    int32_t dtype;                  // display type of the layer groups
    int32_t entriesPerPopulation;   // legend entries of each population (1 or 2)
    // Style defaults of a new table after the general ones (may be null).
    void (*styleDefaults)(render::CategoryTypeBlockRec& block, int32_t optionsLong);
    // Names the legend entries of a new group (entriesPerPopulation of them from `entries`).
    void (*nameGroup)(const int32_t (&vars)[5], render::LegendEntryRec* const* entries);
};

// Adds a population for every layer group and then every series that the table lacks, keeping
// the others with their styles and legend texts; then every layer group takes the display type
// and every series becomes a line. Answers true when populations were added; errors (9) go to
// the header.
bool PopBuildGroupTable(render::ChartContextRec& context, const GroupTableSpec& groups);

}  // namespace charts::category

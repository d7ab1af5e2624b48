// The start-up registration of the chart classes in the table the chart factory constructs
// through.
#pragma once

namespace host {

// Registers the classes of every chart type that draws: the category chart (0, 1, 5, 6, 7, 26),
// the pie (12), the paired-line, range-bar, boxplot and I-beam charts (3, 9, 23, 24, 25), the
// histogram, scatterplot and matrix (11, 14, 22), the 3-D bars (20) and the 3-D
// scatterplot (27).
void RegisterChartFamilies();

}  // namespace host

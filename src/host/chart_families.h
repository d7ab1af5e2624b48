// The start-up registration of the chart classes in the table the chart factory constructs
// through.
#pragma once

namespace host {

// Registers the classes of every chart type that draws: the category chart (0, 1, 5, 6, 7, 26)
// and the pie (12), and the interim classes of the types whose own class has not landed (3, 9,
// 11, 14, 20, 22, 23, 24, 25, 27). A family that lands its class registers it after this call,
// replacing the interim entry.
void RegisterChartFamilies();

}  // namespace host

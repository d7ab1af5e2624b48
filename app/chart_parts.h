// The names of the parts of a chart that the pick reports ("CategoryAxis labels",
// "BarSeriesElement bar group", "BoxplotBox 1 box group", "TextElement title 1"; for the charts
// without named parts the chain of classes down to the part, "PiePlot > PieSector 3").
#pragma once

#include <string>

namespace charts::category {
class CategoryAxisChart;
}
namespace scene {
class Chart;
class ChartElement;
}

namespace app {

// The class of the part the element belongs to and the part's name.
std::string DescribePart(charts::category::CategoryAxisChart& chart, scene::ChartElement* element);
std::string DescribePart(scene::Chart& chart, scene::ChartElement* element);

}  // namespace app

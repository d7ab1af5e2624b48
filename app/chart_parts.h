// The names of the parts of a chart that the pick reports ("CategoryAxis labels",
// "BarSeriesElement 1 bar group", "BoxplotBox 1 box group", "TextElement title 1"; for the parts
// no class names, the chain of classes down to the part, "PiePlot > PieSector 3").
#pragma once

#include <string>

namespace scene {
class Chart;
class ChartElement;
}

namespace app {

// The part's name as the chart's classes give it, else its chain of classes from the chart.
std::string DescribePart(scene::Chart& chart, scene::ChartElement* element);

}  // namespace app

// The names of the parts of a category chart that the pick reports ("CategoryAxis labels",
// "BarSeriesElement bar group", "BoxplotBox 1 box group", "TextElement title 1", ...).
#pragma once

#include <string>

namespace charts::category {
class CategoryAxisChart;
}
namespace scene {
class ChartElement;
}

namespace app {

// The class of the part the element belongs to and the part's name.
std::string DescribePart(charts::category::CategoryAxisChart& chart, scene::ChartElement* element);

}  // namespace app

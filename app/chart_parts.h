// The names of the parts of a category chart that the pick reports ("CategoryAxis labels",
// "BarSeriesElement bar group", "TextElement title 1", ...).
#pragma once

#include <string>

namespace charts::category {
class CategoryChart;
}
namespace scene {
class ChartElement;
}

namespace app {

// The class of the part the element belongs to and the part's name.
std::string DescribePart(charts::category::CategoryChart& chart, scene::ChartElement* element);

}  // namespace app

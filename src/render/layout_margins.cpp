// The default margins of the plot area.
#include "render/layout_margins.h"

namespace render {

void LayoutDefaultMargins(float* left, float* right, float* bottom, float* top, ChartType chartType) {
    float l = 2200, r = 2200, b = 2200, t = 2200;
    switch (chartType) {
    case ChartType::Type8: case ChartType::Pie: case ChartType::Type13: case ChartType::Type18:
    case ChartType::Type19:
        l = r = b = t = 0;
        break;
    case ChartType::Type16: case ChartType::Type17: case ChartType::Type21:
        l = 350, r = 2600, b = 750, t = 2200;
        break;
    case ChartType::Bars3d:
        l = 350, r = 350, b = 750, t = 2200;
        break;
    case ChartType::Type2: case ChartType::Type4:
        r = 3450;
        break;
    case ChartType::Type10:
        t = 2500;
        break;
    case ChartType::Line: case ChartType::Area: case ChartType::PairedLines: case ChartType::ProjectedLine:
    case ChartType::Bars: case ChartType::StackedBars: case ChartType::RangeBars: case ChartType::Histogram:
    case ChartType::Scatterplot: case ChartType::Type15: case ChartType::ScatterMatrix:
    case ChartType::Boxplot: case ChartType::Type24: case ChartType::Type25: case ChartType::Mixed:
    case ChartType::Scatter3d:
        break;
    }
    *left = l;
    *right = r;
    *bottom = b;
    *top = t;
}

}  // namespace render

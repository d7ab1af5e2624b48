// The default margins of the plot area.
#include "render/layout_margins_internal.h"

namespace render {

void LayoutDefaultMargins(float* left, float* right, float* bottom, float* top, ChartType chartType) {
    const PlotMargins& m = TraitsOf(chartType).defaultMargins;
    *left = m.left;
    *right = m.right;
    *bottom = m.bottom;
    *top = m.top;
}

}  // namespace render

// The default margins of the plot area.
#include "render/layout_margins.h"

namespace render {

void LayoutDefaultMargins(float* left, float* right, float* bottom, float* top, int32_t chartType) {
    float l = 2200, r = 2200, b = 2200, t = 2200;
    switch (chartType) {
    case 8: case 12: case 13: case 18: case 19:
        l = r = b = t = 0;
        break;
    case 16: case 17: case 21:
        l = 350, r = 2600, b = 750, t = 2200;
        break;
    case 20:
        l = 350, r = 350, b = 750, t = 2200;
        break;
    case 2: case 4:
        r = 3450;
        break;
    case 10:
        t = 2500;
        break;
    default:
        break;
    }
    *left = l;
    *right = r;
    *bottom = b;
    *top = t;
}

}  // namespace render

// Category positions at the centres of the bar clusters.
#include "charts/category/category_positions_internal.h"

#include "charts/category/category_codes_internal.h"

namespace charts::category {

// Converts an array of category positions in place, so a second call on the same array would scale
// its own results.
void PopMapCategoryPositions(int32_t n, double origin, double margin, double width, float* positions,
                             const render::CategoryTypeBlockRec& block) {
    if (n <= 1 || !positions) return;
    const double space = block.barMode == kBarModeSideBySide ? block.interGroupSpace : block.interBarSpace;
    const double pitch = width * (1 + space / 100.0);
    const double start = origin + margin + width / 2;
    // With origin 100, margin 10, width 20 and space 50, start is 120 and pitch 30, so position 2
    // lands at 180.
    for (int32_t i = 0; i < n; ++i) positions[i] = static_cast<float>(start + positions[i] * pitch);
}

}  // namespace charts::category

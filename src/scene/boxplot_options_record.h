// What a boxplot hands another chart about its options when it takes attributes over. Each flag
// travels with the style of the group the next pair names: the outliers flag with the extreme
// markers' style, the extremes flag with the outlier markers' style.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "util/typed_list.h"

namespace scene {

// The styles of one box: its fill, its whiskers, its median.
struct BoxStyleRec : util::ToolkitAllocated {
    model::StyleRec box;
    model::StyleRec whisker;
    model::StyleRec median;
};
using BoxStyleList = util::TypedList<BoxStyleRec>;
using BoxStyleIter = util::TypedListIter<BoxStyleRec>;

struct BoxplotOptionsExchangeRec {
    int32_t barMargin = 0;
    int32_t interBarSpace = 0;
    int32_t interGroupSpace = 0;
    int16_t outliersFlag = 0;
    model::StyleRec firstMarkerStyle;   // the extreme markers
    int16_t extremesFlag = 0;
    model::StyleRec secondMarkerStyle;  // the outlier markers
    int16_t pointNameFlag = 0;          // outlier labels shown
    model::StyleRec pointNameStyle;
    int16_t categoryCountFlag = 0;
    model::StyleRec categoryCountStyle;
    BoxStyleList boxStyles;             // one per box, in box order
    ~BoxplotOptionsExchangeRec() { boxStyles.DeleteAll(); }
};

}  // namespace scene

// What a line, area, bar or mixed chart hands another chart about its plot options when it takes
// attributes over.
#pragma once

#include <cstdint>

#include "model/attr_records.h"

namespace scene {

struct CategoryOptionsExchangeRec {
    inline static constexpr size_t kStartNameField = 73;  // 72 characters and a NUL
    int16_t stacked = 0;
    int16_t percent = 0;  // either percent flag
    float barMargin = 0.0f;
    float interBarSpace = 0.0f;
    float interGroupSpace = 0.0f;
    int16_t barLabelStyle = 0;
    model::StyleRec fillPartStyle;  // the value-label box
    model::StyleRec textPartStyle;  // the value labels
    int16_t barEffect = 0;
    model::StyleRec dropLineStyle;  // caller word: drop lines shown
    int32_t barDepth = 0;
    int16_t projectionOn = 0;
    char projectionStartName[kStartNameField] = {};  // only while the projection is on
    model::StyleRec projectionLineStyle;  // caller word: the projection start line shown
    // Bars >= 2; areas >= 2 or (bars >= 2 and no lines); bars and not stacked; bars >= 2;
    // bars >= 2; lines >= 2.
    int16_t availability[6] = {};
    model::SeriesStyleList seriesStyles;
    ~CategoryOptionsExchangeRec() { seriesStyles.DeleteAll(); }
};

}  // namespace scene

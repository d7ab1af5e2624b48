// The requests of the plot option dialogs made of check boxes (the boxplot's, the histogram's
// and the type-24 chart's), the histogram's bar spacing, and the annotations at an x and a y
// value (the histogram and the scatterplot). After OK each holds the dialog's values in the
// fields it was opened with.
#pragma once

#include <cstdint>

#include "scene/dialog_records.h"
#include "scene/dialog_runner.h"

namespace scene {

inline constexpr int32_t kNamedRangeListDialog = 7161;
inline constexpr int32_t kHistOptionsDialog = 7122;
inline constexpr int32_t kBoxplotOptionsDialog = 7123;
inline constexpr int32_t kType24OptionsDialog = 7127;
inline constexpr int32_t kHistSpacingDialog = 7181;

// Bits 1 outliers, 2 extremes, 4 and 8 the boxplot's two further marks; the three switches
// enable the boxes of bits 1, 2 and 8.
struct BoxplotOptionsRequest : DialogRequest {
    explicit BoxplotOptionsRequest(int32_t parent) : DialogRequest(kBoxplotOptionsDialog, parent) {}
    int16_t flags = 0;
    int16_t enableOutliers = 1, enableExtremes = 1, enableBit8 = 1;
};

// Bits 1 normal curve, 2 statistics, 4 display mode 2; the switches enable the boxes of bits 4
// (display mode 1 or 2) and 2 (the legend setting).
struct HistOptionsRequest : DialogRequest {
    explicit HistOptionsRequest(int32_t parent) : DialogRequest(kHistOptionsDialog, parent) {}
    int16_t flags = 0;
    int16_t enableBit4 = 1, enableStatistics = 1;
};

// Bit 8: the type-24 chart's option word is 1.
struct Type24OptionsRequest : DialogRequest {
    explicit Type24OptionsRequest(int32_t parent) : DialogRequest(kType24OptionsDialog, parent) {}
    int16_t flags = 0;
};

// The histogram's bar spacing in whole percent (0 to 99).
struct HistSpacingRequest : DialogRequest {
    HistSpacingRequest(int32_t parent, int16_t percent) : DialogRequest(kHistSpacingDialog, parent), value(percent) {}
    int16_t value;
};

// The annotations at an x and a y value: the items (own copies; an item's first position is its
// x value, the second its y value), the one to preselect, the two ranges and the label variant
// (1 the histogram's interval and scale axes, 0 the scatterplot's two scale axes).
struct NamedRangeListRequest : DialogRequest {
    NamedRangeListRequest(int32_t parent, AnnotationDlgItemList& initialItems, int16_t selected)
        : DialogRequest(kNamedRangeListDialog, parent), selectedIndex(selected) {
        CopyRecords(items, initialItems);
    }
    ~NamedRangeListRequest() override { FreeRecords(items); }
    AnnotationDlgItemList items;
    int16_t selectedIndex;
    float firstMin = 0.0f, firstMax = 0.0f, secondMin = 0.0f, secondMax = 0.0f;
    int16_t labelVariant = 0;
};

}  // namespace scene

// Tags and limits of the data-matrix block (internal to src/files).
#pragma once

#include <cstdint>

namespace files::datablock {

inline constexpr int32_t kMagic = 1111;
inline constexpr int32_t kMarker = 555;
inline constexpr int32_t kHeaderSize = 24;

enum Tag : int32_t {
    kColumn = 2000, kColumnLabel = 2010, kColumnTypes = 2020, kStrings = 2030, kNumbers = 2050,
    kColumnEnd = 3030, kCellWeights = 4030,
    kMatrixEnd = 3080,
    kLists = 2060, kRowTitle = 2070, kColumnTitle = 2080, kCaseWeights = 2090, kCategories = 3000,
    kRowLabels = 3010, kListsEnd = 3040, kAxisFlags = 3060, kDisplayTypes = 3070, kVariables = 3090,
    kGroups = 4000, kOutliers = 4010, kWeightLabel = 4020, kGroupExtras = 4040,
    kBlockEnd = 3020,
};

// Bytes of the matrix section's reserved field.
inline constexpr int32_t kReservedBytes = 512;
// Largest label of a column, group or outlier with its zero.
inline constexpr int32_t kLabelLimit = 512;
// Largest other text with its zero.
inline constexpr int32_t kTextLimit = 65000;

}  // namespace files::datablock

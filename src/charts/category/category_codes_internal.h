// Shared numbers of the category engine: display types, the matrix's display and axis codes,
// chart errors and warnings, and the limits of the population table.
#pragma once

#include <cstdint>

namespace charts::category {

// Display types of a population (dtype).
enum Dtype : int32_t {
    kDtypeLine = 1, kDtypeDataOnly = 2, kDtypeArea = 3, kDtypePair = 4, kDtypeProjected = 5,
    kDtypeBars = 6, kDtypeStacked = 7, kDtypeRangeBars = 8, kDtypeBoxes = 9,
    kDtypeIBeam10 = 10, kDtypeIBeam11 = 11,
};

// Display codes of a series in the data matrix.
inline constexpr int16_t kCodeLine = 21;
inline constexpr int16_t kCodeArea = 22;
inline constexpr int16_t kCodeBar = 23;
// Axis codes of a variable: the scale axis and the second scale axis.
inline constexpr int16_t kAxisCodeFirst = 16;
inline constexpr int16_t kAxisCodeSecond = 17;

// Bar modes of the type block.
inline constexpr int32_t kBarModeSingle = 1;
inline constexpr int32_t kBarModeSideBySide = 2;
inline constexpr int32_t kBarModeStacked = 3;

// Chart errors (stop the passes) and warnings (shown after them).
inline constexpr int32_t kErrorNoMemory = 9;
inline constexpr int32_t kErrorNoData = 10;
inline constexpr int32_t kErrorCurve = 11;
inline constexpr int32_t kErrorOneCategory = 2012;
inline constexpr int32_t kErrorNothingToDraw = 2015;  // no series holds a value (message 7184)
inline constexpr int32_t kWarnMixedSignStack = 2013;
inline constexpr int32_t kWarnNegativeArea = 2014;
inline constexpr int32_t kWarnLabelColumn = 2016;

// Sizes the 65000-byte limit counts: a record of 39 longs, a style item, the four longs of a
// line's interpolation, a long or far pointer.
inline constexpr int32_t kPopulationRecBytes = 156;
inline constexpr int32_t kStyleItemBytes = 20;
inline constexpr int32_t kLineSpecBytes = 16;
inline constexpr int32_t kCellBytes = 4;
// The most populations a table holds: 416 x 156 bytes stay within 65000.
inline constexpr int32_t kMaxPopulations = 416;
// Variables of a population made of a group of layers.
inline constexpr int32_t kPopulationVariables = 5;
// A label field of the category axis, the legend and the value labels.
inline constexpr int32_t kLabelWidth = 20;

}  // namespace charts::category

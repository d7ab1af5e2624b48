// The work record of one draw pass of a category chart: the per-category arrays that the body
// keeps for its builders and the counts of the populations per display type.
#pragma once

#include <cstdint>

namespace charts::category {

// Populations counted per group of display types.
struct DtypeCountsRec {
    int32_t lines;          // dtype 1
    int32_t dataOnly;       // dtype 2
    int32_t areas;          // dtype 3
    int32_t pairs;          // dtype 4
    int32_t projected;      // dtype 5
    int32_t bars;           // dtype 6, while the bar mode is not 3
    int32_t stackedBars;    // dtype 7, while the bar mode is 3
    int32_t rangeKinds;     // dtype 8 to 11
};

// Created zeroed by the pass driver; the body releases every array before it returns.
struct DrawPassWorkRec {
    float* stackTop;        // running top of the stacked bars, one per category
    float* stackTotal;      // total of the stacked bars per category (bars scaled to percent)
    float* areaWork1;       // x of the area base line
    float* areaWork2;       // y of the area base line
    float* areaTotal;       // total of the areas per category (areas scaled to percent)
    int32_t areaWords[6];   // kept for the area builder; the fourth is the base line's point count
    int32_t* areaFlags;     // one flag per allocated population: an area with a missing or negative value
    DtypeCountsRec counts;
    char* labelText;        // value labels, 20 characters each, plus one byte
    char* columnText;       // label column entries, 20 characters each, plus one byte
};

inline int32_t& AreaBaseCount(DrawPassWorkRec& work) { return work.areaWords[3]; }

}  // namespace charts::category

// The chart type of a host chart kind.
#include "host/chart_kinds.h"

namespace host {

namespace {

struct KindType {
    int32_t kind, type;
};
constexpr KindType kKindTypes[] = {{1, 12}, {2, 6},   {3, 0},   {4, 14},  {5, 11},  {6, 23},  {7, 6},
                                   {8, 25}, {9, 26},  {10, 7},  {11, 9},  {12, 3},  {13, 1},  {14, 22},
                                   {15, 24}, {16, 20}, {17, 14}, {18, 14}, {19, 27}};
constexpr int32_t kUnknownKindType = 14;

}  // namespace

int32_t ChartTypeOfKind(int32_t kind) {
    for (const KindType& k : kKindTypes)
        if (k.kind == kind) return k.type;
    return kUnknownKindType;
}

}  // namespace host

// The point walk of the scatter engine.
#include "charts/scatter/scatter_walk_internal.h"

#include <initializer_list>
#include <cmath>

#include "model/current_matrix.h"
#include "render/chart_type.h"
#include "util/hooks.h"

namespace charts::scatter {

namespace {

constexpr int32_t kLogScale = 2;
// The case reads and the system-missing query in this file all count as successful on status 6
// alone. Any other status, apart from the end of cases, is handled as a data failure.
constexpr int16_t kRead = 6;
constexpr int16_t kFailedRead = 5;

// Runs on raw values, before any log10 is taken. The negated test !(x > 0) turns away zero,
// negatives and NaN alike: x = 0 is dropped on a logarithmic axis but kept on a linear one.
bool Acceptable(double x, double y, double missing, int32_t xScaleType, int32_t yScaleType) {
    if (model::DmValueMissing(x, missing) || model::DmValueMissing(y, missing)) return false;
    if (xScaleType == kLogScale && !(x > 0)) return false;
    if (yScaleType == kLogScale && !(y > 0)) return false;
    return true;
}

int32_t Fail(ChartExtraRec& e) {
    e.abortDraw = 2;
    util::ChartReportError(2);
    return kWalkFailed;
}

// Takes the next pair of the row and column cursors as the walk's variables; false at a cursor
// that answers -1.
bool NextPair(ChartExtraRec& e) {
    // Both cursors advance before either answer is tested, and the walk's variables change only
    // when both are valid.
    const int32_t x = model::DmNextRow();
    const int32_t y = model::DmNextColumn();
    if (x < 0 || y < 0) return false;
    e.xVariable = x;
    e.yVariable = y;
    return true;
}

// The next acceptable case of a pair, given the system-missing value; 0, or 1 when the matrix failed.
int32_t NextPairCase(int32_t xVariable, int32_t yVariable, double* x, double* y, int32_t* end, int32_t xScaleType,
                     int32_t yScaleType, double missing) {
    for (;;) {
        const int16_t s = model::DmNextCasePair(xVariable, x, yVariable, y);
        if (s == model::kEndOfCases) {
            *end = 1;
            return 0;
        }
        if (s != kRead) return 1;
        if (Acceptable(*x, *y, missing, xScaleType, yScaleType)) return 0;
    }
}

}  // namespace

// Has to run before the first ScatterPointNext of a walk. It rewinds the matrix cursors and, in
// pair mode, picks the variables. In split mode, and for other chart types, e.xVariable and
// e.yVariable are used as the caller left them.
void ScatterPointIterBegin(const int32_t* group, const int32_t* whole, int32_t* failed, ChartExtraRec& e,
                           ChartHeaderRec& header) {
    *failed = 0;
    model::DmResetCaseCursor();
    model::DmResetRowColumnLayerCursors();
    e.chained = 0;
    if (header.chartType == render::ChartType::Scatterplot && e.splitByGroups == 0) {
        int32_t pair = *group;
        // The whole population starts at pair 1, already counted in groupsWalked, and is chained
        // so that ScatterPointNext continues with the later pairs.
        if (*whole != 0) {
            pair = 1;
            e.groupsWalked = 1;
            e.chained = 1;
        }
        if (pair > e.pairCount || pair < 1) {
            header.errorCode = kScatterErrorData;
            util::ChartReportError(kScatterErrorData);
            *failed = 2;
            return;
        }
        // The cursors only step forward from their reset position, so pair 3 is reached by taking
        // three pairs and keeping the last.
        for (int32_t i = 0; i < pair; ++i) {
            if (!NextPair(e)) {
                *failed = 2;
                header.errorCode = kScatterErrorData;
                return;
            }
        }
    }
    // In split mode a -1 stored here tells ScatterPointNext to start a chained walk at group 0.
    e.currentGroup = *group;
}

int32_t ScatterNextGroupCase(int32_t key, int32_t xVariable, int32_t yVariable, double* x, double* y, int32_t* end,
                             int32_t xScaleType, int32_t yScaleType) {
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    for (;;) {
        const int16_t s = model::DmFindCaseByKey(key, xVariable, x, yVariable, y, -1, nullptr);
        if (s == model::kEndOfCases) {
            *end = 1;
            return 0;
        }
        if (s != kRead) return 1;
        if (Acceptable(*x, *y, missing, xScaleType, yScaleType)) return 0;
    }
}

int32_t ScatterPointNext(double* x, double* y, int32_t* end, ChartExtraRec& e) {
    *end = 0;
    double missing = 0;
    if (model::DmGetSystemMissing(&missing) != kRead) return Fail(e);
    const bool split = e.splitByGroups != 0;
    // True only on the first call of a whole-population walk in split mode. Afterwards
    // currentGroup is 0 or more, so later calls continue in the group they have reached.
    if (split && e.currentGroup == -1) {
        e.currentGroup = 0;
        e.chained = 1;
    }
    // One turn for each group tried. A group without acceptable cases sends a chained walk
    // straight on to the next one, so the caller sees the end only after the last group.
    for (;;) {
        const int32_t failed = split ? ScatterNextGroupCase(e.currentGroup, e.xVariable, e.yVariable, x, y, end,
                                                            e.xScaleType, e.yScaleType)
                                     : NextPairCase(e.xVariable, e.yVariable, x, y, end, e.xScaleType,
                                                    e.yScaleType, missing);
        if (failed != 0) return Fail(e);
        if (*end == 0) break;
        if (e.chained == 0) return 0;
        // A chained walk moves on to the next group.
        if (split) {
            if (e.currentGroup + 1 >= e.categoryCount) return 0;
            ++e.currentGroup;
        } else {
            // With pairCount 2, ScatterPointIterBegin leaves groupsWalked at 1. The end of pair 1
            // takes the second pair and makes it 2, and the end of that pair finishes the walk.
            if (e.groupsWalked >= e.pairCount) return 0;
            if (!NextPair(e)) {
                *end = 0;
                return Fail(e);
            }
            ++e.groupsWalked;
        }
        // The finished group left the case cursor at its end, so the next group must start from
        // the first case. The end flag is cleared too, because the readers only ever set it.
        model::DmResetCaseCursor();
        *end = 0;
    }
    // Acceptable has already ensured a positive value here, so the logarithm is finite: 100
    // becomes 2.
    if (e.xScaleType == kLogScale) *x = std::log10(*x);
    if (e.yScaleType == kLogScale) *y = std::log10(*y);
    return 0;
}

// Record 0 is the whole population. Subgroup keys count from 0 and pairs from 1, so record 3 means
// key 2 in split mode but pair 3 in pair mode.
RecordWalk ScatterRecordWalk(const ScatterTypeBlockRec& b, int32_t record) {
    if (record == 0) return {-1, 1};
    return {b.groupsSplit != 0 ? record - 1 : record, 0};
}

}  // namespace charts::scatter

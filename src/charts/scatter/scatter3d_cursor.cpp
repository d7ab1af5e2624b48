// The data cursor of the 3-D scatterplot.
#include "charts/scatter/scatter3d_cursor_internal.h"

#include <cmath>

#include "model/current_matrix.h"
#include "util/hooks.h"

namespace charts::scatter {

namespace {

// Steps through the cases of the data matrix and turns them into points ready to plot. A caller
// first seeks a group, which rewinds the matrix cursors and sets the category or the columns in
// the extra record, then asks for points until the end flag is 1. The position lives partly in
// that record and partly in the matrix's own cursors, so nothing else may move those between two
// calls.
constexpr int16_t kRead = 6;

bool Usable(double v, double missing, int32_t scale) {
    if (model::DmValueMissing(v, missing)) return false;
    return scale != kScatter3dLogScale || v > 0;
}

// Reads with `next` until a case whose three values are usable.
template <class Next>
int32_t ReadUsable(Next next, double* x, double* y, double* z, int32_t* end, int32_t xs, int32_t ys, int32_t zs) {
    double missing = 0;
    if (model::DmGetSystemMissing(&missing) != kRead) return 1;
    for (;;) {
        // The call fills x, y and z through pointers it captured, the same ones tested below.
        const int16_t s = next();
        // The end flag is only raised here, so the caller clears it before reading.
        if (s == model::kEndOfCases) {
            *end = 1;
            return 0;
        }
        if (s != kRead) return 1;
        if (Usable(*x, missing, xs) && Usable(*y, missing, ys) && Usable(*z, missing, zs)) return 0;
    }
}

bool NextTriple(render::ChartExtraRec& e) {
    const int32_t x = model::DmNextRow(), y = model::DmNextColumn(), z = model::DmNextLayer();
    if (x < 0 || y < 0 || z < 0) return false;
    e.xColumn = x;
    e.yColumn = y;
    e.zColumn = z;
    return true;
}

int32_t Failed(render::ChartExtraRec& e) {
    util::ChartReportError(2);
    e.abortStatus = 2;
    return 2;
}

}  // namespace

void Plot3dScatterSeekGroup(render::ChartContextRec& c, int32_t k, int32_t allGroups, int32_t* status) {
    render::ChartExtraRec& e = *c.extra;
    *status = 0;
    model::DmResetCaseCursor();
    model::DmResetRowColumnLayerCursors();
    e.allGroups = 0;
    // With a control variable the columns stay as they are and the all-groups request is not
    // looked at; category -1 stands for it in Plot3dScatterNextPoint.
    if (e.grouped != 0) {
        e.currentCategory = k;
        return;
    }
    if (allGroups != 0) {
        k = 1;
        e.tripleNumber = 1;
        e.allGroups = 1;
    }
    if (e.tripleCount < k || k < 1) {
        *status = 2;
        return;
    }
    // The variable cursors step forward from the reset, so triple 3 takes three steps, the last
    // one leaving its columns in the record.
    for (int32_t i = 0; i < k; ++i) {
        if (!NextTriple(e)) {
            *status = 2;
            return;
        }
    }
}

int32_t Plot3dScatterNextCase(int32_t xc, int32_t yc, int32_t zc, double* x, double* y, double* z, int32_t* end,
                              int32_t xs, int32_t ys, int32_t zs) {
    return ReadUsable([&] { return model::DmNextCaseTriple(xc, x, yc, y, zc, z); }, x, y, z, end, xs, ys, zs);
}

int32_t Plot3dScatterNextCaseOfCategory(int32_t category, int32_t xc, int32_t yc, int32_t zc, double* x, double* y,
                                        double* z, int32_t* end, int32_t xs, int32_t ys, int32_t zs) {
    return ReadUsable([&] { return model::DmFindCaseByKey(category, xc, x, yc, y, zc, z); }, x, y, z, end, xs, ys,
                      zs);
}

int32_t Plot3dScatterNextPoint(render::ChartContextRec& c, double* x, double* y, double* z, int32_t* end) {
    render::ChartExtraRec& e = *c.extra;
    *end = 0;
    const bool grouped = e.grouped != 0;
    if (grouped && e.currentCategory == -1) {
        e.currentCategory = 0;
        e.allGroups = 1;
    }
    for (;;) {
        const int32_t failed =
            grouped ? Plot3dScatterNextCaseOfCategory(e.currentCategory, e.xColumn, e.yColumn, e.zColumn, x, y, z, end,
                                                      e.xScaleType, e.yScaleType, e.zScaleType)
                    : Plot3dScatterNextCase(e.xColumn, e.yColumn, e.zColumn, x, y, z, end, e.xScaleType, e.yScaleType,
                                            e.zScaleType);
        if (failed != 0) return Failed(e);
        if (*end == 0) break;
        // With two triples, the end of triple 1 moves on to triple 2 and reading continues; the
        // end of triple 2 finds 2 >= 2 and returns with *end still 1. An empty group is passed
        // over the same way.
        if (e.allGroups == 0) return 0;
        if (grouped) {
            if (e.currentCategory >= e.categoryCount - 1) return 0;
            ++e.currentCategory;
        } else {
            if (e.tripleNumber >= e.tripleCount) return 0;
            if (!NextTriple(e)) {
                *end = 0;
                return Failed(e);
            }
            ++e.tripleNumber;
        }
        // The next group is read from the first case again.
        model::DmResetCaseCursor();
        *end = 0;
    }
    // Usable has already dropped values of 0 or below on these axes, so the logarithm is defined.
    if (e.xScaleType == kScatter3dLogScale) *x = std::log10(*x);
    if (e.yScaleType == kScatter3dLogScale) *y = std::log10(*y);
    if (e.zScaleType == kScatter3dLogScale) *z = std::log10(*z);
    return 0;
}

void Plot3dScatterCursorAtEnd(render::ChartContextRec& c, const Scatter3dGroupPoints& kept) {
    render::ChartExtraRec& e = *c.extra;
    const render::ChartExtraRec& at = kept.cursorAtEnd;
    // Only the position is copied: the record's other fields, the abort status among them, keep
    // their present values.
    e.allGroups = at.allGroups;
    e.currentCategory = at.currentCategory;
    e.tripleNumber = at.tripleNumber;
    e.xColumn = at.xColumn;
    e.yColumn = at.yColumn;
    e.zColumn = at.zColumn;
}

}  // namespace charts::scatter

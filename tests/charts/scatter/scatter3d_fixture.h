// A 3-D scatterplot over a matrix made here: variable triples (or one triple with a control
// variable), case names when asked, a chart context and an open chart segment, the builder's
// passes, and counts of what a part's segment holds. Reported error codes are kept.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/scatter/scatter_records_internal.h"
#include "charts/scatter/scatter3d_build.h"
#include "charts/scatter/scatter3d_cursor_internal.h"
#include "charts/scatter/scatter3d_draw_internal.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "render/chart_context.h"
#include "render/graphics_fixture.h"
#include "util/hooks.h"

namespace charts::scatter::testing {

// The static inside an inline function gives one shared list to all files that include this
// header. The error hook cannot capture the fixture, so it reaches the list through here.
inline std::vector<int32_t>& Reported() {
    static std::vector<int32_t> codes;
    return codes;
}

// Describes the matrix for Load. There must be at least one column, and its length sets the number
// of cases; the other columns, and control and caseNames when given, need as many entries.
struct MatrixSpec {
    std::vector<std::vector<double>> columns;  // values by case; taken three by three as x, y, z
    // May be shorter than columns; the columns beyond it get no label.
    std::vector<std::string> names;            // variable names
    std::vector<double> control;               // control values 0..n-1 by case, empty for none
    // Read only when control is filled, and must then be above the highest control value, as the
    // categories are numbered from 0.
    int32_t categories = 0;
    std::vector<std::string> caseNames;        // empty for none
};

// A test calls Load first, then Compute, then PrepareAndDraw; the passes share their results
// through the one context.
class Scatter3dFixture : public render::testing::GraphicsTest {
protected:
    void SetUp() override {
        render::testing::GraphicsTest::SetUp();
        Reported().clear();
        util::SetChartReportErrorHook([](int32_t code, int32_t, int32_t) {
            Reported().push_back(code);
            return code;
        });
        context = render::ChartContextAlloc(0);
        ASSERT_NE(context, nullptr);
        context->header->chartType = render::ChartType::Scatter3d;
        // Stays open for the whole test, so that the draw pass has a segment to write into;
        // TearDown closes it.
        gfx::OpenSegment("/chart");
    }
    void TearDown() override {
        gfx::CloseSegment();
        // Must come before the context is freed, because block() reaches the subgroups through the
        // context.
        scatter::ScatterFreeSubgroups(block());
        render::ChartContextFree(context);
        model::DmReleaseCurrent();
        util::SetChartReportErrorHook(nullptr);
        render::testing::GraphicsTest::TearDown();
    }
    render::ScatterTypeBlockRec& block() { return context->typeBlock->scatter; }
    render::ScaleAxisRec& axis(int k) { return context->axes3d[k]; }

    // May be called again within a test, since it releases the current matrix first. A failed
    // assertion leaves this function only, not the test that called it.
    void Load(const MatrixSpec& s) {
        model::DmReleaseCurrent();
        const int32_t rows = static_cast<int32_t>(s.columns[0].size());
        const int32_t values = static_cast<int32_t>(s.columns.size());
        // Names come before control behind the values: with six value columns, names take column 6
        // and control column 7, eight in all. Without names control moves up to column 6.
        const int32_t extra = (s.control.empty() ? 0 : 1) + (s.caseNames.empty() ? 0 : 1);
        model::DataMatrix* m = model::DataMatrix::Create(rows, values + extra);
        ASSERT_NE(m, nullptr);
        // Set before the values go in; a test writes -99 in a column to make a case missing.
        m->systemMissing = -99;
        for (int32_t c = 0; c < values; ++c) {
            for (int32_t r = 0; r < rows; ++r) {
                double v = s.columns[c][r];
                ASSERT_EQ(model::DataMatrix::SetValue(m, &v, model::kDataTypeNumeric, r, c), model::kStatusDone);
            }
            if (c < static_cast<int32_t>(s.names.size())) model::DataMatrix::SetColumnLabel(m, s.names[c].c_str(), c);
            // The remainder by three gives the role: columns 0 and 3 are x, 1 and 4 are y, 2 and 5
            // are z.
            if (c % 3 == 0) model::DataMatrix::AddXVariable(m, c);
            if (c % 3 == 1) model::DataMatrix::AddYVariable(m, c);
            if (c % 3 == 2) model::DataMatrix::AddZVariable(m, c);
        }
        int32_t next = values;
        if (!s.caseNames.empty()) {
            model::DataMatrix::SetColumnDataType(m, next, model::kDataTypeCharacter);
            for (int32_t r = 0; r < rows; ++r)
                model::DataMatrix::SetValue(m, s.caseNames[r].c_str(), model::kDataTypeCharacter, r, next);
            model::DataMatrix::SetNameStatus(m, 2);
            model::DataMatrix::SetNameVariable(m, next);
            ++next;
        }
        if (!s.control.empty()) {
            for (int32_t r = 0; r < rows; ++r) {
                double v = s.control[r];
                model::DataMatrix::SetValue(m, &v, model::kDataTypeNumeric, r, next);
            }
            model::DataMatrix::SetControlStatus(m, 2);
            model::DataMatrix::SetControlCategoryCount(m, s.categories);
            for (int32_t i = 0; i < s.categories; ++i)
                model::DataMatrix::SetControlCategory(m, i, i, ("Group " + std::to_string(i + 1)).c_str());
            model::DataMatrix::SetControlVariable(m, next);
        }
        // Comes last, when the matrix is complete; from here on it is the current matrix, which
        // TearDown or the next Load releases.
        model::DmSetCurrentMatrix(m);
    }
    // The builder is one function for all passes and learns from the header which one to run.
    void Pass(int32_t code) {
        context->header->passCode = code;
        Plot3dScatterBuild(*context);
    }
    void Compute() { Pass(render::kPassCompute); }
    // Needs Compute first. A failed check of the error code skips the draw pass but only leaves
    // this helper, so the calling test goes on.
    void PrepareAndDraw() {
        Pass(render::kPassPrepare);
        ASSERT_EQ(context->header->errorCode, 0);
        Pass(render::kPassDraw);
    }

    // After the compute pass, spikes of the mode as the plot options set them.
    void ComputeWithSpikes(int32_t mode) {
        Compute();
        block().spikeMode = mode;
        // Follows from the mode, so the two fields cannot disagree: mode 0 hides the spikes and
        // any other value shows them.
        block().showSpikes = mode != 0 ? 1 : 0;
    }

    render::ChartContextRec* context = nullptr;
};

// n values a, a + step, ...
inline std::vector<double> Ramp(int n, double a, double step) {
    std::vector<double> v;
    // Each value is worked out from the start, so rounding does not add up over the steps. Ramp(4,
    // 10, 5) gives 10, 15, 20, 25, and n of 0 gives an empty list.
    for (int i = 0; i < n; ++i) v.push_back(a + i * step);
    return v;
}

}  // namespace charts::scatter::testing

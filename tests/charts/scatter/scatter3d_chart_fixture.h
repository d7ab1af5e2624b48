// A 3-D scatterplot chart class over a matrix of the fixture, with a scripted dialog runner, and
// the matrices the chart tests draw: variable triples and one triple with a control variable.
#pragma once

#include "scatter3d_fixture.h"

#include "charts/scatter/scatter3d_chart.h"
#include "scene/dialog_runner.h"

namespace charts::scatter::testing {

class ChartClass : public Scatter3dFixture {
protected:
    void SetUp() override {
        Scatter3dFixture::SetUp();
        scene::SetDialogRunner(&runner);
    }
    void TearDown() override {
        scene::SetDialogRunner(nullptr);
        delete chart;
        chart = nullptr;
        SetScatter3dConvertHook(nullptr);
        Scatter3dFixture::TearDown();
    }
    void Make(const MatrixSpec& s) {
        Load(s);
        chart = scene::MakeChart<Scatter3dChart>(render::testing::kChartWindow, "chart");
        ASSERT_NE(chart, nullptr);
        chart->Build();
        ASSERT_EQ(chart->GetContext()->header->errorCode, 0);
    }
    render::ScatterTypeBlockRec& chartBlock() { return chart->GetContext()->typeBlock->scatter; }

    Scatter3dChart* chart = nullptr;
    scene::ScriptedDialogRunner runner;
};

inline MatrixSpec Triples(int triples, int cases) {
    MatrixSpec s;
    for (int c = 0; c < 3 * triples; ++c) s.columns.push_back(Ramp(cases, 1 + c, 1));
    return s;
}

inline MatrixSpec Categories(int n) {
    MatrixSpec s = Triples(1, 2 * n);
    for (int i = 0; i < 2 * n; ++i) s.control.push_back(i % n);
    s.categories = n;
    return s;
}

}  // namespace charts::scatter::testing

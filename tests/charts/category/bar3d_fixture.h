// A 3-D bar chart over a table loaded as the current matrix: its own chart context drawn into a
// chart window's segment, and the face segments and part dumps the tests read.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "charts/category/bar3d_engine.h"
#include "charts/plot3d/plot3d_axis_draw.h"
#include "charts/plot3d/plot3d_box.h"
#include "model/current_matrix.h"
#include "model/host_data_loader.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "render/window_hooks.h"
#include "support/host_data_writer.h"
#include "support/scratch_folder.h"

namespace charts::category::testing {

inline constexpr double kMissing = -99;

class Bar3dFixture : public ::testing::Test {
protected:
    static constexpr render::WindowId kWindow = 5;

    void SetUp() override {
        gfx::ResetSystem();
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) { return w == kWindow ? std::string("/driver/image/w") : std::string(); };
        render::SetWindowHooks(hooks);
        plot3d::InstallThreedHooks();
        plot3d::Plot3dBuilderStatus() = 0;
        gfx::ClearErrors();
    }
    void TearDown() override {
        EXPECT_EQ(gfx::ErrorCount(), 0) << "a call of the graphics layer failed: " << gfx::FirstError();
        gfx::ClearErrors();
        if (chart) {
            Bar3dBlockFree(Block());
            render::ChartContextFree(chart);
        }
        model::DmReleaseCurrent();
        render::SetWindowHooks({});
        gfx::ResetSystem();
    }
    // Loads the table (rows are categories, columns series) and makes a fresh chart of it
    // (`fresh` false: the chart stays as it is, for new data).
    void Load(const std::vector<std::vector<double>>& rows, bool fresh = true) {
        namespace rec = support::rec;
        const int32_t ns = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
        std::vector<support::Record> r = {rec::ChartKind(16), rec::SeriesCount(ns),
                                          rec::RowCount(static_cast<int32_t>(rows.size())), rec::SystemMissing(kMissing),
                                          rec::XScaleSetting(0), rec::RowTitle("Month"), rec::ColumnTitle("Park")};
        for (int32_t s = 0; s < ns; ++s) {
            r.push_back(rec::ColumnLabel(s + 1, "S" + std::to_string(s + 1)));
            r.push_back(rec::SeriesDescriptor(s + 1, 1));
        }
        for (size_t j = 0; j < rows.size(); ++j) {
            r.push_back(rec::RowLabel(static_cast<int32_t>(j + 1), "C" + std::to_string(j + 1)));
            for (int32_t s = 0; s < ns; ++s) r.push_back(rec::Cell(static_cast<int32_t>(j + 1), s + 1, rows[j][s]));
        }
        r.push_back(rec::EndOfDataSet());
        const std::string path = files.File("bars.hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet({1, r}).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), 6);
        if (!fresh) return;
        if (chart) Bar3dChartArraysFree(*chart);
        if (!chart) chart = render::ChartContextAlloc(0);
        ASSERT_NE(chart, nullptr);
        render::ChartContextClear(*chart);
        chart->header->chartType = render::ChartType::Bars3d;
        chart->options->textSizeFactor = 0.5f;
    }
    // Compute, then draw into the window's chart segment.
    void ComputeAndDraw() {
        ASSERT_TRUE(render::SegOpenChart(kWindow));
        Plot3dBarCompute(*chart);
        if (chart->header->errorCode == 0) Plot3dBarDraw(*chart);
        render::SegCloseChart();
    }
    void Draw() {
        ASSERT_TRUE(render::SegOpenChart(kWindow));
        Plot3dBarDraw(*chart);
        render::SegCloseChart();
    }
    // One phase on the loaded chart, as the entries run them; answers the builder status.
    int32_t Phase(int32_t pass) {
        render::ChartContextLoad(*chart);
        render::ChartContextRec& c = render::CurrentChartContext();
        c.typeBlock = chart->typeBlock;
        plot3d::Plot3dBuilderStatus() = 0;
        c.header->passCode = pass;
        const int32_t status = Plot3dBarPhase(c, *c.categoryAxis8, *c.categoryAxis9, *c.scaleAxis);
        render::ChartContextSave(*chart);
        c.typeBlock = nullptr;
        return status;
    }
    render::Bar3dTypeBlockRec& Block() { return chart->typeBlock->bar3d; }
    // The points of every polygon of a segment, in order.
    static std::vector<std::array<double, 3>> Points(int32_t key) {
        std::vector<std::array<double, 3>> out;
        std::istringstream lines(Dump(key));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("  polygon", 0) != 0) continue;
            for (size_t at = line.find('('); at != std::string::npos; at = line.find('(', at + 1)) {
                std::array<double, 3> p{};
                std::sscanf(line.c_str() + at, "(%lf %lf %lf)", &p[0], &p[1], &p[2]);
                out.push_back(p);
            }
        }
        return out;
    }
    static std::string Dump(int32_t key) {
        return key ? gfx::DumpTree(gfx::FullPathOf(key), {false}) : std::string();
    }
    // The number of polygons in the face segment of variable v of the group.
    static int Polygons(const render::Bar3dFaceGroupRec& g, int32_t v) {
        const std::string d = Dump(g.keys[v]);
        int n = 0;
        for (size_t at = d.find("polygon"); at != std::string::npos; at = d.find("polygon", at + 1)) ++n;
        return n;
    }

    support::ScratchFolder files;
    render::ChartContextRec* chart = nullptr;
};

}  // namespace charts::category::testing

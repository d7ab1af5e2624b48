// A scatter engine fixture: a data set loaded from a host data file (or a matrix made here) into
// the current matrix, the type block set up from it, a square plot area and an open segment to
// draw into, and counts of what a part's segment holds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/scatter/scatter_draw_steps_internal.h"
#include "charts/scatter/scatter_setup_internal.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "model/data_template.h"
#include "model/host_data_loader.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/settings_folder.h"
#include "render/chart_type.h"
#include "render/horiz_axis_draw.h"
#include "render/plot_layout.h"
#include "render/scale_axis_draw.h"
#include "render/graphics_fixture.h"
#include "support/host_data_writer.h"
#include "support/scratch_folder.h"

namespace charts::scatter::testing {

namespace rec = support::rec;

class ScatterFixture : public render::testing::GraphicsTest {
protected:
    void SetUp() override {
        render::testing::GraphicsTest::SetUp();
        hostsvc::SetSettingsFolder(files.Path());
        files.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        header.chartType = render::ChartType::Scatterplot;
        options.optionsTag = 16;
        layout.plotX0 = layout.plotY0 = 1000;
        layout.plotX1 = layout.plotY1 = 9000;
        layout.winX1 = layout.winY1 = 10000;
        gfx::OpenSegment("/chart");
    }
    void TearDown() override {
        gfx::CloseSegment();
        ScatterFreeSubgroups(block());
        render::ScaleAxisRecFree(xAxis);
        render::HorizAxisRecFree(yAxis);
        model::DmReleaseCurrent();
        hostsvc::SetSettingsFolder("");
        render::testing::GraphicsTest::TearDown();
    }
    ScatterTypeBlockRec& block() { return typeBlock.scatter; }

    // Loads a point data set (kind 4) of the records and sets the block up from it.
    void LoadPoints(std::vector<support::Record> records, bool whole = false) {
        std::vector<support::Record> all;
        if (!whole) all = {rec::ChartKind(4), rec::XScaleSetting(1), rec::SystemMissing(-99)};
        all.insert(all.end(), records.begin(), records.end());
        if (!whole) all.push_back(rec::EndOfDataSet());
        const std::string path = files.File("set.hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet({1, all}).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), 6);
        if (setUpOnLoad) SetUpBlock();
    }
    // A matrix of the columns (values by case), the variables taken two by two as pairs.
    void LoadPairs(const std::vector<std::vector<double>>& columns, const std::vector<std::string>& names = {}) {
        model::DmReleaseCurrent();
        const int32_t rows = static_cast<int32_t>(columns[0].size()), cols = static_cast<int32_t>(columns.size());
        model::DataMatrix* m = model::DataMatrix::Create(rows, cols);
        ASSERT_NE(m, nullptr);
        m->systemMissing = -99;
        for (int32_t c = 0; c < cols; ++c) {
            for (int32_t r = 0; r < rows; ++r) {
                double v = columns[c][r];
                ASSERT_EQ(model::DataMatrix::SetValue(m, &v, model::kDataTypeNumeric, r, c), model::kStatusDone);
            }
            if (c < static_cast<int32_t>(names.size()))
                model::DataMatrix::SetColumnLabel(m, names[c].c_str(), c);
            if (c % 2 == 0)
                model::DataMatrix::AddXVariable(m, c);
            else
                model::DataMatrix::AddYVariable(m, c);
        }
        model::DmSetCurrentMatrix(m);
        if (setUpOnLoad) SetUpBlock();
    }
    void SetUpBlock() {
        ScatterFreeSubgroups(block());  // a set-up before this one
        ScatterOptionsDefaults(block(), &extra);
        ScatterCompute(block(), xAxis, yAxis, header, options, extra);
        ASSERT_EQ(header.errorCode, 0);
        const AxisWindow w = Axes();
        float x0 = static_cast<float>(w.x0), x1 = static_cast<float>(w.x1);
        float y0 = static_cast<float>(w.y0), y1 = static_cast<float>(w.y1);
        render::LayoutSetFrameRect(&x0, &x1, &y0, &y1, layout);
    }
    AxisWindow Axes() const { return ScatterAxisWindow(xAxis, yAxis, extra); }
    RecordDraw Draw(int32_t record) {
        return RecordDraw{block(), block().groups[record], ScatterRecordWalk(block(), record), Axes(), layout, extra,
                          header};
    }
    // Every point of a walk positioned on the group.
    std::vector<std::pair<double, double>> Walk(int32_t group, int32_t whole) {
        int32_t failed = 0;
        ScatterPointIterBegin(&group, &whole, &failed, extra, header);
        EXPECT_EQ(failed, 0);
        std::vector<std::pair<double, double>> points;
        for (int guard = 0; guard < 10000; ++guard) {
            double x = 0, y = 0;
            int32_t end = 0;
            EXPECT_EQ(ScatterPointNext(&x, &y, &end, extra), 0);
            if (end) break;
            points.push_back({x, y});
        }
        return points;
    }
    // The keys of the geometry of a kind in the segment, in order.
    static std::vector<int32_t> Items(int32_t key, const std::string& type) {
        std::vector<int32_t> keys;
        gfx::BeginContentsSearch(gfx::FullPathOf(key), type);
        std::string t;
        gfx::Key k = 0;
        while (gfx::FindContentsMatch(&t, &k))
            if (t == type) keys.push_back(k);
        gfx::EndContentsSearch();
        return keys;
    }

    bool setUpOnLoad = true;  // the block is set up from a loaded data set
    support::ScratchFolder files;
    render::ChartTypeBlockRec typeBlock{};
    ChartExtraRec extra{};
    ChartHeaderRec header{};
    ChartOptionsRec options{};
    render::PlotLayoutRec layout{};
    ScaleAxisRec xAxis{};
    HorizAxisRec yAxis{};
};

}  // namespace charts::scatter::testing

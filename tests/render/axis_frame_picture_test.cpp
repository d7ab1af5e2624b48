// A chart frame drawn by the draw pass from hand-filled records: the five title and footnote
// lines, a category axis of 30 categories with fitted labels and ticks at every third, a scale
// axis 0..100 by 20 with its major and minor grids, and reference lines by value and on a
// category. The picture is kept under tests/golden/ for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "axis_fixture.h"
#include "golden_dump.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/png_reader_internal.h"
#include "render/category_axis_draw.h"
#include "render/chart_type.h"
#include "render/component_passes.h"
#include "render/ref_line_list.h"
#include "render/scale_axis_draw.h"
#include "render/scale_tick_labels.h"
#include "render/title_block.h"

namespace render {
namespace {

class AxisFramePicture : public testing::AxisTest {
protected:
    void TearDown() override {
        CategoryAxisRecFree(f.categoryAxis);
        ScaleAxisRecFree(f.scaleAxis);
        for (char*& text : f.textBlock.text) {
            util::MemFree(text);
            text = nullptr;
        }
        AxisTest::TearDown();
    }

    void SetLine(int i, const std::string& text) {
        f.textBlock.text[i] = testing::PoolText(text);
        f.textBlock.line[i].length = static_cast<int32_t>(text.size());
    }

    // Every record of a bar chart (type 6) as its compute and prepare passes would leave them.
    void FillChart() {
        f.header.chartType = render::ChartType::Bars;
        f.options.textSizeFactor = 0.5f;  // the text scale of a window of this size
        f.header.chartState = 1;
        f.header.layoutState = 1;
        f.options.innerFrameShown = 1;
        f.options.innerFrameStyle = MakeStyleItem(1, 0, 0, 1, 1);
        f.options.innerFrameState = 1;
        f.options.outerFrameShown = 1;
        f.options.outerFrameStyle = MakeStyleItem(1, 0, 1, 0, 1);
        f.options.outerFrameState = 1;
        f.typeBlock.category.barMargin = 20;
        f.typeBlock.category.interBarSpace = 25;
        f.layout.bottomLabelOrient = 4;  // the layout leaves the orientation to the fitting
        f.layout.bottomLabelsHeight = 1400;

        TextBlockInitDefaults(f.textBlock, render::ChartType::Bars);
        SetLine(0, "Weekly orders");
        SetLine(1, "All regions");
        SetLine(2, "Thirty weeks of the year");
        SetLine(3, "Source: order book");
        SetLine(4, "Drawn from hand-filled records");

        CategoryAxisRec& c = f.categoryAxis;
        CategoryAxisRecSetDefaults(c);
        std::vector<std::string> labels;
        for (int i = 1; i <= 30; ++i) labels.push_back(i % 3 == 1 ? "Calendar week " + std::to_string(i) : "");
        c.labtext = testing::PoolLabels(labels);
        c.labcount = 30;
        c.labevery = 3;
        c.tickmode = 4;
        c.qgrid = 1;
        c.labstyle.fittingMode = 1;
        c.labstyle.textSize = 10;
        c.ttltext = testing::PoolText("Week of the year");
        c.ttllen = 16;
        c.labstate = c.labcontent = 1;
        int32_t status = 0;
        RefLineItemList::AddItem(&c.refhead, &c.refcount, MakeStyleItem(4, 1, 0, 1, 2), 0, 14, &status);

        ScaleAxisRec& s = f.scaleAxis;
        ScaleAxisRecReset(s);
        s.smin = 0, s.smax = 100, s.sinc = 20, s.sminor = 5;
        s.qgrid = 1;
        s.qmingrid = 1;
        s.qminticks = 1;
        s.ttltext = testing::PoolText("Orders (thousands)");
        s.ttllen = 18;
        int32_t error = 0;
        ScaleBuildTicks(&s, render::ChartType::Bars, &error);
        RefLineItemList::AddItem(&s.refhead, &s.refcount, MakeStyleItem(2, 0, 0, 1, 3), 62.5, 0, &status);
    }
};

TEST_F(AxisFramePicture, ChartFrameToPng) {
    testing::CategoryMatrix matrix(30);
    FillChart();
    ASSERT_EQ(PassDraw(f.context), 0);
    // The axis lines and the plot frame span -1..1 of the plot's clear sub-window, which the
    // plot assembly makes.
    const std::string plot = ChartPath() + "/plot window";
    {
        gfx::SegmentScope window(plot);
        const PlotLayoutRec& l = f.layout;
        gfx::SetWindow(2 * l.plotX0 / l.winX1 - 1, 2 * l.plotX1 / l.winX1 - 1, 2 * l.plotY0 / l.winY1 - 1,
                       2 * l.plotY1 / l.winY1 - 1);
        gfx::SetWindowPattern("clear");
    }
    for (int32_t key : {f.categoryAxis.axlsid, f.scaleAxis.axlsid, f.options.innerFrameKey})
        gfx::MoveSegment(gfx::FullPathOf(key), plot + "/*");
    testing::ExpectGolden(Dump(ChartPath()), "axis_frame.txt");

    // Written beside the build; tests/golden/axis_frame.png keeps a copy for people to look at.
    const std::string png = std::string(CE_BINARY_DIR) + "/test-output/render/axis_frame.png";
    std::filesystem::create_directories(std::filesystem::path(png).parent_path());
    ASSERT_TRUE(gfx::BindImageDriver(testing::kDriverPath, png, 1200, 720));
    ASSERT_TRUE(gfx::UpdateDisplay());
    gfx::RgbImage image;
    ASSERT_TRUE(gfx::ReadPngFile(png, image));
    EXPECT_EQ(image.width, 1200);
    EXPECT_EQ(image.height, 720);
}

}  // namespace
}  // namespace render

// A chart context for the layout tests, measured in the open segment "/chart": no texts at all
// until a test adds them.
#pragma once

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "context_fixture.h"
#include "graphics_fixture.h"
#include "platform/graphics/segments.h"
#include "render/chart_type.h"
#include "render/layout_measure.h"
#include "render/plot_layout.h"

namespace render::testing {

// A text style of the given size in points.
inline TextStyleRec StyleOfSize(int32_t size) {
    return MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, size, 100, 3, -1, 175, 2});
}

// A block of 20-character blank-padded label fields.
inline std::string LabelFields(const std::vector<std::string>& labels) {
    std::string block;
    for (const std::string& l : labels) block += (l + std::string(20, ' ')).substr(0, 20);
    return block + '\0';
}

class LayoutTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        f.header.chartType = render::ChartType::Bars;
        f.header.layoutFlag = 1;
        f.layout.aspectRatio = 5.0f / 3.0f;
        for (TextLineRec& line : f.textBlock.line) line.style = StyleOfSize(12);
        f.categoryAxis.labstyle = f.categoryAxis.ttlstyle = StyleOfSize(10);
        f.scaleAxis.labstyle = f.scaleAxis.ttlstyle = StyleOfSize(10);
        f.horizAxis.labstyle = f.horizAxis.ttlstyle = StyleOfSize(10);
        f.histAxis.labstyle = f.histAxis.ttlstyle = StyleOfSize(10);
        f.legend.entryStyle = StyleOfSize(8);
        f.legend.titleStyle = StyleOfSize(10);
        f.scaleAxis.scaletype = 1;
        chart_ = gfx::OpenSegment("/chart");
    }
    void TearDown() override {
        gfx::CloseSegment();
        GraphicsTest::TearDown();
    }
    // The computed layout with the sides (LayoutChart with the layout flag).
    void Lay(int32_t sideFlag = 1) { LayoutChart(2200, 2200, 2200, 2200, 2200, 2200, f.context, sideFlag); }
    void SetLine(int line, std::string text, int32_t size = 12) {
        texts_.push_back(std::move(text));
        f.textBlock.text[line] = texts_.back().data();
        f.textBlock.line[line].length = static_cast<int32_t>(texts_.back().size());
        f.textBlock.line[line].style = StyleOfSize(size);
    }
    // Keeps a text for a record's pointer.
    char* Keep(std::string text) {
        texts_.push_back(std::move(text));
        return texts_.back().data();
    }
    float Height(const std::string& text, int32_t size) {
        TextStyleRec style = StyleOfSize(size);
        float h = 0;
        LayoutMeasureTextHeight(text.c_str(), static_cast<int32_t>(text.size()), style, &h, f.layout, f.options);
        return h;
    }

    ContextFixture f;
    gfx::Key chart_ = 0;
    std::deque<std::string> texts_;  // stable addresses for the records' pointers
};

}  // namespace render::testing

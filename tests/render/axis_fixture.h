// A chart segment with a hand-filled layout, for the tests of the texts and axes around the plot.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "context_fixture.h"
#include "graphics_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "render/chart_segment.h"
#include "util/font_table.h"
#include "util/label_array.h"
#include "util/memory.h"

namespace render::testing {

// The layout of a 5:3 window with the plot 2200 inside each edge.
inline void FillLayout(PlotLayoutRec& l) {
    l.winX0 = 0, l.winX1 = 16666.667f, l.winY0 = 0, l.winY1 = 10000;
    l.plotX0 = 2200, l.plotX1 = 14466.667f, l.plotY0 = 2200, l.plotY1 = 7800;
    l.plotFracX0 = l.plotX0 / l.winX1, l.plotFracX1 = l.plotX1 / l.winX1;
    l.plotFracY0 = 0.22f, l.plotFracY1 = 0.78f;
    l.title1Y = 9300, l.title2Y = 8900, l.title3Y = 8400, l.foot4Y = 370, l.foot5Y = 180;
    l.bottomLabelsY = 2050, l.bottomLabelsRow2Y = 1650, l.bottomTitleY = 850;
    l.leftLabelsX = 2050, l.leftTitleX = 600;
    l.bottomLabelOrient = 1, l.bottomLabelsHeight = 900, l.leftLabelsWidth = 1200;
    l.rightLabelsX = 14616.667f, l.rightTitleX = 16066.667f, l.rightLabelsWidth = 1200;
    l.aspectRatio = 5.0f / 3.0f;
}

// A block of 20-character label fields on the engine pool (the caller's record owns it).
inline char* PoolLabels(const std::vector<std::string>& labels) {
    char* block = nullptr;
    int32_t size = 0, status = 0;
    util::LabelArrayAlloc(&block, &size, static_cast<int32_t>(labels.size()), 20, &status);
    for (size_t i = 0; i < labels.size(); ++i) labels[i].copy(block + 20 * i, std::min<size_t>(20, labels[i].size()));
    return block;
}

// A text of the engine pool (not NUL-terminated in the record's sense; one is added anyway).
inline char* PoolText(const std::string& text) {
    char* t = static_cast<char*>(util::MemAlloc(text.size() + 1));
    text.copy(t, text.size());
    t[text.size()] = '\0';
    return t;
}

// A current matrix whose categories are the data-matrix indices 0 .. n-1, released afterwards.
class CategoryMatrix {
public:
    explicit CategoryMatrix(int32_t n) {
        matrix_ = model::DataMatrix::Create(2, n);
        model::DataMatrix::SetTransposeStatus(matrix_, model::kNotTransposed);
        model::DmSetCurrentMatrix(matrix_);
        for (int32_t i = 0; i < n; ++i) model::DmAddCategoryVariable(i);
    }
    ~CategoryMatrix() { model::DmReleaseCurrent(); }
    CategoryMatrix(const CategoryMatrix&) = delete;
    CategoryMatrix& operator=(const CategoryMatrix&) = delete;

private:
    model::DataMatrix* matrix_ = nullptr;
};

class AxisTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        SegSetChartCamera(kChartWindow, 5.0f / 3.0f);
        chart = gfx::OpenSegment(ChartPath());
        FillLayout(f.layout);
        f.options.textSizeFactor = 1.0f;
        f.header.layoutFlag = 1;
    }
    void TearDown() override {
        gfx::CloseSegment();
        util::FontTableFree(&f.options.fontTable);
        GraphicsTest::TearDown();
    }
    static std::string ChartPath() { return std::string(kDriverPath) + "/chart"; }
    // The dump of the segment of a key, without keys.
    static std::string DumpOf(gfx::Key key) { return key ? Dump(gfx::FullPathOf(key)) : std::string(); }
    // The texts of a dump with their positions, in order.
    struct Placed {
        std::string text;
        float x = 0, y = 0, z = 0;
    };
    static std::vector<Placed> Texts(const std::string& dump) {
        std::vector<Placed> out;
        size_t at = 0;
        while ((at = dump.find("text \"", at)) != std::string::npos) {
            const size_t q = at + 5;
            const size_t e = dump.find("\" (", q + 1);
            Placed p;
            p.text = dump.substr(q + 1, e - q - 1);
            std::sscanf(dump.c_str() + e + 3, "%f %f %f", &p.x, &p.y, &p.z);
            out.push_back(p);
            at = e;
        }
        return out;
    }
    static std::vector<std::string> TextsOnly(const std::string& dump) {
        std::vector<std::string> out;
        for (const Placed& p : Texts(dump)) out.push_back(p.text);
        return out;
    }
    // The lines of a dump as their two end points.
    struct Line {
        float x0, y0, z0, x1, y1, z1;
    };
    static std::vector<Line> Lines(const std::string& dump) {
        std::vector<Line> out;
        size_t at = 0;
        while ((at = dump.find("  line (", at)) != std::string::npos) {
            Line l{};
            std::sscanf(dump.c_str() + at + 8, "%f %f %f) (%f %f %f)", &l.x0, &l.y0, &l.z0, &l.x1, &l.y1, &l.z1);
            out.push_back(l);
            at += 8;
        }
        return out;
    }
    // How many lines of geometry a dump holds.
    static int Count(const std::string& dump, const std::string& what) {
        int n = 0;
        for (size_t at = dump.find(what); at != std::string::npos; at = dump.find(what, at + 1)) ++n;
        return n;
    }
    ContextFixture f;
    gfx::Key chart = 0;
};

}  // namespace render::testing

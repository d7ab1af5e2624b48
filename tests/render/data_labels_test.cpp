// Fitted data labels: placement by bar length and chart type, visibility, fitting and frames.
#include "render/data_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_fixture.h"
#include "graphics_fixture.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "render/chart_type.h"
#include "render/text_primitives.h"

namespace render {
namespace {

struct Placed {
    std::string text;
    float x, y, z;
};

// A bar with its label, in data units (the data window equals the plot area, so data units are
// layout units).
struct Bar {
    const char* label;
    float category, end, width, value;
};

class DataLabels : public testing::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        PlotLayoutRec& l = f.layout;
        l.winX0 = 0, l.winX1 = 16000, l.winY0 = 0, l.winY1 = 10000;
        l.plotX0 = l.dataX0 = 500, l.plotX1 = l.dataX1 = 15500;
        l.plotY0 = l.dataY0 = 500, l.plotY1 = l.dataY1 = 9500;
        f.header.chartType = render::ChartType::Bars;
        style = MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 1, -1, 175, 0});
    }

    // Runs the fitting on the bars inside "/chart"; the labels are blank-padded fields.
    void Fit(const std::vector<Bar>& bars, double base = 0) {
        std::string texts;
        std::vector<float> c, e, w, v;
        for (const Bar& b : bars) {
            std::string field = b.label;
            field.resize(kDataLabelWidth, ' ');
            texts += field;
            c.push_back(b.category), e.push_back(b.end), w.push_back(b.width), v.push_back(b.value);
        }
        const int32_t n = static_cast<int32_t>(bars.size());
        gfx::SegmentScope chart("/chart");
        DataLabelsFit(f.context, &n, texts.c_str(), c.data(), e.data(), w.data(), v.data(), style, frame, &labelKey,
                      &frameKey, &labelsShown, &framesShown, &uniform, base);
    }

    static std::vector<Placed> Texts(int32_t key) {
        std::vector<Placed> out;
        gfx::BeginContentsSearch(gfx::FullPathOf(key), "text");
        std::string type;
        gfx::Key item = 0;
        while (gfx::FindContentsMatch(&type, &item)) {
            gfx::Point p{};
            std::string text;
            gfx::ShowText(item, &p, &text);
            out.push_back({text, p.x, p.y, p.z});
        }
        gfx::EndContentsSearch();
        return out;
    }
    static std::vector<std::vector<gfx::Point>> Polygons(int32_t key) {
        std::vector<std::vector<gfx::Point>> out;
        gfx::BeginContentsSearch(gfx::FullPathOf(key), "polygon");
        std::string type;
        gfx::Key item = 0;
        while (gfx::FindContentsMatch(&type, &item)) {
            std::vector<gfx::Point> points;
            gfx::ShowGeometryPoints(item, &points);
            out.push_back(points);
        }
        gfx::EndContentsSearch();
        return out;
    }
    // The width of the label as the fitting measures it at the style's size.
    float WidthOf(const char* label) {
        gfx::SegmentScope measure("/measure");
        TextStyleRec s = style;
        s.fittedSize = s.textSize;
        TextApplyFont(s, f.options);
        float w = 0, h = 0;
        int32_t d = 0;
        TextExtent(label, 0, &w, &d, &h, f.layout);
        return w;
    }

    testing::ContextFixture f;
    TextStyleRec style{};
    StyleItemRec frame = MakeStyleItem(2, 0, 1, 3, 1);
    int32_t labelKey = 0, frameKey = 0, labelsShown = 1, framesShown = 0, uniform = 0;
};

TEST_F(DataLabels, RangeBarLabelsSitInsideTheirEnds) {
    f.header.chartType = render::ChartType::RangeBars;
    Fit({{"1000", 5000, 1000, 800, 2000}, {"3000", 5000, 3000, 800, 2000}});
    const std::vector<Placed> t = Texts(labelKey);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "1000");
    EXPECT_FLOAT_EQ(t[0].x, 5000);
    EXPECT_FLOAT_EQ(t[0].y, 1275);
    EXPECT_EQ(t[1].text, "3000");
    EXPECT_FLOAT_EQ(t[1].y, 2725);
    EXPECT_FLOAT_EQ(t[0].z, (26000 - kDataLabelOrder) * 10.0f);
    EXPECT_EQ(frameKey, 0);  // frames not shown
}

TEST_F(DataLabels, RangeBarLabelsCloseToShortEnds) {
    f.header.chartType = render::ChartType::RangeBars;
    // Lengths 700 .. 1000 move the labels closer: d = (L - 700) / 3. The last label has no partner
    // at i + 1 and takes label i - 1 (never one past the end).
    Fit({{"a", 5000, 1000, 800, 1000}, {"b", 5000, 1900, 800, 1000}, {"c", 9000, 4000, 800, 699},
         {"d", 9000, 3100, 800, 900}});
    const std::vector<Placed> t = Texts(labelKey);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_FLOAT_EQ(t[0].y, 1000 + 100 + 175);    // L = 1000: full distance
    EXPECT_FLOAT_EQ(t[1].y, 1900 - 100 - 175);
    EXPECT_EQ(t[2].text, "d");                     // "c" is shorter than 700
    EXPECT_FLOAT_EQ(t[2].y, 3100 + (200.0f / 3 + 175));  // below its partner "c"'s end
}

TEST_F(DataLabels, ShortBarsGetTheirLabelInTheMiddleOrBeyondTheirEnd) {
    struct Case { float value; bool placed; float y; };
    const Case cases[] = {{350, true, 1350 - 175}, {349.9f, true, 1349.9f + 275}, {549, true, 1549 - 274.5f},
                          {550, true, 1550 - 275}, {-550, true, 1000 + 275},       {-300, true, 1000 - 275}};
    for (const Case& c : cases) {
        const float end = c.value > 0 ? 1000 + c.value : 1000;
        Fit({{"v", 5000, end, 800, c.value}}, 1000 - (c.value < 0 ? c.value : 0));
        const std::vector<Placed> t = labelKey ? Texts(labelKey) : std::vector<Placed>{};
        ASSERT_EQ(t.size(), c.placed ? 1u : 0u) << c.value;
        if (c.placed) {
            EXPECT_FLOAT_EQ(t[0].y, c.y) << c.value;
        }
    }
}

TEST_F(DataLabels, NegativeBarLabelAboveItsEnd) {
    Fit({{"-1000", 5000, 4000, 800, -1000}}, 5000);
    const std::vector<Placed> t = Texts(labelKey);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FLOAT_EQ(t[0].y, 4275);
}

TEST_F(DataLabels, AShortBarsLabelBeyondThePlotIsDropped) {
    Fit({{"top", 3000, 9300, 800, 300}}, 9000);  // beyond the end it would pass plotY1
    EXPECT_TRUE(Texts(labelKey).empty());
    Fit({{"low", 3000, 700, 800, -300}}, 1000);  // below a downward bar it would pass plotY0
    EXPECT_TRUE(Texts(labelKey).empty());
    f.header.chartType = render::ChartType::RangeBars;  // a short range bar keeps none
    Fit({{"range", 3000, 1300, 800, 300}}, 1000);
    EXPECT_TRUE(Texts(labelKey).empty());
}

TEST_F(DataLabels, OnlyTheFarEdgeIsTested) {
    // A short bar ending near the top: its label in the middle would pass plotY1.
    Fit({{"top", 3000, 9590, 800, 400}}, 9190);
    EXPECT_TRUE(Texts(labelKey).empty());
    // Near the bottom the label reaches below plotY0 and is drawn.
    Fit({{"low", 3000, 800, 800, 400}}, 400);
    const std::vector<Placed> t = Texts(labelKey);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FLOAT_EQ(t[0].y, 600);
}

TEST_F(DataLabels, OutsideBarsAndZeroBarsGetNoLabel) {
    Fit({{"out", 100, 3000, 800, 2000}, {"zero", 5000, 3000, 800, 0}, {"end", 5000, 9700, 800, 2000},
         {"in", 7000, 3000, 800, 2000}});
    const std::vector<Placed> t = Texts(labelKey);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "in");
}

TEST_F(DataLabels, HorizontalBarsRunAlongTheBottom) {
    f.header.orientation = 1;
    Fit({{"h", 4000, 8000, 600, 3000}}, 5000);  // category 4000 is a height, the end 8000 a width
    const std::vector<Placed> t = Texts(labelKey);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FLOAT_EQ(t[0].x, 8000 - 450);
    EXPECT_FLOAT_EQ(t[0].y, 4000);
    Fit({{"h", 4000, 8000, 600, 699}}, 7301);  // shorter than 700: beyond its end
    const std::vector<Placed> beyond = Texts(labelKey);
    ASSERT_EQ(beyond.size(), 1u);
    EXPECT_FLOAT_EQ(beyond[0].x, 8000 + 450);
}

TEST_F(DataLabels, FittingStepsTheSizeDownByTheRoomAcross) {
    style.fittingMode = 1;
    style.textSize = 6;  // lower than the 350 units of room along the bar
    const float w = WidthOf("12345");
    ASSERT_GT(w, 0);

    Fit({{"12345", 5000, 3000, w + 200 + 1, 2000}});
    EXPECT_EQ(style.fittedSize, 6);
    Fit({{"12345", 5000, 3000, w + 200, 2000}});
    EXPECT_EQ(style.fittedSize, 5);
    EXPECT_EQ(Texts(labelKey).size(), 1u);
    // Bars shorter than 550 take no part: the size stays.
    Fit({{"12345", 5000, 3000, 10, 500}});
    EXPECT_EQ(style.fittedSize, 6);
    // At the default size of 8 the text is taller than the room along the bar: one step down.
    style.textSize = 8;
    Fit({{"1", 5000, 3000, 3000, 2000}});
    EXPECT_EQ(style.fittedSize, 7);
}

TEST_F(DataLabels, NoRoomAcrossDrawsNoLabelsAtAll) {
    style.fittingMode = 1;
    style.textSize = 16;
    labelKey = 77, frameKey = 78;  // old segments that are gone
    framesShown = 1;
    Fit({{"", 5000, 3000, 150, 2000}, {"ok", 9000, 3000, 3000, 2000}});
    EXPECT_EQ(style.fittedSize, 3);
    EXPECT_EQ(labelKey, 0);
    EXPECT_EQ(frameKey, 0);
    // A text size below 4 draws nothing even without fitting.
    style.fittingMode = 0;
    style.textSize = 3;
    Fit({{"ok", 9000, 3000, 3000, 2000}});
    EXPECT_EQ(labelKey, 0);
}

TEST_F(DataLabels, UniformFramesTakeTheWidestLabel) {
    style.fittingMode = 1;
    framesShown = 1;
    uniform = 1;
    Fit({{"1", 3000, 4000, 3000, 3000}, {"123456", 8000, 5000, 3000, 3000}, {"12", 12000, 6000, 3000, 3000}});
    const auto frames = Polygons(frameKey);
    ASSERT_EQ(frames.size(), 3u);
    const float width = frames[1][2].x - frames[1][0].x;
    EXPECT_GT(width, 0);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_FLOAT_EQ(frames[i][2].x - frames[i][0].x, width) << i;
        EXPECT_FLOAT_EQ((frames[i][2].x + frames[i][0].x) / 2, Texts(labelKey)[i].x) << i;
        EXPECT_FLOAT_EQ(frames[i][0].z, (26000 - kDataLabelFrameOrder) * 10.0f);
    }
    uniform = 0;
    Fit({{"1", 3000, 4000, 3000, 3000}, {"123456", 8000, 5000, 3000, 3000}});
    const auto own = Polygons(frameKey);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_LT(own[0][2].x - own[0][0].x, own[1][2].x - own[1][0].x);
}

TEST_F(DataLabels, NoBarsStillRenewTheSegments) {
    framesShown = 1;
    Fit({{"x", 5000, 3000, 800, 2000}});
    const int32_t oldLabels = labelKey, oldFrames = frameKey;
    ASSERT_NE(oldLabels, 0);
    Fit({});
    EXPECT_NE(labelKey, 0);
    EXPECT_NE(frameKey, 0);
    EXPECT_NE(labelKey, oldLabels);
    EXPECT_TRUE(gfx::FullPathOf(oldLabels).empty());
    EXPECT_TRUE(gfx::FullPathOf(oldFrames).empty());
    EXPECT_TRUE(Texts(labelKey).empty());
}

TEST_F(DataLabels, RefusedWorkArraysChangeNothing) {
    labelKey = 123, frameKey = 456;
    const int32_t big = 16251;  // 16251 x 4 bytes > 65000
    const int32_t negative = -1;
    for (const int32_t* n : {&big, &negative}) {
        f.header.errorCode = 0;
        gfx::SegmentScope chart("/chart");
        DataLabelsFit(f.context, n, "", nullptr, nullptr, nullptr, nullptr, style, frame, &labelKey, &frameKey,
                      &labelsShown, &framesShown, &uniform, 0);
        EXPECT_EQ(f.header.errorCode, 9);
        EXPECT_EQ(labelKey, 123);
        EXPECT_EQ(frameKey, 456);
    }
}

TEST(DataLabelBox, BoxAroundTheAnchorByAlignment) {
    struct Case { int32_t code; LabelBox box; };
    // w 100, h 40, descent 0, margin 5 around (1000, 500)
    const Case cases[] = {{1, {995, 1105, 495, 545}}, {5, {945, 1055, 475, 525}}, {9, {895, 1005, 455, 505}},
                          {3, {995, 1105, 455, 505}}, {7, {895, 1005, 495, 545}}};
    for (const Case& c : cases) {
        const LabelBox b = LabelBoxAround(c.code, 1000, 500, 100, 40, 0, 5);
        EXPECT_DOUBLE_EQ(b.x0, c.box.x0) << c.code;
        EXPECT_DOUBLE_EQ(b.x1, c.box.x1) << c.code;
        EXPECT_DOUBLE_EQ(b.y0, c.box.y0) << c.code;
        EXPECT_DOUBLE_EQ(b.y1, c.box.y1) << c.code;
    }
}

}  // namespace
}  // namespace render

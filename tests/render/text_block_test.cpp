// Text blocks: measured boxes, boxed and framed one-line texts with their sub-windows, splitting.
#include "render/text_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "axis_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/text_primitives.h"
#include "util/memory.h"

namespace render {
namespace {

constexpr TextStyleRec kStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 8, 1, 0, 10, 100, 3, -1, 175, 2});

class TextBlock : public testing::AxisTest {
protected:
    void SetUp() override {
        AxisTest::SetUp();
        gfx::OpenSegment("part");
    }
    void TearDown() override {
        gfx::CloseSegment();
        AxisTest::TearDown();
    }
    // Width and height of the text with the style's font, as the measure sees them.
    void Extent(const char* text, float* w, float* h) {
        TextStyleRec s = style;
        TextApplyFont(s, f.options);
        int32_t d = 0;
        TextExtent(text, static_cast<int32_t>(std::strlen(text)), w, &d, h, f.layout);
    }
    TextBox Measure(const char* text, int32_t length, int32_t* code, int32_t margin, float x, float y,
                    double angle = 0) {
        TextBox box;
        for (int i = 0; i < 4; ++i) box.x[i] = box.y[i] = -7;
        TextMeasureUnrotated(text, length, style, angle, code, margin, x, y, box.x, box.y, f.layout, f.options);
        return box;
    }
    TextStyleRec style = kStyle;
};

TEST_F(TextBlock, BoxAroundTheAnchorByAlignment) {
    float w = 0, h = 0;
    Extent("Sales", &w, &h);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    const float m = 10 * h / 100;
    struct Case {
        int32_t code;
        float x0, x1, y0, y1;
    } cases[] = {
        {1, 1000 - m, 1000 + w + m, 1000 - m, 1000 + h + m},
        {5, 1000 - w / 2 - m, 1000 + w / 2 + m, 1000 - h / 2 - m, 1000 + h / 2 + m},
        {9, 1000 - w - m, 1000 + m, 1000 - h - m, 1000 + m},
        {6, 1000 - w / 2 - m, 1000 + w / 2 + m, 1000 - h - m, 1000 + m},
    };
    for (const Case& c : cases) {
        int32_t code = c.code;
        const TextBox b = Measure("Sales", 5, &code, 10, 1000, 1000);
        EXPECT_EQ(code, c.code);
        const float want[2][4] = {{c.x0, c.x0, c.x1, c.x1}, {c.y0, c.y1, c.y1, c.y0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(b.x[i], want[0][i], 0.01) << c.code << " corner " << i;
            EXPECT_NEAR(b.y[i], want[1][i], 0.01) << c.code << " corner " << i;
        }
    }
    EXPECT_NE(gfx::ShowTextFont().find("no rotation"), std::string::npos);
}

TEST_F(TextBlock, MeasuresATrimmedCopyAndLeavesTheCallersLabelsAlone) {
    // Two 20-character labels side by side, as in a label block: the first one is measured.
    char labels[41];
    std::memcpy(labels, "Apples              Pears               ", 41);
    int32_t code = 1;
    const TextBox b = Measure(labels, 20, &code, 10, 500, 500);
    EXPECT_EQ(std::string(labels, 40), "Apples              Pears               ");
    float w = 0, h = 0;
    Extent("Apples", &w, &h);
    EXPECT_NEAR(b.x[3] - b.x[0], w + 2 * (h / 10), 0.01);
}

TEST_F(TextBlock, BlankTextCollapsesOntoTheAnchor) {
    int32_t code = 5;
    const TextBox b = Measure("      ", 6, &code, 10, 300, 400);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.x[i], 300);
        EXPECT_EQ(b.y[i], 400);
    }
    EXPECT_EQ(gfx::ShowTextFont().find("no rotation"), std::string::npos);
}

TEST_F(TextBlock, InvalidArgumentsDoNothing) {
    struct Case {
        int32_t length, code, margin;
        float x, y;
    } cases[] = {{0, 5, 10, 1, 1},    {3, 0, 10, 1, 1},   {3, 10, 10, 1, 1},
                 {3, 5, 0, 1, 1},     {3, 5, 1001, 1, 1}, {3, 5, 10, -1, 1}, {3, 5, 10, 1, -0.5f}};
    for (const Case& c : cases) {
        int32_t code = c.code;
        const TextBox b = Measure("abc", c.length, &code, c.margin, c.x, c.y);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(b.x[i], -7);
        EXPECT_EQ(code, c.code);
    }
    EXPECT_EQ(gfx::ShowTextFont(), "");  // not even the font was set
}

TEST_F(TextBlock, AngledTextTakesItsMarginFromTheWidthAndTheCapabilityCode) {
    int32_t code = 8;  // right-middle becomes the centre-top of the turned box
    const TextBox b = Measure("Turned", 6, &code, 10, 3000, 3000, 90);
    EXPECT_EQ(code, 6);
    // The box is that of the turned text along the window's axes, unrotated in its corners; its
    // width is the turned text's width and twice a margin of 10% of it.
    const float w = b.x[3] - b.x[0], h = b.y[1] - b.y[0];
    EXPECT_EQ(b.x[0], b.x[1]);
    EXPECT_EQ(b.y[1], b.y[2]);
    EXPECT_NEAR(b.y[1], 3000 + w / 12, 0.01);  // centre-top: the top is the anchor and the margin
    EXPECT_NEAR(b.x[0], 3000 - w / 2, 0.01);
    EXPECT_GT(h, w);  // a turned word is taller than wide
}

TEST_F(TextBlock, BoxedTextWindowSpansAtLeastThePlot) {
    // A short title box inside the plot's span.
    float bx[4] = {5000, 5000, 6000, 6000}, by[4] = {800, 1000, 1000, 800};
    TextBoxSetWindow(bx, by, f.layout, render::ChartType::Bars);
    EXPECT_EQ(bx[0], f.layout.plotX0);
    EXPECT_EQ(bx[3], f.layout.plotX1);
    EXPECT_FLOAT_EQ(by[0], 800 - 200 * 0.45f);
    double l = 0, r = 0, b = 0, t = 0;
    ASSERT_TRUE(gfx::ShowWindow(&l, &r, &b, &t));
    EXPECT_NEAR(l, f.layout.plotX0 / f.layout.winX1 * 2 - 1, 1e-6);
    EXPECT_NEAR(t, (1000 + 200 * 0.35f) / f.layout.winY1 * 2 - 1, 1e-6);  // room above for the capitals
    std::string pattern;
    ASSERT_TRUE(gfx::ShowWindowPattern(&pattern));
    EXPECT_EQ(pattern, "clear");
    // A box reaching out of the window stays 100 inside it; the scatterplot matrix keeps to the plot.
    float wx[4] = {-50, -50, 17000, 17000}, wy[4] = {800, 1000, 1000, 800};
    TextBoxSetWindow(wx, wy, f.layout, render::ChartType::Bars);
    EXPECT_EQ(wx[0], 100);
    EXPECT_FLOAT_EQ(wx[3], f.layout.winX1 - 100);
    float px[4] = {-50, -50, 17000, 17000}, py[4] = {800, 1000, 1000, 800};
    TextBoxSetWindow(px, py, f.layout, render::ChartType::ScatterMatrix);
    EXPECT_EQ(px[0], f.layout.plotX0);
    EXPECT_EQ(px[3], f.layout.plotX1);
}

TEST_F(TextBlock, FramedTextWindowIsNeverFlat) {
    float bx[4] = {500, 500, 500, 500}, by[4] = {9990, 9990, 9990, 9990};
    f.layout.plotY1 = 10000;  // the plot reaches the window's top: the window is kept inside
    TextFramedSetWindow(bx, by, f.layout, render::ChartType::Bars);
    EXPECT_EQ(bx[2] - bx[0], 100);
    EXPECT_EQ(by[1], f.layout.winY1 - 100);
    EXPECT_EQ(by[0], f.layout.plotY0);
    float cx[4] = {900, 900, 900, 900}, cy[4] = {5000, 5000, 5000, 5000};
    f.layout.plotY0 = f.layout.plotY1 = 5000;
    TextFramedSetWindow(cx, cy, f.layout, render::ChartType::Bars);
    EXPECT_EQ(cx[2] - cx[0], 100);
    EXPECT_EQ(cy[1] - cy[0], 100);
}

TEST_F(TextBlock, BoxedTextByJustification) {
    struct Case {
        int32_t justification;
        float x;
        const char* alignment;
    } cases[] = {{1, 8333.3335f, "*v"}, {2, 14466.667f, ">v"}, {3, 2200, "<v"}};
    for (const Case& c : cases) {
        style.justification = c.justification;
        int32_t key = 0;
        TextDrawBoxed("Axis title", style, &key, render::ChartType::Bars, 850, 2200, 14466.667, f.layout, f.options);
        ASSERT_NE(key, 0);
        gfx::SegmentScope text(key);
        EXPECT_EQ(gfx::ShowNetTextAlignment(), c.alignment);
        const auto texts = Texts(DumpOf(key));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].x, c.x, 0.01);
        EXPECT_EQ(texts[0].y, 850);
        EXPECT_EQ(texts[0].z, 19500);  // drawing order 24050
        EXPECT_TRUE(gfx::IsSetLocally("window"));
    }
}

TEST_F(TextBlock, FramedTextTurnsByItsSide) {
    int32_t left = 0, right = 0;
    TextDrawFramed("Left title", style, &left, render::ChartType::Bars, 1, 600, 2200, 7800, f.layout, f.options);
    TextDrawFramed("Right title", style, &right, render::ChartType::Bars, 2, 16000, 2200, 7800, f.layout, f.options);
    {
        gfx::SegmentScope s(left);
        EXPECT_EQ(gfx::ShowNetTextPath().y, 1);
    }
    gfx::SegmentScope s(right);
    EXPECT_EQ(gfx::ShowNetTextPath().y, -1);
    // Left-justified turned texts start at the low end: side 1 reads upwards from y low.
    const auto texts = Texts(DumpOf(left));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, 600);
    EXPECT_EQ(texts[0].y, 2200);
}

TEST_F(TextBlock, SplitAtAPosition) {
    char text[] = "Region North";
    struct Case {
        int32_t position;
        const char* head;  // "=" for the text itself
        const char* tail;
    } cases[] = {{0, nullptr, "Region North"}, {6, "Region", " North"}, {12, "=", nullptr},
                 {40, "=", nullptr},        {-3, nullptr, "Region North"}};
    for (const Case& c : cases) {
        char* head = reinterpret_cast<char*>(1);
        char* tail = reinterpret_cast<char*>(1);
        EXPECT_EQ(TextSplitAt(text, &head, &tail, c.position), 0);
        if (!c.head)
            EXPECT_EQ(head, nullptr);
        else if (std::string(c.head) == "=")
            EXPECT_EQ(head, text);
        else
            EXPECT_STREQ(head, c.head);
        if (c.tail)
            EXPECT_STREQ(tail, c.tail);
        else
            EXPECT_EQ(tail, nullptr);
        if (head != text) util::MemFree(head);
        util::MemFree(tail);
    }
    char empty[] = "";
    char* head = nullptr;
    char* tail = nullptr;
    EXPECT_EQ(TextSplitAt(empty, &head, &tail, 3), 0);
    EXPECT_EQ(head, nullptr);
    EXPECT_EQ(tail, nullptr);
}

}  // namespace
}  // namespace render

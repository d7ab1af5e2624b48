// The label column: drawn from its leftmost to its rightmost label whatever the input order, the
// heading, the fitting of crowded labels, and the window places.
#include "render/label_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "golden_dump.h"
#include "layout_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/resource_strings.h"
#include "render/text_block.h"
#include "render/text_primitives.h"

namespace render {
namespace {

using testing::ExpectGolden;

// Draws the label column into "/chart/column" and checks the camera, the dump and the fitted text
// size against boxes measured separately here. The column flag and its style are set before the
// layout is computed. Draw passes the labels as one block of fixed-width fields, with one position
// for each label. Camera reads back the limits that the drawing set, and Box and HeadingRoom
// supply the measurements from which the tests work out the same limits.
class LabelColumn : public testing::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        f.typeBlock.category.labelColumnFlag = 1;
        f.typeBlock.category.labelColumnStyle = testing::StyleOfSize(10);
        Lay();
    }
    int16_t Draw(const std::vector<std::string>& labels, const std::vector<float>& positions) {
        // The block is kept in a member so that the pointer passed below stays valid for the whole
        // call.
        block_ = testing::LabelFields(labels);
        // The scope closes the segment on return, so the tests afterwards reach it by its full
        // path.
        gfx::SegmentScope column("column");
        return LabelColumnDraw(f.typeBlock.category, f.layout, f.options, block_.c_str(), positions.data(),
                               static_cast<int32_t>(positions.size()), 23550);
    }
    void Camera(double* left, double* right, double* bottom, double* top) {
        gfx::SegmentScope column("/chart/column");
        std::string projection;
        gfx::ShowNetCameraVolume(&projection, left, right, bottom, top);
    }
    TextBox Box(const std::string& text, float x, float y) {
        TextBox box;
        int32_t code = 4;
        // Measured with a copy of the style, so that measuring cannot change the fitted size that
        // the tests check.
        TextStyleRec style = f.typeBlock.category.labelColumnStyle;
        TextMeasureUnrotated(text.c_str(), static_cast<int32_t>(text.size()), style, 0, &code, 1, x, y, box.x, box.y,
                             f.layout, f.options);
        return box;
    }
    // The room left of the heading: 500, or the heading's own width and 50 when it is wider.
    float HeadingRoom() {
        gfx::SegmentScope scratch("/chart/heading");
        TextStyleRec style = f.typeBlock.category.labelColumnStyle;
        TextApplyStyle(style, f.options);
        const std::string heading = toolkit::ResStringText(kStringLabelColumnHeading);
        float w = 0, h = 0;
        int32_t descent = 0;
        TextExtent(heading.c_str(), static_cast<int32_t>(heading.size()), &w, &descent, &h, f.layout);
        // A heading 400 wide gets 500, and one 470 wide gets 520.
        return std::max(500.0f, w + 50);
    }
    std::string block_;
};

TEST_F(LabelColumn, DrawnFromTheLeftmostToTheRightmostLabel) {
    // The input order differs from the order by position, and the blank label lies between two
    // others, so drawing in input order would not match the golden dump.
    ASSERT_EQ(Draw({"Middle", "Left", "Right", ""}, {7000, 4000, 11000, 9000}), 0);
    ExpectGolden(Dump("/chart/column"), "label_column.txt");
    double left = 0, right = 0, bottom = 0, top = 0;
    Camera(&left, &right, &bottom, &top);
    const TextBox l = Box("Left", 4000, f.layout.labelColumnY), r = Box("Right", 11000, f.layout.labelColumnY);
    // The heading ends at the plot edge unless the leftmost label begins less than 50 right of it;
    // then it ends 50 left of that label. The camera starts one heading room further left, but not
    // outside the window.
    const float hx = l.x[0] - f.layout.plotX0 < 50 ? l.x[0] - 50 : f.layout.plotX0;
    EXPECT_FLOAT_EQ(left, std::max(hx - HeadingRoom(), f.layout.winX0));
    EXPECT_FLOAT_EQ(right, r.x[3]);
    EXPECT_FLOAT_EQ(top, l.y[0] + 75);
    // The camera leaves 75 above y[0] and 75 below the text height: with y[0] 2000 and y[1] 2150
    // it runs from 1775 to 2075.
    EXPECT_FLOAT_EQ(bottom, l.y[0] - (l.y[1] - l.y[0]) - 75);
    EXPECT_EQ(f.typeBlock.category.labelColumnStyle.fittedSize, 10);
}

TEST_F(LabelColumn, HeadingMovesLeftOfALabelNearThePlotEdge) {
    const float x = f.layout.plotX0 + 10;
    ASSERT_EQ(Draw({"Only"}, {x}), 0);
    double left = 0, right = 0, bottom = 0, top = 0;
    Camera(&left, &right, &bottom, &top);
    const TextBox b = Box("Only", x, f.layout.labelColumnY);
    EXPECT_FLOAT_EQ(left, std::max(b.x[0] - 50 - HeadingRoom(), f.layout.winX0));
    EXPECT_FLOAT_EQ(right, b.x[3]);
    const std::string dump = Dump("/chart/column");
    EXPECT_NE(dump.find(toolkit::ResStringText(kStringLabelColumnHeading)), std::string::npos);
}

TEST_F(LabelColumn, CrowdedLabelsShrinkWhenFitting) {
    TextStyleRec& style = f.typeBlock.category.labelColumnStyle;
    style.fittingMode = 1;
    // Labels 600 apart are too crowded at size 10, so the fitted size goes down, but not below 1.
    ASSERT_EQ(Draw({"A long label", "Another long label", "A third long label"}, {5000, 5600, 6200}), 0);
    EXPECT_LT(style.fittedSize, 10);
    EXPECT_GE(style.fittedSize, 1);

    style.fittingMode = 2;  // no fitting: the text size stays
    ASSERT_EQ(Draw({"A long label", "Another long label"}, {5000, 5600}), 0);
    EXPECT_EQ(style.fittedSize, 10);
}

TEST_F(LabelColumn, NothingForNoLabelsAndStatus9WithoutTheIndexArray) {
    EXPECT_EQ(Draw({}, {}), 0);
    // 4 * 16249 + 8 is 65004, just over the limit.
    const int32_t n = 16249;  // 4n + 8 bytes exceed 65000
    std::vector<float> positions(static_cast<size_t>(n), 1000);
    // The block still has 20 characters for each label, so the call is refused for the size of the
    // index array and not for short input.
    std::string labels(static_cast<size_t>(n) * 20 + 1, ' ');
    gfx::SegmentScope column("empty");
    EXPECT_EQ(LabelColumnDraw(f.typeBlock.category, f.layout, f.options, labels.c_str(), positions.data(), n, 23550),
              kLabelColumnNoMemory);
    // The status comes back before anything is drawn, so the segment stays empty.
    EXPECT_EQ(Dump("/chart/empty"), "segment \"empty\"\n");
}

TEST_F(LabelColumn, WindowPlaces) {
    const float fx[4] = {1000, 1000, 1600, 1600}, fy[4] = {800, 1000, 1000, 800};
    const float lx[4] = {3000, 3000, 3600, 3600}, ly[4] = {1800, 2000, 2000, 1800};
    f.layout.leftLabelsWidth = 400;
    double l = 0, r = 0, b = 0, t = 0;
    gfx::SegmentScope column("places");
    LabelColumnSetWindow(2, fx, fy, lx, ly, 0, f.layout);
    std::string projection;
    gfx::ShowNetCameraVolume(&projection, &l, &r, &b, &t);
    // Place 2 ends at the right edge of the first box, 1600, and starts the width of the left
    // labels before it: 1600 - 400 = 1200. Vertically it runs from the bottom of the first box,
    // 800, to the top of the last, 2000.
    EXPECT_EQ(l, 1200);
    EXPECT_EQ(r, 1600);
    EXPECT_EQ(b, 800);
    EXPECT_EQ(t, 2000);
    double wl = 0, wr = 0, wb = 0, wt = 0;
    ASSERT_TRUE(gfx::ShowWindow(&wl, &wr, &wb, &wt));
    // Window coordinates run from -1 to 1, so x 0 maps to -1 and winX1 maps to 1.
    EXPECT_NEAR(wl, 2.0 * 1200 / f.layout.winX1 - 1, 1e-6);
    EXPECT_NEAR(wt, 2.0 * 2000 / f.layout.winY1 - 1, 1e-6);
    // The window of place 2 is removed first, so that the check below shows that place 3 sets
    // none.
    gfx::UnsetWindow();
    LabelColumnSetWindow(3, fx, fy, lx, ly, 0, f.layout);
    EXPECT_FALSE(gfx::ShowWindow(&wl, &wr, &wb, &wt));
}

}  // namespace
}  // namespace render

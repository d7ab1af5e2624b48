// The fixture's box drawn through the PNG driver from two sides: the default view (angles 15,
// 135, 0) and a view from another quadrant. tests/golden/axes3d_default.png and
// axes3d_turned.png keep copies for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "box_fixture.h"
#include "platform/graphics/drivers.h"

namespace charts::plot3d {
namespace {

class BoxPicture : public testing::BoxTest {
protected:
    std::string DrawPng(const std::string& name, int width, int height) {
        const std::string png = std::string(CE_BINARY_DIR) + "/test-output/charts/plot3d/" + name;
        std::filesystem::create_directories(std::filesystem::path(png).parent_path());
        EXPECT_TRUE(gfx::BindImageDriver(testing::kDriverPath, png, width, height));
        EXPECT_TRUE(gfx::UpdateDisplay());
        std::ifstream in(png, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The window's layout: 10000 units on its shorter side.
    void Picture(const std::string& name, double ax, double ay, int width = 1000, int height = 600) {
        const float aspect = float(width) / float(height);
        LayOut(aspect >= 1 ? 10000 * aspect : 10000, aspect >= 1 ? 10000 : 10000 / aspect);
        layout().aspectRatio = aspect;
        render::SegSetChartCamera(testing::kChartWindow, aspect);
        testing::RotationOfAngles(ax, ay, 0, rotation());
        Build();
        gfx::CloseSegment();
        const std::string first = DrawPng(name, width, height);
        const std::string second = DrawPng(name, width, height);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, second) << "drawing twice gives other bytes";
    }
};

TEST_F(BoxPicture, DefaultView) { Picture("axes3d_default.png", 15, 135); }
TEST_F(BoxPicture, TurnedView) { Picture("axes3d_turned.png", 25, 230); }
TEST_F(BoxPicture, Wide) { Picture("axes3d_wide.png", 15, 135, 1600, 600); }
TEST_F(BoxPicture, Tall) { Picture("axes3d_tall.png", 15, 135, 600, 900); }
TEST_F(BoxPicture, Small) { Picture("axes3d_small.png", 15, 135, 400, 300); }

}  // namespace
}  // namespace charts::plot3d

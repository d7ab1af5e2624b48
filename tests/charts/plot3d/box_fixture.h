// The test fixture of the 3-D box (box_scene.h) with dump helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "box_scene.h"
#include "platform/graphics/tree_dump.h"

namespace charts::threed::testing {

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override { BoxSceneStart(); }
    void TearDown() override {
        EXPECT_EQ(gfx::ErrorCount(), 0) << "a call of the graphics layer failed: " << gfx::LastError();
        BoxSceneEnd();
    }

    static render::ChartContextRec& context() { return BoxContext(); }
    static render::ScaleAxisRec& axis(int k) { return BoxAxis(k); }
    static render::PlotLayoutRec& layout() { return BoxLayout(); }
    static float* rotation() { return BoxRotation(); }
    static void LayOut(float winW, float winH) { BoxLayOut(winW, winH); }
    static void FillAxes() { BoxFillAxes(); }
    static void DrawBox(int32_t rotating = 0) { BoxDraw(rotating); }
    // The whole fixture: axes filled, drawn and seen; the plot segment stays open.
    static void Build() {
        BoxFillAxes();
        BoxDraw();
    }

    static std::string Dump(const std::string& path) {
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(path, options);
    }
};

}  // namespace charts::threed::testing

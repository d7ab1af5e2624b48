// The test fixture of the 3-D box (box_scene.h) with dump helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "box_scene.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"

namespace charts::plot3d::testing {

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override { BoxSceneStart(); }
    void TearDown() override {
        EXPECT_EQ(gfx::ErrorCount(), 0) << "a call of the graphics layer failed: " << gfx::FirstError();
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
    // The items of a type in the segment of a key, or in its sub-segment `sub`; 0 for no key or
    // no such segment.
    static int Items(int32_t key, const std::string& sub, const std::string& type) {
        if (key == 0) return 0;
        const std::string path = gfx::FullPathOf(key) + (sub.empty() ? "" : "/" + sub);
        if (!gfx::SegmentExists(path)) return 0;
        gfx::BeginContentsSearch(path, type);
        int n = 0;
        std::string t;
        gfx::Key k = 0;
        while (gfx::FindContentsMatch(&t, &k)) ++n;
        gfx::EndContentsSearch();
        return n;
    }
};

}  // namespace charts::plot3d::testing

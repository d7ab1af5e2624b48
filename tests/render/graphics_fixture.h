// A fresh graphics tree with a chart window whose driver segment is "/driver/image/chartwin".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/graphics/drivers.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "render/window_hooks.h"

namespace render::testing {

inline constexpr WindowId kChartWindow = 5;
inline constexpr const char* kDriverPath = "/driver/image/chartwin";

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::ResetSystem();
        WindowHooks hooks;
        hooks.getDriverPath = [](WindowId w) { return w == kChartWindow ? std::string(kDriverPath) : std::string(); };
        SetWindowHooks(hooks);
    }
    void TearDown() override {
        SetWindowHooks({});
        gfx::ResetSystem();
    }
    // The dump of a segment without keys, for comparisons.
    static std::string Dump(const std::string& path) {
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(path, options);
    }
    // The number of items of a kind ("line", "marker", "polyline", "text") in the segment of a
    // key; -1 for no key.
    static int32_t Count(int32_t key, const std::string& type) {
        if (key == 0) return -1;
        gfx::BeginContentsSearch(gfx::FullPathOf(key), type);
        const int32_t n = gfx::ContentsSearchCount();
        gfx::EndContentsSearch();
        return n;
    }
    // The handle markers of a part: those of its "markers" sub-segment.
    static int32_t Handles(int32_t key) {
        if (key == 0) return -1;
        const std::string path = gfx::FullPathOf(key) + "/markers";
        if (!gfx::SegmentExists(path)) return 0;
        gfx::BeginContentsSearch(path, "marker");
        const int32_t n = gfx::ContentsSearchCount();
        gfx::EndContentsSearch();
        return n;
    }
};

}  // namespace render::testing

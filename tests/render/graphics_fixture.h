// A fresh graphics tree with a chart window whose driver segment is "/driver/image/chartwin".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump.h"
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
};

}  // namespace render::testing

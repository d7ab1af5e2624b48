// A fresh graphics tree with a chart window (driver segment "/driver/image/scenewin"), a test
// chart on a real context, and helpers that draw boxes with hidden handles as the engines do.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/current_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "render/chart_context.h"
#include "render/geometry_inserts.h"
#include "render/window_hooks.h"
#include "scene/chart.h"
#include "scene/chart_window_hooks.h"
#include "scene/leaf_element.h"
#include "scene/title_block_internal.h"

namespace scene::testing {

inline constexpr int32_t kWindow = 7;
inline constexpr const char* kDriver = "/driver/image/scenewin";

// What the window hooks were asked to keep as pending messages.
inline std::vector<int32_t>& PendingMessages() {
    static std::vector<int32_t> messages;
    return messages;
}

// A chart of the base class that counts its draws.
class TestChart : public Chart {
public:
    TestChart(render::ChartContextRec* context, const char* name) : Chart(6, kWindow, context, name) {}
    void Draw() override { ++draws; }
    // A further child, listed after the common parts (null: none).
    void GetChildren(ElementPtrList& list) override {
        Chart::GetChildren(list);
        list.Add(extra);
    }
    int draws = 0;
    ChartElement* extra = nullptr;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::ResetSystem();
        PendingMessages().clear();
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) { return w == kWindow ? std::string(kDriver) : std::string(); };
        hooks.setPendingMessage = [](render::WindowId, int32_t id) { PendingMessages().push_back(id); };
        render::SetWindowHooks(hooks);
        gfx::CreateSegment(std::string(kDriver) + "/chart");
    }
    void TearDown() override {
        render::SetWindowHooks({});
        gfx::ResetSystem();
    }

    // A chart with its four common parts; the test owns it.
    static TestChart* NewChart(const char* name = "test") {
        TestChart* chart = MakeChart<TestChart>(name);
        if (chart) chart->CreateParts();
        return chart;
    }

    // A filled box from (x0, y0) to (x1, y1) in the chart segment's -1..1 window, drawn into a
    // new child of the segment at `parent` with hidden handles; answers the child's key.
    static int32_t DrawBox(const std::string& parent, float x0, float y0, float x1, float y1) {
        gfx::SegmentScope owner{std::string_view(parent)};
        gfx::SegmentScope box{std::string_view("")};
        const render::GeoPoint corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        render::GeoInsertPolygon(4, corners, -1);
        return box.key();
    }
    static std::string ChartPath() { return std::string(kDriver) + "/chart"; }

    static std::string Dump(const std::string& path) {
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(path, options);
    }
};

}  // namespace scene::testing

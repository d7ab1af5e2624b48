// A category chart drawn into an open chart segment of a fresh graphics tree, with helpers that
// read the drawn geometry back from the tree dump.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "category_fixture.h"
#include "charts/category/pass_driver.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "support/dump_lines.h"

namespace charts::category::testing {

class CategoryDrawTest : public CategoryChartTest {
protected:
    void SetUp() override {
        gfx::ResetSystem();
        CategoryChartTest::SetUp();
        gfx::OpenSegment("/chart");
    }
    void TearDown() override {
        CategoryChartTest::TearDown();
        gfx::ResetSystem();
    }

    void Compute(render::ChartType kind) {
        H().chartType = kind;
        PassCategoryCompute(C());
    }
    // Prepare and draw after a compute, or after changes made to the records in between.
    void DrawAgain() { PassCategoryPrepareDraw(C()); }
    void Draw(render::ChartType kind) {
        Compute(kind);
        DrawAgain();
    }

    // The dump of the segment of a key, without keys; "" for key 0.
    static std::string DumpOf(int32_t key) {
        if (key == 0) return "";
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(gfx::FullPathOf(key), options);
    }
    // The geometry lines of a dump that start with the kind ("polyline", "polygon", "marker", "line").
    static std::vector<std::string> Geometry(const std::string& dump, const std::string& kind) {
        return support::GeometryLines(dump, kind);
    }
    // The points of one geometry line as {x, y, z} triples.
    static std::vector<std::vector<double>> Points(const std::string& line) { return support::PointsOf(line); }
    // The geometry of a segment without what its hidden selection handles hold.
    static std::string WithoutHandles(const std::string& dump) {
        std::string out;
        size_t at = 0;
        int skipIndent = -1;
        while (at < dump.size()) {
            size_t end = dump.find('\n', at);
            if (end == std::string::npos) end = dump.size();
            std::string line = dump.substr(at, end - at);
            int indent = static_cast<int>(line.find_first_not_of(' '));
            if (skipIndent >= 0 && indent > skipIndent) {
                at = end + 1;
                continue;
            }
            skipIndent = -1;
            if (line.find("segment \"markers\"") != std::string::npos) {
                skipIndent = indent;
            } else {
                out += line + "\n";
            }
            at = end + 1;
        }
        return out;
    }
};

// Depth of a drawing order.
inline double DepthOf(int32_t order) { return (26000.0 - order) * 10; }

}  // namespace charts::category::testing

// The table of chart classes by chart type.
#include "scene/chart_classes.h"
#include "render/chart_type.h"

#include <gtest/gtest.h>

namespace scene {
namespace {

// Puts one recording maker into the global class table under two chart types, then checks that
// construction calls it with the type asked for and that a type without a maker gives null.
render::ChartType lastType = render::ChartType::Line;
// A made-up address that is only compared, never dereferenced.
Chart* const kMarker = reinterpret_cast<Chart*>(0x10);

Chart* RecordingMaker(render::ChartType chartType, int32_t, const char*) {
    lastType = chartType;
    return kMarker;
}

TEST(ChartClassesTest, RegisteredTypesConstructTheOthersGiveNoChart) {
    // The table outlives a test, so it is emptied both before and after.
    ClearChartClasses();
    RegisterChartClass(render::ChartType::ProjectedLine, RecordingMaker);
    RegisterChartClass(render::ChartType::StackedBars, RecordingMaker);
    EXPECT_EQ(MakeChartOfType(render::ChartType::StackedBars, 1, "x"), kMarker);
    EXPECT_EQ(lastType, render::ChartType::StackedBars);
    EXPECT_EQ(MakeChartOfType(render::ChartType::Type2, 1, "x"), nullptr);
    // Registering null takes out this one type and leaves the other in place.
    RegisterChartClass(render::ChartType::StackedBars, nullptr);
    EXPECT_EQ(ChartClassOf(render::ChartType::StackedBars), nullptr);
    EXPECT_EQ(ChartClassOf(render::ChartType::ProjectedLine), &RecordingMaker);
    ClearChartClasses();
    EXPECT_EQ(ChartClassOf(render::ChartType::ProjectedLine), nullptr);
}

}  // namespace
}  // namespace scene

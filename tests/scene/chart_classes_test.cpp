// The table of chart classes by chart type.
#include "scene/chart_classes.h"

#include <gtest/gtest.h>

namespace scene {
namespace {

int32_t lastType = -1;
Chart* const kMarker = reinterpret_cast<Chart*>(0x10);

Chart* RecordingMaker(int32_t chartType, int32_t, const char*) {
    lastType = chartType;
    return kMarker;
}

TEST(ChartClassesTest, RegisteredTypesConstructTheOthersGiveNoChart) {
    ClearChartClasses();
    RegisterChartClass(5, RecordingMaker);
    RegisterChartClass(7, RecordingMaker);
    EXPECT_EQ(MakeChartOfType(7, 1, "x"), kMarker);
    EXPECT_EQ(lastType, 7);
    EXPECT_EQ(MakeChartOfType(2, 1, "x"), nullptr);
    RegisterChartClass(7, nullptr);
    EXPECT_EQ(ChartClassOf(7), nullptr);
    EXPECT_EQ(ChartClassOf(5), &RecordingMaker);
    ClearChartClasses();
    EXPECT_EQ(ChartClassOf(5), nullptr);
}

}  // namespace
}  // namespace scene

// The foundation's upward calls: safe without a hook, forwarded once one is installed.
#include "util/hooks.h"

#include <gtest/gtest.h>

namespace {

int shutDowns = 0;
int32_t lastDetail = 0;

TEST(Hooks, DefaultsAreHarmlessAndInstalledHooksAreCalled) {
    // These three calls must come before a hook is installed: they check the defaults, which
    // accept a null entry and return the error code unchanged.
    util::GraphicsShutDownOnError();
    util::FontEntryResolveFace(nullptr);
    EXPECT_EQ(util::ChartReportError(9901), 9901);

    util::SetGraphicsShutDownOnErrorHook([] { ++shutDowns; });
    // Adding 1 shows that the hook's own result reaches the caller: 8000 comes back as 8001.
    util::SetChartReportErrorHook([](int32_t code, int32_t detail, int32_t) { lastDetail = detail; return code + 1; });
    util::GraphicsShutDownOnError();
    EXPECT_EQ(shutDowns, 1);
    EXPECT_EQ(util::ChartReportError(8000, 8080), 8001);
    EXPECT_EQ(lastDetail, 8080);
    util::SetGraphicsShutDownOnErrorHook(nullptr);
    util::SetChartReportErrorHook(nullptr);
}

}  // namespace

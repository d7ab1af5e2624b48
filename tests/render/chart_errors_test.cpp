// The error-code table and the two message paths of a chart.
#include "render/chart_errors.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace render {
namespace {

// Looks up the message id for a chart error code and passes such ids to a window through installed
// hooks, one for showing and one for storing. Codes without an entry yield 7150, and 65536 + 12 is
// among them, so a code is not cut to its low 16 bits.
TEST(ChartErrors, TableMapsCodesToMessageIdsWithItsDefault) {
    const std::pair<int32_t, int32_t> cases[] = {
        {1005, 7150}, {1013, 7166}, {12, 7169}, {13, 7168}, {1, 7144},   {11, 7144}, {2012, 7147},
        {2013, 7145}, {3001, 7184}, {3000, 7162}, {3002, 7185}, {1014, 7172}, {4003, 7188}, {2017, 7206},
        {4, 7150},    {0, 7150},    {-1, 7150},   {9999, 7150}, {65536 + 12, 7150},
    };
    for (const auto& [code, id] : cases) EXPECT_EQ(ChartErrorMessageId(code), id) << "code " << code;
}

// At namespace scope so that the hook lambdas can append without capturing anything.
std::vector<std::pair<WindowId, int32_t>> shown, pending;

TEST(ChartErrors, ShowAndStoreGoThroughTheWindow) {
    WindowHooks hooks;
    hooks.showMessage = [](WindowId w, int32_t id) { shown.emplace_back(w, id); };
    hooks.setPendingMessage = [](WindowId w, int32_t id) { pending.emplace_back(w, id); };
    SetWindowHooks(hooks);
    ChartShowErrorMessage(7, 2016);
    ChartStoreErrorMessage(8, 4);
    SetWindowHooks({});
    // The comparison below still expects one shown pair, the one recorded while the hook was
    // installed.
    ChartShowErrorMessage(7, 1);  // no hook: nothing happens
    EXPECT_EQ(shown, (std::vector<std::pair<WindowId, int32_t>>{{7, 7187}}));
    EXPECT_EQ(pending, (std::vector<std::pair<WindowId, int32_t>>{{8, 7150}}));
    EXPECT_EQ(ChartReportError(8000, 8080, 2), 8000);
}

}  // namespace
}  // namespace render

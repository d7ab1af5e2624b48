// The error-code table and the error messages of a chart.
#include "render/chart_errors.h"

#include <limits>

namespace render {

const util::CodePair kChartErrorTable[] = {
    {1005, 7150}, {1006, 7151}, {1007, 7152}, {1008, 7153}, {1009, 7154}, {1010, 7155}, {1011, 7164},
    {1012, 7165}, {1013, 7166}, {12, 7169},   {13, 7168},   {1, 7144},    {2, 7144},    {3, 7144},
    {5, 7144},    {6, 7144},    {7, 7144},    {8, 7144},    {9, 7144},    {10, 7144},   {11, 7144},
    {2012, 7147}, {2013, 7145}, {2014, 7146}, {2015, 7184}, {1018, 7184}, {3001, 7184}, {3000, 7162},
    {3002, 7185}, {1014, 7172}, {1015, 7173}, {1016, 7174}, {1017, 7175}, {4000, 7181}, {4001, 7182},
    {4002, 7183}, {2016, 7187}, {4003, 7188}, {2017, 7206}, {-1, -1},
};

int32_t ChartErrorMessageId(int32_t code) {
    // A code that does not fit the table's 16 bits must not alias a real code.
    if (code < 0 || code > std::numeric_limits<int16_t>::max()) return kDefaultErrorMessage;
    return util::CodeToStored(kChartErrorTable, static_cast<int16_t>(code));
}

void ChartShowErrorMessage(WindowId window, int32_t code) { WinShowMessage(window, ChartErrorMessageId(code)); }

void ChartStoreErrorMessage(WindowId window, int32_t code) {
    WinSetPendingMessage(window, ChartErrorMessageId(code));
}

int32_t ChartReportError(int32_t code, int32_t /*detail*/, int32_t /*level*/) { return code; }

}  // namespace render

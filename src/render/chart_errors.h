// Chart computation errors: the table that maps error codes to host message ids, the two ways a
// chart shows one, and the engine's error report hook.
#pragma once

#include <cstdint>

#include "render/window_hooks.h"
#include "util/code_tables.h"

namespace render {

// Pairs {code, message id} ended by {-1, -1}.
extern const util::CodePair kChartErrorTable[];

constexpr int32_t kDefaultErrorMessage = 7150;

// The message id of an error code; a code not in the table (0, 4, or any code outside the 16-bit
// range) gives 7150.
int32_t ChartErrorMessageId(int32_t code);

// Shows the message of the code through the window (nothing in production mode).
void ChartShowErrorMessage(WindowId window, int32_t code);
// Makes the message of the code the window's pending message, shown at its next update.
void ChartStoreErrorMessage(WindowId window, int32_t code);

// The engine's report of a computation error: shows and records nothing and answers the code, so
// that a caller returning its result fails.
int32_t ChartReportError(int32_t code, int32_t detail, int32_t level);

}  // namespace render

// The variable selectors as `chartengine dialog ID` opens them on sample variables and categories.
#pragma once

#include <cstdint>
#include <vector>

#include "dialog_samples.h"

namespace app {

// `chartengine dialog 7147`: four variables and five categories, the first variable and the
// first two categories chosen; after OK the chosen ids.
SampleRun RunVariableListSample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);


// `chartengine dialog 7141`: four series (the first two chosen) and five categories (the first
// two chosen); after OK the chosen series ids with their kinds, then the chosen category ids.
SampleRun RunCategoryVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);


// `chartengine dialog 7138`, `7140` and `7145` on four sample variables (the first chosen); after
// OK the chosen ids.
SampleRun RunType24Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
SampleRun RunHistVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
// `chartengine dialog 7143`: the first variable as X, no Y, no control variable; after OK the X
// ("variable") and the Y ids.
SampleRun RunScatterVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
// `chartengine dialog 7146`: the first variable as x, no y or z, no control variable; after OK
// the z ("variable"), y and x ids.
SampleRun RunScatter3dVariablesSample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
// `chartengine dialog 7144`: four variables, the pairs (1, 2) and (3, 4); after OK each pair's ids.
SampleRun RunPairListSample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
SampleRun RunSmatrixSample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);


// `chartengine dialog 7148`, `7149` and `7142` on four sample variables and five categories (the
// first two chosen): the pair preset, or one page of the first two variables; after OK the page
// count, the slots' ids (-2 for an empty slot of a page) and the chosen categories.
SampleRun RunType3Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
SampleRun RunType9Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
SampleRun RunType25Sample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
// `chartengine dialog 7139`: one series chosen of five, the first two of five categories; after
// OK the chosen series ("first") and categories.
SampleRun RunBar3dSample(toolkit::WindowBase* parent, const std::vector<int16_t>& values);

}  // namespace app

// The charts a category chart converts into that live in higher folders (the pie, the 3-D bars)
// and the range-chart rows that their classes provide. Their builders fill these slots; a slot
// left null makes the conversion answer null, with the old chart and its data selection left as
// they were. Tests fill them with fakes.
#pragma once

#include <cstdint>

namespace scene {
class Chart;
}

namespace charts::category {

class CategoryChart;

struct ConversionTargets {
    // A new pie of the gallery subtype on the window, name and data matrix; null when none.
    scene::Chart* (*makePie)(int16_t subtype, int32_t window, const char* name, int32_t matrix) = nullptr;
    // 1 when the user confirmed new variables in the pie's variables dialog and the pie was rebuilt.
    int16_t (*pieRespecify)(scene::Chart& pie) = nullptr;
    // Non-zero when the pie's data could be read; otherwise it showed the error and answers 0.
    int16_t (*pieCheckData)(scene::Chart& pie) = nullptr;
    // A new 3-D bar chart of the gallery subtype; null when none.
    scene::Chart* (*makeBar3d)(int16_t subtype, int32_t window, const char* name, int32_t matrix) = nullptr;
    // Non-zero when the 3-D bar chart's data could be read.
    int16_t (*bar3dCheckData)(scene::Chart& chart) = nullptr;
    // The conversions into the range-bar, paired-line and I-beam charts.
    scene::Chart* (*convertToType9)(CategoryChart& from, int16_t subtype) = nullptr;
    scene::Chart* (*convertToType3)(CategoryChart& from, int16_t subtype) = nullptr;
    scene::Chart* (*convertToType25)(CategoryChart& from, int16_t subtype) = nullptr;
};

const ConversionTargets& GetConversionTargets();
void SetConversionTargets(const ConversionTargets& targets);

}  // namespace charts::category

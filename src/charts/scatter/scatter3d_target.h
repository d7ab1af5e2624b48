// The 3-D scatterplot (chart type 27) as a conversion target of the histogram, the scatterplot
// and the scatterplot matrix: its class lives with the 3-D charts, which fill this hook. Unset,
// a conversion to it answers no chart and the data selection is restored. Tests fill it with a
// fake.
#pragma once

#include <cstdint>

namespace scene {
class Chart;
}

namespace charts::scatter {


struct Scatter3dTarget {
    // A new 3-D scatterplot on the window, name and data matrix; null when none.
    scene::Chart* (*make)(int32_t window, const char* name, int32_t matrix) = nullptr;
    // Its variables dialog: 1 when the user confirmed its variables (and it was built).
    int16_t (*respecify)(scene::Chart& chart) = nullptr;
};

const Scatter3dTarget& GetScatter3dTarget();
void SetScatter3dTarget(const Scatter3dTarget& target);

// The new 3-D scatterplot after its variables were confirmed; null (the made chart deleted) when
// the hook is unset, the chart could not be made or its dialog was cancelled.
scene::Chart* MakeScatter3dFor(const scene::Chart& from);

}  // namespace charts::scatter

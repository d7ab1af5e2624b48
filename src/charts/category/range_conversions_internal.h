// The conversions between the charts of the category family: a chart of one class becomes a new
// chart of another on the same window, name and data matrix. Under a saver of the source's data
// selection the data are adapted, the target is made and asks for its variables (or checks its
// data); an accepted target takes the source's attributes under the transfer mask of the pair of
// classes and is answered. A refused one is deleted, the old selection comes back and the answer
// is null.
#pragma once

#include <cstdint>
#include <functional>

#include "model/attr_presets.h"

namespace scene {
class Chart;
}

namespace charts::category {

class CategoryChart;

using ConversionStep = std::function<void()>;

struct ConversionSource {
    scene::Chart& chart;
    model::AttrCategoryClass kind;
    // The source's attributes are exported before the data are adapted; otherwise after the
    // target accepted.
    bool exportFirst = false;
};

scene::Chart* RunConversion(const ConversionSource& from, model::AttrCategoryClass to, const ConversionStep& prepare,
                            const std::function<scene::Chart*()>& make,
                            const std::function<bool(scene::Chart&)>& accept,
                            const std::function<void(scene::Chart&)>& after = {});

// The targets. The range-bar chart asks in dialog 7149 and is built; the paired-line chart asks in
// dialog 7148 and is built; the I-beam chart of type 25 asks in dialog 7142.
scene::Chart* ConvertIntoType9(const ConversionSource& from, const ConversionStep& prepare);
scene::Chart* ConvertIntoType3(const ConversionSource& from, const ConversionStep& prepare);
scene::Chart* ConvertIntoType25(const ConversionSource& from, const ConversionStep& prepare);
// A category chart of the subtype's chart type; `accept` runs its variables step. `after` runs
// once the attributes passed (the new chart is drawn after it).
scene::Chart* ConvertIntoCategory(const ConversionSource& from, int16_t subtype, const ConversionStep& prepare,
                                  const std::function<bool(CategoryChart&)>& accept,
                                  const std::function<void(scene::Chart&)>& after = {});
// A range chart's groups become series of a category chart of the subtype (only the first for the
// one-series subtypes; with `allAsSeries` every variable for the mixed subtype, which asks as
// `mixedAs`).
scene::Chart* ConvertGroupsIntoCategory(const ConversionSource& from, int16_t subtype, int16_t mixedAs,
                                        bool allAsSeries);
// A pie of the subtype through its variables dialog; a 3-D bar chart through its data check.
scene::Chart* ConvertIntoPie(const ConversionSource& from, int16_t subtype, const ConversionStep& prepare);
scene::Chart* ConvertIntoBar3d(const ConversionSource& from, const ConversionStep& prepare);

// The variables step of a category chart made from a range chart: subtypes 0, 4 and 7 (and 9,
// asked as `mixedAs`) through its variables dialog, 6 with drop lines, the others by kind.
bool RespecifyCategoryTarget(CategoryChart& target, int16_t subtype, int16_t mixedAs);

// The rows of the category chart's conversion table into the range charts: the range bars
// (gallery family 1, subtypes 0 and 1), the paired lines (2) and the I-beams of type 25 (3, 6).
scene::Chart* CategoryToType9(CategoryChart& from, int16_t subtype);
scene::Chart* CategoryToType3(CategoryChart& from, int16_t subtype);
scene::Chart* CategoryToType25(CategoryChart& from, int16_t subtype);

}  // namespace charts::category

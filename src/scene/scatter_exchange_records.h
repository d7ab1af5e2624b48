// The records the scatter family hands to another chart through ChartExchange: the plot style
// record (its options and one line and marker style pair per point group) and the 3-D
// scatterplot's view record.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "util/typed_list.h"

namespace scene {

using StyleRec = model::StyleRec;

// One point group's styles: the line group's and the marker group's (its first word the
// markers-shown flag), and the interpolation choice.
struct ScatterSeriesStyleRec : util::ToolkitAllocated {
    StyleRec line;
    StyleRec marker;
    int16_t interpolation = 0;
};
using ScatterSeriesStyleList = util::TypedList<ScatterSeriesStyleRec>;
using ScatterSeriesStyleIter = util::TypedListIter<ScatterSeriesStyleRec>;

// The scatter family's plot style record. Its destructor deletes every series style.
struct PlotStyleExchangeRec {
    PlotStyleExchangeRec() = default;
    PlotStyleExchangeRec(const PlotStyleExchangeRec&) = delete;
    PlotStyleExchangeRec& operator=(const PlotStyleExchangeRec&) = delete;
    ~PlotStyleExchangeRec() { seriesStyles.DeleteAll(); }

    int16_t subfamily = 0;  // 0 simple, 1 overlay, 2 matrix, 3 the 3-D scatterplot
    StyleRec labelStyle;    // first word: the labels are shown
    StyleRec annotationStyle;
    int16_t weighted = 0;
    int16_t fitWhole = 0, meanWhole = 0, meanGroups = 0;
    int16_t meanBand = 0, predictionBand = 0, throughOrigin = 0, spikes = 0, fitType = 0;
    float confidence = 0;
    int16_t curveParam = 0;
    float lowessFraction = 0;
    int16_t lowessIterations = 0;
    int16_t sunflowers = 0, automaticPetals = 0, sunflowerType = 0, petalsAtCentre = 0, fitGroups = 0;
    ScatterSeriesStyleList seriesStyles;
    int16_t hasNames = 0;
};

// The 3-D scatterplot's view: the spike type as the options dialog numbers it, the cube type,
// the axis-update flag, the angles (whole degrees), the rotation and the cube-line style.
struct Scatter3dOptionsExchangeRec {
    int16_t spikeType = 0;
    int16_t cubeType = 0;
    int16_t axisUpdate = 0;
    int16_t angles[3] = {0, 0, 0};
    float matrix[16] = {};
    StyleRec cubeStyle;
};

}  // namespace scene

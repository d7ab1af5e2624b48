// The records the histogram and the scatter-family charts hand one another through their
// exchange interface: the scatter plot's options and per-group styles, the matrix's additions to
// them, the histogram's options and the 3-D scatterplot's view.
#pragma once

#include <cstdint>
#include <vector>

#include "model/attr_records.h"

namespace scene {

using StyleRec = model::StyleRec;

// The styles of one group of a scatter plot.
struct ScatterSeriesStyleRec {
    StyleRec line;
    StyleRec marker;  // caller word: markers shown
    int16_t interpolation = 0;  // interpolation choice
};

// The plot-style record of a scatter-family chart.
struct PlotStyleExchangeRec {
    int16_t subfamily = 0;  // of the writing chart: 0 simple, 1 overlay, 2 matrix, 3 3-D
    StyleRec labelStyle;       // caller word: point labels shown
    StyleRec annotationStyle;  // caller word: R squared shown
    int16_t weighting = 0;
    int16_t fitWhole = 0;
    int16_t meanWhole = 0;
    int16_t meanGroups = 0;
    int16_t meanBand = 0;
    int16_t predictionBand = 0;
    int16_t throughOrigin = 0;
    int16_t spikes = 0;
    int16_t fitType = 0;
    float confidence = 0.0f;
    int16_t curveParam = 0;
    float lowessPercent = 0.0f;
    int16_t lowessIterations = 0;
    int16_t sunflowers = 0;
    int16_t automaticPetals = 0;
    int16_t sunflowerType = 0;  // 1 the coarse grid
    int16_t petalsAtCentre = 0;
    int16_t fitGroups = 0;
    std::vector<ScatterSeriesStyleRec> seriesStyles;
    int16_t hasNames = 0;
};
using ScatterPlotStyleRec = PlotStyleExchangeRec;

// The matrix's plot-style record: the scatter plot's, the diagonal names' style (caller word:
// names shown) and the column axes' title-shown flag.
struct MatrixPlotStyleExchangeRec : PlotStyleExchangeRec {
    StyleRec diagonalStyle;
    int16_t titlesShown = 0;
};

// The histogram's options record.
struct HistogramOptionsExchangeRec {
    StyleRec curveStyle;       // caller word: normal curve shown
    StyleRec statisticsStyle;  // caller word: statistics shown
    int16_t labelsAtEnds = 0;  // 1 the interval labels at the interval ends, 0 at the midpoints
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

// The chart-type block of a chart context, one typed record per chart family, and the records
// they point to (populations, scatter subgroups). The chart file stores them field by field.
#pragma once

#include <cstdint>

#include "render/style_records.h"

namespace render {

// The line settings of a population: the interpolation type (6 straight, 8 no line) and
// the words the curve interpolation reads and fills.
struct LineSpecRec {
    int32_t interpolation;
    int32_t param[3];
};

// One population (series, layer or group of layers) of a category chart: 39 longs. The
// pointers point at element i of the side arrays that the first record of the table holds.
struct PopulationRec {
    StyleItemRec* lnatpt;   // line style
    int32_t linsid;         // line segment key
    int32_t lglsid;         // line sample in the legend
    LineSpecRec* lnsppt;    // line settings
    StyleItemRec* lnmapt;   // marker style; its colour is the marker colour
    int32_t mrktyp;         // marker symbol 0..27
    int32_t mrksize;        // marker size code
    int32_t qlnmrkon;       // 1 = markers on the line
    int32_t qarmrkon;       // 1 = markers on the area
    int32_t mrksid;         // marker segment key
    int32_t lgmsid;         // marker sample in the legend
    StyleItemRec* lnaapt;   // area style
    int32_t aresid;         // area segment key
    int32_t dtype;          // display type 1..11
    int32_t* dispt;         // display-order cell: first long = legend order, negative = not listed
    int32_t index;
    int32_t sclnum;         // 1 scale axis, 2 second scale axis
    StyleItemRec* bratpt;   // bar (front face) style
    StyleItemRec* brsapt;   // bar side-face style
    StyleItemRec* brtapt;   // bar top-face style; the I-beam style of range populations
    int32_t* brsgpt;        // key cell of the bar segment (boxplot: the box)
    int32_t* brsspt;        // key cell of the side-face segment (boxplot: the median)
    int32_t* brtspt;        // key cell of the top-face segment (boxplot: the whiskers)
    int32_t* brsgp2;        // key cell of the second bar segment
    int32_t lgasid;         // swatch or I-beam in the legend
    int32_t org_id;         // first source variable, -1 none
    StyleItemRec* plnatpt;  // projected line style
    int32_t plinsid;
    int32_t plglsid;        // projected line sample; area swatch of an area population
    StyleItemRec* pmkatpt;  // projected marker style
    int32_t pmksid;
    int32_t plgmsid;
    int32_t pmrktyp;
    int32_t pmrksize;
    int32_t qplnmrkon;
    int32_t org_id2, org_id3, org_id4, org_id5;
};

// The category family's type block.
struct CategoryTypeBlockRec {
    int32_t popCount;             // populations in use
    int32_t derivedAxisFlag;      // second (derived) scale axis on the right
    int32_t blockState;           // 3 marks the whole plot for recompute
    int32_t barMode;              // 1 one bar per category, 2 side by side, 3 stacked
    int32_t barClusterSize, barClusterCount, barStackSize;
    int32_t originState;
    int32_t plotKey1, plotKey2;
    int32_t originShown;
    float originValue;
    StyleItemRec originStyle;
    int32_t spacingState;
    int32_t barMargin;            // percent (BARMARGIN)
    int32_t interBarSpace;        // percent (INTERBARSPACE)
    int32_t interGroupSpace;      // percent (INTERGROUPSPACE)
    int32_t bodyState1;
    int32_t barStylesKept;
    int32_t bodyState2;
    int32_t bodyKey1;
    TextStyleRec barLabelTextStyle;
    int32_t valuesInBars1;        // the bar label style: values in the bars
    int32_t percentState, percentState2;
    int32_t scaleToPercent;       // SCALETOPERCENT
    int32_t percentFlag2;
    int32_t valuesInBars2;        // the body style code: values in the bars
    int32_t labelColumnFlag;      // label column under the plot of an unrotated chart
    int32_t bodyState3;
    int32_t bodyKey2;
    StyleItemRec bodyStyle;
    int32_t bodyState4;
    int32_t labelColumnKey;
    TextStyleRec labelColumnStyle;
    int32_t barEffectFollowState;
    int32_t barEffect;            // 1 flat, 2 3-D faces, 3 drop shadow
    int32_t bodyState5, sideStylesKept;
    int32_t bodyState6, topStylesKept;
    int32_t barDepthState;
    int32_t barDepth;             // hundredths of a slot; the sign gives the direction
    int32_t barDepthSide;
    int32_t barEffectState;
    int32_t bodyKey4;
    StyleItemRec bodyStyle2;
    int32_t seriesCount, categoryCount;
    int32_t projectedLineOption;
    int32_t plotPartState1;
    int32_t popAllocCount;        // records the table was allocated for
    int32_t plotPartState2;
    int32_t plotPartState3, markerChoiceKept;
    int32_t plotPartState4, lineStylesKept;
    int32_t plotPartState5, markerStylesKept;
    int32_t plotPartState6;
    int32_t plotPartState7;
    int32_t projectionLineKey;
    StyleItemRec projectionLineStyle;
    int32_t projectionLineShown;
    int32_t projectionStart;      // -1 = the last category
    int32_t projectionOn;
    int32_t dropLineState;
    int32_t dropLinesShown;
    StyleItemRec dropLineStyle;
    int32_t dropLineKey;
    PopulationRec* popTable;
    float scaleCopy[4];
    int32_t outliersShown, outliersState, extremesShown, extremesState;
    int32_t bodyState;
    int32_t lineOption;
    int32_t dropLineDrawnState;
    int32_t stackedFlag;          // 1 stacked, 0 clustered
    int32_t barExtent;            // extent word of the bar populations (positive: bars)
    int32_t mixedBarWord;         // the mixed chart's bar word (non-zero: bars)
    int32_t singleCategoryFlag;   // set by kind 24, cleared by kind 25
    int32_t scaleRangeMode;       // range mode of the scale axis: 2 while the percent scale holds it
    int32_t blockOrientation;     // orientation value of the block, carried by chart files
    char byteField21[21];         // the block's 21-byte field, carried by chart files byte for byte
};

// The pie family's type block.
struct PieTypeBlockRec {
    int32_t partKey[5];
    int32_t sliceCount;
    int32_t* sliceKeys;           // sliceCount + 1 keys
};

// The histogram family's type block.
struct HistTypeBlockRec {
    int32_t plotState;
    int32_t intervalCount;
    float intervalWidth;
    float* bounds;                // low and high end of each interval
    int32_t boundsExtra;
    int32_t labelState;
    int32_t labelPosition;        // 1 labels at the interval ends, else at the midpoints
    int32_t curveState;
    int32_t curveKey;
    StyleItemRec curveStyle;
    int32_t showNormalCurve;
    int32_t curveRedrawState;
    LineSpecRec curveParam;
    int32_t marginState;
    float barMargin;              // outer-margin fraction of the interval axis
    int32_t barState;
    int32_t fillStyleFixed;
    StyleItemRec barStyle;
    int32_t barKey;
    int32_t barLabelState;
    int32_t barLabelKey;
    TextStyleRec barLabelStyle;
    int32_t showBarLabels;
    int32_t barLayoutState;
    int32_t statsState;
    float caseTotal;
    double mean;
    double stdDev;
    TextStyleRec statsStyle;
    int32_t statsKey;
    int32_t showStats;            // the right column reserves room for the statistics lines
    float* distinctValues;
    int32_t distinctCount;
    int32_t boundsChange;
    int32_t labelBoxState;
    int32_t labelBoxKey;
    StyleItemRec labelBoxStyle;
    int32_t showLabelBoxes;
    int32_t scaleState;
    int32_t density;
    int32_t countState;
    int32_t boundsCapacity;
    int32_t blockState;
    int32_t caseWeighting;
    int32_t fixedCountChoice;
    int32_t legendKey;            // the legend part moved into the legend column
};

// The drawn parts of one scatter subgroup, in the order of the layers "BTF0" to "BTF6".
enum ScatterSubgroupPart { kSubgroupLine, kSubgroupSpikes, kSubgroupPoints, kSubgroupMeanLine,
                           kSubgroupExtraLine, kSubgroupFitLine, kSubgroupBands, kSubgroupPartCount };

// One subgroup of a scatterplot.
struct ScatterSubgroupRec {
    int32_t interpolation;        // interpolation type of the subgroup's line
    int32_t markersOn;
    int32_t markerType;
    int32_t markerSize;
    StyleItemRec* style;
    int32_t partKey[kSubgroupPartCount];
    int32_t legendMarkKey[2];
};

// Fit options of a scatterplot.
struct ScatterFitOptionsRec {
    int32_t smootherKind;         // 0 none
    int32_t lowessIterations;
    int32_t lowessOption;         // the option that follows the iterations
    int32_t polyDegree;
};

// The scatter family's type block.
struct ScatterTypeBlockRec {
    int32_t subgroupCount;
    int32_t fitSwitch8, fitSwitch12, fitSwitch16;        // regression line: 1, 1, 0
    int32_t sunflowerState40, sunflower48, sunflower52, sunflower68;  // sunflower mean: 1, 1, 2, 0
    int32_t subgroupsFromControl; // subgroups are the control variable's categories
    int32_t fitTextFlag;          // the right column reserves room for the fit text
    int32_t fitLineState;
    int32_t fitLineShown;
    int32_t bodyKey;
    int32_t legendKey;
    ScatterSubgroupRec* subgroups;
    ScatterFitOptionsRec* fitOptions;
};

// The 3-D bar family's type block.
struct Bar3dTypeBlockRec {
    int32_t faceCount;            // entries of each face list (one per series)
    int32_t* faceKeys[3];         // bottom-and-top, front-and-back, side faces
    float gapFraction;            // gap between bar slots
    int32_t widthCount;           // categories along the width
    int32_t depthCount;           // categories along the depth
};

// The chart-type block: one block that each family reads in its own layout.
union ChartTypeBlockRec {
    CategoryTypeBlockRec category;
    PieTypeBlockRec pie;
    HistTypeBlockRec hist;
    ScatterTypeBlockRec scatter;
    Bar3dTypeBlockRec bar3d;
};

}  // namespace render

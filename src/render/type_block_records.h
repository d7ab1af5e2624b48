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

// The label positions and fitted text sizes that the pie's label layouts hand to its drawing.
struct PieLabelLayoutRec {
    int32_t layout_word;          // not used by the layouts
    float* inner_x;               // layout 5: positions of the inner labels (group C), one per drawn slice
    float* inner_y;
    float* outer_x;               // layout 5: positions of the outer labels (group A)
    float* outer_y;
    int32_t fitted_size_a;        // text sizes the column layout left; -1 until it ran
    int32_t fitted_size_b;
    int32_t fitted_size_c;
    int32_t position_count;       // entries of the four position arrays
};

// The visible slices of a pie and their drawing order.
struct PieDrawListRec {
    int32_t visible_count;        // entries of the visible list
    int32_t* visible_slices;      // slice index of each visible entry (slice_count: the combined slice)
    int32_t order_mode;           // 1: the drawing order is the visible order
    int32_t draw_list_state;      // 1 after the compute and recompute passes
    int32_t draw_count;           // drawn slices (= visible_count)
    int32_t* draw_order;          // visible entry drawn at each drawing position
};

// The exclusion and grouping of a pie's slices; each list is a count and an array of slice indices.
struct PieGroupingRec {
    int32_t slice_order;          // 1: slices taken in data order
    int32_t kept_count;
    int32_t* kept_list;           // slices shown on their own, in data order
    int32_t grouped_count;
    int32_t* grouped_list;        // slices that the grouping combined
    int32_t grouping_state;       // 3: the recompute pass rebuilds exclusions and grouping
    int32_t excluded_count;
    int32_t* excluded_list;       // slices never shown
    int32_t missing_count;
    int32_t* missing_list;        // slices whose value is missing
    int32_t zero_count;
    int32_t* zero_list;           // slices whose value is 0
    int32_t negative_only;        // 1: the shown cases hold only negative values
    int32_t sign_mode;            // 1 the positive slices are shown, 2 the negative ones
    int32_t other_count;
    int32_t* other_list;          // members of the combined slice; 0 entries: not in use
};

// The geometry of the last computation: the centre and, per drawing position, the label angle
// (whole degrees clockwise from 12 o'clock), the arc ends and the label position.
struct PieGeometryRec {
    float centre_x;
    float centre_y;
    int32_t geometry_count;       // entries of the arrays below
    int32_t* label_angles;
    float* arc_start_x;
    float* arc_start_y;
    float* arc_end_x;
    float* arc_end_y;
    int32_t label_count;          // entries of label_x and label_y
    float* label_x;
    float* label_y;
};

// The pie family's type block. Slices are numbered in case order; index slice_count names the
// combined slice, so arrays per slice index have slice_count + 1 entries; arrays per visible
// entry have share_count entries. Every array is the record's own (engine pool); null: none.
struct PieTypeBlockRec {
    int32_t pie_state;
    int32_t explode_count;        // entries of explode_flags
    int32_t* explode_flags;       // 1 = the slice of that index is exploded
    double explode_offset;        // outward move of an exploded slice, fraction of the radius
    double label_shrink;          // fraction by which label fitting shrinks the radius
    int32_t start_state;
    int32_t start_hour;           // clock position 1..12 at which the first slice begins
    int32_t layout_state;
    int32_t label_layout;         // 1 columns, 2 inside, 3 outside, 4 inside when it fits, 5 split
    int32_t slice_count;
    int32_t style_count;          // entries of slice_styles
    float* slice_values;          // one per slice; 0 where missing
    int32_t share_count;          // entries of visible_values, slice_shares and value_texts
    float* visible_values;
    float* slice_shares;          // 0..1 of the visible total
    int32_t slices_state;
    StyleItemRec* slice_styles;   // fill style per slice index
    int32_t name_count;           // 20-character slots of slice_names
    char* slice_names;            // label group A; the last slot names the combined slice
    int32_t labels_state;
    int32_t show_label_a;
    int32_t label_a_key;
    int32_t label_a_state;
    TextStyleRec label_a_style;
    int32_t label_a_min_size;
    int32_t label_b_count;
    char* label_b_texts;          // label group B: blank slots, never shown
    int32_t names_state;
    int32_t show_label_b;
    int32_t label_b_key;
    int32_t label_b_state;
    TextStyleRec label_b_style;
    int32_t label_b_min_size;
    int32_t data_state;           // 3: the recompute pass reads the slices again
    int32_t labels_shown;         // label group C (value and percent texts) shown
    char* value_texts;            // one 20-character slot per visible entry
    int32_t label_c_key;
    int32_t label_c_state;
    TextStyleRec label_c_style;
    int32_t label_kind_state;
    int32_t label_kind;           // 1 value, 2 percent, 3 both, 4 none
    int32_t leader_state;
    int32_t show_leaders;
    int32_t leader_key;
    int32_t leader_element_state;
    StyleItemRec leader_style;
    int32_t label_box_state;
    int32_t show_label_boxes;
    int32_t label_box_key;
    StyleItemRec label_box_style;
    int32_t geometry_state;
    int32_t slice_key_count;      // entries of slice_keys that hold keys
    int32_t* slice_keys;          // segment key per slice index
    int32_t mixed_signs;          // 1: both signs among the shown cases; nothing is drawn
    int32_t format_state;
    int32_t label_decimals;
    int32_t number_format;        // 1 plain, 2 with thousands separators
    double radius;                // pie radius in layout units
    int32_t usable_count;
    int32_t kept_count;
    int32_t group_state;
    double group_threshold;       // share below which a slice joins the combined slice
    int32_t label_c_min_size;
    int32_t label_frame_state;
    int32_t show_label_frame;
    int32_t label_frame_key;
    StyleItemRec label_frame_style;
    int32_t show_arrows;
    PieLabelLayoutRec label_layout_rec;
    PieDrawListRec draw_list;
    PieGroupingRec grouping;
    PieGeometryRec geometry;
    int32_t group_small;          // combine the slices below group_threshold
    int32_t slice_key_capacity;   // entries slice_keys was allocated with
};

union ChartTypeBlockRec;
struct ScaleAxisRec;
struct HorizAxisRec;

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
    float* sortedValues;          // the charted values as floats in ascending order, missing ones
    int32_t sortedCount;          // left out, from the last data pass (malloc; null before)
    int32_t momentsFresh;         // 1 + the case weighting the last data pass computed the moments
                                  // with, until the next prepare pass uses them; 0 otherwise
};

// One subgroup record of a scatterplot: record 0 is the whole population, records 1 to n the
// groups (control categories or variable pairs). The style pointers point into the type block's
// own style arrays and own nothing; keys are segment keys (0 = none).
struct ScatterSubgroupRec {
    int32_t lineState;            // part state of the interpolation line
    int32_t lineKey;              // interpolation line (layer "BTF0")
    StyleItemRec* lineStyle;
    int32_t interpolation;        // 8 no line; 2 the interpolating curve; 3, 4 curves; 6 straight; 7, 9..13 steps
    int32_t stepMode;             // 1, 2 or 3, written by the line drawer for the step forms
    int32_t stepRisers;           // 1: the step forms draw their risers
    int32_t markerState;          // 3 on record 0: re-cycle the marker styles
    StyleItemRec* markerStyle;    // its colour colours the markers
    int32_t markersShown;
    int32_t markerSymbol;         // 0..27
    int32_t markerSize;           // size code (100, 150, 200; others the smallest)
    int32_t markersKey;           // markers or sunflowers (layer "BTF2")
    int32_t fitState;             // 3 on record 0: re-cycle the line styles
    StyleItemRec* fitStyle;       // fit line, bands and smoother
    int32_t bandsKey;             // confidence bands (layer "BTF6")
    int32_t fitKey;               // fit line or smoother (layer "BTF5")
    StyleItemRec* meanStyle;      // mean line and spikes
    int32_t meanKey;              // mean line (layer "BTF3")
    int32_t meanShown;
    int32_t spikesShown;
    int32_t spikesKey;            // spikes to the mean line (layer "BTF1")
    int32_t legendLineKey;        // line sample in the legend
    StyleItemRec* legendLineStyle;
    int32_t legendMarkerKey;      // marker sample in the legend
    StyleItemRec* legendMarkerStyle;
    double extraValue;            // carried with the record
    StyleItemRec* extraStyle;     // the fourth pointer into the line styles
    int32_t extraKey;             // a further line part (layer "BTF4"); nothing 2-D draws it
};

// The fit options of a scatterplot: ten longs.
struct ScatterFitOptionsRec {
    int32_t smoother;             // 0 polynomial fit, 1 LOWESS, 5 smoothing spline
    int32_t curveParam;           // points inserted per segment by the interpolating curve
    int32_t lowessPercent;        // tenths of a percent of the points
    int32_t lowessIterations;
    int32_t polyFit;              // 1 polynomial least squares
    int32_t throughOrigin;        // 1: no constant term
    int32_t degree;               // 1, 2 or 3 (5 with the smoothing spline)
    int32_t bandKind;             // 1 mean, 2 prediction: the band of the current fit call
    int32_t ciPercent;            // tenths of a percent
    int32_t bandsShown;           // 0 none, 1 mean, 2 prediction, 3 both
};

// The ranges the fit options dialog allows, to which a chart file's fit options are held: each
// LOWESS iteration fits every point again, so the count bounds the work.
inline constexpr int32_t kLowessLeastIterations = 1, kLowessMostIterations = 99;
inline constexpr int32_t kLowessLeastPercent = 10, kLowessMostPercent = 990;  // tenths of a percent
inline constexpr int32_t kLeastCiPercent = 100, kMostCiPercent = 999;         // tenths of a percent

// The result of one polynomial fit: twelve doubles.
struct ScatterFitResultRec {
    double degree;
    double coef[4];               // c0 + c1 x + c2 x^2 + c3 x^3
    double stdErr[4];
    double residualStdErr;
    double rSquare;
    double significance;
};

// The scatter family's type block. Part states: 3 recompute, 1 to draw, 2 drawn.
struct ScatterTypeBlockRec {
    int32_t groupCount;           // control categories (split mode) or variable pairs (pair mode)
    int32_t recordCount;          // groupCount + 1 subgroup records
    int32_t optionsState;
    int32_t fitWhole;             // fit for the whole population; in pair mode for every pair (FITPOP)
    int32_t fitGroups;            // fit for every subgroup (FITSUBPOP)
    int32_t groupsMerged;         // 1: the subgroups are drawn as one population
    int32_t meanWhole;            // mean line of Y for the whole population or every pair (YMEANPOP)
    int32_t meanGroups;           // mean line for every subgroup (YMEANSUBPOP)
    int32_t groupsState;
    int32_t curveResolution;      // computed curves sample 20 x this many points
    int32_t pointsState;
    StyleItemRec* markerStyles;   // recordCount styles
    int32_t sunflowerMode;        // 0 markers, 1 fine grid (15 x 15), 2 coarse grid (8 x 8)
    int32_t petalPlacement;       // 1 at the cell's centre, 2 at the weighted mean of its points
    int32_t petalsScaled;         // 1 when automatic petals found a cell above petalThreshold
    int32_t petalThreshold;
    int32_t petalMode;            // 0 automatic petals; otherwise pointsPerPetal as set
    float pointsPerPetal;
    int32_t caseCount;
    int32_t categoryCount;
    int32_t variableCount;
    int32_t sunflowerGrid;        // grid size; 0 takes it from sunflowerMode
    double xDataMax, yDataMax, xDataMin, yDataMin;
    int32_t groupsSplit;          // 1 split mode, 0 pair mode
    int32_t legendState;
    int32_t annotationTextState;
    TextStyleRec annotationTextStyle;
    int32_t legendKey;            // the scatter legend's segment
    ScatterFitResultRec* fitResults;  // recordCount results
    int32_t* fitKinds;            // recordCount fit kinds
    int32_t showRSquare;          // R squared in the legend (RSQUARE); the right column makes room for it
    int32_t labelsState;
    int32_t labelTextState;
    TextStyleRec labelTextStyle;
    int32_t labelsKey;            // the point labels' segment, brought to the front of the plot
    int32_t nameVariable;
    int32_t showLabels;
    int32_t fitsState;
    StyleItemRec* lineStyles;     // recordCount styles
    ScatterFitOptionsRec* fitOptions;
    int32_t bandsOn;
    int32_t fitLineOn;
    int32_t linesState;
    int32_t auxState;
    int32_t meanState;
    int32_t showSpikes;           // SPIKE
    ScatterSubgroupRec* groups;   // recordCount records
    int32_t weightState;
    int32_t weightMode;           // 0, 1 every case weighs 1; 2, 3, 4 the cases are weighted
    // The 3-D scatterplot's own fields: the z range, the spikes and the legend switch.
    double zDataMax, zDataMin;
    int32_t spikeMode;            // 0 none, 1 to the floor, 2 to the origin, 3 to the centroid
    double floorValue;
    int32_t noLegend;
    int32_t annotationState2;     // the state long after the annotation state
};

// The scatterplot matrix's type block: a square grid of n x n panels, each a scatterplot type
// block of its own (engine pool), over one x axis per column and one y axis per row.
struct SmatrixTypeBlockRec {
    int32_t kind;                 // 1 square matrix (rows are the columns' variables); 0 separate lists
    int32_t redrawAll;            // 1: the next draw releases and redraws every panel
    int32_t hSepKey;              // horizontal cell separators
    int32_t vSepKey;              // vertical cell separators
    int32_t spare1;
    int32_t plotState;
    int32_t lowerHalf;            // non-zero: only the panels on and below the diagonal
    int32_t panelCount;           // n x n
    int32_t panelBlockCount;      // entries of panels
    int32_t* panelKeys;           // one segment per panel, index row x n + column
    int32_t* diagonalRecs;        // n records of three longs {14, 0, 0}
    int32_t nameState;
    int32_t auxState2;
    int32_t spare2[2];
    ScaleAxisRec** xAxes;         // the horizontal axis of each column
    HorizAxisRec** yAxes;         // the vertical axis of each row
    int32_t textState;
    int32_t legendState;
    int32_t subgroups;            // 1: the panels are split by the control variable
    TextStyleRec nameStyle;       // the variable names on the diagonal
    int32_t* nameKeys;            // the name segment of each diagonal panel
    int32_t* yNameKeys;
    int32_t* xVars;               // the data-matrix row of each column's variable
    int32_t* yVars;               // the variable of each row (xVars for kind 1)
    int32_t namesShown;
    char** xNames;                // 21-byte name buffers
    char** yNames;                // (xNames for kind 1)
    int32_t xCount;
    int32_t yCount;
    ChartTypeBlockRec** panels;   // panelBlockCount scatterplot blocks, index row x n + column
};

// One orientation of the 3-D bars' faces: one nameless segment and one style per variable of the
// data matrix.
struct Bar3dFaceGroupRec {
    int32_t state;                // part state
    int32_t styleCount;
    StyleItemRec* styles;         // styleCount styles; engine pool
    int32_t styleWord;            // kept unchanged by the set-up
    int32_t keyCount;
    int32_t* keys;                // keyCount segment keys (0 = none); engine pool
};

// The 3-D bar family's type block (chart type 20), in record order. Part states: 3 recompute,
// 1 to draw, 2 drawn.
struct Bar3dTypeBlockRec {
    int32_t widthCount;           // series count (the bars along the width, x)
    int32_t depthCount;           // category count (the bars along the depth, z)
    int32_t* barsPerCategory;     // depthCount longs, each widthCount; engine pool
    int32_t setupState;
    float spacing[4];             // kept and exchanged by the chart class; not drawn
    float insets[4];              // read and not used
    int32_t dataState;
    float gapFraction;            // gap between bars as a fraction of the bar width
    Bar3dFaceGroupRec frontBack;  // faces perpendicular to z
    Bar3dFaceGroupRec sides;      // faces perpendicular to x
    Bar3dFaceGroupRec bottomTop;  // faces perpendicular to y
    int32_t barsState;
    int32_t extraKey;             // deleted and cleared at release
    int32_t clearedWord;
    TextStyleRec textStyle;       // not used by the drawing
    int32_t chartState;           // its raising raises every other state
    int32_t clearedWords[2];
    int32_t extentsState;
    float unit;                   // width of one bar in data units
    float points[8];              // written by the extents step, not read
    int32_t cellCount;            // widthCount x depthCount
    float origin;                 // value from which the bars rise
    int32_t originFlag;           // 1: the origin is set; 0: the bars rise from the scale minimum
};

// The chart-type block: one block that each family reads in its own layout.
union ChartTypeBlockRec {
    CategoryTypeBlockRec category;
    PieTypeBlockRec pie;
    HistTypeBlockRec hist;
    ScatterTypeBlockRec scatter;
    Bar3dTypeBlockRec bar3d;
    SmatrixTypeBlockRec smatrix;
};

}  // namespace render

// The chart-wide engine records of a chart context: header, options and frames, layout, title
// and footnote block, legend, annotations and the auxiliary records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "render/chart_type.h"
#include "render/style_records.h"
#include "util/font_table.h"

namespace render {

// The chart header: 1112 bytes, stored whole as chart-file record 100 (written field by field).
struct ChartHeaderRec {
    ChartType chartType;          // stored as a 32-bit number
    int32_t orientation;          // 0: value axis vertical; non-zero: value axis along the bottom
    int32_t chartState;           // 3 recompute, 1 to draw, 2 drawn
    int32_t keepAttributes;       // 1 only while the 3-D bars recompute for new data with their
                                  // attributes kept; saved as 0 and cleared on reading
    uint8_t reserved[1068];       // zero when created; kept as read from a file
    int32_t layoutFlag;           // 1: titles and axis titles take the positions the layout stored
    int32_t layoutState;          // 1: the layout changed, redraw every text and axis part; 2 drawn
    int32_t rebuildFlag;          // 1 after the chart classes (re)built the context: keep attributes
    int32_t passCode;             // 5 compute, 7 prepare, 3 draw, 2 release, 4 none
    int32_t errorCode;            // 0 or the first error of the current pass
    int32_t computedFlag;         // 1 after the compute pass of some families
    int32_t noticeCode;           // shown like an error but stops nothing (12, 13, 2013, ...)
};
static_assert(sizeof(ChartHeaderRec) == 1112);
static_assert(offsetof(ChartHeaderRec, layoutFlag) == 1084 && offsetof(ChartHeaderRec, noticeCode) == 1108);

// Chart options: frames, colour table, font table, 3-D view. File record 101 stores its 260
// bytes in this field order (the font list pointer as a 4-byte slot). The options own the
// entries of their font table.
struct ChartOptionsRec {
    int32_t optionsWord0;         // stored and read back unchanged
    int32_t optionsTag;           // 16 after the defaults: number of colours of the style cycles
    int32_t frameState;           // part state of component 1
    int32_t optionsWord12;        // stored and read back unchanged
    int32_t innerFrameShown;      // frame around the plot area
    StyleItemRec innerFrameStyle;
    int32_t innerFrameKey;
    int32_t innerFrameState;
    uint8_t reserved48[8];
    int32_t outerFrameShown;      // frame and background of the window
    StyleItemRec outerFrameStyle;
    int32_t outerFrameKey;
    int32_t outerFrameState;
    uint8_t reserved88[8];
    int32_t plotExtraKey;         // a further plot segment, deleted with the inner frame
    int32_t colorTable[16];       // the chart's colour longs (bytes 100..163)
    util::FontTableHead fontTable;  // fontList (meaningless in a file) and fontCount
    float textSizeFactor;         // window text scale: factor of every text size
    float viewAngleX;             // 3-D view angles in degrees
    float viewAngleY;
    float viewAngleZ;
    float viewMatrix[16];         // 4 x 4 view matrix made from the angles
    int32_t axisUpdateFlag;       // used by the 3-D drawers around rotations
    int32_t isotropicFlag;        // one common range on the three 3-D axes
};

// The layout of a chart in layout units (10000 on the shorter window side); all floats unless
// marked.
struct PlotLayoutRec {
    float viewX0, viewX1, viewY0, viewY1;               // visible part of the data window, fractions
    float winX0, winX1, winY0, winY1;                   // window extent
    float plotFracX0, plotFracX1, plotFracY0, plotFracY1;
    float dataX0, dataX1, dataY0, dataY1;               // data window shown by the plot area
    float plotX0, plotX1, plotY0, plotY1;               // plot area
    float normX0, normX1, normY0, normY1;               // plot area in normalised window coordinates
    float fullX0, fullX1, fullY0, fullY1;
    float marginLeft, marginRight, marginBottom, marginTop;
    float insetX0, insetX1, insetY0, insetY1;           // data window less the margin fractions
    float view3dLow, view3dHigh;
    float win3dLow, win3dHigh;
    float plot3dFracLow, plot3dFracHigh;
    float data3dLow, data3dHigh;
    float plot3dHigh, plot3dLow;                        // vertical range (or depth) of the 3-D plot
    float plot3dNormLow, plot3dNormHigh;
    float spare3d[6];
    float title1Y, title2Y, title3Y, foot4Y, foot5Y;
    float bottomLabelsY, leftLabelsX, bottomTitleY, leftTitleX, bottomLabelsRow2Y;
    float bottomLabelOrient;                            // orientation the layout chose
    float bottomLabelsHeight, leftLabelsWidth;
    int32_t layoutStatus;                               // 0 ok, 12 plot too low, 13 plot too narrow
    float aspectRatio;                                  // width / height; 0 is read as 5/3
    float labelColumnY;
    float spareColumn[8];
    float rightColumnX, rightLabelsX, rightTitleX, rightLabelsWidth;
    double derivedTickLow, derivedTickHigh;             // tick range of the derived right axis
};

// One of the five title and footnote lines.
struct TextLineRec {
    TextStyleRec style;
    int32_t key;                  // segment key, 0 = none
    int32_t length;               // text length; 0 = the line is empty
    int32_t state;                // 1 to draw, 2 drawn
    int32_t extra[2];
};

// Titles (lines 1 to 3) and footnotes (lines 4 and 5), component 2.
struct TextBlockRec {
    char* text[5];                // blank-padded fields of the line's length; engine pool
    TextLineRec line[5];
    int32_t spare[6];
};

// A drawn part: its segment key and its part state.
struct PartKeyState {
    int32_t key;
    int32_t state;
};

// Eight drawn parts that nothing draws into; released with the others.
struct AuxPartsRec {
    PartKeyState parts[8];
};

// One legend entry: two text lines (engine pool; null = none).
struct LegendEntryRec {
    char* line1;
    char* line2;
};

// The legend, component 6.
struct LegendRec {
    int32_t legendState;          // 1 forces every part below to 1
    int32_t spare0;
    int32_t shown;                // non-zero: the legend is drawn
    char* secondText;             // owned text that other families use
    char* titleText;              // the legend title (engine pool)
    int32_t clearedSpare[2];      // cleared with the keys
    int32_t spare1[5];
    int32_t entriesState;
    int32_t spare2[2];
    int32_t entriesKey;
    TextStyleRec entryStyle;
    int32_t spare3;
    int32_t titleState;
    int32_t spare4[2];
    int32_t titleKey;
    TextStyleRec titleStyle;
    int32_t titleLength;          // 0 or -1 = no title
    int32_t spare5;
    int32_t thirdState;
    int32_t thirdKey;
    int32_t shownItems;           // legend items shown: the length of the item map
    int32_t fourthState;
    int32_t spare6[2];
    int32_t fourthKey;
    TextStyleRec thirdStyle;
    int32_t spare7[3];
    int32_t fifthState;
    int32_t spare8[2];
    int32_t fifthKey;
    TextStyleRec fourthStyle;
    int32_t spare9[3];
    int32_t entryCount;           // slots of the entry table
    LegendEntryRec** entries;     // entryCount pointers (engine pool)
    int32_t* itemMap;             // entry slot of the legend item at each position, top down
    int32_t itemMapCount;         // cells of the item map as allocated (0 without a map)
};

constexpr int kAnnotationCount = 20;

// The drawing states and keys of one annotation: 36 bytes.
struct AnnotationItemRec {
    int32_t textState;
    int32_t textKey;
    int32_t extraState[3];
    int32_t frameState;
    int32_t frameKey;
    int32_t extraState2[2];
};
static_assert(sizeof(AnnotationItemRec) == 36);

// The 20 free texts of a chart, component 7.
struct AnnotationsRec {
    double x[kAnnotationCount];             // first anchor value
    double y[kAnnotationCount];             // second anchor value
    char* text[kAnnotationCount];           // zero-terminated, engine pool
    int32_t spare0;
    int32_t textLength[kAnnotationCount];   // 0 or -1 = no text
    int32_t limit[kAnnotationCount];        // 32 by default
    int32_t itemsPresent;                   // 1 once the item array exists
    AnnotationItemRec* items;               // 20 items in one block
    int32_t shown[kAnnotationCount];
    int32_t framed[kAnnotationCount];
    int32_t spareA[kAnnotationCount];
    char* labelFields;                      // 20 blank-filled 20-character fields (401 bytes)
    TextStyleRec* textStyles;               // 20 text styles in one block
    int32_t spare1;
    StyleItemRec* frameStyles;              // 20 frame styles in one block
    int32_t spare2[2];
    int32_t spareB[kAnnotationCount];
    TextStyleRec* textStyle[kAnnotationCount];
    StyleItemRec* frameStyle[kAnnotationCount];
    AnnotationItemRec* item[kAnnotationCount];
    int32_t category[kAnnotationCount];     // category index on a category axis; -1 none
    int32_t boxKey[kAnnotationCount];       // box segment of each annotation
};

// The point walk of the scatter families (the scatterplot matrix sets its panel's pair here). The
// 3-D scatterplot reads it as its data cursor under the second names.
struct ChartExtraRec {
    union { int32_t chained; int32_t allGroups; };           // 1: the walk runs over all groups in turn
    union { int32_t splitByGroups; int32_t grouped; };       // 1 in split (control-variable) mode
    union { int32_t hasNames; int32_t labelsAvailable; };    // 1 with a case-name variable
    int32_t caseCount;
    union { int32_t variableCount; int32_t dimensionCount; };  // rows, columns and layers
    int32_t categoryCount;
    union { int32_t pairCount; int32_t tripleCount; };
    union { int32_t xVariable; int32_t xColumn; };           // -2 unset
    union { int32_t yVariable; int32_t yColumn; };
    union { int32_t zVariable; int32_t zColumn; };           // the 3-D scatterplot's
    int32_t zSpare;
    int32_t controlVariable;
    union { int32_t currentGroup; int32_t currentCategory; };  // subgroup key or pair number; -1 all
    union { int32_t nameVariableId; int32_t nameVariable; };
    union { int32_t groupsWalked; int32_t tripleNumber; };   // pairs (triples) walked in a chained walk
    union { int32_t abortDraw; int32_t abortStatus; };       // 2 after a failed data access: loops stop
    int32_t xScaleType;           // 1 linear, 2 logarithmic, while drawing
    int32_t yScaleType;
    int32_t zScaleType;
};

}  // namespace render

// The data template: the process-wide chart settings that arrives with a data set
// (chart kind, titles, scale limits, reference lines, settings, flags, legend entries,
// series display descriptors, derived scale, attribute and overlay legend records).
#pragma once

#include <cstdint>

namespace model {

inline constexpr int16_t kAxisY = 14;
inline constexpr int16_t kAxisX = 15;
inline constexpr int16_t kAxisZ = 18;

inline constexpr int16_t kItemStored = 8;   // DtPutItem: the item was stored
inline constexpr int16_t kTemplateNotSet = 0;  // getters: the value is not set

// String item codes of DtSetString / DtGetString.
inline constexpr int16_t kDtSubtitle = 40;
inline constexpr int16_t kDtYAxisTitle = 100;
inline constexpr int16_t kDtXAxisTitle = 101;
inline constexpr int16_t kDtTitle1 = 110;
inline constexpr int16_t kDtTitle2 = 120;
inline constexpr int16_t kDtSplitFileHeader = 290;
inline constexpr int16_t kDtFoot1 = 350;
inline constexpr int16_t kDtFoot2 = 360;
inline constexpr int16_t kDtLegendTitle = 510;
inline constexpr int16_t kDtDerivedScaleTitle = 2500;

struct DtRefLineNodeRec {
    double position;
    DtRefLineNodeRec* next;
};

struct DtRefPointNodeRec {
    int32_t point;
    DtRefPointNodeRec* next;
};

struct DtScaleValueRec {
    double value;
    int16_t flag;  // 1 = set
};

struct DtSeriesDisplayRec {
    int16_t displayType;  // default 25
    int16_t markersOn;    // default 1
    int16_t markerSize;   // default 75
};

struct DtDerivedScaleRec {
    double unit;            // original y-axis unit, default 1.0
    double derivedUnit;     // equivalent derived scale unit, default 1.0
    double point;           // original y-axis point, default 0.0
    double derivedPoint;    // corresponding derived scale point, default 0.0
    char* title;            // title for the y-axis derived scale, owned
};

struct DtIncrementsRec {
    double major;
    double minor;
};

struct DtAttrRecordNodeRec {
    int32_t id1;
    int32_t id2;
    int16_t type;
    int16_t value;
    int16_t cycle;
    DtAttrRecordNodeRec* next;
};

struct DtOverlayLegendNodeRec {
    int32_t id;
    char* text;  // owned
    DtOverlayLegendNodeRec* next;
};

struct DataTemplateRec {
    DtRefLineNodeRec* xRefLines;
    DtRefLineNodeRec* xRefLineCursor;
    DtRefLineNodeRec* yRefLines;
    DtRefLineNodeRec* yRefLineCursor;
    DtRefPointNodeRec* yRefPoints;
    DtRefPointNodeRec* yRefPointCursor;
    // Scale limits: Y min, Y max, X min, X max, Z min, Z max.
    DtScaleValueRec yScaleMin, yScaleMax, xScaleMin, xScaleMax, zScaleMin, zScaleMax;
    // Boundaries: maximum lower and minimum upper boundary of Y, X and Z.
    DtScaleValueRec yMaxLowerBoundary, yMinUpperBoundary, xMaxLowerBoundary, xMinUpperBoundary,
        zMaxLowerBoundary, zMinUpperBoundary;
    char* title1;
    char* title2;
    char* foot1;
    char* foot2;
    char* splitFileHeader;
    char* subtitle;
    int16_t yScaleSetting, yScaleSettingFlag;
    int16_t xScaleSetting, xScaleSettingFlag;
    int16_t firstPointToLabel, labelInterval, labelPointsFlag;
    int16_t plotOrientation, plotOrientationFlag;
    int16_t frameType, frameTypeFlag;
    int16_t interBarSpacing, interBarSpacingFlag;
    int16_t regressionLine, markers, stackedBar, cluster, normalCurve, baseLine, dropBar;
    int16_t chartType;
    char* yAxisTitle;
    int32_t legendEntryCount;
    char** legendEntries;
    int32_t seriesDisplayCount;
    DtSeriesDisplayRec* seriesDisplay;
    char* templateFileName;
    int16_t legendOff, squarePlots, sunflowerMean, xAxisOff, yAxisOff, valuesInBars;
    DtDerivedScaleRec* derivedScale;
    DtIncrementsRec* increments;
    double barOrigin;
    int16_t barOriginFlag;
    int16_t labelEvery, skipTicksNotLabelled, labelEveryFlag;
    DtAttrRecordNodeRec* attrRecords;
    DtAttrRecordNodeRec** attrRecordCursor;  // the link that holds the next node to read
    DtAttrRecordNodeRec** attrRecordAppend;  // the last link
    DtOverlayLegendNodeRec* overlayLegends;
    DtOverlayLegendNodeRec* overlayLegendCursor;
    char* xAxisTitle;
    char* legendTitle;
};

// The template, or null while there is none.
DataTemplateRec* DtGetTemplate();

// Answers: 6 done, 5 refused. Every setter creates the template when there is none
// (except where said); getters answer 0 (or null) without one. Texts handed out are
// copies on the pool "KQ" that the caller releases with MemFree.
int16_t DtCreate();  // frees an existing template first
void DtFree();
void DtDump();       // writes "datatemp.dmp"; nothing without a template

// Stores one item of a data set: 8 stored, 5 not stored (also for a payload shorter than
// the item's layout or a text without its NUL inside `length` bytes), 6 an unknown code
// or sub-code (nothing stored).
int16_t DtPutItem(int32_t code, const void* payload, int32_t length);

// Texts (codes above). 5 for a null or over-long text (65000 bytes or more with the NUL),
// an unknown code or no memory; the field then stays unchanged.
int16_t DtSetString(int16_t code, const char* text);
char* DtGetString(int16_t code, int32_t* length);  // length with the NUL; null and 0 when absent

// Scale limits and boundaries by axis code (14, 15, 18); another axis answers 5.
int16_t DtSetScaleMin(int16_t axis, double value);
int16_t DtSetScaleMax(int16_t axis, double value);
int16_t DtSetMaxLowerBoundary(int16_t axis, double value);
int16_t DtSetMinUpperBoundary(int16_t axis, double value);
int16_t DtGetScaleMin(int16_t axis, double* out);  // 6 set, 0 not set
int16_t DtGetScaleMax(int16_t axis, double* out);
int16_t DtGetMaxLowerBoundary(int16_t axis, double* out);
int16_t DtGetMinUpperBoundary(int16_t axis, double* out);

// Reference lines of axes 14 and 15 and the Y reference points.
int16_t DtAddRefLine(int16_t axis, double position);
int16_t DtNextRefLine(int16_t axis, double* out);  // 6, 0 at the end, 5 another axis
int16_t DtAddRefPoint(int32_t point);
int16_t DtNextRefPoint(int32_t* out);               // 6, 5 at the end

// Settings: setters store with flag 1 and answer 6; getters answer 6 while the flag is 1.
int16_t DtSetScaleSetting(int16_t axis, int16_t value);  // axis 14 or 15
int16_t DtGetScaleSetting(int16_t axis, int16_t* out);
int16_t DtSetLabelPoints(int16_t firstPoint, int16_t interval);
int16_t DtGetLabelPoints(int16_t* firstPoint, int16_t* interval);
int16_t DtSetPlotOrientation(int16_t value);
int16_t DtGetPlotOrientation(int16_t* out);
int16_t DtSetFrameType(int16_t value);
int16_t DtGetFrameType(int16_t* out);
int16_t DtSetInterBarSpacing(int16_t value);
int16_t DtGetInterBarSpacing(int16_t* out);
int16_t DtSetBarOrigin(double value);
int16_t DtGetBarOrigin(double* out);
int16_t DtSetLabelEvery(int16_t every, int16_t skip);
int16_t DtGetLabelEvery(int16_t* every, int16_t* skip);

// Flags and switches: setters store the value and answer it; getters answer it.
int16_t DtSetRegressionLine(int16_t value);
int16_t DtSetMarkers(int16_t value);
int16_t DtSetStackedBar(int16_t value);
int16_t DtSetCluster(int16_t value);
int16_t DtSetNormalCurve(int16_t value);
int16_t DtSetBaseLine(int16_t value);
int16_t DtSetDropBar(int16_t value);
int16_t DtSetChartType(int16_t value);
int16_t DtSetLegendOff(int16_t value);
int16_t DtSetSquarePlots(int16_t value);
int16_t DtSetSunflowerMean(int16_t value);
int16_t DtSetXAxisOff(int16_t value);
int16_t DtSetYAxisOff(int16_t value);
int16_t DtSetValuesInBars(int16_t value);
int16_t DtGetRegressionLine();
int16_t DtGetMarkers();
int16_t DtGetStackedBar();
int16_t DtGetCluster();
int16_t DtGetNormalCurve();
int16_t DtGetBaseLine();
int16_t DtGetDropBar();
int16_t DtGetChartType();
int16_t DtGetLegendOff();
int16_t DtGetSquarePlots();
int16_t DtGetSunflowerMean();
int16_t DtGetXAxisOff();
int16_t DtGetYAxisOff();
int16_t DtGetValuesInBars();

// Extra legend entries (at most 16250).
int16_t DtAllocLegendEntries(int32_t n);
int16_t DtSetLegendEntry(int32_t i, const char* text);  // creates no template
char* DtGetLegendEntry(int32_t i);  // null also when the current matrix is transposed

// Control value descriptors (at most 10833).
int16_t DtAllocSeriesDisplay(int32_t n);
int16_t DtSetSeriesDisplayType(int32_t i, int16_t value);  // creates no template
int16_t DtSetSeriesMarkersOn(int32_t i, int16_t value);
int16_t DtSetSeriesMarkerSize(int32_t i, int16_t value);
int16_t DtGetSeriesDisplayType(int32_t i, int16_t* out);  // 6, 5 outside the count, 0 without an array
int16_t DtGetSeriesMarkersOn(int32_t i, int16_t* out);
int16_t DtGetSeriesMarkerSize(int32_t i, int16_t* out);

// Template file name: a null text drops the name and answers 5.
int16_t DtSetTemplateFileName(const char* text);
char* DtGetTemplateFileName();

// Derived scale of axis 14 (another axis: 5 for setters, 0 for getters).
int16_t DtCreateDerivedScale(int16_t axis);
int16_t DtSetDerivedUnits(int16_t axis, double unit, double derivedUnit);
int16_t DtSetDerivedPoints(int16_t axis, double point, double derivedPoint);
int16_t DtSetIncrements(int16_t axis, double major, double minor);
int16_t DtGetDerivedUnits(int16_t axis, double* unit, double* derivedUnit);
int16_t DtGetDerivedPoints(int16_t axis, double* point, double* derivedPoint);
int16_t DtGetIncrements(int16_t axis, double* major, double* minor);
bool DtHasDerivedScale(int16_t axis);

// Attribute records: 6, 0 at the end.
int16_t DtAddAttrRecord(int32_t id1, int32_t id2, int16_t type, int16_t value, int16_t cycle);
int16_t DtNextAttrRecord(int32_t* id1, int32_t* id2, int16_t* type, int16_t* value, int16_t* cycle);

// Overlay legend records: 5 for a negative id or no memory (nothing appended).
int16_t DtAddOverlayLegend(int32_t id, const char* text);
char* DtNextOverlayLegend(int32_t* id);  // null and id -1 at the end

}  // namespace model

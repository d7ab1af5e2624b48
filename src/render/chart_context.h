// The chart context: the records that describe one chart to the rendering engine, and the
// process-wide current-chart context that the families load a chart into.
#pragma once

#include <cstdint>
#include <string>

#include "render/axis_records.h"
#include "render/chart_records.h"
#include "render/type_block_records.h"

namespace render {

// Shared numbers of the pass protocol.
enum PassCode : int32_t { kPassRelease = 2, kPassDraw = 3, kPassNone = 4, kPassCompute = 5, kPassPrepare = 7 };
enum PartState : int32_t { kStateToDraw = 1, kStateDrawn = 2, kStateRecompute = 3 };
enum Component : int32_t {
    kComponentFrame = 1, kComponentTitles = 2, kComponentCategoryAxis = 3, kComponentScaleAxis = 4,
    kComponentSecondAxis = 5, kComponentLegend = 6, kComponentAnnotations = 7,
    kComponentCategoryAxis3dA = 8, kComponentCategoryAxis3dB = 9, kComponentValueAxis3d = 10,
};

// The records of one chart, in the order of the context's 18 slots. The context owns every record
// it points to (engine pool); typeBlock may be null in the current-chart context.
struct ChartContextRec {
    void* reserved;                   // slot 0, always null
    ChartHeaderRec* header;           // 1
    ChartOptionsRec* options;         // 2: component 1
    TextBlockRec* textBlock;          // 3: component 2
    CategoryAxisRec* categoryAxis;    // 4: component 3
    ScaleAxisRec* scaleAxis;          // 5: component 4 (and the value axis of component 10)
    HorizAxisRec* horizAxis;          // 6: component 5
    HistAxisRec* histAxis;            // 7
    LegendRec* legend;                // 8: component 6
    AuxPartsRec* auxParts;            // 9
    AnnotationsRec* annotations;      // 10: component 7
    PlotLayoutRec* layout;            // 11
    CategoryAxisRec* categoryAxis8;   // 12: component 8
    CategoryAxisRec* categoryAxis9;   // 13: component 9
    ChartTypeBlockRec* typeBlock;     // 14
    int32_t dataMatrix;               // 15: data-matrix handle
    ChartExtraRec* extra;             // 16
    ScaleAxisRec* axes3d;             // 17: the x, y and z axes of the 3-D charts (three records)
    // 1 while a chart built for a chart file has not run its first compute pass, else 0. Kept
    // here, beside the records, because every record of the context is stored in chart files.
    int32_t fromFile;
    // 1 while the host builds a chart of a data set: a new category chart's set-up then takes the
    // data template's settings. In memory only, as fromFile.
    int32_t takesTemplate = 0;
    // The share of the window's text scale that the texts of the chart's plot and legend are drawn
    // at: 1, or less for the 3-D charts, whose box is seen edge on in a smaller part of the window.
    // The options' text size factor holds that factor; the titles and footnotes take the whole
    // scale (OuterTextScale). In memory only, as fromFile.
    float plotTextShare = 1.0f;
};

// For its life, the options' text size factor of the chart's titles and footnotes: the factor over the context's plot text share (a share of 1, of 0 or less, or not finite: nothing
// changes). The open segment (the chart's) gets back the text font and size that it had, so that
// what was measured there leaves the chart's own font at the plot's share. Nothing without options.
class OuterTextScale {
public:
    explicit OuterTextScale(ChartContextRec& context);
    ~OuterTextScale();
    OuterTextScale(const OuterTextScale&) = delete;
    OuterTextScale& operator=(const OuterTextScale&) = delete;

private:
    ChartOptionsRec* options_ = nullptr;
    float saved_ = 0;
    std::string font_;
    int64_t points_ = 0;
    bool hasPoints_ = false;
};

}  // namespace render

namespace render {

// The process-wide current-chart context: slots 1 to 13, 16 and 17 point to the engine's own
// current-chart records; slot 14 is null until a family points it at its working type block;
// slot 15 is the current data-matrix handle.
ChartContextRec& CurrentChartContext();

// Allocates a context with every record (engine pool), keeps the handle in slot 15 and clears it;
// null when any allocation fails (what was allocated is freed).
ChartContextRec* ChartContextAlloc(int32_t dataMatrix);
// Frees the arrays each present record owns, the records, then the context; nothing for null.
void ChartContextFree(ChartContextRec* context);
// Frees one block of the engine pool; nothing for null.
void ChartContextFreeBlock(void* block);

// Fills every record of the context with zero bytes (the type block only when present) and sets
// the layout's aspect ratio from the application setting. The data-matrix handle stays.
void ChartContextClear(ChartContextRec& context);
// Copies the context's records (not the type block) into the current-chart records and makes
// its data-matrix handle current.
void ChartContextLoad(const ChartContextRec& context);
// Copies the current-chart records back into the context's records; the handle stays.
void ChartContextSave(ChartContextRec& context);

}  // namespace render

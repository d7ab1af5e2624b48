// Printing charts on the host's printer: the printable area of the page, the copies (made by the
// printer when it can), the document, and each page rendered band by band through the graphics
// layer's printer driver. What a page shows is built by the caller through a seam (the chart
// view's picture builders), so the job itself needs no chart window.
#pragma once

#include <cstdint>
#include <vector>

#include "host/window_binding_internal.h"

namespace host {

// What a print caller passes: kind 1 prints a copy of the window's picture, 0 a new drawing;
// colour mode 0 as shown, 1 monochrome with fill patterns, 2 cycled colours; the chart's
// width-to-height ratio; the text scale (filled in by the job).
struct PrintOptionsRec {
    int16_t kind = 0;
    int16_t colorMode = 0;
    float aspect = 1.6666666f;
    float scale = 1.0f;
};

inline constexpr const char* kPrinterIncludePath = "?include library/printer";
inline constexpr int32_t kDocumentNameMax = 31;

// The picture's size in window units (2 x 0.95 at most each way) on a page of hs x vs
// millimetres for a chart of aspect a.
void PrintableArea(int16_t hsMm, int16_t vsMm, float aspect, double* width, double* height);

// Builds chart `index` (0-based) of the job under the include segment; answers 1 when built (a
// page that could not be built prints empty, and its index goes to `unbuilt` when that is set).
struct PrintPageSeams {
    void* context = nullptr;
    int16_t (*buildPicture)(void* context, int16_t index, const PrintOptionsRec& options) = nullptr;
    std::vector<int16_t>* unbuilt = nullptr;
};

// Prints `charts` charts, each `copies` times, into the printer's PDF. STARTDOC failures show
// 7135 (-1, and any other), 7136 (-4) or 7137 (-5) and end the job. The cancel flag set by the
// printer stops the remaining copies and pages. Answers the number of pages sent.
int32_t ChartPrint(const char* documentName, PrintOptionsRec* options, int16_t copies, int16_t charts,
                   const PrintPageSeams& seams);

}  // namespace host

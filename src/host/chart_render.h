// Charts drawn through the chart windows: a hidden picture window opened on a data set or chart
// file by _BUILD_CHART_WINDOW, whose picture goes to a PNG, SVG or PDF file, or whose chart is
// saved as a chart file.
// The host's direct engine path: the stand-in host's commands, the tests and the benchmarks
// draw through it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "render/chart_type.h"

namespace host {

class ChartView;

// Starts the engine and the manager's frame the first time; later only the frame when it went.
// False when the engine is not ready, said on the standard error under the command's name with
// the settings file that could not be used and why.
bool StartEngine(const std::string& command);
// "message ID: its text" ("message ID" for an id without a text).
std::string MessageWithText(int32_t id);

struct RenderRequest {
    std::string file;         // host data file or chart file
    int32_t dataSet = 1;      // 1-based
    std::string output;       // .png, .svg or .pdf
    int32_t width = 1000;     // pixels
    int32_t height = 600;
    // Runs after the chart was drawn and before the picture is written, on the window's view (its
    // chart, its window id). A false answer fails the rendering.
    std::function<bool(ChartView& view)> afterDraw;
    bool writePicture = true;  // false: draw, run afterDraw, write nothing
    std::string saveTo;       // when set: the drawn chart is saved as this chart file, no picture
    bool turn = false;        // --turn: the 3-D view turned by these degrees about x, then y, then z
    int32_t turnBy[3] = {0, 0, 0};
    bool rotating = false;    // --rotating: the 3-D view drawn in its rotating state
    // --template FILE: a chart file whose styles the drawn chart takes over (the host's template
    // request); with --template-texts its titles and footnotes too.
    std::string templateFile;
    bool templateTexts = false;
};

enum class RenderOutcome { Written, NotDrawable, Failed };

// Checks the source, opens a hidden picture window of the request's size on it through
// _BUILD_CHART_WINDOW (a data set untitled, a chart file titled with its name), and writes its
// picture, or saves the chart through the window's Save As with the chooser answered by saveTo.
// Prints what went wrong to stderr (prefixed with the command's name); a source whose chart type
// cannot be drawn is NotDrawable, said on stderr unless `quiet`.
RenderOutcome RenderDataSetTo(const RenderRequest& request, const std::string& command, bool quiet);
// Loads the source to see that its chart can be drawn; false after printing why. Starts nothing.
bool DataSetDrawable(const RenderRequest& request, const std::string& command);
// The same as an exit status: 0 written, 1 otherwise.
int RenderDataSet(const RenderRequest& request, const std::string& command);
// The chart source name of the request (the data set's file, or the chart file) and its chart
// type; false after printing why.
bool ChartSourceOf(const RenderRequest& request, const std::string& command, std::string* name, render::ChartType* type,
                   bool* fromFile);
// Whether the chart type can be drawn now (its class is registered, its set-up built, and a --turn
// or --rotating fits it); says why not unless `quiet`.
bool TypeDrawable(render::ChartType type, bool fromFile, const RenderRequest& request, const std::string& command, bool quiet);
// After a window's load: false with the reason printed when no chart came (the window closed) or
// the chart could not be drawn; prints a notice of the drawing.
bool CheckDrawnChart(ChartView* view, const std::string& source, const std::string& command);

}  // namespace host

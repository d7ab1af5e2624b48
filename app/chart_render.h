// Charts of host data sets drawn straight to a picture: the chart type of a host chart kind, and
// the direct engine path from a data set to a PNG, SVG or PDF file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace render {
struct ChartContextRec;
}

namespace app {

// The chart type of a host chart kind (the table of chart creation); an unknown kind is a
// scatterplot (14).
int32_t ChartTypeOfKind(int32_t kind);
// A short name of a chart type ("line", "bar", ...; "chart type N" for the others).
std::string ChartTypeName(int32_t type);
// 1 when the category engine draws the chart type.
bool IsCategoryType(int32_t type);

struct RenderRequest {
    std::string file;         // host data file or chart file
    int32_t dataSet = 1;      // 1-based
    std::string output;       // .png, .svg or .pdf
    int32_t width = 1000;     // pixels
    int32_t height = 600;
    // Runs after the chart was drawn and before the picture is written. It may take the chart's
    // context over (setting the pointer to null; ReleaseChartArrays before the context is freed).
    // A false answer fails the rendering.
    std::function<bool(render::ChartContextRec*& context)> afterDraw;
    bool writePicture = true;  // false: draw, run afterDraw, write nothing
    std::string saveTo;       // when set: the drawn chart is saved as this chart file, no picture
    double turn[3] = {0, 0, 0};  // degrees added to the default view of a 3-D chart (x, y, z)
};

// The window id that the charts of a rendering are drawn for.
inline constexpr int32_t kRenderWindowId = 1;

// Releases what the passes gave a chart's records that the context does not free itself.
void ReleaseChartArrays(render::ChartContextRec& context);

// The output kinds by file extension.
enum class PictureKind { Png, Svg, Pdf, Unknown };
PictureKind PictureKindOf(const std::string& output);

enum class RenderOutcome { Written, NotDrawable, Failed };

// Loads the data set (or opens the chart file), builds the chart of its type (reading a chart
// file's records into it after its compute pass), runs the passes of the category driver into
// the chart segment under a driver of the output's kind and writes the picture, or saves the
// chart (ChartTemplateSave; its message's text on stderr when that fails). Prints what went
// wrong to stderr (prefixed with the command's name); a data set whose chart type cannot be drawn
// is NotDrawable, said on stderr unless `quiet`.
RenderOutcome RenderDataSetTo(const RenderRequest& request, const std::string& command, bool quiet);
// Loads the data set to see that its chart can be drawn; false after printing why.
bool DataSetDrawable(const RenderRequest& request, const std::string& command);
// Draws the data set's chart under a driver segment that is already bound (a window's) at the
// request's size, replacing the chart drawn there before; answers 0 when drawn, else 1 after
// printing why.
int32_t DrawDataSetUnder(const RenderRequest& request, const std::string& command, const std::string& driverPath);
// The same as an exit status: 0 written, 1 otherwise.
int RenderDataSet(const RenderRequest& request, const std::string& command);

}  // namespace app

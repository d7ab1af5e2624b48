// Chart creation from a source through the factory.
#include "host/chart_factory_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/chart_file.h"
#include "files/chart_file_format.h"
#include "files/data_block.h"
#include "host/chart_file_fill_internal.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "model/data_template.h"
#include "model/host_data_loader.h"
#include "render/chart_fonts.h"
#include "render/data_pass.h"
#include "render/plot_layout.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"
#include "scene/chart.h"
#include "scene/chart_classes.h"
#include "scene/chart_window_hooks.h"
#include "util/memory.h"

namespace host {

namespace {

// Turns a source name into a finished chart. ChartSourceOpen tries the name as a host data set and
// then as a chart file, leaving either a current template and matrix or an open FILE. ChartFactory
// makes a chart of the type found, and ChartFillFromSource brings in the data and frees the
// template. Template and matrix are shared state reached without a handle, so the order of
// opening, filling and freeing matters. Setting the environment variable DATADMP dumps the data as
// it is loaded.
void DumpData() {
    if (std::getenv("DATADMP")) model::DataMatrix::Dump(model::DmGetCurrentMatrix());
}

int32_t OpenChartFile(const char* name, FILE** chartFile, render::ChartType* chartType, int16_t* chartFileFlag) {
    int32_t status = files::kFileOk;
    FILE* f = files::ChartFileOpenRead(name, chartType, chartFileFlag, &status);
    if (!f) return kSourceFailed;
    // A file with a bad status or data block is closed here. The caller's pointer is set only on
    // success, so there is nothing to close after a failure.
    if (status != files::kFileOk || files::ChartDataBlockRead(f) != kSourceOpen) {
        files::ChartFileCloseRead(f);
        return kSourceFailed;
    }
    *chartFile = f;
    DumpData();
    return kSourceOpen;
}

scene::Chart* CreateForHook(int32_t window, const char* sourceFile, char* nameOut, const int32_t* colorTable,
                            int16_t buildMode) {
    std::string name;
    scene::Chart* chart = ChartCreateFromSource(window, sourceFile, &name, colorTable, buildMode);
    if (nameOut) {
        // The buffer must hold kChartNameMax + 1 bytes: a longer name is cut to the maximum and
        // the NUL follows it.
        const size_t n = std::min<size_t>(name.size(), scene::kChartNameMax);
        std::memcpy(nameOut, name.data(), n);
        nameOut[n] = '\0';
    }
    return chart;
}

// The data set the host has loaded to learn its chart type, left loaded for the next opening.
std::string& KeptSource() {
    static std::string name;
    return name;
}

// True when the source is the data set left loaded and it is loaded still (its template and
// matrix current); the source is no longer kept either way.
bool TakeKeptSource(const char* sourceName) {
    // Compared before the name is cleared. A kept data set serves one opening only; the next one
    // with the same name loads it again.
    const bool kept = !KeptSource().empty() && KeptSource() == sourceName;
    KeptSource().clear();
    return kept && model::DtGetTemplate() && model::DmGetCurrentMatrix();
}

}  // namespace

// Only notes the name, so the data set must already be loaded. Null forgets the kept source, as an
// empty name never matches.
void ChartSourceKeepLoaded(const char* sourceName) { KeptSource() = sourceName ? sourceName : ""; }

int32_t ChartSourceOpen(const char* sourceName, FILE** chartFile, render::ChartType* chartType, int16_t* chartFileFlag) {
    *chartFile = nullptr;
    if (!sourceName || !*sourceName) return kSourceFailed;
    int16_t loaded = kSourceOpen;
    // For the kept source loading is skipped, and `loaded` keeps its starting value of
    // kSourceOpen.
    if (!TakeKeptSource(sourceName)) {
        if (model::DtCreate() != kSourceOpen) return kSourceFailed;
        loaded = model::HdfLoadDataSet(sourceName);
    }
    if (loaded == kSourceOpen) {
        *chartType = render::ChartTypeOfHostKind(model::DtGetChartType());
        if (std::getenv("DATADMP")) model::DmDumpAll();
        return kSourceOpen;
    }
    model::DtFree();
    // Only kSourceFailed leads on to the chart file attempt. Another failure code goes to the
    // caller unchanged, with the template already freed.
    if (loaded != kSourceFailed) return loaded;
    return OpenChartFile(sourceName, chartFile, chartType, chartFileFlag);
}

// The template is freed on each path, so anything needed from it must be read before this call.
// With neither a file nor a template, only the layout flag is set.
void ChartFillFromSource(FILE*& chartFile, render::ChartContextRec& c) {
    if (chartFile) {
        ReadChartFileRecords(chartFile, c);
    } else if (model::DtGetTemplate()) {
        render::ChartDataPass(c);
    }
    model::DtFree();
    c.header->layoutFlag = 1;
}

scene::Chart* ChartFactory(int32_t window, const char* sourceName, render::ChartType chartType, FILE*& chartFile,
                           const int32_t* colorTable, int16_t chartFileFlag, int16_t buildMode) {
    render::LayoutResetGlobals();
    scene::Chart* chart = scene::MakeChartOfType(chartType, window, sourceName);
    if (!chart) {
        // On failure the file is closed, the caller's pointer nulled and the template freed here;
        // the matrix is left to the caller.
        files::ChartFileCloseRead(chartFile);
        chartFile = nullptr;
        model::DtFree();
        return nullptr;
    }
    chart->SetBuildMode(buildMode);
    render::ChartContextRec* c = chart->GetContext();
    // A chart of a chart file keeps what its file brings in its first compute (the histogram's
    // frequency scale); a new chart of a data set takes the template's settings as it is built.
    c->fromFile = chartFile ? chartFileFlag : 0;
    c->options->textSizeFactor = render::WinGetScale(window);
    std::copy(colorTable, colorTable + 16, c->options->colorTable);
    // Holds only during Build and is cleared right after it.
    c->takesTemplate = chartFile ? 0 : 1;
    chart->Build();
    // The context is fetched again and the colours copied again, so nothing below relies on the
    // pointer or the table from before Build.
    c = chart->GetContext();
    c->takesTemplate = 0;
    std::copy(colorTable, colorTable + 16, c->options->colorTable);
    ChartFillFromSource(chartFile, *c);
    // A default is added only when the filled-in data brought no font of its own, so this has to
    // follow the fill.
    if (!c->options->fontTable.first) render::FontTableFindOrAddDefault(&c->options->fontTable);
    render::ColorMapWrite(render::WinGetDriverPath(window) + "/chart", c->options->colorTable);
    // Comes last, when data, fonts and colours are all in the context.
    chart->CreateParts();
    return chart;
}

scene::Chart* ChartCreateFromSource(int32_t window, const char* sourceName, std::string* templateName,
                                    const int32_t* colorTable, int16_t buildMode) {
    FILE* chartFile = nullptr;
    render::ChartType type = render::ChartType::Line;
    int16_t fromFile = 0;
    templateName->clear();
    if (ChartSourceOpen(sourceName, &chartFile, &type, &fromFile) != kSourceOpen) return nullptr;
    if (!chartFile) {
        // Must be read before ChartFactory, which frees the template. The returned string is the
        // caller's to release. For a chart file the name stays empty.
        if (char* name = model::DtGetTemplateFileName()) {
            *templateName = name;
            util::MemFree(name);
        }
    }
    scene::Chart* chart = ChartFactory(window, sourceName, type, chartFile, colorTable, fromFile, buildMode);
    // No chart took over the data, and ChartFactory has freed only the template, so the matrix is
    // released here.
    if (!chart) model::DmReleaseCurrent();
    return chart;
}

// On success the template and matrix stay loaded, but the name is not noted; ChartSourceKeepLoaded
// does that. On a failed load both are released.
void ChartSourcePreload(const char* sourceName) {
    if (model::DtCreate() != kSourceOpen) return;
    if (model::HdfLoadDataSet(sourceName) == kSourceOpen) return;
    model::DtFree();
    model::DmReleaseCurrent();
}

void InstallChartCreation() { scene::SetChartCreateFromSourceHook(&CreateForHook); }

}  // namespace host

// Chart creation: a chart source (a data set of the host data file, else a chart file) opened,
// its chart type decided, the chart of that type constructed through the table of chart classes,
// built, filled from the source and given its parts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "render/chart_context.h"

namespace scene {
class Chart;
}

namespace host {

// The status of an open source: its data matrix is current.
inline constexpr int32_t kSourceOpen = 6;
inline constexpr int32_t kSourceFailed = 5;

// Loads the source as a host data set (a new data template, the data set's matrix current, the
// chart type from the template's kind) or, when the loader refuses it, opens it as a chart file:
// header and data-matrix block read, the stored matrix current, the file handed out open for its
// records, the chart-file flag 1. Answers 6 when open; otherwise 5 with nothing left open (no
// template, no file). With DATADMP set the data of a data set are dumped.
int32_t ChartSourceOpen(const char* sourceName, FILE** chartFile, render::ChartType* chartType, int16_t* chartFileFlag);

// Leaves the data set just loaded (its template and matrix current) for the next ChartSourceOpen
// of that name, which then takes it as it stands instead of loading it again; null forgets it.
void ChartSourceKeepLoaded(const char* sourceName);

// Constructs the chart of the type for the window and builds it: the colour table, the records
// of the source (ChartFillFromSource), the default chart font, the colour map of the window's
// chart segment, the parts. Null when the type has no class or the constructor failed; the chart
// file is closed and the data template freed in every case.
scene::Chart* ChartFactory(int32_t window, const char* sourceName, render::ChartType chartType, FILE*& chartFile,
                           const int32_t* colorTable, int16_t chartFileFlag, int16_t buildMode);

// Fills a built chart from its source. A chart file (when one was opened) gives all its records
// and is closed; a host data set gives the data template's settings (the data pass) when the
// chart's build has not taken them yet, and the template is freed. The header's option flag is
// set in both cases.
void ChartFillFromSource(FILE*& chartFile, render::ChartContextRec& context);

// Opens the source and makes its chart (build mode 1 when a view loads it, 0 for a chart that
// only lends its attributes); the template name the data set names goes to *templateName ("" for
// none). Null when the source does not open or the factory gives no chart; the matrix of a failed
// creation is released.
scene::Chart* ChartCreateFromSource(int32_t window, const char* sourceName, std::string* templateName,
                                    const int32_t* colorTable, int16_t buildMode);

// Loads a host data set ahead of a later creation; a source that is not a data set leaves
// nothing behind.
void ChartSourcePreload(const char* sourceName);

// Fills the scene model's creation hook with ChartCreateFromSource.
void InstallChartCreation();

}  // namespace host

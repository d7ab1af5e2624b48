// A chart view's picture leaving the engine: the metafile picture and the clipboard copy of what
// the view shows, and the printed pages of its chart (the picture builders the print job calls).
#pragma once

#include <cstdint>
#include <string>

#include "host/carousel_entry_internal.h"
#include "host/carousel_options_internal.h"
#include "host/chart_print_internal.h"
#include "host/picture_copies_internal.h"

namespace host {

class ChartView;

// The view's chart as a metafile picture at the size for its client area (its deferred load
// carried out first; no selection markers, no window frames). Handle 0 when none could be made.
MetafilePictRec ChartToMetafile(ChartView& view, int16_t noExtent);
// The same picture on the clipboard as CF_METAFILEPICT and CF_BITMAP, owned by the view's window.
MetafilePictRec ChartCopyToClipboard(ChartView& view);

// Prints the view's chart (a deferred load carried out, the deferral kept); answers 1 when the
// job sent a page.
int16_t PrintPending(ChartView& view, const char* documentName, int16_t copies, PrintOptionsRec* options);
// Builds the view's picture under the target for a printed page: kind 1 a copy of the window's
// picture, kind 0 a new drawing at the options' aspect. Answers 1 when built.
int16_t MakePicture(ChartView& view, const std::string& target, const PrintOptionsRec& options);
// The window's picture copied under the target, its texts scaled by the options' scale (at the
// text share of the view's chart), its selection markers and frames hidden. Markers keep their sizes: they are shares of their
// windows' heights.
int16_t PictureFromInclude(ChartView& view, const std::string& target, const PrintOptionsRec& options);
// A new drawing of a copy of the view's chart (through a temporary template) under the target at
// the options' aspect and colour mode; 0 when no copy could be made.
int16_t PictureFromChartCopy(ChartView& view, const std::string& target, const PrintOptionsRec& options);
// A new drawing of the chart of the source under the target, with the template the source names,
// the text style's font and switches (none: the chart's own) and the options' aspect and colour
// mode; 0 when the source gives no chart or its chart stopped with an error, which goes to
// `failure` when set (-1 when no chart came).
int16_t PictureFromSource(ChartView& view, const std::string& target, const PrintOptionsRec& options,
                          const char* sourceName, const CarouselOptionsRec* textStyle, int32_t* failure = nullptr);

// Prints every entry's chart (built from its file) in list order, each `copies` times; an empty
// list prints nothing. Answers the number of pages sent; the entries whose charts could not be
// drawn (their pages print empty) go to `unbuilt` when it is set, by index with the chart error
// that stopped each (-1 when no chart came).
struct UnbuiltChart {
    int16_t index;
    int32_t error;
};
int32_t ChartPrintList(ChartView& view, const char* documentName, PrintOptionsRec* options, int16_t copies,
                       const CarouselEntryList& entries, const CarouselOptionsRec& textStyle,
                       std::vector<UnbuiltChart>* unbuilt = nullptr);

}  // namespace host

// Records 100 (chart header), 101 (options and the font table behind it), 102 (titles and
// footnotes), 111 (annotations) and 112 (legend): a reader and a writer each.
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/chart_context.h"
#include "render/chart_records.h"

namespace files {

// Writers: status 0, or 9 / the write's error number; each writes one record to the write stream.
void ChartFileWriteHeaderRecord(const render::ChartHeaderRec& header, int32_t* status);
// Record 101, then each font-table entry as a raw 76-byte block (a failing entry sets the error
// number; the later ones are still attempted).
void ChartFileWriteOptions(const render::ChartOptionsRec& options, int32_t* status);
void ChartFileWriteTextBlock(const render::TextBlockRec& block, int32_t* status);
void ChartFileWriteTextItems(const render::AnnotationsRec& annotations, int32_t* status);
void ChartFileWriteLegend(const render::LegendRec& legend, int32_t* status);

// Readers of one record. A record shorter than its fixed part (for 112: than 152 + 16 per
// entry), or a text or block reaching past the record, sets status 9; the texts read before
// stay in the engine record.
void ChartFileReadChartHeader(render::ChartHeaderRec& header, const Bytes& record, int32_t* status);
// Releases the old font table, takes the options (the three segment keys and the table head
// cleared) and reads the stored number of entries from the read stream, renumbering their ids
// 0..n-1. A count below 0 or past one 65000-byte block sets status 9; a short entry the read's
// error number (1 when the library set none).
void ChartFileReadOptions(render::ChartOptionsRec& options, const Bytes& record, int32_t* status);
void ChartFileReadTextBlock(render::TextBlockRec& block, const Bytes& record, int32_t* status);
void ChartFileReadTextItems(render::AnnotationsRec& annotations, const Bytes& record, int32_t* status);
// Releases the entries and the title first; n below 0 or an entry table past 65000 bytes (4
// bytes an entry) sets status 9. An entry line stored with length 0 is read as no line.
void ChartFileReadLegend(render::LegendRec& legend, const Bytes& record, int32_t* status);

// Reads a record of one of these five tags, whose layout is the same in every version, into the
// context's record of it (nothing when the context lacks that record); false for any other tag.
bool ChartFileReadChartLevelRecord(render::ChartContextRec& c, int32_t tag, const Bytes& record, int32_t* status);

}  // namespace files

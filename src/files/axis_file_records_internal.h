// The axis records of a chart file: 103 (scale axis), 104 (second scale axis), 105 (interval
// axis), 109 (category axis), each followed by its reference lines (121) and, for 109, its
// category labels (116).
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/axis_records.h"

namespace files {

// Writers: status 0 or the failing record's status. A scale or interval axis whose 20 x n +
// 2401 label room passes 65000 bytes (n its tick labels), or any record past 65000 bytes, sets
// status 9 and writes nothing. The reference lines follow the axis record, the category labels
// the reference lines, each only when everything before was written.
void ChartFileWriteScaleAxis(const render::ScaleAxisRec& axis, int32_t* status);
void ChartFileWriteScaleAxis2(const render::HorizAxisRec& axis, int32_t* status);
void ChartFileWriteIntervalAxis(const render::HistAxisRec& axis, int32_t* status);
void ChartFileWriteCategoryAxis(const render::CategoryAxisRec& axis, int32_t* status);
// Record 121 for each of the first `count` items of the circular list from its head.
void ChartFileWriteRefLines(const render::RefLineItemRec* head, int32_t count, int32_t* status);
// Record 116: the label as counted text of its strlen bytes.
void ChartFileWriteLabelText(const char* label, int32_t* status);

// Readers of an axis record from the buffer of one record, then its followers from the read
// stream. A record shorter than its fixed part, a text outside it, or a count that is negative,
// NaN or past one block (labels: 20 bytes each; reference lines and category labels: 4 bytes
// each) sets status 9 before anything is stored. The stored reference lines replace the axis's
// list; a follower that is missing (status 1) or of another tag (status 2) ends the read, and
// the axis keeps what was read, its counts matching its list and label array.
void ChartFileReadScaleAxis(render::ScaleAxisRec& axis, const Bytes& record, int32_t* status);
void ChartFileReadScaleAxis2(render::HorizAxisRec& axis, const Bytes& record, int32_t* status);
void ChartFileReadIntervalAxis(render::HistAxisRec& axis, const Bytes& record, int32_t* status);
void ChartFileReadCategoryAxis(render::CategoryAxisRec& axis, const Bytes& record, int32_t* status);
// Reads `count` records 121 and appends one new item for each.
void ChartFileReadRefLines(render::RefLineItemRec** head, int32_t* listCount, int32_t count, int32_t* status);
// Record 116 into a label cell (the old text released).
void ChartFileReadLabelText(char** label, const Bytes& record, int32_t* status);

}  // namespace files

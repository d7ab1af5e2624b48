// The axis records of chart files of versions 1 to 8: 103, 104, 105 and 109 in their older
// layouts. Versions 1 to 6 hold at most one reference line in each axis record: it is kept in
// the axis's single-line fields (flag, style, position or category), the reference-line list is
// left alone and no records 121 follow; versions 7 and 8 read as version 9 does.
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/axis_records.h"

namespace files {

// A record shorter than the version's fixed part, or one that today's reader refuses, sets
// status 9; a field the old layout lacks keeps the value the axis holds.
void ChartFileReadScaleAxisByVersion(render::ScaleAxisRec& axis, const Bytes& record, int32_t version,
                                     int32_t* status);
void ChartFileReadScaleAxis2ByVersion(render::HorizAxisRec& axis, const Bytes& record, int32_t version,
                                      int32_t* status);
void ChartFileReadIntervalAxisByVersion(render::HistAxisRec& axis, const Bytes& record, int32_t version,
                                        int32_t* status);
// Versions 1 and 2 carry the category labels inside the record (as many 8-byte counted blocks
// as the label count at 321, from 325 on; the pool behind the last); versions 3 to 6 in
// records 116 as today.
void ChartFileReadCategoryAxisByVersion(render::CategoryAxisRec& axis, const Bytes& record, int32_t version,
                                        int32_t* status);

}  // namespace files

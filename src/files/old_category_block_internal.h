// The category block of chart files of versions 1 to 8 (record 108 with its populations, inside
// the record in version 1, as records 114 from version 2 on), and the conversions that files of
// versions 1 to 4 need after their populations: the display order and the extra layer ids.
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/type_block_records.h"

namespace files {

// Record 108 of the version and its populations. A record shorter than its layout, or inline
// populations (version 1, 244 bytes each from 301 on) that do not lie inside it, set status 9;
// otherwise as the version-9 reader, with the fields an old layout lacks kept, the stacked flag
// set to 1 for bar mode 3 in versions 1 to 7, org_id2 to org_id5 set to -1 in versions 1 to 4,
// and the display order converted after a complete read of versions 1 to 4.
void ChartFileReadCategoryBlockByVersion(render::CategoryTypeBlockRec& block, const Bytes& record, int32_t version,
                                         int32_t* status);

// The display-order slots of versions 1 to 4 hold the org_id of the population shown there (-1
// none): each becomes the index of the first population of that org_id, then the extra layer
// ids are filled. Answers 0 after converting, 1 when it changed nothing (an id no population has).
int32_t ChartFileConvertDisplayOrder(render::CategoryTypeBlockRec& block);
// The extra layer ids (org_id2 to org_id5) from the current matrix's layer groups: the group that
// starts with a population's org_id gives it the group's next four layers (-1 where it is
// shorter); layers of a group past the fifth are taken from the sequence and dropped.
void ChartFileFillLayerIds(render::CategoryTypeBlockRec& block);

}  // namespace files

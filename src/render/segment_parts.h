// The segments of drawn parts: a nameless child per part, deletion by key, and the release
// steps that delete the parts' segments and mark them to be drawn again.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

// Creates a nameless child of the open segment, stores its key in the cell and closes it again.
void SegCreateChild(int32_t* keyCell);
// Deletes the segment of a non-zero key and clears the cell; nothing for 0.
void SegDeleteByKey(int32_t* keyCell);
// Deletes the part's segment (when its key is set), clears the key and sets the state to 1.
void PartRelease(int32_t* keyCell, int32_t* stateCell);

// The title, axis line, labels, grid, ticks and reference lines of an axis record, in that order.
template <class Axis>
void AxisPartsRelease(Axis& a) {
    PartRelease(&a.ttlsid, &a.ttlstate);
    PartRelease(&a.axlsid, &a.axlstate);
    PartRelease(&a.labsid, &a.labstate);
    PartRelease(&a.gridsid, &a.gridstate);
    PartRelease(&a.ticksid, &a.tickstate);
    PartRelease(&a.refsid, &a.refstate);
}

void TextBlockReleaseSegments(TextBlockRec& block);
// The eight parts shared by ScaleAxisRec and HorizAxisRec.
void ScaleAxisReleaseSegments(ScaleAxisFields& axis);
void HorizAxisReleaseSegments(ScaleAxisFields& axis);
void AuxPartsReleaseSegments(AuxPartsRec& parts);
void HistTypeBlockReleaseSegments(HistTypeBlockRec& block);
void HistAxisReleaseSegments(HistAxisRec& axis);

}  // namespace render

// Part segments and their release.
#include "render/segment_parts.h"

#include "platform/graphics/segments.h"

namespace render {

// Creates empty segments and releases those of drawn parts, each part being a key cell paired with
// a state cell. The record functions pass their pairs to PartRelease, which deletes through
// SegDeleteByKey and then sets the state to 1, even if no segment existed.
void SegCreateChild(int32_t* keyCell) {
    *keyCell = gfx::OpenSegment("");
    gfx::CloseSegment();
}

void SegDeleteByKey(int32_t* keyCell) {
    // A key of 0 means no segment; clearing the cell after deletion makes a repeated release skip
    // the call.
    if (*keyCell == 0) return;
    gfx::DeleteByKey(*keyCell);
    *keyCell = 0;
}

void PartRelease(int32_t* keyCell, int32_t* stateCell) {
    SegDeleteByKey(keyCell);
    *stateCell = 1;
}

void TextBlockReleaseSegments(TextBlockRec& block) {
    for (TextLineRec& line : block.line) PartRelease(&line.key, &line.state);
}

// Lists its parts itself because AxisPartsRelease does not cover the minor grid and minor ticks.
void ScaleAxisReleaseSegments(ScaleAxisFields& a) {
    PartRelease(&a.ttlsid, &a.ttlstate);
    PartRelease(&a.axlsid, &a.axlstate);
    PartRelease(&a.labsid, &a.labstate);
    PartRelease(&a.gridsid, &a.gridstate);
    PartRelease(&a.ticksid, &a.tickstate);
    PartRelease(&a.mingridsid, &a.mingridstate);
    PartRelease(&a.minticksid, &a.mintickstate);
    PartRelease(&a.refsid, &a.refstate);
}

void HorizAxisReleaseSegments(ScaleAxisFields& axis) { ScaleAxisReleaseSegments(axis); }

void AuxPartsReleaseSegments(AuxPartsRec& parts) {
    for (PartKeyState& part : parts.parts) PartRelease(&part.key, &part.state);
}

void HistTypeBlockReleaseSegments(HistTypeBlockRec& b) {
    PartRelease(&b.curveKey, &b.curveState);
    PartRelease(&b.barKey, &b.barState);
    PartRelease(&b.barLabelKey, &b.barLabelState);
    PartRelease(&b.statsKey, &b.statsState);
    PartRelease(&b.labelBoxKey, &b.labelBoxState);
}

void HistAxisReleaseSegments(HistAxisRec& a) { AxisPartsRelease(a); }

}  // namespace render

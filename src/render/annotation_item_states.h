// The drawing states of a chart's annotation items, which the axes mark for
// recomputation or redrawing when they change.
#pragma once

#include <cstdint>

namespace render {

struct AnnotationsRec;

// Both state longs (text and frame) of each of the 20 annotation items take
// the state, when the record has its item array. Nothing for null.
void AnnotationItemsSetState(AnnotationsRec* annotations, int32_t state);

}  // namespace render

// The drawing states of a chart's annotation items, which the axes mark for
// recomputation or redrawing when they change.
#include "render/annotation_item_states.h"

#include "render/chart_records.h"

namespace render {

void AnnotationItemsSetState(AnnotationsRec* annotations, int32_t state) {
    if (!annotations || !annotations->items) return;
    for (int32_t i = 0; i < kAnnotationCount; ++i) {
        annotations->items[i].textState = state;
        annotations->items[i].frameState = state;
    }
}

}  // namespace render

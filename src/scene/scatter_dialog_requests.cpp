// The scatter family's dialog requests that own copies: the matrix axis settings and the
// annotation items.
#include "scene/scatter_dialog_requests.h"

namespace scene {

SmatrixAxisDialogRequest::~SmatrixAxisDialogRequest() {
    for (AxisSettingsRec* record : axes) delete record;
}

NamedRangeListDialogRequest::NamedRangeListDialogRequest(int32_t parent, AnnotationDlgItemList& initialItems,
                                                         int16_t selected)
    : DialogRequest(kNamedRangeListDialog, parent), selectedIndex(selected) {
    CopyRecords(items, initialItems);
}

NamedRangeListDialogRequest::~NamedRangeListDialogRequest() { FreeRecords(items); }

}  // namespace scene

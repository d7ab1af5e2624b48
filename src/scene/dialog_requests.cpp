// The dialog requests of the legend, annotations, axes and reference lines: each keeps its own
// copies of the lists it is given and releases them.
#include <cstring>

#include "model/attr_records.h"
#include "scene/dialog_runner.h"
#include "util/element_texts.h"

namespace scene {

namespace {

// Each constructor copies the caller's list into the request and the matching destructor frees
// those copies, so a dialog edits only the request and the caller keeps ownership of its own list.
// Record lists pair CopyRecords with FreeRecords, while the category axis labels are character
// strings and pair AttrStringCopy with AttrStringFree.
void FreeStrings(util::StringList& list) { list.ForEach(&model::AttrStringFree); }

}  // namespace

LegendDialogRequest::LegendDialogRequest(int32_t parent, int16_t shownFlag, model::LegendNameList& initialNames,
                                         const char* initialTitle, int16_t justifyChoice)
    : DialogRequest(0, parent), shown(shownFlag), justify(justifyChoice) {
    CopyRecords(names, initialNames);
    // The base class was given id 0 because the choice needs the copied list: no names gives 7190,
    // one or more gives 7117. The copy therefore has to come first.
    resourceId = names.IsEmpty() ? kLegendDialogEmpty : kLegendDialog;
    util::StrCopyOrDefault(title, kTitleField, initialTitle);
}

LegendDialogRequest::~LegendDialogRequest() { FreeRecords(names); }

AnnotationsDialogRequest::AnnotationsDialogRequest(int32_t parent, AnnotationDlgItemList& initialItems,
                                                   int16_t selected, float minimum, float maximum)
    : DialogRequest(kAnnotationsDialog, parent), selectedIndex(selected), scaleMin(minimum), scaleMax(maximum) {
    CopyRecords(items, initialItems);
}

AnnotationsDialogRequest::~AnnotationsDialogRequest() { FreeRecords(items); }

RefLineDialogRequest::RefLineDialogRequest(int32_t parent, RefLineStateList& saved, int16_t selected, float minimum,
                                           float maximum, int16_t title)
    : DialogRequest(kRefLineDialog, parent),
      selectedPosition(selected), axisMin(minimum), axisMax(maximum), titleFlag(title) {
    CopyRecords(lines, saved);
}

RefLineDialogRequest::~RefLineDialogRequest() { FreeRecords(lines); }

CategoryRefLineDialogRequest::CategoryRefLineDialogRequest(int32_t parent, RefLineStateList& saved, int16_t selected)
    : DialogRequest(kCategoryRefLineDialog, parent), selectedPosition(selected) {
    CopyRecords(lines, saved);
}

CategoryRefLineDialogRequest::~CategoryRefLineDialogRequest() { FreeRecords(lines); }

CategoryAxisDialogRequest::CategoryAxisDialogRequest(int32_t parent, util::StringList& initialLabels,
                                                     bool extendedForm)
    : DialogRequest(kCategoryAxisDialog, parent), extended(extendedForm) {
    util::StringListIter it(initialLabels);
    util::StringListIter to(labels);
    for (char* text = it.First(); text; text = it.Next()) {
        char* copy = model::AttrStringCopy(text, 20);
        // A label that cannot be copied is skipped and the following ones are still tried.
        if (!copy) continue;
        // Moving to the end before each insertion keeps the labels in the caller's order.
        to.Last();
        // The list owns the copy only once the insertion has succeeded; otherwise it is freed
        // here.
        if (to.InsertAfter(copy) != util::kListDone) model::AttrStringFree(copy);
    }
}

CategoryAxisDialogRequest::~CategoryAxisDialogRequest() { FreeStrings(labels); }

}  // namespace scene

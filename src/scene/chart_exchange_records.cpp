// The exchange records' owned members.
#include "scene/chart_exchange_records.h"

#include <new>

namespace scene {

bool ChartHeaderExchangeRec::AddFont(const util::FontEntryRec& entry) {
    auto* copy = new (std::nothrow) util::FontEntryRec(entry);
    if (!copy) return false;
    // The member-wise copy also took the source's link, which must not carry over into this list.
    copy->link = nullptr;
    FontEntryListIter it(fonts);
    it.Last();
    // From here the list owns the copy. On any other answer nothing else holds it, so it is
    // deleted before reporting failure.
    if (it.InsertAfter(copy) == util::kListDone) return true;
    delete copy;
    return false;
}

void ChartHeaderExchangeRec::ClearFonts() { fonts.DeleteAll(); }

const util::FontEntryRec* ChartHeaderExchangeRec::FindFont(int32_t fontId) const {
    for (const util::ListNodeRec* n = fonts.FirstNode(); n; n = n->next) {
        const auto* entry = static_cast<const util::FontEntryRec*>(n->element);
        if (entry->fontId == fontId) return entry;
    }
    return nullptr;
}

}  // namespace scene

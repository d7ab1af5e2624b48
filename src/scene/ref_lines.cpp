// Reference lines: the elements, the dialog records and the attribute-set records.
#include "scene/ref_lines.h"

#include <cstring>
#include <vector>

#include "render/ref_line_list.h"
#include "scene/chart.h"
#include "util/element_texts.h"
#include "util/memory.h"

namespace scene {

namespace {

// The label cut to the 21 characters of a record's field.
void CutLabel(char* field, const util::BoundString& label) {
    // The whole label is read into a buffer of the property's full length, and only the copy is
    // cut. The bound label itself keeps its text.
    char whole[util::kBoundStringMaxLength + 1];
    label.Get(whole, sizeof whole);
    util::StrCopyOrDefault(field, RefLineStateRec::kLabelField, whole);
}

// Zeroed before Init runs, so a field Init leaves alone starts as 0 or null rather than as
// leftover memory. Returns null when there is no memory. The caller owns the item until it is
// linked into the axis record's list.
render::RefLineItemRec* NewItem() {
    auto* item = static_cast<render::RefLineItemRec*>(util::MemAlloc(sizeof(render::RefLineItemRec)));
    if (!item) return nullptr;
    std::memset(item, 0, sizeof *item);
    render::RefLineItem::Init(item);
    return item;
}

// The label goes first because its pointer is stored in the item. The item must already be
// unlinked, and the RefLine bound to it deleted.
void FreeItem(render::RefLineItemRec* item) {
    util::MemFree(item->reflabel);
    util::MemFree(item);
}

}  // namespace

// ---- RefLine

RefLine::RefLine(render::RefLineItemRec* item, ChartElement* parent, int16_t position)
    : CompositeElement(parent),
      item_(item),
      shown_(&item->refshown, &item->refitemstate, 1),
      value_(&item->refvalue, &item->refitemstate, 1),
      categoryId_(&item->refid, &item->refitemstate, 1),
      line_(&item->refitemsid, &item->refitemstyle, &item->refitemstate, this),
      label_(&item->reflabel, &item->refitemstate, &item->reflablen, 1),
      position_(position) {}

// The item is only borrowed: its memory belongs to the axis record's list and is released by the
// RefLineList code that unlinks it.
RefLine::~RefLine() = default;

// Only the drawn line is a child element. Value, category, label and shown flag are properties
// bound to fields of the item.
void RefLine::GetChildren(ElementPtrList& list) { list.Add(&line_); }

// ---- RefLineList

RefLineList::RefLineList(render::RefLineItemRec* first, int32_t count, ChartElement* parent)
    : CompositeElement(parent) {
    // Stops at a null item or after `count` items, whichever comes first, so a count larger than
    // the chain does no harm.
    render::RefLineItemRec* item = first;
    for (int32_t i = 0; item && i < count; ++i, item = item->refnext)
        Append(new RefLine(item, this, static_cast<int16_t>(i)));
}

// Deletes the line elements only. The items stay in the axis record's list, which can outlive this
// object.
RefLineList::~RefLineList() { lines_.DeleteAll(); }

void RefLineList::GetChildren(ElementPtrList& list) {
    RefLinePtrIter it(lines_);
    for (RefLine* line = it.First(); line; line = it.Next()) list.Add(line);
}

// Takes ownership: the list holds the line from here on, and a line it refuses is deleted at once.
void RefLineList::Append(RefLine* line) {
    if (!line) return;
    RefLinePtrIter it(lines_);
    it.Last();
    if (it.InsertAfter(line) != util::kListDone) delete line;
}

// Keeps the chart from holding a selected element that is about to be deleted, so it has to run
// while the elements still exist.
void RefLineList::DropSelectionWithin(const ChartElement* part) {
    Chart* chart = GetRootChart();
    if (chart && chart->GetSelected() && chart->GetSelected()->IsWithin(part)) chart->SetSelected(0);
}

// The item is made first because the RefLine binds to its fields. It is linked into the record's
// list only once the line exists, so a failure before that can release it without unlinking.
RefLine* RefLineList::AddLine(render::RefLineItemRec** head, int32_t* count, int16_t position) {
    render::RefLineItemRec* item = NewItem();
    if (!item) return nullptr;
    RefLine* line = new RefLine(item, this, position);
    if (!line) {
        FreeItem(item);
        return nullptr;
    }
    render::RefLineItemList::Append(head, item, count);
    Append(line);
    return line;
}

void RefLineList::SaveRecords(RefLineStateList& out) {
    RefLineStateIter to(out);
    // New records go behind those already in `out`.
    to.Last();
    RefLinePtrIter it(lines_);
    for (RefLine* line = it.First(); line; line = it.Next()) {
        auto* record = new RefLineStateRec;
        if (!record) return;
        record->position = line->GetPosition();
        CutLabel(record->label, line->Label());
        // Both fields start equal. The dialog edits `value`, and RestoreRecords compares it with
        // `valueCopy` to see whether the user changed it.
        record->valueCopy = record->value = static_cast<float>(line->Value().Get());
        record->categoryId = static_cast<int16_t>(line->CategoryId().Get());
        record->shown = line->Shown().Get();
        if (to.InsertAfter(record) != util::kListDone) {
            delete record;
            return;
        }
    }
}

void RefLineList::RestoreRecords(RefLineStateList& records, render::RefLineItemRec** head, int32_t* count) {
    // Position -1 marks a line added in the dialog, so it never matches an existing one.
    auto recordFor = [&records](int16_t position) -> RefLineStateRec* {
        RefLineStateIter it(records);
        for (RefLineStateRec* r = it.First(); r; r = it.Next())
            if (r->position == position && position != -1) return r;
        return nullptr;
    };
    // Lines the dialog deleted.
    RefLinePtrIter it(lines_);
    for (RefLine* line = it.First(); line;) {
        if (recordFor(line->GetPosition())) {
            line = it.Next();
            continue;
        }
        // The selection is dropped whatever it is, before the line it might point to is deleted.
        if (Chart* chart = GetRootChart()) chart->SetSelected(0);
        // The item pointer is taken before the line is deleted. The item leaves the record's list
        // and its segment is deleted while its memory is still valid; the memory itself goes last.
        render::RefLineItemRec* item = line->Item();
        render::RefLineItemList::Unlink(head, item, count);
        render::RefLineItem::DeleteSegment(item);
        it.Remove();
        delete line;
        FreeItem(item);
        if (*count == 0) *head = nullptr;
        // Goes on with the iterator's current line instead of calling Next(), since Remove has
        // already taken the old one out.
        line = it.Current();
    }
    // Every record to its line first (renumbering would confuse later matches), then the values.
    std::vector<std::pair<RefLineStateRec*, RefLine*>> matches;
    RefLineStateIter rit(records);
    for (RefLineStateRec* r = rit.First(); r; r = rit.Next()) {
        RefLine* match = nullptr;
        if (r->position != -1) {
            RefLinePtrIter lit(lines_);
            for (RefLine* line = lit.First(); line && !match; line = lit.Next())
                if (line->GetPosition() == r->position) match = line;
            if (!match) {
                matches.emplace_back(nullptr, nullptr);  // keeps the record's place
                continue;
            }
        }
        matches.emplace_back(r, match);
    }
    int16_t k = 0;
    for (auto& [record, line] : matches) {
        const int16_t place = k++;
        if (!record) continue;
        // A new line goes to the end of the list even when its record stands earlier; just its
        // position takes the record's place.
        if (!line) line = AddLine(head, count, place);
        if (!line) continue;
        line->Shown().Set(record->shown);
        // The label is cut the same way as when it was saved, so a 30-character label the user
        // left alone compares equal and keeps all 30 characters. An edited label replaces the
        // whole text.
        char cut[RefLineStateRec::kLabelField];
        CutLabel(cut, line->Label());
        if (std::strcmp(cut, record->label) != 0) {
            char label[RefLineStateRec::kLabelField];
            util::StrCopyOrDefault(label, sizeof label, record->label);
            line->Label().Set(label);
        }
        // The record holds a float, the line a double, so writing back an untouched 0.1 would lose
        // digits. A new line has no earlier value to keep and takes the record's in any case.
        if (record->position == -1 || record->value != record->valueCopy) line->Value().Set(record->value);
        line->CategoryId().Set(record->categoryId);
        line->SetPosition(place);
    }
}

// Counts in list order, not by stored position. The answer 0 stands for the first line as well as
// for no match.
int16_t RefLineList::IndexOf(const ChartElement* element) {
    if (!element) return 0;
    int16_t n = 0;
    RefLinePtrIter it(lines_);
    for (RefLine* line = it.First(); line; line = it.Next(), ++n)
        if (element->IsWithin(line)) return n;
    return 0;
}

void RefLineList::ExportRecords(model::RefLineRecList& out) {
    model::RefLineItemIter to(out);
    to.Last();
    RefLinePtrIter it(lines_);
    for (RefLine* line = it.First(); line; line = it.Next()) {
        auto* record = new model::RefLineExportRec;
        if (!record) return;
        // GetStyle comes first, then `callerWord` is set to the shown flag, which WriteAxisItems
        // reads back from there. The label is not exported.
        line->GetLine()->GetStyle(record->style);
        record->style.callerWord = line->Shown().Get();
        record->categoryId = static_cast<int16_t>(line->CategoryId().Get());
        record->value = line->Value().Get();
        if (to.InsertAfter(record) != util::kListDone) {
            delete record;
            return;
        }
    }
}

void RefLineList::WriteAxisItems(model::RefLineRecList& records, render::RefLineItemRec** head, int32_t* count) {
    // The order matters: the selection is dropped while the elements exist, the segments are
    // deleted while the items are still listed, and the lines go before the items whose fields
    // they are bound to.
    DropSelectionWithin(this);
    render::RefLineItemList::DeleteSegments(head, count);
    lines_.DeleteAll();
    render::RefLineItemList::Free(head, count);
    *head = nullptr;
    *count = 0;
    model::RefLineItemIter it(records);
    int16_t k = 0;
    for (model::RefLineExportRec* record = it.First(); record; record = it.Next(), ++k) {
        // Positions follow the records, from 0. If an item can't be made, the lines added so far
        // stay and the rest are left out.
        RefLine* line = AddLine(head, count, k);
        if (!line) return;
        // This empties the label in the caller's record too, not just on the new line.
        record->label[0] = '\0';
        line->GetLine()->SetStyle(record->style);
        line->Label().Set("");
        line->Shown().Set(record->style.callerWord);
        line->Value().Set(record->value);
        line->CategoryId().Set(record->categoryId);
    }
}

}  // namespace scene

// The data template's lists and arrays: reference lines and points, extra legend
// entries, series display descriptors, attribute records and overlay legend records.
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/data_template_internal.h"
#include "model/model_memory_internal.h"
#include "util/memory.h"

namespace model {

using detail::DtEnsure;
using detail::PoolCopyText;
using detail::InRange;

namespace {

constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;

// Block limits of the two template arrays and the widths they are counted with.
constexpr int32_t kLegendEntriesLimit = 65003;
constexpr int32_t kSeriesDisplayLimit = 65001;
// Matches the three int16_t fields that the accessors below read and write, 2 bytes each.
constexpr int32_t kSeriesDisplayWidth = 6;

// Appends a node at the end of a list whose read cursor points at nodes; the cursor
// is set to the node when the list was empty.
template <class Node>
void AppendNode(Node*& first, Node*& cursor, Node* node) {
    // The node becomes the tail, and its memory comes straight from MemAlloc, so the link that
    // ends the list has to be set here.
    node->next = nullptr;
    if (!first) {
        first = node;
        cursor = node;
        return;
    }
    // The tail is found by walking from the head, so the cost grows with the list. The cursor is
    // left alone, which keeps a read in progress at its place.
    Node* last = first;
    while (last->next) last = last->next;
    last->next = node;
}


}  // namespace

// ---- Reference lines and points ----

int16_t DtAddRefLine(int16_t axis, double position) {
    // Checked before DtEnsure, so a refused axis does not create a template as a side effect.
    if (axis != kAxisY && axis != kAxisX) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    auto* node = static_cast<DtRefLineNodeRec*>(util::MemAlloc(sizeof(DtRefLineNodeRec)));
    // Nothing has been linked yet, so a failure here leaves the list as it was.
    if (!node) return Refused;
    node->position = position;
    if (axis == kAxisY)
        AppendNode(t->yRefLines, t->yRefLineCursor, node);
    else
        AppendNode(t->xRefLines, t->xRefLineCursor, node);
    return Done;
}

// Reads one line and moves on, so a caller repeats it until the answer is not Done. Having no
// template and having no line left both answer kTemplateNotSet; a null out skips the line without
// reading it.
int16_t DtNextRefLine(int16_t axis, double* out) {
    DataTemplateRec* t = DtGetTemplate();
    if (!t) return kTemplateNotSet;
    if (axis != kAxisY && axis != kAxisX) return Refused;
    // A reference to the template's own pointer, so that advancing it below is remembered for the
    // next call. Each axis has a separate cursor.
    DtRefLineNodeRec*& cursor = axis == kAxisY ? t->yRefLineCursor : t->xRefLineCursor;
    if (!cursor) return kTemplateNotSet;
    if (out) *out = cursor->position;
    cursor = cursor->next;
    return Done;
}

int16_t DtAddRefPoint(int32_t point) {
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    auto* node = static_cast<DtRefPointNodeRec*>(util::MemAlloc(sizeof(DtRefPointNodeRec)));
    if (!node) return Refused;
    node->point = point;
    AppendNode(t->yRefPoints, t->yRefPointCursor, node);
    return Done;
}

// Unlike DtNextRefLine, the end of the list and a missing template are both answered with Refused.
int16_t DtNextRefPoint(int32_t* out) {
    DataTemplateRec* t = DtGetTemplate();
    if (!t || !t->yRefPointCursor) return Refused;
    if (out) *out = t->yRefPointCursor->point;
    t->yRefPointCursor = t->yRefPointCursor->next;
    return Done;
}

// ---- Extra legend entries ----

int16_t DtAllocLegendEntries(int32_t n) {
    if (n <= 0) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    // The new array is obtained before the old one is touched, so a failed call leaves the
    // existing entries and their count in place.
    auto* entries = detail::PoolAllocArray<char*>(n, detail::kFarPointerWidth, kLegendEntriesLimit);
    if (!entries) return Refused;
    // DtSetLegendEntry frees whatever a slot holds before it stores, so every slot must start as
    // null.
    for (int32_t i = 0; i < n; ++i) entries[i] = nullptr;
    if (t->legendEntries) {
        // Each text is owned by its slot. They go first, counted with the old legendEntryCount,
        // because the array that leads to them is freed next.
        for (int32_t i = 0; i < t->legendEntryCount; ++i) util::MemFree(t->legendEntries[i]);
        util::MemFree(t->legendEntries);
    }
    t->legendEntries = entries;
    t->legendEntryCount = n;
    return Done;
}

// Works only after DtAllocLegendEntries has made the slots; it neither creates the template nor
// grows the array.
int16_t DtSetLegendEntry(int32_t i, const char* text) {
    DataTemplateRec* t = DtGetTemplate();
    if (!t || !t->legendEntries || !InRange(i, t->legendEntryCount) || !text) return Refused;
    // The old text goes before the copy is made, so if the copy fails the slot is left null and
    // the earlier text is lost.
    util::MemFree(t->legendEntries[i]);
    t->legendEntries[i] = PoolCopyText(text, detail::kTemplateTextLimitWithNul);
    return t->legendEntries[i] ? Done : Refused;
}

char* DtGetLegendEntry(int32_t i) {
    DataTemplateRec* t = DtGetTemplate();
    if (!t || !t->legendEntries || !InRange(i, t->legendEntryCount)) return nullptr;
    // The stored texts are kept; they are just not handed out while the current matrix is
    // transposed.
    if (DmIsTransposed() == kTransposed) return nullptr;
    return PoolCopyText(t->legendEntries[i]);
}

// ---- Control value descriptors ----

int16_t DtAllocSeriesDisplay(int32_t n) {
    if (n <= 0) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    auto* descriptors = detail::PoolAllocArray<DtSeriesDisplayRec>(n, kSeriesDisplayWidth, kSeriesDisplayLimit);
    if (!descriptors) return Refused;
    // Every descriptor gets these start values, so a getter called before any setter still answers
    // something defined.
    for (int32_t i = 0; i < n; ++i) descriptors[i] = DtSeriesDisplayRec{25, 1, 75};
    util::MemFree(t->seriesDisplay);
    // The old array was given up only after the new one was ready. Pointers obtained from
    // Descriptor before this call are no longer valid.
    t->seriesDisplay = descriptors;
    t->seriesDisplayCount = n;
    return Done;
}

namespace {

DtSeriesDisplayRec* Descriptor(int32_t i) {
    DataTemplateRec* t = DtGetTemplate();
    if (!t || !t->seriesDisplay || !InRange(i, t->seriesDisplayCount)) return nullptr;
    return &t->seriesDisplay[i];
}

// The member pointer picks the field, so the three public setters share one range check. A missing
// template, a missing array and a bad index are all Refused here.
int16_t SetDescriptor(int32_t i, int16_t DtSeriesDisplayRec::*field, int16_t value) {
    DtSeriesDisplayRec* d = Descriptor(i);
    if (!d) return Refused;
    d->*field = value;
    return Done;
}

int16_t GetDescriptor(int32_t i, int16_t DtSeriesDisplayRec::*field, int16_t* out) {
    DataTemplateRec* t = DtGetTemplate();
    // Tested apart from Descriptor so that a caller can tell "no descriptors at all"
    // (kTemplateNotSet) from an index out of range (Refused).
    if (!t || !t->seriesDisplay) return kTemplateNotSet;
    DtSeriesDisplayRec* d = Descriptor(i);
    if (!d) return Refused;
    if (out) *out = d->*field;
    return Done;
}

}  // namespace

int16_t DtSetSeriesDisplayType(int32_t i, int16_t value) {
    return SetDescriptor(i, &DtSeriesDisplayRec::displayType, value);
}
int16_t DtSetSeriesMarkersOn(int32_t i, int16_t value) { return SetDescriptor(i, &DtSeriesDisplayRec::markersOn, value); }
int16_t DtSetSeriesMarkerSize(int32_t i, int16_t value) {
    return SetDescriptor(i, &DtSeriesDisplayRec::markerSize, value);
}
int16_t DtGetSeriesDisplayType(int32_t i, int16_t* out) {
    return GetDescriptor(i, &DtSeriesDisplayRec::displayType, out);
}
int16_t DtGetSeriesMarkersOn(int32_t i, int16_t* out) { return GetDescriptor(i, &DtSeriesDisplayRec::markersOn, out); }
int16_t DtGetSeriesMarkerSize(int32_t i, int16_t* out) {
    return GetDescriptor(i, &DtSeriesDisplayRec::markerSize, out);
}

// ---- Attribute records ----

int16_t DtAddAttrRecord(int32_t id1, int32_t id2, int16_t type, int16_t value, int16_t cycle) {
    // attrRecordAppend holds the address of the pointer that the next node must be written to,
    // first the template's and later the last node's next. Appending therefore needs neither a
    // walk nor a case for the empty list.
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    auto* node = static_cast<DtAttrRecordNodeRec*>(util::MemAlloc(sizeof(DtAttrRecordNodeRec)));
    if (!node) return Refused;
    *node = DtAttrRecordNodeRec{id1, id2, type, value, cycle, nullptr};
    *t->attrRecordAppend = node;
    t->attrRecordAppend = &node->next;
    return Done;
}

int16_t DtNextAttrRecord(int32_t* id1, int32_t* id2, int16_t* type, int16_t* value, int16_t* cycle) {
    DataTemplateRec* t = DtGetTemplate();
    // The cursor is the address of a link, not of a node. After record A is read it points at A's
    // next; if B is then appended, that same link is filled and the following call finds B.
    if (!t || !*t->attrRecordCursor) return kTemplateNotSet;
    const DtAttrRecordNodeRec& node = **t->attrRecordCursor;
    if (id1) *id1 = node.id1;
    if (id2) *id2 = node.id2;
    if (type) *type = node.type;
    if (value) *value = node.value;
    if (cycle) *cycle = node.cycle;
    t->attrRecordCursor = &(*t->attrRecordCursor)->next;
    return Done;
}

// ---- Overlay legend records ----

int16_t DtAddOverlayLegend(int32_t id, const char* text) {
    // Ids below 0 are kept out because DtNextOverlayLegend uses -1 to say that there is no record.
    if (id < 0) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    char* copy = PoolCopyText(text, detail::kTemplateTextLimitWithNul);
    if (!copy) return Refused;
    auto* node = static_cast<DtOverlayLegendNodeRec*>(util::MemAlloc(sizeof(DtOverlayLegendNodeRec)));
    if (!node) {
        // The copy is not yet owned by any node, so it must be released here or it would leak.
        util::MemFree(copy);
        return Refused;
    }
    node->id = id;
    node->text = copy;
    AppendNode(t->overlayLegends, t->overlayLegendCursor, node);
    return Done;
}

// The caller gets its own copy of the text and has to free it. The id is set to -1 first, so it is
// defined on every path that answers null.
char* DtNextOverlayLegend(int32_t* id) {
    if (id) *id = -1;
    DataTemplateRec* t = DtGetTemplate();
    if (!t || !t->overlayLegendCursor) return nullptr;
    char* copy = PoolCopyText(t->overlayLegendCursor->text);
    // The cursor has not moved yet, so a call that fails for want of memory can be repeated and
    // finds the same record.
    if (!copy) return nullptr;
    if (id) *id = t->overlayLegendCursor->id;
    t->overlayLegendCursor = t->overlayLegendCursor->next;
    return copy;
}

}  // namespace model

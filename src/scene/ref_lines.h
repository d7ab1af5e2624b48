// The reference lines of an axis as scene elements: one RefLine per item of the axis record's
// reference-line list, their saving into records for the reference-line dialogs (7163 and 7164)
// and their restoring afterwards, and their export and import for attribute sets.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "render/axis_records.h"
#include "scene/composite_element.h"
#include "scene/dialog_records.h"
#include "scene/leaf_element.h"
#include "util/bound_property.h"
#include "util/typed_list.h"

namespace scene {

// The line of one reference line; a double click opens the axis's reference-line dialog.
class RefLineLine : public LineElement {
public:
    const char* ClassName() const override { return "RefLineLine"; }
    using LineElement::LineElement;
    int16_t Edit() override { return EditReferenceLines(); }
};

class RefLine : public CompositeElement {
public:
    const char* ClassName() const override { return "RefLine"; }
    RefLine(render::RefLineItemRec* item, ChartElement* parent, int16_t position);
    ~RefLine() override;

    void GetChildren(ElementPtrList& list) override;

    render::RefLineItemRec* Item() const { return item_; }
    RefLineLine* GetLine() { return &line_; }
    int16_t GetPosition() const { return position_; }
    void SetPosition(int16_t position) { position_ = position; }
    util::BoundFlag& Shown() { return shown_; }
    util::BoundDouble& Value() { return value_; }
    util::BoundLong& CategoryId() { return categoryId_; }
    util::BoundString& Label() { return label_; }

private:
    render::RefLineItemRec* item_;
    util::BoundFlag shown_;
    util::BoundDouble value_;
    util::BoundLong categoryId_;
    RefLineLine line_;
    util::BoundString label_;
    int16_t position_;
};

using RefLinePtrList = util::TypedList<RefLine>;
using RefLinePtrIter = util::TypedListIter<RefLine>;

class RefLineList : public CompositeElement {
public:
    const char* ClassName() const override { return "RefLineList"; }
    // One line per item, from the first, positions 0, 1, 2, ...
    RefLineList(render::RefLineItemRec* first, int32_t count, ChartElement* parent);
    ~RefLineList() override;

    int16_t Edit() override { return EditReferenceLines(); }
    void GetChildren(ElementPtrList& list) override;

    int32_t Count() const { return lines_.Count(); }
    RefLine* At(int32_t index) const { return lines_.At(index); }

    // One record per line, in list order, appended to the list.
    void SaveRecords(RefLineStateList& out);
    // Applies a dialog's records: lines without a record are deleted (their item and label
    // released), records with position -1 add lines at the end, every other record updates the
    // line of its position; afterwards each line's position is its record's place in the list.
    // A value equal to its saved copy and a label equal to the line's cut label leave the line
    // as it was.
    void RestoreRecords(RefLineStateList& records, render::RefLineItemRec** head, int32_t* count);
    // The position in the list of the line that is or contains the element; 0 when none.
    int16_t IndexOf(const ChartElement* element);
    void ExportRecords(model::RefLineRecList& out);
    // Replaces every item and line by the records' (labels emptied).
    void WriteAxisItems(model::RefLineRecList& records, render::RefLineItemRec** head, int32_t* count);

private:
    // A new line on a new item appended to the axis record's list; null when there is no memory.
    RefLine* AddLine(render::RefLineItemRec** head, int32_t* count, int16_t position);
    void Append(RefLine* line);
    void DropSelectionWithin(const ChartElement* part);

    RefLinePtrList lines_;
};

}  // namespace scene

// The 20 annotations of a chart: free texts with an optional frame, placed by x and y or, on the
// charts with a category axis, by a category and a y value. Each is an element bound to its entry
// of the chart's annotations record; the list moves them into and out of the annotations dialog
// (7162), attribute sets and the item lists of charts of other families.
//
// Texts travel in fields of 21 characters: a longer text is cut there, and an item that comes
// back with the cut text unchanged leaves the annotation's whole text in place.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "scene/composite_element.h"
#include "scene/data_source.h"
#include "scene/dialog_records.h"
#include "scene/leaf_element.h"
#include "scene/text_element.h"
#include "util/bound_property.h"
#include "util/dyn_string.h"
#include "util/typed_list.h"

namespace render {
struct AnnotationsRec;
}

namespace scene {

inline constexpr int16_t kAnnotationMax = 20;
// The longest text an annotation record's field carries.
inline constexpr size_t kAnnotationTextMax = 21;

// An annotation placed by x and y, as the histogram and the scatter chart hand them out.
struct AnnotationPosItemRec : util::ToolkitAllocated {
    util::DynString text;
    float x = 0.0f;
    float y = 0.0f;
    StyleRec frameStyle;  // caller word: frame shown
    StyleRec textStyle;
};

// An annotation placed by category and y, as the category-axis charts hand them out.
struct AnnotationCatItemRec : util::ToolkitAllocated {
    util::DynString text;
    float y = 0.0f;
    util::DynString categoryLabel;
    StyleRec frameStyle;  // caller word: frame shown
    StyleRec textStyle;
};

// The item lists own their items.
struct AnnotationAExchangeList : util::TypedList<AnnotationPosItemRec> {
    AnnotationAExchangeList() = default;
    AnnotationAExchangeList(const AnnotationAExchangeList&) = delete;
    AnnotationAExchangeList& operator=(const AnnotationAExchangeList&) = delete;
    ~AnnotationAExchangeList() { DeleteAll(); }
};
struct AnnotationBExchangeList : util::TypedList<AnnotationCatItemRec> {
    AnnotationBExchangeList() = default;
    AnnotationBExchangeList(const AnnotationBExchangeList&) = delete;
    AnnotationBExchangeList& operator=(const AnnotationBExchangeList&) = delete;
    ~AnnotationBExchangeList() { DeleteAll(); }
};

class Annotation : public CompositeElement {
public:
    static constexpr const char* kClassName = "Annotation";
    const char* ClassName() const override { return kClassName; }
    PartName NamePart(const ChartElement& part) const override;
    // Bound to entry `index` of the annotations record of the parent's chart.
    Annotation(ChartElement* parent, int16_t index);
    ~Annotation() override;

    // The text element, then the frame.
    void GetChildren(ElementPtrList& list) override;
    int16_t GetIndex() const { return index_; }

    int16_t IsShown() const { return shown_.Get(); }
    void SetShown(int16_t flag) { shown_.Set(flag); }
    int16_t IsFrameShown() const { return frameShown_.Get(); }
    void SetFrameShown(int16_t flag) { frameShown_.Set(flag); }
    // The whole text; a text cut to 21 characters that equals this one's cut form leaves the
    // whole text in place (SetCutText).
    void GetText(char* buffer, size_t size) const { text_.Get(buffer, size); }
    void SetText(const char* text) { text_.Set(text); }
    void SetCutText(const char* text);
    double GetX() const { return x_.Get(); }
    void SetX(double value) { x_.Set(value); }
    double GetY() const { return y_.Get(); }
    void SetY(double value) { y_.Set(value); }
    int32_t GetCategory() const { return category_.Get(); }
    void SetCategory(int32_t value) { category_.Set(value); }

    TextElement* GetTextElement() { return &textElement_; }
    FrameElement* GetFrameElement() { return &frame_; }
    // Not shown, no frame, the default text and frame styles; the chart's selection is dropped.
    void Reset();

    // The record cells of one entry.
    struct Cells;

private:
    Annotation(ChartElement* parent, int16_t index, const Cells& cells);

    util::BoundFlag shown_;
    util::BoundFlag frameShown_;
    util::BoundString text_;
    util::BoundDouble x_;
    util::BoundDouble y_;
    util::BoundLong category_;
    FrameElement frame_;
    TextElement textElement_;
    int16_t index_;
};

class AnnotationList : public CompositeElement {
public:
    const char* ClassName() const override { return "AnnotationList"; }
    PartName NamePart(const ChartElement& part) const override;
    // The 20 annotations, indices 0 to 19; the records they bind to are made when missing.
    explicit AnnotationList(ChartElement* parent);
    ~AnnotationList() override;

    // All 20, shown or not.
    void GetChildren(ElementPtrList& list) override;
    // Reaches the chart, which opens the annotations dialog.
    int16_t Edit() override { return EditAnnotations(); }

    Annotation* At(int16_t index) const;
    // The first annotation that is the element or contains it; 0 when none.
    int16_t IndexOf(const ChartElement* element) const;

    // The annotations dialog over the shown annotations, preselecting `selected`, with the chart's
    // categories (those it shows, then the others) and the scale range; on OK the chart is
    // marked changed, the dialog's list applied and the chart redrawn. Answers 1. The chart
    // classes call it from their EditAnnotations.
    int16_t RunDialog(int16_t selected, float scaleMin, float scaleMax);

    void ExportToDialog(AnnotationDlgItemList& items) const;
    // Resets the shown annotations the dialog no longer lists, then applies every item.
    void ImportFromDialog(AnnotationDlgItemList& items);
    // Index -1 takes the first free annotation (none free: ignored); another index its
    // annotation (none: ignored). The styles stay.
    void ApplyDialogItem(const AnnotationDlgItemRec& item);
    void ExportToAttrSet(model::AnnotationRecList& items) const;
    // Resets all 20, then the k-th item goes to the k-th annotation whatever its index.
    void ImportFromAttrSet(model::AnnotationRecList& items);
    void ExportItemsA(AnnotationAExchangeList& items) const;
    void ExportItemsB(AnnotationBExchangeList& items) const;
    // Each item whose category label the chart has takes the first free annotation; an item
    // whose label is not found uses none.
    void ImportItemsB(AnnotationBExchangeList& items);

private:
    Annotation* annotations_[kAnnotationMax] = {};
};

// Each item's category label becomes the value label of its category in the element's chart.
void CategoryRefsToLabels(const ChartElement& element, model::AnnotationRecList& items);
// Each item's category becomes the first category whose label equals the item's; an item whose
// label is gone is removed and freed.
void CategoryRefsFromLabels(const ChartElement& element, model::AnnotationRecList& items);
// The annotations record of the element's chart; null without one.
render::AnnotationsRec* GetAnnotationsRec(const ChartElement& element);
// Forgets the segments of all 20 items (not deleted) and marks them for recomputation.
void AnnotationRecordsReset(render::AnnotationsRec& record);

// The chart's categories as the dialogs list them: those it shows (kind 0), then the others
// (kind 3).
void ListCategoriesForDialog(DataSource& source, DataItemList& out);

}  // namespace scene

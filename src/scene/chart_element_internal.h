// The root of every scene element: the catalogue of operations through which palettes, menu
// commands, dialogs, picking and style exchange reach any part of a chart, with the parent rule
// as their default, and the tree services every element uses.
//
// Answers: a setter answers 1 when the element took the value (also when it already had it) and 0
// when nobody in the chain could take it; a getter answers -1 (font and bar depth as 32-bit -1)
// when the attribute does not apply. Codes are the palette codes, not the stored codes.
//
// The parent rule: an operation that an element does not answer itself goes to its parent, but
// never to the chart at the top of the tree (the chart forwards attribute operations to its
// selection, which would ask itself again). EditVariables, EditLegend and EditAnnotations do
// reach the top: the chart classes open those dialogs.
//
// Storage: elements live in the element pool "KQCPP"; `new` answers null when the pool has
// nothing left, and an owner keeps a null part rather than listing it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/attr_records.h"
#include "util/style_defaults.h"
#include "util/typed_list.h"

namespace render {
struct ChartContextRec;
}

namespace scene {

class Chart;
class ChartElement;
struct ChartHeaderExchangeRec;

using StyleRec = model::StyleRec;
using StyleDefaultsRec = util::StyleDefaultsRec;

// The elements a composite lists (its children) or a group holds; the list owns no element.
class ElementPtrList : public util::TypedList<ChartElement> {
public:
    util::TypedListIter<ChartElement> Iterate() { return util::TypedListIter<ChartElement>(*this); }
    // Inserts after the iterator's element (at the end when it is at the last or past the end).
    static int16_t Append(util::TypedListIter<ChartElement>& at, ChartElement* element) {
        return at.InsertAfter(element);
    }
    // Appends at the end of the list; a null element is not listed.
    void Add(ChartElement* element);
};
using ElementPtrListIter = util::TypedListIter<ChartElement>;

// A part of a chart as reports name it: the class that heads the name (the element that names
// the part, or the part itself), that element's number among its like when it has one, and the
// part's own name ("ScaleAxisKind1" "labels", "BarSeriesElement" 1 "bar group", "TextElement"
// "title 1"). A null owner: no element names the part.
struct PartName {
    const char* owner = nullptr;
    int32_t number = 0;
    std::string part;
};

class ChartElement {
public:
    explicit ChartElement(ChartElement* parent);
    virtual ~ChartElement();
    ChartElement(const ChartElement&) = delete;
    ChartElement& operator=(const ChartElement&) = delete;

    // The element pool: null when it has no block left (after the pool's own report).
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block) noexcept;
    static void* Allocate(size_t size);
    static void Free(void* block);

    // ---- the virtual operations, in their fixed order
    virtual void EraseSegment();
    virtual ChartElement* FindByKey(int32_t key);
    virtual int16_t SetColor(int16_t code);
    virtual int16_t GetColor();
    virtual int16_t SetBorderColor(int16_t code);
    virtual int16_t GetBorderColor();
    virtual int16_t SetLineWeight(int16_t code);
    virtual int16_t GetLineWeight();
    virtual int16_t SetLineStyle(int16_t code);
    virtual int16_t GetLineStyle();
    virtual int16_t SetInterpolation(int16_t code);
    virtual int16_t SetInterpolationAll(int16_t code);
    virtual int16_t GetInterpolation();
    virtual int16_t SetFillPattern(int16_t code);
    virtual int16_t GetFillPattern();
    virtual int16_t SetMarkerSymbol(int16_t code);
    virtual int16_t GetMarkerSymbol();
    virtual int16_t SetMarkerSymbolAll(int16_t code);
    virtual int16_t SetMarkerSize(int16_t code);
    virtual int16_t GetMarkerSize();
    virtual int16_t SetMarkerSizeAll(int16_t code);
    virtual int16_t SetBarEffect(int16_t choice);
    virtual int16_t GetBarEffect();
    virtual int16_t SetBarLabelStyle(int16_t style);
    virtual int16_t GetBarLabelStyle();
    virtual int16_t SetBarDepth(int32_t depth);
    virtual int32_t GetBarDepth();
    virtual int16_t Reserved();
    virtual int16_t SetSelected(int16_t flag);
    virtual int16_t Edit();
    virtual int16_t EditSpareA();
    virtual int16_t EditTitles();
    virtual int16_t EditFootnotes();
    virtual int16_t EditVariables();
    virtual int16_t EditAxis();
    virtual int16_t EditLegend();
    virtual int16_t EditSpareB();
    virtual int16_t EditAnnotations();
    virtual int16_t EditReferenceLines();
    virtual int16_t EditPlotOptions();
    virtual int16_t SetFont(int32_t fontId);
    virtual int32_t GetFont();
    virtual int16_t SetTextSize(int16_t size);
    virtual int16_t GetTextSize();
    virtual int16_t GetMarkersShown();
    virtual int16_t SetMarkersShown(int16_t flag);
    virtual int16_t SetMarkersShownAll(int16_t flag);
    virtual int16_t EditSpacing();
    virtual void RemapFont(const ChartHeaderExchangeRec& record);
    virtual void ApplyStyleDefaults(const StyleDefaultsRec& defaults);
    // Null or "" moves under the segment open at the time.
    virtual void CopySegmentTo(const char* path);
    virtual int16_t IsSelectedSector();
    virtual int16_t IsExploded();
    virtual int16_t ExplodeSelected(int16_t flag);
    virtual void SetMonochrome();

    // ---- names for reports (what the pick prints)
    // The class as reports name it; a class that does not name itself goes by its base's name.
    virtual const char* ClassName() const { return "ChartElement"; }
    // The name this element gives `part`, itself or an element within it; a null owner when it
    // names none of its parts (the default), and the report gives the chain of classes instead.
    virtual PartName NamePart(const ChartElement& part) const;

    // ---- tree services
    ChartElement* GetParent() const { return parent_; }
    void SetParent(ChartElement* parent) { parent_ = parent; }
    // The top of the tree; null when the element itself has no parent.
    ChartElement* GetRoot() const;
    // The chart at the top of the tree; null when there is none or the top is not a chart.
    Chart* GetRootChart() const;
    // The context, the selection, the redraw and the change mark of the chart at the top; null or
    // nothing when there is none.
    render::ChartContextRec* GetContext() const;
    ChartElement* GetRootSelected() const;
    void RedrawRoot() const;
    void SetRootChanged() const;
    // 1 when the element is this one or one of its ancestors.
    int16_t IsWithin(const ChartElement* element) const;
    // The window that dialogs take as their parent: the chart's view window, or the window that
    // holds that view. 0 unless the top of the tree, or this element itself, is a chart.
    int32_t GetChartWindow() const;

    // The attributes as one record (the two caller words untouched), and applied back; SetStyle
    // answers what SetTextSize answers.
    void GetStyle(StyleRec& out);
    int16_t SetStyle(const StyleRec& style);
    // Copies every attribute the source has (a getter answer of 0 or more) to the target, and the
    // markers-shown flag always.
    static void CopyAttributes(ChartElement& target, ChartElement& source);

protected:
    // The parent to forward to under the parent rule: null when there is none or it is the top.
    ChartElement* ForwardTarget() const;

private:
    ChartElement* parent_;
};

// List destruction callback for lists of plain records made with `new`: deletes a non-null one.
void RecordFreeCallback(void* record);

}  // namespace scene

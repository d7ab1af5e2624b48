// Leaf elements: one drawn shape with one style, bound to three cells of the chart's engine
// records (the segment key, the style record and the part state). A setter writes the record
// (palette codes converted to stored codes), marks the state cell 1 and restyles the segment at
// once; selecting a leaf shows the hidden selection handles under its segment.
//
// A leaf whose key is still 0 (not drawn yet) takes every value but is neither restyled nor
// highlighted. Without a style record the attribute operations act as the element root's (the
// parent is asked), unless a class says otherwise.
#pragma once

#include <cstdint>

#include "render/style_records.h"
#include "scene/composite_element.h"

namespace scene {

class LeafElement : public ChartElement {
public:
    const char* ClassName() const override { return "LeafElement"; }
    LeafElement(int32_t* keyCell, render::StyleItemRec* style, int32_t* stateCell, ChartElement* parent)
        : ChartElement(parent), keyCell_(keyCell), style_(style), stateCell_(stateCell) {}

    // Deletes the segment and clears the key cell; nothing when there is no key.
    void EraseSegment() override;
    // The element when the key is its own segment's or lies anywhere inside it.
    ChartElement* FindByKey(int32_t key) override;
    // Shows (1) or hides the handles; 1 when the segment has at least one handle segment.
    int16_t SetSelected(int16_t flag) override;
    // Moves the segment, with everything under it, under the segment of the path.
    void CopySegmentTo(const char* path) override;

    int32_t Key() const { return keyCell_ ? *keyCell_ : 0; }
    render::StyleItemRec* Style() const { return style_; }

protected:
    void Mark() const {
        if (stateCell_) *stateCell_ = 1;
    }
    int32_t* StateCell() const { return stateCell_; }
    // Applies the whole style record to the segment.
    void Restyle() const;
    // The handle highlight; answers whether the segment has handle segments.
    int16_t HighlightHandles(int16_t flag) const;
    // Sets the marker size of every handle segment under the element's segment to factor times
    // the size setting of its line weight ("m1" to "m4").
    void SizeHandles(float factor);

private:
    int32_t* keyCell_;
    render::StyleItemRec* style_;
    int32_t* stateCell_;
};

// The line style and weight shared by fills and lines, and their selection with the handle size
// step at a factor of 0.25.
class StrokedElement : public LeafElement {
public:
    using LeafElement::LeafElement;
    int16_t SetLineStyle(int16_t code) override;
    int16_t GetLineStyle() override;
    int16_t SetLineWeight(int16_t code) override;
    int16_t GetLineWeight() override;
    int16_t SetSelected(int16_t flag) override;
};

// A filled area, a bar face, a box: fill colour, border colour, fill pattern, line style, weight.
class FillElement : public StrokedElement {
public:
    const char* ClassName() const override { return "FillElement"; }
    using StrokedElement::StrokedElement;
    int16_t SetColor(int16_t code) override;
    int16_t GetColor() override;
    int16_t SetBorderColor(int16_t code) override;
    int16_t GetBorderColor() override;
    int16_t SetFillPattern(int16_t code) override;
    int16_t GetFillPattern() override;
    void SetMonochrome() override;
};

// A line: line colour, line style, weight.
class LineElement : public StrokedElement {
public:
    const char* ClassName() const override { return "LineElement"; }
    using StrokedElement::StrokedElement;
    int16_t SetColor(int16_t code) override;
    int16_t GetColor() override;
    void SetMonochrome() override;
};

// The markers of a series: colour, symbol, size and the markers-shown flag.
class MarkerElement : public LeafElement {
public:
    const char* ClassName() const override { return "MarkerElement"; }
    // The shown cell may be null (markers always shown).
    MarkerElement(int32_t* keyCell, render::StyleItemRec* style, int32_t* stateCell, int32_t* symbolCell,
                  int32_t* sizeCell, int32_t* markerStateCell, int32_t* shownCell, ChartElement* parent)
        : LeafElement(keyCell, style, stateCell, parent),
          sizeCell_(sizeCell), symbolCell_(symbolCell), markerStateCell_(markerStateCell), shownCell_(shownCell) {}

    int16_t SetColor(int16_t code) override;
    // -1 without a record (the parent is not asked).
    int16_t GetColor() override;
    int16_t SetMarkerSymbol(int16_t code) override;
    int16_t GetMarkerSymbol() override;
    int16_t SetMarkerSize(int16_t code) override;
    int16_t GetMarkerSize() override;
    int16_t GetMarkersShown() override;
    // Shown or hidden from the next draw on.
    int16_t SetMarkersShown(int16_t flag) override;
    int16_t SetSelected(int16_t flag) override;
    void SetMonochrome() override;

private:
    void MarkMarkers() const {
        if (markerStateCell_) *markerStateCell_ = 1;
    }

    int32_t* sizeCell_;
    int32_t* symbolCell_;
    int32_t* markerStateCell_;
    int32_t* shownCell_;
};

// A framed sub-window (legend box, annotation box): its fill styles the window segment that holds
// the element's segment. The setters answer 1 also when nothing changed.
class WindowElement : public LeafElement {
public:
    const char* ClassName() const override { return "WindowElement"; }
    using LeafElement::LeafElement;
    // Its own key or the window segment around it.
    ChartElement* FindByKey(int32_t key) override;
    int16_t SetColor(int16_t code) override;
    int16_t GetColor() override;
    int16_t SetBorderColor(int16_t code) override;
    int16_t GetBorderColor() override;
    int16_t SetFillPattern(int16_t code) override;
    int16_t GetFillPattern() override;
    int16_t SetLineStyle(int16_t code) override;
    int16_t GetLineStyle() override;
    int16_t SetLineWeight(int16_t code) override;
    int16_t GetLineWeight() override;
    int16_t SetSelected(int16_t flag) override;
    // The plot options dialog of the chart at the top.
    int16_t Edit() override;
    void SetMonochrome() override;

protected:
    int16_t SelectWithFactor(int16_t flag, const char* setting);
    void RestyleWindow() const;
};

// The chart's inner and outer frames.
class FrameElement : public WindowElement {
public:
    const char* ClassName() const override { return "FrameElement"; }
    using WindowElement::WindowElement;
    int16_t SetSelected(int16_t flag) override;
};

// The line part and the marker part of a series, edited as one element. It owns neither part.
class LineMarkerStyle : public CompositeElement {
public:
    const char* ClassName() const override { return "LineMarkerStyle"; }
    explicit LineMarkerStyle(ChartElement* parent) : CompositeElement(parent) {}
    void SetParts(ChartElement* linePart, ChartElement* markerPart) {
        line_ = linePart;
        marker_ = markerPart;
    }

    int16_t SetLineWeight(int16_t code) override { return line_ ? line_->SetLineWeight(code) : 0; }
    int16_t GetLineWeight() override { return line_ ? line_->GetLineWeight() : -1; }
    int16_t SetLineStyle(int16_t code) override { return line_ ? line_->SetLineStyle(code) : 0; }
    int16_t GetLineStyle() override { return line_ ? line_->GetLineStyle() : -1; }
    int16_t SetMarkerSymbol(int16_t code) override { return marker_ ? marker_->SetMarkerSymbol(code) : 0; }
    int16_t GetMarkerSymbol() override { return marker_ ? marker_->GetMarkerSymbol() : -1; }
    int16_t SetMarkerSymbolAll(int16_t code) override { return SetMarkerSymbol(code); }
    int16_t SetMarkerSize(int16_t code) override { return marker_ ? marker_->SetMarkerSize(code) : 0; }
    int16_t GetMarkerSize() override { return marker_ ? marker_->GetMarkerSize() : -1; }
    int16_t SetMarkerSizeAll(int16_t code) override { return SetMarkerSize(code); }
    int16_t GetMarkersShown() override { return marker_ ? marker_->GetMarkersShown() : 1; }
    int16_t SetMarkersShown(int16_t flag) override { return marker_ ? marker_->SetMarkersShown(flag) : 1; }
    // The marker part, then the line part.
    void GetChildren(ElementPtrList& list) override {
        list.Add(marker_);
        list.Add(line_);
    }

    // The style records of the two parts; the marker record's caller word is the shown flag.
    void GetMarkerPartStyle(StyleRec& out);
    void GetLinePartStyle(StyleRec& out);
    void SetMarkerPartStyle(const StyleRec& style);
    void SetLinePartStyle(const StyleRec& style);

private:
    ChartElement* marker_ = nullptr;
    ChartElement* line_ = nullptr;
};

}  // namespace scene

// The series elements of the category charts: one element per drawn population (a line, an area,
// a bar series, the I-beams, the band of paired lines), built over the population's cells and the
// part states of the category type block, so that a change made through an element lands where
// the engine reads it and marks the part to draw again.
//
// Every series reads its styles as one SeriesStyleRec and applies such a record, also one taken
// from a series of another kind, so that a series keeps its look when bars become lines. The two
// style cycles (black and white, colour) give the n-th series its default look.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "render/type_block_records.h"
#include "scene/composite_element.h"
#include "scene/leaf_element.h"

namespace charts::category {

using model::SeriesStyleRec;
using scene::StyleRec;

// Series kinds.
inline constexpr int16_t kSeriesLine = 0;
inline constexpr int16_t kSeriesBars = 1;
inline constexpr int16_t kSeriesIBeam = 2;
inline constexpr int16_t kSeriesBand = 3;
inline constexpr int16_t kSeriesMarked = 4;
inline constexpr int16_t kSeriesArea = 5;

// The three styles of the n-th step of a cycle; a colour cycle's index 0 (the background) is
// handed out as 1.
struct CycleStyles {
    StyleRec fill;
    StyleRec line;
    StyleRec marker;
};
CycleStyles MonochromeCycle(int32_t n);
CycleStyles ColorCycle(int32_t n);
// The cycle's parts written over a current style.
void TakeFillPart(StyleRec& style, const StyleRec& cycle);
void TakeLinePart(StyleRec& style, const StyleRec& cycle);
void TakeMarkerPart(StyleRec& style, const StyleRec& cycle);

class StyledPlotElement : public scene::CompositeElement {
public:
    StyledPlotElement(scene::ChartElement* parent, render::PopulationRec* population);

    virtual void GetStyleRecords(SeriesStyleRec& /*out*/) {}
    // flag: also the projected part. A kind outside 0..5 changes nothing.
    virtual void ApplyStyleRecords(const SeriesStyleRec& /*record*/, int16_t /*flag*/) {}
    virtual int16_t GetSeriesKind() { return -1; }
    virtual void SetMonochromeStyle(int32_t n) { SetCycleStyle(MonochromeCycle(n)); }
    virtual void SetColorStyle(int32_t n) { SetCycleStyle(ColorCycle(n)); }

    render::PopulationRec* GetPopulation() const { return population_; }

protected:
    virtual void SetCycleStyle(const CycleStyles& /*cycle*/) {}
    // The category type block of the chart, or null.
    render::CategoryTypeBlockRec* Block() const;

private:
    render::PopulationRec* population_;
};

// A series whose markers pair with a line or an area under one LineMarkerStyle (the line, band
// and area series): the interpolation, the marker switches and the pair as the one child.
class PairedSeriesElement : public StyledPlotElement {
public:
    // The pair and the markers (plot and legend sample) with `markersShownCell` as their switch.
    PairedSeriesElement(scene::ChartElement* parent, render::PopulationRec* population, int32_t* markersShownCell);

    void GetChildren(scene::ElementPtrList& list) override;
    int16_t GetInterpolation() override;
    int16_t SetInterpolation(int16_t choice) override;
    int16_t GetMarkersShown() override;
    int16_t SetMarkersShown(int16_t flag) override;
    int16_t SetMarkersShownAll(int16_t flag) override { return SetMarkersShown(flag); }
    int16_t SetMarkerSymbolAll(int16_t code) override;
    int16_t SetMarkerSizeAll(int16_t code) override;

    scene::LineMarkerStyle* GetPair() const { return pair_; }
    scene::SelectionGroup* GetMarkerGroup() const { return markers_; }

protected:
    // Joins the other part to the markers under the pair.
    void PairWith(scene::SelectionGroup* otherPart);
    // Deletes the markers, the other part and the pair, in that order.
    void DeletePairParts(scene::SelectionGroup*& otherPart);

private:
    scene::LineMarkerStyle* pair_ = nullptr;
    scene::SelectionGroup* markers_ = nullptr;
};

// Markers and a line (the third value of an I-beam, the base of the line and band series).
class MarkedSeriesElement : public PairedSeriesElement {
public:
    const char* ClassName() const override { return "MarkedSeriesElement"; }
    MarkedSeriesElement(scene::ChartElement* parent, render::PopulationRec* population, int32_t* markersShownCell);
    ~MarkedSeriesElement() override;

    void GetStyleRecords(SeriesStyleRec& out) override;
    void ApplyStyleRecords(const SeriesStyleRec& record, int16_t flag) override;
    int16_t GetSeriesKind() override { return kSeriesMarked; }

    scene::SelectionGroup* GetLineGroup() const { return lines_; }

protected:
    void SetCycleStyle(const CycleStyles& cycle) override;

private:
    scene::SelectionGroup* lines_ = nullptr;
};

// A line population (display types 1 and 5) with its projected part.
class LineSeriesElement : public MarkedSeriesElement {
public:
    const char* ClassName() const override { return "LineSeriesElement"; }
    LineSeriesElement(scene::ChartElement* parent, render::PopulationRec* population);
    ~LineSeriesElement() override;

    void GetChildren(scene::ElementPtrList& list) override;
    int16_t SetMarkersShown(int16_t flag) override;
    int16_t SetMarkerSymbolAll(int16_t code) override;
    int16_t SetMarkerSizeAll(int16_t code) override;

    void GetStyleRecords(SeriesStyleRec& out) override;
    void ApplyStyleRecords(const SeriesStyleRec& record, int16_t flag) override;
    int16_t GetSeriesKind() override { return kSeriesLine; }

    scene::LineMarkerStyle* GetProjectedPair() const { return projectedPair_; }

protected:
    void SetCycleStyle(const CycleStyles& cycle) override;

private:
    scene::LineMarkerStyle* projectedPair_ = nullptr;
    scene::MarkerElement* projectedMarkers_ = nullptr;
    scene::LineElement* projectedLine_ = nullptr;
};

// The paired lines with a band between them (chart type 3).
class FilledMarkedSeriesElement : public MarkedSeriesElement {
public:
    const char* ClassName() const override { return "FilledMarkedSeriesElement"; }
    FilledMarkedSeriesElement(scene::ChartElement* parent, render::PopulationRec* population);
    FilledMarkedSeriesElement(scene::ChartElement* parent, render::PopulationRec* population,
                              int32_t* markersShownCell);
    ~FilledMarkedSeriesElement() override;

    void GetChildren(scene::ElementPtrList& list) override;
    void GetStyleRecords(SeriesStyleRec& out) override;
    void ApplyStyleRecords(const SeriesStyleRec& record, int16_t flag) override;
    int16_t GetSeriesKind() override { return kSeriesBand; }
    scene::SelectionGroup* GetFillGroup() const { return fills_; }

protected:
    void SetCycleStyle(const CycleStyles& cycle) override;

private:
    scene::SelectionGroup* fills_ = nullptr;
};

// An area population (display type 3).
class AreaSeriesElement : public PairedSeriesElement {
public:
    const char* ClassName() const override { return "AreaSeriesElement"; }
    AreaSeriesElement(scene::ChartElement* parent, render::PopulationRec* population);
    ~AreaSeriesElement() override;

    void GetStyleRecords(SeriesStyleRec& out) override;
    void ApplyStyleRecords(const SeriesStyleRec& record, int16_t flag) override;
    int16_t GetSeriesKind() override { return kSeriesArea; }
    scene::SelectionGroup* GetAreaGroup() const { return areas_; }

protected:
    void SetCycleStyle(const CycleStyles& cycle) override;

private:
    scene::SelectionGroup* areas_ = nullptr;
};

// A bar population (display types 6 and 7; the range bars of chart type 9).
class BarSeriesElement : public StyledPlotElement {
public:
    const char* ClassName() const override { return "BarSeriesElement"; }
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    BarSeriesElement(scene::ChartElement* parent, render::PopulationRec* population);
    ~BarSeriesElement() override;

    void GetChildren(scene::ElementPtrList& list) override;
    void GetStyleRecords(SeriesStyleRec& out) override;
    void ApplyStyleRecords(const SeriesStyleRec& record, int16_t flag) override;
    int16_t GetSeriesKind() override { return kSeriesBars; }
    scene::SelectionGroup* GetBarGroup() const { return bars_; }
    scene::FillElement* GetSideFace() const { return side_; }
    scene::FillElement* GetTopFace() const { return top_; }

protected:
    void SetCycleStyle(const CycleStyles& cycle) override;

private:
    scene::SelectionGroup* bars_ = nullptr;
    scene::FillElement* side_ = nullptr;
    scene::FillElement* top_ = nullptr;
};

// The I-beams of chart types 24 and 25.
class LineSeriesElement2425 : public StyledPlotElement {
public:
    const char* ClassName() const override { return "LineSeriesElement2425"; }
    LineSeriesElement2425(scene::ChartElement* parent, render::PopulationRec* population);
    ~LineSeriesElement2425() override;

    void GetChildren(scene::ElementPtrList& list) override;
    void GetStyleRecords(SeriesStyleRec& out) override;
    void ApplyStyleRecords(const SeriesStyleRec& record, int16_t flag) override;
    int16_t GetSeriesKind() override { return kSeriesIBeam; }
    scene::SelectionGroup* GetStemGroup() const { return stems_; }

protected:
    void SetCycleStyle(const CycleStyles& cycle) override;

private:
    scene::SelectionGroup* stems_ = nullptr;
};

}  // namespace charts::category

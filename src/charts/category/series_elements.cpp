// Series elements of the category charts.
#include "charts/category/series_elements_internal.h"

#include "render/chart_context.h"
#include "util/code_tables.h"

namespace charts::category {

using render::CategoryTypeBlockRec;
using render::PopulationRec;
using scene::ChartElement;
using scene::FillElement;
using scene::LineElement;
using scene::LineMarkerStyle;
using scene::MarkerElement;
using scene::SelectionGroup;

namespace {

// Highest line weight the style cycles hand out; ClampWeight holds every later step at this value.
constexpr int16_t kMaxLineWeightChoice = 3;

int16_t Low(int32_t v) { return static_cast<int16_t>(v); }

// Fill pattern of a cycle step: 0 stays 0 (solid), p becomes p + 1 (pattern 1 is skipped).
int16_t CyclePattern(int32_t p) { return Low(p == 0 ? 0 : p + 1); }

// Colours start at 2 and run to 15 before they wrap: n = 0 gives 2, n = 13 gives 15, n = 14 gives
// 0 and so becomes 1, n = 15 gives 1 as well. Two neighbouring steps therefore share colour 1, and
// n = 16 is back at 2.
int16_t CycleColour(int32_t n) {
    const int32_t c = (n + 2) % 16;
    return Low(c == 0 ? 1 : c);  // colour 0 is the background
}

// Only the upper end is limited; the cycles raise a negative n to 0 before they derive a weight
// from it.
int16_t ClampWeight(int32_t w) { return Low(w > kMaxLineWeightChoice ? kMaxLineWeightChoice : w); }

// A negative value means that the field is not set, so the element keeps what it has. 0 is a real
// value and is written. The setter's result is dropped.
void SetIf(ChartElement& e, int16_t (ChartElement::*set)(int16_t), int16_t value) {
    if (value >= 0) (e.*set)(value);
}

// Colour, line style and line weight of the record's field.
void ApplyColourStyleWeight(ChartElement* e, const StyleRec& s) {
    // Parts stay null when an element could not build them, so the Apply helpers accept null and
    // callers need no check of their own.
    if (!e) return;
    SetIf(*e, &ChartElement::SetColor, s.color);
    SetIf(*e, &ChartElement::SetLineStyle, s.lineStyle);
    SetIf(*e, &ChartElement::SetLineWeight, s.lineWeight);
}

// Colour, border colour, fill pattern, line style and line weight, one by one.
void ApplyFive(ChartElement* e, const StyleRec& s) {
    if (!e) return;
    SetIf(*e, &ChartElement::SetColor, s.color);
    SetIf(*e, &ChartElement::SetBorderColor, s.borderColor);
    SetIf(*e, &ChartElement::SetFillPattern, s.fillPattern);
    SetIf(*e, &ChartElement::SetLineStyle, s.lineStyle);
    SetIf(*e, &ChartElement::SetLineWeight, s.lineWeight);
}

// The whole record (the fields that hold a value).
void ApplyWhole(ChartElement* e, const StyleRec& s) {
    if (!e) return;
    // Interpolation and callerWord are not part of this: callers that want them apply them
    // separately, because they act on the series and not on one part.
    ApplyFive(e, s);
    SetIf(*e, &ChartElement::SetMarkerSymbol, s.markerSymbol);
    SetIf(*e, &ChartElement::SetMarkerSize, s.markerSize);
}

void ApplyInterpolation(ChartElement& e, int16_t choice) {
    if (choice >= 0) e.SetInterpolation(choice);
}

// With no element the output record is left as the caller passed it.
void StyleOf(ChartElement* e, StyleRec& out) {
    if (e) e->GetStyle(out);
}

// Reads the current style, lets `take` overwrite its part of it, and writes the result back.
// Fields that `take` leaves alone return with their current value, so a marker keeps its size when
// only colour and symbol come from the cycle.
void Restyle(ChartElement* e, void (*take)(StyleRec&, const StyleRec&), const StyleRec& cycle) {
    if (!e) return;
    StyleRec s;
    e->GetStyle(s);
    take(s, cycle);
    ApplyWhole(e, s);
}

// Members go first, while the group still exists to reach them. The caller's pointer is nulled, so
// a second call does nothing.
void DeleteGroup(SelectionGroup*& group) {
    if (!group) return;
    group->DeleteMembers();
    delete group;
    group = nullptr;
}

// Gives the address of the field inside the block, not a copy, so that elements work on the
// block's own state. Without a block the elements are built with a null cell.
int32_t* Cell(CategoryTypeBlockRec* block, int32_t CategoryTypeBlockRec::*field) {
    return block ? &(block->*field) : nullptr;
}

// The two markers (plot and legend sample) of a population, in a group under the parent. The
// members keep the parent too: a member asks it what it cannot answer, never the group.
SelectionGroup* MakeMarkerGroup(ChartElement* parent, PopulationRec* p, CategoryTypeBlockRec* b, int32_t* shown) {
    SelectionGroup* g = new SelectionGroup(parent);
    // Without a population the group comes back empty rather than null, so it can still be paired
    // and deleted like a filled one.
    if (!g || !p) return g;
    int32_t* state = Cell(b, &CategoryTypeBlockRec::plotPartState5);
    int32_t* markerState = Cell(b, &CategoryTypeBlockRec::plotPartState3);
    // Both markers use the same attribute, type and size cells and differ only in their first
    // cell, which keeps plot and legend sample alike.
    g->Add(new MarkerElement(&p->mrksid, p->lnmapt, state, &p->mrktyp, &p->mrksize, markerState, shown, parent));
    g->Add(new MarkerElement(&p->lgmsid, p->lnmapt, state, &p->mrktyp, &p->mrksize, markerState, shown, parent));
    return g;
}

// Two fills of one style item (the area or band and its legend swatch).
SelectionGroup* MakeAreaGroup(ChartElement* parent, PopulationRec* p, CategoryTypeBlockRec* b) {
    SelectionGroup* g = new SelectionGroup(parent);
    if (!g || !p) return g;
    int32_t* state = Cell(b, &CategoryTypeBlockRec::plotPartState6);
    // The two fills share lnaapt and the state cell; only the style item's first cell differs.
    g->Add(new FillElement(&p->aresid, p->lnaapt, state, parent));
    g->Add(new FillElement(&p->plglsid, p->lnaapt, state, parent));
    return g;
}

// Without a population or its lnsppt record the answer is -1, which ApplyInterpolation takes as
// "not set".
int16_t StoredInterpolation(const PopulationRec* p) {
    return p && p->lnsppt ? util::InterpolationFromStored(p->lnsppt->interpolation) : -1;
}

// Returns 0 when the choice is negative or there is no record to store it in, and 1 when the
// choice is in force, whether or not it was a change.
int16_t ChangeInterpolation(StyledPlotElement& e, CategoryTypeBlockRec* block, int16_t choice) {
    PopulationRec* p = e.GetPopulation();
    if (choice < 0 || !p || !p->lnsppt) return 0;
    // Leaves before the block is marked, so setting the current choice again causes no state
    // change and does not touch the marker switch.
    if (choice == StoredInterpolation(p)) return 1;
    p->lnsppt->interpolation = util::InterpolationToStored(choice);
    // The value is stored even without a block; only the mark is skipped then.
    if (block) block->plotPartState2 = 3;
    // The call is virtual, so a line series also switches on the markers of its projected part.
    if (choice == 0) e.SetMarkersShown(1);  // markers only: they must show
    return 1;
}

// A plain range test, which relies on the kinds being numbered without gaps from kSeriesLine (0)
// to kSeriesArea (5). A kind added outside that range would be refused.
bool KnownKind(int16_t kind) { return kind >= kSeriesLine && kind <= kSeriesArea; }

}  // namespace

// Colour stays 1, so steps differ by pattern, line style, weight and symbol. For n = 9: pattern
// step 2 becomes 3, line style is 1, weight is 2 and symbol is 9. A negative n counts as 0.
CycleStyles MonochromeCycle(int32_t n) {
    if (n < 0) n = 0;
    CycleStyles c;
    c.fill.color = 1;
    c.fill.borderColor = 0;
    c.fill.fillPattern = CyclePattern(n % 7);
    c.line.color = 1;
    c.line.lineStyle = Low(n % 4);
    // Weight rises once all four line styles are used: n = 4 gives 1, n = 12 gives 3. From n = 16
    // on the lines repeat the looks of n = 12 to 15.
    c.line.lineWeight = ClampWeight(n / 4);
    c.marker.color = 1;
    c.marker.markerSymbol = Low(n % 28);
    return c;
}

// Colour changes with each step and the other properties move on once per 16 steps. For n = 18:
// colour 4, pattern step 1 becomes 2, line style 1, weight 0, symbol 1.
CycleStyles ColorCycle(int32_t n) {
    if (n < 0) n = 0;
    CycleStyles c;
    c.fill.color = CycleColour(n);
    c.fill.borderColor = 1;
    c.fill.fillPattern = CyclePattern((n / 16) % 7);
    c.line.color = CycleColour(n);
    c.line.lineStyle = Low((n / 16) % 4);
    // 16 colours times 4 line styles make 64 steps before the weight rises; it reaches its limit
    // at n = 192.
    c.line.lineWeight = ClampWeight(n / 64);
    c.marker.color = CycleColour(n);
    c.marker.markerSymbol = Low((n / 16) % 28);
    return c;
}

// Line and marker fields of the style stay as they are.
void TakeFillPart(StyleRec& s, const StyleRec& c) {
    s.color = c.color;
    s.borderColor = c.borderColor;
    s.fillPattern = c.fillPattern;
}

// Border colour and fill pattern are left alone, since the cycle's line part does not set them.
void TakeLinePart(StyleRec& s, const StyleRec& c) {
    s.color = c.color;
    s.lineStyle = c.lineStyle;
    s.lineWeight = c.lineWeight;
}

// Marker size is kept because neither cycle chooses one.
void TakeMarkerPart(StyleRec& s, const StyleRec& c) {
    s.color = c.color;
    s.markerSymbol = c.markerSymbol;
}

// ---- StyledPlotElement

StyledPlotElement::StyledPlotElement(ChartElement* parent, PopulationRec* population)
    : CompositeElement(parent), population_(population) {}

// Null when the chart has no context or the context has no type block. Constructors call this to
// get their state cells, so the block has to be reachable through the context before a series is
// built.
CategoryTypeBlockRec* StyledPlotElement::Block() const {
    render::ChartContextRec* c = GetContext();
    return c && c->typeBlock ? &c->typeBlock->category : nullptr;
}

// ---- PairedSeriesElement

PairedSeriesElement::PairedSeriesElement(ChartElement* parent, PopulationRec* p, int32_t* markersShownCell)
    : StyledPlotElement(parent, p) {
    // The markers are built with the pair as parent, so the pair comes first. The other part is
    // still unknown here: the derived constructor builds it and then calls PairWith.
    pair_ = new LineMarkerStyle(this);
    if (!pair_) return;
    markers_ = MakeMarkerGroup(pair_, p, Block(), markersShownCell);
}

void PairedSeriesElement::PairWith(SelectionGroup* otherPart) {
    if (pair_) pair_->SetParts(otherPart, markers_);
}

// To be called from the destructor of each derived class, since this base has none that frees the
// pair. The pair goes last because the members were built with it as their parent.
void PairedSeriesElement::DeletePairParts(SelectionGroup*& otherPart) {
    DeleteGroup(markers_);
    DeleteGroup(otherPart);
    delete pair_;
    pair_ = nullptr;
}

void PairedSeriesElement::GetChildren(scene::ElementPtrList& list) { list.Add(pair_); }

int16_t PairedSeriesElement::GetInterpolation() { return StoredInterpolation(GetPopulation()); }

int16_t PairedSeriesElement::SetInterpolation(int16_t choice) { return ChangeInterpolation(*this, Block(), choice); }

int16_t PairedSeriesElement::GetMarkersShown() { return pair_ ? pair_->GetMarkersShown() : 0; }

// Answers 1 even without a pair, so the result does not tell whether a marker was reached.
int16_t PairedSeriesElement::SetMarkersShown(int16_t flag) {
    if (pair_) pair_->SetMarkersShown(flag);
    return 1;
}

int16_t PairedSeriesElement::SetMarkerSymbolAll(int16_t code) {
    if (pair_) pair_->SetMarkerSymbolAll(code);
    return 1;
}

int16_t PairedSeriesElement::SetMarkerSizeAll(int16_t code) {
    if (pair_) pair_->SetMarkerSizeAll(code);
    return 1;
}

// ---- MarkedSeriesElement

MarkedSeriesElement::MarkedSeriesElement(ChartElement* parent, PopulationRec* p, int32_t* markersShownCell)
    : PairedSeriesElement(parent, p, markersShownCell) {
    LineMarkerStyle* pair = GetPair();
    // Without a pair lines_ stays null, which the style helpers accept.
    if (!pair) return;
    lines_ = new SelectionGroup(pair);
    if (lines_ && p) {
        int32_t* state = Cell(Block(), &CategoryTypeBlockRec::plotPartState4);
        lines_->Add(new LineElement(&p->linsid, p->lnatpt, state, pair));
        lines_->Add(new LineElement(&p->lglsid, p->lnatpt, state, pair));
    }
    // Joined even when the group is empty, so the pair knows both parts whether or not there is a
    // population.
    PairWith(lines_);
}

MarkedSeriesElement::~MarkedSeriesElement() { DeletePairParts(lines_); }

// The cycle's fill part has no use here, as this class draws no area.
void MarkedSeriesElement::SetCycleStyle(const CycleStyles& cycle) {
    Restyle(lines_, &TakeLinePart, cycle.line);
    Restyle(GetMarkerGroup(), &TakeMarkerPart, cycle.marker);
}

void MarkedSeriesElement::GetStyleRecords(SeriesStyleRec& out) {
    // The kind comes from a virtual call, so a line series reports 0 and a band 3 through this
    // same code. It is written before the pair check and is therefore valid even when no styles
    // follow.
    out.kind = GetSeriesKind();
    LineMarkerStyle* pair = GetPair();
    if (!pair) return;
    pair->GetLinePartStyle(out.line);
    pair->GetMarkerPartStyle(out.marker);
}

// Picks the source record by the kind of the series that the styles came from, not by this
// element's own kind. What the source kind has no counterpart for is kept.
void MarkedSeriesElement::ApplyStyleRecords(const SeriesStyleRec& r, int16_t /*flag*/) {
    switch (r.kind) {
    case kSeriesLine:
    case kSeriesMarked:
        if (GetPair()) {
            ApplyWhole(lines_, r.line);
            ApplyWhole(GetMarkerGroup(), r.marker);
            SetMarkersShown(r.marker.callerWord);
        }
        // Comes after the marker switch on purpose: a change to interpolation 0 turns the markers
        // on again, even if callerWord has just hidden them.
        ApplyInterpolation(*this, r.line.interpolation);
        break;
    case kSeriesBars:
        // Bars have no markers or interpolation to hand over, so both stay as they are.
        ApplyColourStyleWeight(lines_, r.bar);
        break;
    case kSeriesIBeam:
        ApplyColourStyleWeight(lines_, r.line);
        break;
    case kSeriesBand:
    case kSeriesArea:
        // The line takes colour, line style and weight from the fill; border and pattern would
        // mean nothing to it.
        ApplyColourStyleWeight(lines_, r.fill);
        ApplyWhole(GetMarkerGroup(), r.marker);
        // For band and area records the marker switch travels in the line record's callerWord,
        // whereas line kinds carry it in the marker record.
        SetMarkersShown(r.line.callerWord);
        ApplyInterpolation(*this, r.fill.interpolation);
        break;
    default:
        break;
    }
}

// ---- LineSeriesElement

LineSeriesElement::LineSeriesElement(ChartElement* parent, PopulationRec* p)
    : MarkedSeriesElement(parent, p, p ? &p->qlnmrkon : nullptr) {
    if (!p) return;
    CategoryTypeBlockRec* b = Block();
    projectedPair_ = new LineMarkerStyle(this);
    if (!projectedPair_) return;
    // The projected part has its own style cells, so it can look different from the main line, but
    // its markers use the same qlnmrkon switch as the main markers.
    projectedLine_ = new LineElement(&p->plinsid, p->plnatpt, Cell(b, &CategoryTypeBlockRec::plotPartState6),
                                     projectedPair_);
    projectedMarkers_ = new MarkerElement(&p->pmksid, p->pmkatpt, Cell(b, &CategoryTypeBlockRec::plotPartState5),
                                          &p->pmrktyp, &p->pmrksize, Cell(b, &CategoryTypeBlockRec::plotPartState3),
                                          &p->qlnmrkon, projectedPair_);
    projectedPair_->SetParts(projectedLine_, projectedMarkers_);
}

LineSeriesElement::~LineSeriesElement() {
    // Parts before their pair, as in DeletePairParts; the base destructor then frees the main
    // pair.
    delete projectedLine_;
    delete projectedMarkers_;
    delete projectedPair_;
}

void LineSeriesElement::GetChildren(scene::ElementPtrList& list) {
    MarkedSeriesElement::GetChildren(list);
    list.Add(projectedPair_);
}

// Passes the flag to both pairs. ChangeInterpolation also arrives here when it forces the markers
// on.
int16_t LineSeriesElement::SetMarkersShown(int16_t flag) {
    MarkedSeriesElement::SetMarkersShown(flag);
    if (projectedPair_) projectedPair_->SetMarkersShown(flag);
    return 1;
}

int16_t LineSeriesElement::SetMarkerSymbolAll(int16_t code) {
    MarkedSeriesElement::SetMarkerSymbolAll(code);
    if (projectedPair_) projectedPair_->SetMarkerSymbolAll(code);
    return 1;
}

int16_t LineSeriesElement::SetMarkerSizeAll(int16_t code) {
    MarkedSeriesElement::SetMarkerSizeAll(code);
    if (projectedPair_) projectedPair_->SetMarkerSizeAll(code);
    return 1;
}

void LineSeriesElement::SetCycleStyle(const CycleStyles& cycle) {
    MarkedSeriesElement::SetCycleStyle(cycle);
    CycleStyles next = cycle;
    // Wraps within the four styles: 0 becomes 1 and 3 becomes 0, so the result never equals the
    // main line's style. Colour and weight stay the same, which shows that the two belong
    // together.
    next.line.lineStyle = Low((cycle.line.lineStyle + 1) % 4);  // the projection's dashes differ
    Restyle(projectedLine_, &TakeLinePart, next.line);
    Restyle(projectedMarkers_, &TakeMarkerPart, next.marker);
}

void LineSeriesElement::GetStyleRecords(SeriesStyleRec& out) {
    MarkedSeriesElement::GetStyleRecords(out);
    if (!projectedPair_) return;
    projectedPair_->GetLinePartStyle(out.projectedLine);
    projectedPair_->GetMarkerPartStyle(out.projectedMarker);
}

void LineSeriesElement::ApplyStyleRecords(const SeriesStyleRec& r, int16_t flag) {
    MarkedSeriesElement::ApplyStyleRecords(r, flag);
    // Only a line series fills the projected records, so for another source kind they hold nothing
    // to apply. With flag 0 the projection keeps its look.
    if (r.kind != kSeriesLine || flag == 0 || !projectedPair_) return;
    ApplyWhole(projectedLine_, r.projectedLine);
    ApplyWhole(projectedMarkers_, r.projectedMarker);
    projectedPair_->SetMarkersShown(r.projectedMarker.callerWord);
}

// ---- FilledMarkedSeriesElement

FilledMarkedSeriesElement::FilledMarkedSeriesElement(ChartElement* parent, PopulationRec* p)
    : FilledMarkedSeriesElement(parent, p, p ? &p->qarmrkon : nullptr) {}

FilledMarkedSeriesElement::FilledMarkedSeriesElement(ChartElement* parent, PopulationRec* p, int32_t* shownCell)
    : MarkedSeriesElement(parent, p, shownCell) {
    // The fills hang under this element and not under the pair, which already holds lines and
    // markers. They are therefore listed as a second child and deleted separately.
    fills_ = MakeAreaGroup(this, p, Block());
}

FilledMarkedSeriesElement::~FilledMarkedSeriesElement() { DeleteGroup(fills_); }

void FilledMarkedSeriesElement::GetChildren(scene::ElementPtrList& list) {
    MarkedSeriesElement::GetChildren(list);
    list.Add(fills_);
}

void FilledMarkedSeriesElement::SetCycleStyle(const CycleStyles& cycle) {
    MarkedSeriesElement::SetCycleStyle(cycle);
    Restyle(fills_, &TakeFillPart, cycle.fill);
}

void FilledMarkedSeriesElement::GetStyleRecords(SeriesStyleRec& out) {
    MarkedSeriesElement::GetStyleRecords(out);
    StyleOf(fills_, out.fill);
}

void FilledMarkedSeriesElement::ApplyStyleRecords(const SeriesStyleRec& r, int16_t flag) {
    switch (r.kind) {
    case kSeriesLine:
    case kSeriesMarked: {
        MarkedSeriesElement::ApplyStyleRecords(r, flag);
        // The band takes the line's look as well, so lines and fill match after the change of
        // kind.
        ApplyWhole(fills_, r.line);
        if (fills_) ApplyInterpolation(*this, r.line.interpolation);
        break;
    }
    case kSeriesBars:
        MarkedSeriesElement::ApplyStyleRecords(r, flag);
        // The base call gave the lines three fields of the bar style; the band can also show its
        // border colour and fill pattern.
        ApplyFive(fills_, r.bar);
        break;
    case kSeriesIBeam:
        MarkedSeriesElement::ApplyStyleRecords(r, flag);
        ApplyColourStyleWeight(fills_, r.line);
        break;
    case kSeriesBand:
    case kSeriesArea:
        // A band record has line styles of its own, an area record does not: AreaSeriesElement
        // fills in only callerWord there. For an area the lines are left as they are.
        if (r.kind == kSeriesBand) {
            MarkedSeriesElement::ApplyStyleRecords(r, flag);
            // Must follow the base call, which has just written the fill's colour, style and
            // weight to the lines; this puts the lines' own look back.
            ApplyWhole(GetLineGroup(), r.line);
        }
        ApplyWhole(GetMarkerGroup(), r.marker);
        SetMarkersShown(r.line.callerWord);
        ApplyFive(fills_, r.fill);
        ApplyInterpolation(*this, r.fill.interpolation);
        break;
    default:
        break;
    }
}

// ---- AreaSeriesElement

AreaSeriesElement::AreaSeriesElement(ChartElement* parent, PopulationRec* p)
    : PairedSeriesElement(parent, p, p ? &p->qarmrkon : nullptr) {
    LineMarkerStyle* pair = GetPair();
    if (!pair) return;
    // The areas take the place that the lines have in MarkedSeriesElement, with the pair as parent
    // of the fills.
    areas_ = MakeAreaGroup(pair, p, Block());
    PairWith(areas_);
}

AreaSeriesElement::~AreaSeriesElement() { DeletePairParts(areas_); }

// Markers are not restyled by the cycle here and keep their current look.
void AreaSeriesElement::SetCycleStyle(const CycleStyles& cycle) { Restyle(areas_, &TakeFillPart, cycle.fill); }

void AreaSeriesElement::GetStyleRecords(SeriesStyleRec& out) {
    out.kind = kSeriesArea;
    StyleOf(areas_, out.fill);
    StyleOf(GetMarkerGroup(), out.marker);
    // Stored in the line record because the band and area cases of ApplyStyleRecords look for the
    // switch there.
    out.line.callerWord = GetMarkersShown();
}

void AreaSeriesElement::ApplyStyleRecords(const SeriesStyleRec& r, int16_t /*flag*/) {
    switch (r.kind) {
    case kSeriesLine:
    case kSeriesMarked:
        ApplyWhole(GetMarkerGroup(), r.marker);
        ApplyInterpolation(*this, r.line.interpolation);
        // Border colour and fill pattern of the area survive, as a line has none to give.
        ApplyColourStyleWeight(areas_, r.line);
        break;
    case kSeriesBars:
        ApplyFive(areas_, r.bar);
        break;
    case kSeriesIBeam:
        ApplyColourStyleWeight(areas_, r.line);
        break;
    case kSeriesBand:
    case kSeriesArea:
        ApplyWhole(GetMarkerGroup(), r.marker);
        ApplyFive(areas_, r.fill);
        SetMarkersShown(r.line.callerWord);
        // After the marker switch, so that a change to interpolation 0 can still turn the markers
        // on.
        ApplyInterpolation(*this, r.fill.interpolation);
        break;
    default:
        break;
    }
}

// ---- BarSeriesElement

BarSeriesElement::BarSeriesElement(ChartElement* parent, PopulationRec* p) : StyledPlotElement(parent, p) {
    if (!p) return;
    int32_t* state = Cell(Block(), &CategoryTypeBlockRec::bodyState1);
    bars_ = new SelectionGroup(this);
    if (bars_) {
        // The three fills share bratpt, so the bars and their legend swatch have one look.
        bars_->Add(new FillElement(p->brsgpt, p->bratpt, state, this));
        bars_->Add(new FillElement(p->brsgp2, p->bratpt, state, this));
        bars_->Add(new FillElement(&p->lgasid, p->bratpt, state, this));
    }
    // Side and top have attribute cells of their own and stay outside the group, so that they can
    // be styled apart from the bars.
    side_ = new FillElement(p->brsspt, p->brsapt, state, this);
    top_ = new FillElement(p->brtspt, p->brtapt, state, this);
}

BarSeriesElement::~BarSeriesElement() {
    DeleteGroup(bars_);
    delete side_;
    delete top_;
}

void BarSeriesElement::GetChildren(scene::ElementPtrList& list) {
    list.Add(bars_);
    list.Add(side_);
    list.Add(top_);
}

// The bars' current style with the cycle's fill part goes to all three parts, so side and top lose
// any look of their own.
void BarSeriesElement::SetCycleStyle(const CycleStyles& cycle) {
    if (!bars_) return;
    StyleRec s;
    bars_->GetStyle(s);
    TakeFillPart(s, cycle.fill);
    ApplyWhole(bars_, s);
    ApplyWhole(side_, s);
    ApplyWhole(top_, s);
}

void BarSeriesElement::GetStyleRecords(SeriesStyleRec& out) {
    out.kind = kSeriesBars;
    StyleOf(bars_, out.bar);
    StyleOf(side_, out.barSide);
    StyleOf(top_, out.barTop);
}

void BarSeriesElement::ApplyStyleRecords(const SeriesStyleRec& r, int16_t /*flag*/) {
    // Needed because the default case below treats whatever is left as line-like: without this
    // test a kind of -1 would apply r.line.
    if (!KnownKind(r.kind)) return;
    switch (r.kind) {
    case kSeriesBars:
        ApplyWhole(bars_, r.bar);
        // Only a bar record describes the faces; with the other kinds side and top keep their
        // style.
        ApplyWhole(side_, r.barSide);
        ApplyWhole(top_, r.barTop);
        break;
    case kSeriesBand:
    case kSeriesArea:
        ApplyFive(bars_, r.fill);
        break;
    default:  // line, I-beam, marked line
        ApplyColourStyleWeight(bars_, r.line);
        break;
    }
}

// ---- LineSeriesElement2425

LineSeriesElement2425::LineSeriesElement2425(ChartElement* parent, PopulationRec* p) : StyledPlotElement(parent, p) {
    if (!p) return;
    int32_t* state = Cell(Block(), &CategoryTypeBlockRec::bodyState1);
    stems_ = new SelectionGroup(this);
    if (!stems_) return;
    // Built on brtspt and brtapt, the cells that a bar series uses for its top face, but drawn as
    // lines. The legend sample shares the attribute cell.
    stems_->Add(new LineElement(p->brtspt, p->brtapt, state, this));
    stems_->Add(new LineElement(&p->lgasid, p->brtapt, state, this));
}

LineSeriesElement2425::~LineSeriesElement2425() { DeleteGroup(stems_); }

void LineSeriesElement2425::GetChildren(scene::ElementPtrList& list) { list.Add(stems_); }

void LineSeriesElement2425::SetCycleStyle(const CycleStyles& cycle) {
    if (!stems_) return;
    stems_->SetLineStyle(cycle.line.lineStyle);
    // Weight is fixed at 1: the cycle's weight is ignored, so I-beams do not grow heavier with
    // later steps.
    stems_->SetLineWeight(1);
    stems_->SetColor(cycle.line.color);
}

void LineSeriesElement2425::GetStyleRecords(SeriesStyleRec& out) {
    out.kind = kSeriesIBeam;
    StyleOf(stems_, out.line);
}

void LineSeriesElement2425::ApplyStyleRecords(const SeriesStyleRec& r, int16_t /*flag*/) {
    // Without this test an unknown kind would fall through to r.line in the choice below.
    if (!KnownKind(r.kind)) return;
    // Bars give their bar style, band and area their fill, and the remaining kinds their line;
    // colour, line style and weight are then taken from that one record.
    const StyleRec& from = r.kind == kSeriesBars ? r.bar : (r.kind == kSeriesBand || r.kind == kSeriesArea) ? r.fill : r.line;
    ApplyColourStyleWeight(stems_, from);
}

}  // namespace charts::category

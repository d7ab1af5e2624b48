// The attribute set: construction, destruction, the colour table and the masked merge.
#include "model/attr_set.h"

#include <cstring>
#include <string>

#include "model/attr_hooks.h"
#include "model/attr_mask_dump.h"

namespace model {

namespace {

// The chart segment under a window's driver segment.
constexpr const char* kChartSegment = "/chart";

// Bits 0 to 2 for the source's non-empty title lines, 3 and 4 for its footnote lines.
void TextLinesFromSource(util::BitSet& group, const AttrSet& source) {
    // The group arrives holding the source mask's own text bits; they are dropped so that only the
    // actual line contents decide.
    group.SetAll(0);
    for (int16_t i = 0; i < 3; ++i)
        if (source.titleLines[i][0] != '\0') group.Set(i, 1);
    // Footnotes follow the three title lines: the second footnote, i = 1, sets bit 4.
    for (int16_t i = 0; i < 2; ++i)
        if (source.footnoteLines[i][0] != '\0') group.Set(static_cast<int32_t>(3 + i), 1);
}

}  // namespace

LegendBlock::~LegendBlock() { itemNames.ForEach(&AttrElementFree<NamePairRec>); }

AttrSet::AttrSet() : mask(AttrMask::Default()) {}

// With the text lines cleared as well, a merge into this set passes no group until its mask is
// given bits, since MergeMasked intersects with the target's mask.
AttrSet::AttrSet(AttrScaleAxis& x, AttrScaleAxis& y, AttrScaleAxis& z) : mask(AttrMask::Clear()) {
    mask.textLineGroup.SetAll(0);
    AxisBlockFromScaleAxis(axes[0], x);
    AxisBlockFromScaleAxis(axes[1], y);
    AxisBlockFromScaleAxis(axes[2], z);
}

AttrSet::AttrSet(AttrScaleAxis& x, AttrScaleAxis& y) : mask(AttrMask::Default()) {
    AxisBlockFromScaleAxis(axes[0], x);
    AxisBlockFromScaleAxis(axes[1], y);
}

AttrSet::AttrSet(AttrIntervalAxis& x, AttrScaleAxis& y) : mask(AttrMask::Default()) {
    AxisBlockFromIntervalAxis(axes[0], x);
    AxisBlockFromScaleAxis(axes[1], y);
}

// The lists hold pointers to elements allocated one by one, so each element is released here; the
// legend's names go with LegendBlock's own destructor. A new list member needs its own line here.
AttrSet::~AttrSet() {
    subgroupLineStyles.ForEach(&AttrElementFree<StyleRec>);
    subgroupInterpStyles.ForEach(&AttrElementFree<StyleRec>);
    subgroupMarkerStyles.ForEach(&AttrElementFree<StyleRec>);
    boxStyles.ForEach(&AttrElementFree<StyleRec>);
    whiskerStyles.ForEach(&AttrElementFree<StyleRec>);
    medianStyles.ForEach(&AttrElementFree<StyleRec>);
    annotations.ForEach(&AttrElementFree<AnnotationExchangeRec>);
    pieSlices.ForEach(&AttrElementFree<PieSliceStyleRec>);
    seriesStyles.ForEach(&AttrElementFree<SeriesStyleRec>);
    util::FontTableFree(&fontTable);
}

void AttrSet::MergeMasked(AttrSet& target, const AttrSet& source, const AttrMask& transfer) {
    // A set merged into itself would have its lists read and rewritten at the same time, so
    // nothing is done.
    if (&target == &source) return;
    AttrMask net(source.mask);
    // This must come before the intersections, or it would bring back lines that the target or the
    // transfer mask forbids. With source titles "A", "" and "C", bits 0 and 2 are set; a transfer
    // mask allowing only bits 0 and 1 leaves just bit 0.
    TextLinesFromSource(net.textLineGroup, source);
    net.Intersect(target.mask);
    net.Intersect(transfer);
    AttrDumpMergeMasks(source.mask, target.mask, transfer, net);

    MergeFrameGroup(target, source, net.frameGroup, net.textLineGroup);
    MergeHistGroup(target, source, net.histGroup);
    MergeScatterGroup(target, source, net.scatterGroup);
    MergeView3dGroup(target, source, net.view3dGroup);
    MergeLegendGroup(target, source, net.legendGroup);
    MergeBarGroup(target, source, net.barGroup);
    MergePieGroup(target, source, net.pieGroup);
    MergeOriginLineGroup(target, source, net.originLineGroup);
    MergeBoxplotGroup(target, source, net.boxplotGroup);
    MergeDerivedScaleGroup(target, source, net.derivedScaleGroup);
    // Axes pair by position, X with X and so on, each under its own attribute group and text
    // group.
    for (int16_t k = 0; k < 3; ++k)
        AxisBlockMerge(target.axes[k], source.axes[k], net.AxisGroup(k), net.AxisTextGroup(k));
    // No mask bit guards the colours: the target's table is replaced even when the net mask is
    // empty.
    std::memcpy(target.colorTable, source.colorTable, sizeof target.colorTable);
}

// A null table leaves the present colours as they are.
void AttrSet::PutColorTable(const int32_t table[kAttrColorCount]) {
    if (table) std::memcpy(colorTable, table, sizeof colorTable);
}

void AttrSet::ApplyColorTable(int32_t window, int32_t destination[kAttrColorCount]) const {
    // The caller's copy is filled before the window is looked up, so it is updated even when no
    // colour map can be written.
    if (destination) std::memcpy(destination, colorTable, sizeof colorTable);
    const std::string driver = WinGetDriverPath(window);
    // A window without a driver segment has no chart segment to colour.
    if (driver.empty()) return;
    const std::string path = driver + kChartSegment;
    ColorMapWrite(path, colorTable);
}

}  // namespace model

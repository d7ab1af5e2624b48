// The group copies of the masked merge: each field goes with its bit of the net mask.
#include <cstring>

#include "model/attr_keywords.h"
#include "model/attr_list_walk.h"
#include "model/attr_set.h"
#include "util/settings.h"

namespace model {

namespace {

using util::BitSet;

// The attribute bit of a style whose caller word is a shown flag: everything but that word.
void CopyKeepingShownFlag(StyleRec& target, const StyleRec& source) {
    // The assignment below overwrites the whole record, so the caller word is set aside first and
    // put back afterwards. The group merges pair this function with a second bit that copies
    // callerWord alone: NORMALCURVEATTR brings the style and SHOWNORMALCURVE the word, and neither
    // bit changes what belongs to the other.
    const int16_t shown = target.callerWord;
    target = source;
    target.callerWord = shown;
}

template <size_t N>
void CopyText(char (&target)[N], const char (&source)[N]) {
    // All N bytes go across, including those after the terminator. memcpy does not stop at a NUL,
    // so the line after it cuts a source that fills the field to N - 1 characters.
    std::memcpy(target, source, N);
    target[N - 1] = '\0';
}

// Pairs the elements by position and assigns them in place; no node is added or removed. The walk
// ends with the shorter list: with five target and three source elements, the first three are
// overwritten and the last two keep their styles. An empty list on either side changes nothing.
template <class T>
void CopyPairwise(util::TypedList<T>& target, const util::TypedList<T>& source) {
    const util::ListNodeRec* s = source.FirstNode();
    for (util::ListNodeRec* t = target.FirstNode(); t && s; t = t->next, s = s->next)
        *static_cast<T*>(t->element) = *static_cast<const T*>(s->element);
}

// Adds to the target list and leaves its present elements alone, so merging the same source twice
// gives every record twice.
template <class T>
void AppendCopies(util::TypedList<T>& target, const util::TypedList<T>& source) {
    AttrListWalk(source, [&](const T& element) {
        // The copy belongs to this function until AttrListAppend accepts it, so a refused copy has
        // to be freed here. A record that cannot be copied is skipped, and the caller is not told
        // of either case.
        T* copy = AttrRecordCopy(element);
        if (copy && !AttrListAppend(target, copy)) AttrElementFree(copy);
    });
}

// A slice name as the comparison sees it: 20 characters, upper-cased.
void SliceKey(const PieSliceStyleRec& slice, char (&key)[PieSliceStyleRec::kNameField]) {
    // At most sizeof key - 1 bytes are copied over the zeros, so the key stays terminated even
    // when the name fills its field. strnlen keeps the read within the same bound.
    std::memset(key, 0, sizeof key);
    std::memcpy(key, slice.name, strnlen(slice.name, sizeof key - 1));
    util::StrUpperAlpha(key);
}

}  // namespace

// Gives callers outside this file the position-wise copy, whose template is local to the unnamed
// namespace.
void StyleRecListCopyPairwise(StyleRecList& target, const StyleRecList& source) {
    CopyPairwise(target, source);
}

// Position chooses the pair and the name only decides whether it is copied; there is no search for
// a matching slice. With target slices A, B, C and source slices A, C, B, only A takes the
// source's style.
void PieSlicesCopyByName(PieSliceStyleList& target, const PieSliceStyleList& source) {
    const util::ListNodeRec* s = source.FirstNode();
    for (util::ListNodeRec* t = target.FirstNode(); t && s; t = t->next, s = s->next) {
        auto* to = static_cast<PieSliceStyleRec*>(t->element);
        const auto* from = static_cast<const PieSliceStyleRec*>(s->element);
        char a[PieSliceStyleRec::kNameField];
        char b[PieSliceStyleRec::kNameField];
        SliceKey(*to, a);
        SliceKey(*from, b);
        // The keys are compared, not the raw names, so "East" and "EAST" match. On a mismatch,
        // continue still runs the loop step, which keeps both lists at the same position.
        if (std::strcmp(a, b) != 0) continue;
        // Only style and flags move; the target slice keeps its own spelling of the name.
        to->style = from->style;
        to->flags = from->flags;
    }
}

// Two masks are at work here: g holds the frame bits, while textLines numbers the five text lines
// from 0 to 4. The font table and the title and footnote styles and justifications are copied
// without testing either mask, so calling this function is enough to replace them.
void AttrSet::MergeFrameGroup(AttrSet& target, const AttrSet& source, const BitSet& g,
                              const BitSet& textLines) {
    using namespace attr_frame;
    // The target's old table is released before the new one is written over it. The source must be
    // a different set, because its table is read after this release.
    util::FontTableFree(&target.fontTable);
    util::FontTableCopy(&target.fontTable, &source.fontTable);
    for (int i = 0; i < 2; ++i) target.footnoteStyles[i] = source.footnoteStyles[i];
    target.footnoteJustify = source.footnoteJustify;
    for (int i = 0; i < 3; ++i) target.titleStyles[i] = source.titleStyles[i];
    for (int i = 0; i < 2; ++i) target.titleJustify[i] = source.titleJustify[i];

    // Bits 0 to 2 of textLines stand for the title lines, and bits 3 and 4 for the footnote lines
    // below: i = 1 there tests bit 4 and fills footnoteLines[1].
    for (int16_t i = 0; i < 3; ++i)
        if (textLines.Test(i)) CopyText(target.titleLines[i], source.titleLines[i]);
    for (int16_t i = 0; i < 2; ++i)
        if (textLines.Test(static_cast<int32_t>(3 + i)))
            CopyText(target.footnoteLines[i], source.footnoteLines[i]);

    if (g.Test(INNER)) target.innerFrame = source.innerFrame;
    if (g.Test(OUTER)) target.outerFrame = source.outerFrame;
    if (g.Test(AUTOADJUST)) target.autoAdjust = source.autoAdjust;
    if (g.Test(WEIGHT)) target.weightFlag = source.weightFlag;
    if (g.Test(VERTICALCHART)) target.orientation = source.orientation;
    // Either bit brings the source's whole annotation list. Testing both in one condition keeps
    // the list from being appended twice when both are set.
    if (g.Test(ANNOT) || g.Test(CATANNOT)) AppendCopies(target.annotations, source.annotations);
}

void AttrSet::MergeLegendGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_legend;
    LegendBlock& to = target.legend;
    const LegendBlock& from = source.legend;
    if (g.Test(SHOWLEGEND)) to.shown = from.shown;
    if (g.Test(LEGENDTITLEATTR)) {
        to.titleStyle = from.titleStyle;
        to.titleJustify = from.titleJustify;
    }
    if (g.Test(LEGENDTITLE)) CopyText(to.title, from.title);
    // The item bit also brings statStyle, but not its caller word. That word has its own bit,
    // SHOWSTAT, in MergeHistGroup.
    if (g.Test(LEGENDITEMATTR)) {
        to.itemStyle = from.itemStyle;
        CopyKeepingShownFlag(target.statStyle, source.statStyle);
    }
    if (g.Test(LEGENDITEM)) {
        to.itemNames.ForEach(&AttrElementFree<NamePairRec>);
        AttrListWalk(from.itemNames, [&](const NamePairRec& name) {
            // The target gets records of its own, and a copy that the list refuses is freed at
            // once, as in AppendCopies.
            NamePairRec* copy = NamePairRec::Copy(name);
            if (copy && !AttrListAppend(to.itemNames, copy)) AttrElementFree(copy);
        });
    }
}

void AttrSet::MergeHistGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_hist;
    if (g.Test(BARATTR)) target.barStyle = source.barStyle;
    if (g.Test(BARLABELATTR)) target.barLabelStyle = source.barLabelStyle;
    if (g.Test(FRAMEATTR)) target.frameStyle = source.frameStyle;
    // Only the shown word of statStyle moves here; the rest of that record goes with
    // LEGENDITEMATTR in MergeLegendGroup. A new field in the record therefore follows the legend
    // bit, not this one.
    if (g.Test(SHOWSTAT)) target.statStyle.callerWord = source.statStyle.callerWord;
    // The style and its shown word have a bit each. When both are set, this line keeps the
    // target's word and the next statement replaces it.
    if (g.Test(NORMALCURVEATTR)) CopyKeepingShownFlag(target.normalCurveStyle, source.normalCurveStyle);
    if (g.Test(SHOWNORMALCURVE))
        target.normalCurveStyle.callerWord = source.normalCurveStyle.callerWord;
    if (g.Test(BARLABELMODE)) target.barLabelMode = source.barLabelMode;
}

void AttrSet::MergeScatterGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_scatter;
    if (g.Test(POINTNAME)) CopyKeepingShownFlag(target.pointNameStyle, source.pointNameStyle);
    if (g.Test(SHOWPOINTNAMES)) target.pointNameStyle.callerWord = source.pointNameStyle.callerWord;
    // The three subgroup lists are matched by position and keep the target's length, so subgroups
    // that the source lacks hold on to their present styles.
    if (g.Test(ALINE)) CopyPairwise(target.subgroupLineStyles, source.subgroupLineStyles);
    if (g.Test(AMARKER)) CopyPairwise(target.subgroupMarkerStyles, source.subgroupMarkerStyles);
    if (g.Test(AINTERP)) CopyPairwise(target.subgroupInterpStyles, source.subgroupInterpStyles);
    if (g.Test(RSQUARE)) target.rSquare = source.rSquare;
    if (g.Test(RSQUAREATTR)) target.rSquareStyle = source.rSquareStyle;
    if (g.Test(FITTYPE)) target.fitType = source.fitType;
    if (g.Test(FITPOP)) target.fitPop = source.fitPop;
    if (g.Test(FITSUBPOP)) target.fitSubpop = source.fitSubpop;
    if (g.Test(YMEANPOP)) target.yMeanPop = source.yMeanPop;
    if (g.Test(YMEANSUBPOP)) target.yMeanSubpop = source.yMeanSubpop;
    if (g.Test(SPIKE)) target.spike = source.spike;
    if (g.Test(SHOWSUBPOP)) target.showSubpop = source.showSubpop;
    if (g.Test(AUTOBIN)) target.autoBin = source.autoBin;
    if (g.Test(SUNFLOWERTYPE)) target.sunflowerType = source.sunflowerType;
    if (g.Test(SUNFLOWERS)) target.sunflowers = source.sunflowers;
    if (g.Test(PLACECENTER)) target.placeCenter = source.placeCenter;
    if (g.Test(POINTSPERPEDAL)) target.pointsPerPetal = source.pointsPerPetal;
    if (g.Test(FITTHROUGHORIGIN)) target.fitThroughOrigin = source.fitThroughOrigin;
    if (g.Test(PREDCI)) target.predCi = source.predCi;
    if (g.Test(MEANCI)) target.meanCi = source.meanCi;
    if (g.Test(CIPERCENT)) target.ciPercent = source.ciPercent;
    if (g.Test(SMOOTHFIT)) target.smoothFit = source.smoothFit;
    // One bit moves the value and its switch together, so the target does not end up with the
    // switch of one set and the value of the other.
    if (g.Test(LOWESS)) {
        target.lowessValue = source.lowessValue;
        target.lowessSwitch = source.lowessSwitch;
    }
    if (g.Test(DIAGONALATTR)) CopyKeepingShownFlag(target.diagonalStyle, source.diagonalStyle);
    if (g.Test(SHOWDIAGONAL)) target.diagonalStyle.callerWord = source.diagonalStyle.callerWord;
    if (g.Test(IsotropicPlot)) target.isotropic = source.isotropic;
}

void AttrSet::MergeView3dGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_view3d;
    if (g.Test(SPIKETYPE)) target.spikeType = source.spikeType;
    if (g.Test(CUBETYPE)) target.cubeType = source.cubeType;
    if (g.Test(CUBEATTR)) target.cubeStyle = source.cubeStyle;
    if (g.Test(TRIPODON)) target.tripodOn = source.tripodOn;
    // The matrix and the view array share one bit and must be copied together.
    if (g.Test(ROTATIONS)) {
        std::memcpy(target.rotationMatrix, source.rotationMatrix, sizeof target.rotationMatrix);
        std::memcpy(target.rotationView, source.rotationView, sizeof target.rotationView);
    }
    if (g.Test(VIEW3DSTYLE)) target.view3dStyle = source.view3dStyle;
}

void AttrSet::MergeBarGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_bar;
    // This bit also carries originLineShown, which MergeOriginLineGroup copies under SHOWN.
    // SCALETOPERCENT does the same below for originLineValue, so a change to the origin line
    // fields has to consider both groups.
    if (g.Test(STACKED)) {
        target.stacked = source.stacked;
        target.originLineShown = source.originLineShown;
    }
    if (g.Test(SCALETOPERCENT)) {
        target.scaleToPercent = source.scaleToPercent;
        target.originLineValue = source.originLineValue;
    }
    if (g.Test(BARMARGIN)) target.barMargin = source.barMargin;
    if (g.Test(INTERBARSPACE)) target.interBarSpace = source.interBarSpace;
    if (g.Test(INTERGROUPSPACE)) target.interGroupSpace = source.interGroupSpace;
    if (g.Test(BAREFFECT)) target.barEffect = source.barEffect;
    if (g.Test(BARDEPTH)) target.barDepth = source.barDepth;
    // The start text goes with the switch, while the projection's style has its own bit below.
    if (g.Test(SHOWPROJECTION)) {
        target.projectionOn = source.projectionOn;
        CopyText(target.projectionStart, source.projectionStart);
    }
    if (g.Test(PROJECTIONATTR)) target.projectionStyle = source.projectionStyle;
    if (g.Test(SERIESATTR)) CopyPairwise(target.seriesStyles, source.seriesStyles);
    if (g.Test(DROPLINEATTR)) CopyKeepingShownFlag(target.dropLineStyle, source.dropLineStyle);
    if (g.Test(SHOWDROPLINE)) target.dropLineStyle.callerWord = source.dropLineStyle.callerWord;
    if (g.Test(DROPSHADOWATTR)) target.dropShadowStyle = source.dropShadowStyle;
    if (g.Test(BREAKATMISSING)) target.breakAtMissing = source.breakAtMissing;
}

void AttrSet::MergePieGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_pie;
    if (g.Test(FLAGS)) target.pieFlags = source.pieFlags;
    if (g.Test(OPTION1)) target.pieOption1 = source.pieOption1;
    if (g.Test(OPTION2)) target.pieOption2 = source.pieOption2;
    if (g.Test(OPTION3)) target.pieOption3 = source.pieOption3;
    if (g.Test(OPTION4)) target.pieOption4 = source.pieOption4;
    if (g.Test(OPTION5)) target.pieOption5 = source.pieOption5;
    // The five styles use consecutive bits from STYLE_FIRST: i = 2 tests STYLE_FIRST + 2 and
    // copies pieStyles[2]. The bits must stay in the order of the array.
    for (int16_t i = 0; i < 5; ++i)
        if (g.Test(static_cast<int32_t>(STYLE_FIRST + i))) target.pieStyles[i] = source.pieStyles[i];
    // Slices, unlike the other style lists, are also checked by name, so a style does not pass to
    // a different slice at the same position.
    if (g.Test(SLICES)) PieSlicesCopyByName(target.pieSlices, source.pieSlices);
}

void AttrSet::MergeOriginLineGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_origin_line;
    if (g.Test(SHOWN)) target.originLineShown = source.originLineShown;
    if (g.Test(VALUE)) target.originLineValue = source.originLineValue;
    // A single bit covers both plot line styles; they cannot be merged separately.
    if (g.Test(PLOTLINES))
        for (int i = 0; i < 2; ++i) target.plotLineStyles[i] = source.plotLineStyles[i];
}

void AttrSet::MergeBoxplotGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_boxplot;
    if (g.Test(OUTLIERS)) target.outlierStyle = source.outlierStyle;
    if (g.Test(EXTREMES)) target.extremeStyle = source.extremeStyle;
    if (g.Test(CATEGORYCOUNTS)) target.categoryCountStyle = source.categoryCountStyle;
    // The box, median and whisker lists each go pairwise, while the three styles above are single
    // records and are replaced whole.
    if (g.Test(BOXPLOTATTR)) CopyPairwise(target.boxStyles, source.boxStyles);
    if (g.Test(MEDIANATTR)) CopyPairwise(target.medianStyles, source.medianStyles);
    if (g.Test(WHISKERATTR)) CopyPairwise(target.whiskerStyles, source.whiskerStyles);
}

void AttrSet::MergeDerivedScaleGroup(AttrSet& target, const AttrSet& source, const BitSet& g) {
    using namespace attr_derived;
    // Units and match flags have separate bits, so a mask with only DERIVEDUNITS leaves the
    // target's derivedMatch as it was.
    if (g.Test(DERIVEDUNITS)) target.derivedUnits = source.derivedUnits;
    if (g.Test(DERIVEDMATCH)) target.derivedMatch = source.derivedMatch;
    if (g.Test(SCALEUNITS)) target.scaleUnits = source.scaleUnits;
    if (g.Test(SCALEMATCH)) target.scaleMatch = source.scaleMatch;
    if (g.Test(DERIVEDSTATUS)) target.derivedStatus = source.derivedStatus;
}

}  // namespace model

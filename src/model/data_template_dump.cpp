// The text dump of the data template, "datatemp.dmp".
#include <cstdio>

#include "model/data_template.h"
#include "util/file_io.h"

namespace model {

namespace {

// Writes the current template as readable text to "datatemp.dmp", one helper for each group of
// fields, all printing to the same open file. DtDump finds the template, opens the file and runs
// the helpers in a fixed order between a heading and a closing line. Missing texts pass through
// Shown, because handing a null pointer to %s is undefined. The dump is not purely a reader:
// DumpLists and DumpOverlayLegends set the read cursors back to the start, so a caller in the
// middle of reading a list begins again afterwards.
const char* Shown(const char* text) { return text ? text : "(null)"; }

// The width of int32_t's underlying type differs by platform, so values are widened to long to
// match %ld everywhere.
long L(int32_t v) { return static_cast<long>(v); }

// Scale limits are printed even when unset, with their flag beside them, so "0.000000, flag=0"
// means no limit and "0.000000, flag=1" a limit of zero.
void DumpLimits(FILE* f, const DataTemplateRec& t) {
    std::fprintf(f, "\tChart type=%d\n", t.chartType);
    std::fprintf(f, "\tY scale minimum=%f, flag=%d\n", t.yScaleMin.value, t.yScaleMin.flag);
    std::fprintf(f, "\tY scale maximum=%f, flag=%d\n", t.yScaleMax.value, t.yScaleMax.flag);
    std::fprintf(f, "\tX scale minimum=%f, flag=%d\n", t.xScaleMin.value, t.xScaleMin.flag);
    std::fprintf(f, "\tX scale maximum=%f, flag=%d\n", t.xScaleMax.value, t.xScaleMax.flag);
    std::fprintf(f, "\tZ scale minimum=%f, flag=%d\n", t.zScaleMin.value, t.zScaleMin.flag);
    std::fprintf(f, "\tZ scale maximum=%f, flag=%d\n", t.zScaleMax.value, t.zScaleMax.flag);
    // The rows refer to the fields of t and copy nothing. Each format is passed to fprintf with a
    // single double, so it must contain exactly one %f.
    const struct {
        const DtScaleValueRec& field;
        const char* format;
    } boundaries[] = {
        {t.yMaxLowerBoundary, "\tMaximum Y scale lower boundary=%f\n"},
        {t.yMinUpperBoundary, "\tMinimum Y scale upper boundary=%f\n"},
        {t.xMaxLowerBoundary, "\tMaximum X scale lower boundary=%f\n"},
        {t.xMinUpperBoundary, "\tMinimum X scale upper boundary=%f\n"},
        {t.zMaxLowerBoundary, "\tMaximum Z scale lower boundary=%f\n"},
        {t.zMinUpperBoundary, "\tMinimum Z scale upper boundary=%f\n"},
    };
    // Boundaries are printed without a flag, so an unset one is left out altogether.
    for (const auto& b : boundaries)
        if (b.field.flag == 1) std::fprintf(f, b.format, b.field.value);
}

// Prints what the read cursors still hold, then sets each back to its list's start.
void DumpLists(FILE* f, DataTemplateRec& t) {
    // The walk starts at the cursor, not at the head. With positions 1, 2 and 3 and the cursor on
    // the second node, this dump shows 2 and 3; the next one shows all three, because the cursor
    // has been set back.
    for (const DtRefLineNodeRec* n = t.yRefLineCursor; n; n = n->next)
        std::fprintf(f, "\tY reference line position=%f\n", n->position);
    t.yRefLineCursor = t.yRefLines;
    for (const DtRefLineNodeRec* n = t.xRefLineCursor; n; n = n->next)
        std::fprintf(f, "\tX reference line position=%f\n", n->position);
    t.xRefLineCursor = t.xRefLines;
    for (const DtRefPointNodeRec* n = t.yRefPointCursor; n; n = n->next)
        std::fprintf(f, "\tY reference line point=%ld\n", L(n->point));
    t.yRefPointCursor = t.yRefPoints;
    // This cursor is the address of a link, not of a node, hence the extra dereference. At the end
    // of the list the link holds null and nothing is printed.
    for (const DtAttrRecordNodeRec* n = *t.attrRecordCursor; n; n = n->next)
        std::fprintf(f, "\tAttribute record:  id #1=%ld, id #2=%ld, type=%d, value=%d, cycle=%d\n", L(n->id1),
                     L(n->id2), n->type, n->value, n->cycle);
    // Back to the address of the head link, as DtCreate sets it. The append pointer must stay
    // where it is, since the list itself has not changed.
    t.attrRecordCursor = &t.attrRecords;
}

void DumpTexts(FILE* f, const DataTemplateRec& t) {
    std::fprintf(f, "\tTitle1=%s\n", Shown(t.title1));
    std::fprintf(f, "\tTitle2=%s\n", Shown(t.title2));
    std::fprintf(f, "\tSubtitle=%s\n", Shown(t.subtitle));
    std::fprintf(f, "\tFoot1=%s\n", Shown(t.foot1));
    std::fprintf(f, "\tFoot2=%s\n", Shown(t.foot2));
    std::fprintf(f, "\tSplit file header=%s\n", Shown(t.splitFileHeader));
    std::fprintf(f, "\tY-axis title=%s\n", Shown(t.yAxisTitle));
    std::fprintf(f, "\tX-axis title=%s\n", Shown(t.xAxisTitle));
    std::fprintf(f, "\tTemplate file=%s\n", Shown(t.templateFileName));
    std::fprintf(f, "\tLegend title=%s\n", Shown(t.legendTitle));
}

void DumpDerivedScale(FILE* f, const DataTemplateRec& t) {
    std::fprintf(f, "\tDerived scale information: ");
    const DtDerivedScaleRec* d = t.derivedScale;
    if (!d) {
        std::fprintf(f, "<none>\n");
        return;
    }
    std::fprintf(f, "\n");
    std::fprintf(f, "\t\tOriginal y-axis unit=%f, equivalent derived scale unit=%f\n", d->unit, d->derivedUnit);
    std::fprintf(f, "\t\tOriginal y-axis point=%f, corresponding derived scale point=%f\n", d->point,
                 d->derivedPoint);
    std::fprintf(f, "\t\tTitle for y-axis derived scale=%s\n", Shown(d->title));
    // Increments appear only under an existing derived scale; the early return above skips them
    // when there is none.
    if (!t.increments) return;
    std::fprintf(f, "\t\tMajor increment for derived y-axis scale=%f\n", t.increments->major);
    std::fprintf(f, "\t\tMinor increment for derived y-axis scale=%f\n", t.increments->minor);
}

void DumpEntries(FILE* f, const DataTemplateRec& t) {
    std::fprintf(f, "\tNumber of extra legend entries=%ld\n", L(t.legendEntryCount));
    // The array is tested as well as the count, so a count without an array prints the number and
    // no entries.
    for (int32_t i = 0; t.legendEntries && i < t.legendEntryCount; ++i)
        std::fprintf(f, "\t\tEntry %ld: %s\n", L(i), Shown(t.legendEntries[i]));
    std::fprintf(f, "\tNumber of control value descriptor entries=%ld\n", L(t.seriesDisplayCount));
    for (int32_t i = 0; t.seriesDisplay && i < t.seriesDisplayCount; ++i) {
        const DtSeriesDisplayRec& d = t.seriesDisplay[i];
        std::fprintf(f, "\t\tEntry %ld:  display type=%d, markers on=%d, marker size=%d\n", L(i), d.displayType,
                     d.markersOn, d.markerSize);
    }
}

// The flag is printed next to each value to tell a stored 0 from one never set.
void DumpSettings(FILE* f, const DataTemplateRec& t) {
    std::fprintf(f, "\tY scale setting=%d, flag=%d\n", t.yScaleSetting, t.yScaleSettingFlag);
    std::fprintf(f, "\tX scale setting=%d, flag=%d\n", t.xScaleSetting, t.xScaleSettingFlag);
    std::fprintf(f, "\tFirst point to label=%d, interval=%d, flag=%d\n", t.firstPointToLabel, t.labelInterval,
                 t.labelPointsFlag);
    std::fprintf(f, "\tPlot orientation=%d, flag=%d\n", t.plotOrientation, t.plotOrientationFlag);
    std::fprintf(f, "\tFrame type=%d, flag=%d\n", t.frameType, t.frameTypeFlag);
    std::fprintf(f, "\tInter-bar spacing=%d, flag=%d\n", t.interBarSpacing, t.interBarSpacingFlag);
    std::fprintf(f, "\tBar origin=%f, flag=%d\n", t.barOrigin, t.barOriginFlag);
    // This pair has no flag in its line, so it is printed only when it was set.
    if (t.labelEveryFlag == 1)
        std::fprintf(f, "\tLabel every %d, skip ticks not labelled=%d\n", t.labelEvery, t.skipTicksNotLabelled);
}

// These switches carry no flag: a 0 here may have been stored or may come from the zeroed record.
void DumpFlags(FILE* f, const DataTemplateRec& t) {
    std::fprintf(f, "\tRegression line=%d\n", t.regressionLine);
    std::fprintf(f, "\tMarkers=%d\n", t.markers);
    std::fprintf(f, "\tStacked bar=%d\n", t.stackedBar);
    std::fprintf(f, "\tCluster=%d\n", t.cluster);
    std::fprintf(f, "\tNormal curve=%d\n", t.normalCurve);
    std::fprintf(f, "\tBase line=%d\n", t.baseLine);
    std::fprintf(f, "\tDrop bar=%d\n", t.dropBar);
    std::fprintf(f, "\tLegend off=%d\n", t.legendOff);
    std::fprintf(f, "\tSquare plots=%d\n", t.squarePlots);
    std::fprintf(f, "\tSunflower mean=%d\n", t.sunflowerMean);
    std::fprintf(f, "\tX-Axis tick/labels/title off=%d\n", t.xAxisOff);
    std::fprintf(f, "\tY-Axis tick/labels/title off=%d\n", t.yAxisOff);
    std::fprintf(f, "\tDisplay y-values inside of bars=%d\n", t.valuesInBars);
}

// Unlike the lists in DumpLists, this one is printed whole from its head, wherever the cursor
// stood.
void DumpOverlayLegends(FILE* f, DataTemplateRec& t) {
    t.overlayLegendCursor = t.overlayLegends;
    for (const DtOverlayLegendNodeRec* n = t.overlayLegends; n; n = n->next)
        std::fprintf(f, "\tOverlay Legend record:  id=%ld, text=%s\n", L(n->id), Shown(n->text));
    t.overlayLegendCursor = t.overlayLegends;
}

}  // namespace

void DtDump() {
    // Uses the plain accessor and not DtEnsure, so dumping never creates a template. Without one
    // the file is not even opened.
    DataTemplateRec* t = DtGetTemplate();
    if (!t) return;
    FILE* f = util::FileOpen("datatemp.dmp", "w+");
    // Leaving here happens before any helper has run, so the read cursors keep their places.
    if (!f) return;
    std::fprintf(f, "\n\n........Dump of the Data Template Structure........\n\n");
    DumpLimits(f, *t);
    DumpLists(f, *t);
    DumpTexts(f, *t);
    DumpDerivedScale(f, *t);
    DumpEntries(f, *t);
    DumpSettings(f, *t);
    DumpFlags(f, *t);
    DumpOverlayLegends(f, *t);
    // The last line written; a dump that lacks it was cut short.
    std::fprintf(f, "\n\n........Dump of the Data Template Structure Complete........\n\n");
    std::fclose(f);
}

}  // namespace model

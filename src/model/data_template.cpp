// The data template: life cycle, texts, scale limits, settings, flags and switches,
// template file name and derived scale.
#include "model/data_template.h"

#include <cstring>
#include <initializer_list>

#include "model/data_matrix.h"
#include "model/data_template_internal.h"
#include "model/model_memory_internal.h"
#include "util/memory.h"

namespace model {

using detail::DtEnsure;
using detail::PoolCopyText;

namespace {

// Keeps one chart settings record for the whole process behind g_template and gives the rest of
// the program setters and getters on it. Setters reach the record through DtEnsure, which makes a
// zeroed one on first use; getters look at g_template directly and never create it. Where zero
// could be a real value, the setter also sets a flag to 1 and the getter answers "not set" until
// it finds that 1. Texts and sub-records belong to the record: a replacement is allocated before
// the old one is released, so a failed allocation leaves the old one in place. DtFree releases
// everything the record owns, and DtCreate calls it first.
constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;

// The record in use, owned here; null means there is none. Only DtCreate and DtFree assign it.
DataTemplateRec* g_template = nullptr;

// The title goes before the record that holds its pointer. Clearing derivedScale afterwards
// matters because other methods take a non-null pointer as proof that the record exists.
void FreeDerivedScale(DataTemplateRec& t) {
    if (!t.derivedScale) return;
    util::MemFree(t.derivedScale->title);
    util::MemFree(t.derivedScale);
    t.derivedScale = nullptr;
}

DtDerivedScaleRec* NewDerivedScale() {
    auto* record = static_cast<DtDerivedScaleRec*>(util::MemAlloc(sizeof(DtDerivedScaleRec)));
    if (record) *record = DtDerivedScaleRec{1.0, 1.0, 0.0, 0.0, nullptr};
    return record;
}

// The derived-scale record, made when absent; null without memory.
DtDerivedScaleRec* EnsureDerivedScale(DataTemplateRec& t) {
    // An existing record is kept with its values, so units, points and title can be set in any
    // order without wiping one another.
    if (!t.derivedScale) t.derivedScale = NewDerivedScale();
    return t.derivedScale;
}

// The text field of a string item code, or null for an unknown code. For the derived
// scale title the record must exist.
char** StringField(DataTemplateRec& t, int16_t code) {
    switch (code) {
        case kDtSubtitle: return &t.subtitle;
        case kDtYAxisTitle: return &t.yAxisTitle;
        case kDtXAxisTitle: return &t.xAxisTitle;
        case kDtTitle1: return &t.title1;
        case kDtTitle2: return &t.title2;
        case kDtSplitFileHeader: return &t.splitFileHeader;
        case kDtFoot1: return &t.foot1;
        case kDtFoot2: return &t.foot2;
        case kDtLegendTitle: return &t.legendTitle;
        // This is the one text that lives outside the main record. Null here can mean a valid code
        // whose record is absent, which DtGetString treats like a missing text.
        case kDtDerivedScaleTitle: return t.derivedScale ? &t.derivedScale->title : nullptr;
        default: return nullptr;
    }
}

// Lets DtSetString refuse an unknown code before anything is created. StringField cannot serve for
// that test, since it also answers null for the derived scale title while that record is absent.
// Both switches must list the same codes: one accepted here but missing there would make
// DtSetString dereference null.
bool IsStringCode(int16_t code) {
    switch (code) {
        case kDtSubtitle:
        case kDtYAxisTitle:
        case kDtXAxisTitle:
        case kDtTitle1:
        case kDtTitle2:
        case kDtSplitFileHeader:
        case kDtFoot1:
        case kDtFoot2:
        case kDtLegendTitle:
        case kDtDerivedScaleTitle: return true;
        default: return false;
    }
}

// The order of the names is the column order of the tables in LimitField, because the enum value
// is used as the index.
enum class Limit { ScaleMin, ScaleMax, MaxLowerBoundary, MinUpperBoundary };

// Picks a field by axis row and limit column. For example, kAxisX (15) with
// Limit::MaxLowerBoundary gives i = 2 and so x[2], which is xMaxLowerBoundary. A new limit needs
// an entry at the same position in all three rows.
DtScaleValueRec* LimitField(DataTemplateRec& t, int16_t axis, Limit limit) {
    DtScaleValueRec* y[] = {&t.yScaleMin, &t.yScaleMax, &t.yMaxLowerBoundary, &t.yMinUpperBoundary};
    DtScaleValueRec* x[] = {&t.xScaleMin, &t.xScaleMax, &t.xMaxLowerBoundary, &t.xMinUpperBoundary};
    DtScaleValueRec* z[] = {&t.zScaleMin, &t.zScaleMax, &t.zMaxLowerBoundary, &t.zMinUpperBoundary};
    auto i = static_cast<size_t>(limit);
    switch (axis) {
        case kAxisY: return y[i];
        case kAxisX: return x[i];
        case kAxisZ: return z[i];
        default: return nullptr;
    }
}

bool IsScaleAxis(int16_t axis) { return axis == kAxisY || axis == kAxisX || axis == kAxisZ; }

// The axis is checked before DtEnsure, so a refused call does not create a template. The same
// check guarantees that LimitField answers a field, which is why the pointer is used untested.
// DtSetScaleMin(14, 2.5) leaves yScaleMin with value 2.5 and flag 1.
int16_t SetLimit(int16_t axis, Limit limit, double value) {
    if (!IsScaleAxis(axis)) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    DtScaleValueRec* field = LimitField(*t, axis, limit);
    field->value = value;
    field->flag = 1;
    return Done;
}

// The template is tested before the axis: an unknown axis answers 0 while there is no template and
// 5 once there is one. The out value is written only when the answer is 6, and a null out just
// asks whether the limit is set.
int16_t GetLimit(int16_t axis, Limit limit, double* out) {
    if (!g_template) return kTemplateNotSet;
    if (!IsScaleAxis(axis)) return Refused;
    const DtScaleValueRec* field = LimitField(*g_template, axis, limit);
    if (field->flag != 1) return kTemplateNotSet;
    if (out) *out = field->value;
    return Done;
}

// Flag and switch fields: the setter stores and answers the value.
int16_t SetShort(int16_t DataTemplateRec::*field, int16_t value) {
    // The member pointer selects the field, so one body serves all the switches. The answer is the
    // stored value and not a status, except that 5 comes back when no template could be made; do
    // not compare it with Done.
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    t->*field = value;
    return value;
}

// Without a template the answer is 0, the same as a switch in a freshly zeroed record, so callers
// cannot tell the two apart.
int16_t GetShort(int16_t DataTemplateRec::*field) { return g_template ? g_template->*field : 0; }

}  // namespace

// Hands out the live record, not a copy. The pointer is dead after DtFree or DtCreate, so it
// should not be kept across them.
DataTemplateRec* DtGetTemplate() { return g_template; }

// The answer of DtCreate can be ignored: when it fails, g_template stays null and that null is
// what the caller receives.
DataTemplateRec* detail::DtEnsure() {
    if (!g_template) DtCreate();
    return g_template;
}

// ---- Life ----

int16_t DtCreate() {
    // Everything set so far is dropped before the allocation, so a refused call leaves no template
    // at all, not the former one.
    DtFree();
    auto* t = static_cast<DataTemplateRec*>(util::MemAlloc(sizeof(DataTemplateRec)));
    if (!t) return Refused;
    // Zeroing sets the starting state the other methods rely on: null texts and lists, counts of
    // 0, and flags of 0, which the getters read as "not set".
    std::memset(static_cast<void*>(t), 0, sizeof *t);
    // Both pointers hold the address of the head link inside this very record, because the list is
    // empty and its head is also its last link. The record must therefore not be copied or moved
    // by value; the copy would still point into the original.
    t->attrRecordCursor = &t->attrRecords;
    t->attrRecordAppend = &t->attrRecords;
    g_template = t;
    return Done;
}

// Does nothing without a template, so it may be called repeatedly. Any new owned field in
// DataTemplateRec needs a matching release here.
void DtFree() {
    DataTemplateRec* t = g_template;
    if (!t) return;
    detail::FreeChain(t->xRefLines);
    detail::FreeChain(t->yRefLines);
    detail::FreeChain(t->yRefPoints);
    for (char* text : {t->title1, t->title2, t->foot1, t->foot2, t->splitFileHeader, t->subtitle, t->yAxisTitle,
                       t->templateFileName, t->xAxisTitle, t->legendTitle})
        util::MemFree(text);
    // The entries are released before the array that holds their pointers.
    if (t->legendEntries) {
        for (int32_t i = 0; i < t->legendEntryCount; ++i) util::MemFree(t->legendEntries[i]);
        util::MemFree(t->legendEntries);
    }
    util::MemFree(t->seriesDisplay);
    FreeDerivedScale(*t);
    util::MemFree(t->increments);
    detail::FreeChain(t->attrRecords);
    // The texts must go first, while the nodes can still be walked; FreeChain then takes the nodes
    // themselves.
    for (DtOverlayLegendNodeRec* node = t->overlayLegends; node; node = node->next) util::MemFree(node->text);
    detail::FreeChain(t->overlayLegends);
    util::MemFree(t);
    g_template = nullptr;
}

// ---- Texts ----

int16_t DtSetString(int16_t code, const char* text) {
    if (!text || !IsStringCode(code)) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    // The title needs a record to live in, so one with default values is made when absent. Setting
    // this title on its own therefore makes DtHasDerivedScale answer true for the Y axis.
    if (code == kDtDerivedScaleTitle && !EnsureDerivedScale(*t)) return Refused;
    // The copy is made before the old text is released. A failure leaves the field as it was, and
    // a caller may even pass the pointer the field holds now.
    char* copy = PoolCopyText(text, detail::kTemplateTextLimitWithNul);
    if (!copy) return Refused;
    char** field = StringField(*t, code);
    util::MemFree(*field);
    *field = copy;
    return Done;
}

char* DtGetString(int16_t code, int32_t* length) {
    // Cleared first so that each early null answer already carries length 0. A stored "Age" gives
    // length 4, as the NUL is counted.
    if (length) *length = 0;
    if (!g_template) return nullptr;
    char** field = StringField(*g_template, code);
    if (!field || !*field) return nullptr;
    char* copy = PoolCopyText(*field);
    if (copy && length) *length = static_cast<int32_t>(std::strlen(copy) + 1);
    return copy;
}

// ---- Scale limits ----

int16_t DtSetScaleMin(int16_t axis, double value) { return SetLimit(axis, Limit::ScaleMin, value); }
int16_t DtSetScaleMax(int16_t axis, double value) { return SetLimit(axis, Limit::ScaleMax, value); }
int16_t DtSetMaxLowerBoundary(int16_t axis, double value) { return SetLimit(axis, Limit::MaxLowerBoundary, value); }
int16_t DtSetMinUpperBoundary(int16_t axis, double value) { return SetLimit(axis, Limit::MinUpperBoundary, value); }
int16_t DtGetScaleMin(int16_t axis, double* out) { return GetLimit(axis, Limit::ScaleMin, out); }
int16_t DtGetScaleMax(int16_t axis, double* out) { return GetLimit(axis, Limit::ScaleMax, out); }
int16_t DtGetMaxLowerBoundary(int16_t axis, double* out) { return GetLimit(axis, Limit::MaxLowerBoundary, out); }
int16_t DtGetMinUpperBoundary(int16_t axis, double* out) { return GetLimit(axis, Limit::MinUpperBoundary, out); }

// ---- Settings ----

int16_t DtSetScaleSetting(int16_t axis, int16_t value) {
    // Unlike the scale limits, settings exist for Y and X only; kAxisZ is refused, and before a
    // template is made.
    if (axis != kAxisY && axis != kAxisX) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    (axis == kAxisY ? t->yScaleSetting : t->xScaleSetting) = value;
    (axis == kAxisY ? t->yScaleSettingFlag : t->xScaleSettingFlag) = 1;
    return Done;
}

int16_t DtGetScaleSetting(int16_t axis, int16_t* out) {
    if (!g_template) return kTemplateNotSet;
    if (axis != kAxisY && axis != kAxisX) return Refused;
    const DataTemplateRec& t = *g_template;
    // A setting of 0 is a valid stored value, so the flag and not the value decides whether there
    // is something to answer.
    if ((axis == kAxisY ? t.yScaleSettingFlag : t.xScaleSettingFlag) != 1) return kTemplateNotSet;
    if (out) *out = axis == kAxisY ? t.yScaleSetting : t.xScaleSetting;
    return Done;
}

int16_t DtSetLabelPoints(int16_t firstPoint, int16_t interval) {
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    t->firstPointToLabel = firstPoint;
    t->labelInterval = interval;
    // One flag covers both numbers, which is why they can only be set together.
    t->labelPointsFlag = 1;
    return Done;
}

int16_t DtGetLabelPoints(int16_t* firstPoint, int16_t* interval) {
    if (!g_template || g_template->labelPointsFlag != 1) return kTemplateNotSet;
    if (firstPoint) *firstPoint = g_template->firstPointToLabel;
    if (interval) *interval = g_template->labelInterval;
    return Done;
}

namespace {

// Shared body for values with a flag of their own. T is deduced from the member pointer and from
// the value, and both must agree: int16_t for most callers, double for the bar origin.
template <typename T>
int16_t SetFlagged(T DataTemplateRec::*field, int16_t DataTemplateRec::*flag, T value) {
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    t->*field = value;
    t->*flag = 1;
    return Done;
}

template <typename T>
int16_t GetFlagged(T DataTemplateRec::*field, int16_t DataTemplateRec::*flag, T* out) {
    // After DtSetBarOrigin(0.0) this answers 6 and writes 0.0; before any such call it answers 0
    // and leaves out untouched.
    if (!g_template || g_template->*flag != 1) return kTemplateNotSet;
    if (out) *out = g_template->*field;
    return Done;
}

}  // namespace

int16_t DtSetPlotOrientation(int16_t value) {
    return SetFlagged(&DataTemplateRec::plotOrientation, &DataTemplateRec::plotOrientationFlag, value);
}
int16_t DtGetPlotOrientation(int16_t* out) {
    return GetFlagged(&DataTemplateRec::plotOrientation, &DataTemplateRec::plotOrientationFlag, out);
}
int16_t DtSetFrameType(int16_t value) {
    return SetFlagged(&DataTemplateRec::frameType, &DataTemplateRec::frameTypeFlag, value);
}
int16_t DtGetFrameType(int16_t* out) {
    return GetFlagged(&DataTemplateRec::frameType, &DataTemplateRec::frameTypeFlag, out);
}
int16_t DtSetInterBarSpacing(int16_t value) {
    return SetFlagged(&DataTemplateRec::interBarSpacing, &DataTemplateRec::interBarSpacingFlag, value);
}
int16_t DtGetInterBarSpacing(int16_t* out) {
    return GetFlagged(&DataTemplateRec::interBarSpacing, &DataTemplateRec::interBarSpacingFlag, out);
}

int16_t DtSetBarOrigin(double value) {
    return SetFlagged(&DataTemplateRec::barOrigin, &DataTemplateRec::barOriginFlag, value);
}
int16_t DtGetBarOrigin(double* out) {
    return GetFlagged(&DataTemplateRec::barOrigin, &DataTemplateRec::barOriginFlag, out);
}

int16_t DtSetLabelEvery(int16_t every, int16_t skip) {
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    t->labelEvery = every;
    t->skipTicksNotLabelled = skip;
    // Marks both the label step and the skip value as set, as they are stored and read as a pair.
    t->labelEveryFlag = 1;
    return Done;
}

int16_t DtGetLabelEvery(int16_t* every, int16_t* skip) {
    if (!g_template || g_template->labelEveryFlag != 1) return kTemplateNotSet;
    if (every) *every = g_template->labelEvery;
    if (skip) *skip = g_template->skipTicksNotLabelled;
    return Done;
}

// ---- Flags and switches ----

int16_t DtSetRegressionLine(int16_t value) { return SetShort(&DataTemplateRec::regressionLine, value); }
int16_t DtSetMarkers(int16_t value) { return SetShort(&DataTemplateRec::markers, value); }
int16_t DtSetStackedBar(int16_t value) { return SetShort(&DataTemplateRec::stackedBar, value); }
int16_t DtSetCluster(int16_t value) { return SetShort(&DataTemplateRec::cluster, value); }
int16_t DtSetNormalCurve(int16_t value) { return SetShort(&DataTemplateRec::normalCurve, value); }
int16_t DtSetBaseLine(int16_t value) { return SetShort(&DataTemplateRec::baseLine, value); }
int16_t DtSetDropBar(int16_t value) { return SetShort(&DataTemplateRec::dropBar, value); }
int16_t DtSetChartType(int16_t value) { return SetShort(&DataTemplateRec::chartType, value); }
int16_t DtSetLegendOff(int16_t value) { return SetShort(&DataTemplateRec::legendOff, value); }
int16_t DtSetSquarePlots(int16_t value) { return SetShort(&DataTemplateRec::squarePlots, value); }
int16_t DtSetSunflowerMean(int16_t value) { return SetShort(&DataTemplateRec::sunflowerMean, value); }
int16_t DtSetXAxisOff(int16_t value) { return SetShort(&DataTemplateRec::xAxisOff, value); }
int16_t DtSetYAxisOff(int16_t value) { return SetShort(&DataTemplateRec::yAxisOff, value); }
int16_t DtSetValuesInBars(int16_t value) { return SetShort(&DataTemplateRec::valuesInBars, value); }
int16_t DtGetRegressionLine() { return GetShort(&DataTemplateRec::regressionLine); }
int16_t DtGetMarkers() { return GetShort(&DataTemplateRec::markers); }
int16_t DtGetStackedBar() { return GetShort(&DataTemplateRec::stackedBar); }
int16_t DtGetCluster() { return GetShort(&DataTemplateRec::cluster); }
int16_t DtGetNormalCurve() { return GetShort(&DataTemplateRec::normalCurve); }
int16_t DtGetBaseLine() { return GetShort(&DataTemplateRec::baseLine); }
int16_t DtGetDropBar() { return GetShort(&DataTemplateRec::dropBar); }
int16_t DtGetChartType() { return GetShort(&DataTemplateRec::chartType); }
int16_t DtGetLegendOff() { return GetShort(&DataTemplateRec::legendOff); }
int16_t DtGetSquarePlots() { return GetShort(&DataTemplateRec::squarePlots); }
int16_t DtGetSunflowerMean() { return GetShort(&DataTemplateRec::sunflowerMean); }
int16_t DtGetXAxisOff() { return GetShort(&DataTemplateRec::xAxisOff); }
int16_t DtGetYAxisOff() { return GetShort(&DataTemplateRec::yAxisOff); }
int16_t DtGetValuesInBars() { return GetShort(&DataTemplateRec::valuesInBars); }

// ---- Template file name ----

int16_t DtSetTemplateFileName(const char* text) {
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    // A null text is the way to drop the name. The answer is still 5, so a caller that clears the
    // name on purpose must not take it as a failure.
    if (!text) {
        util::MemFree(t->templateFileName);
        t->templateFileName = nullptr;
        return Refused;
    }
    char* copy = PoolCopyText(text, detail::kTemplateTextLimitWithNul);
    if (!copy) return Refused;
    util::MemFree(t->templateFileName);
    t->templateFileName = copy;
    return Done;
}

char* DtGetTemplateFileName() { return g_template ? PoolCopyText(g_template->templateFileName) : nullptr; }

// ---- Derived scale ----

int16_t DtCreateDerivedScale(int16_t axis) {
    if (axis != kAxisY) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    // The new record is obtained before the old one is freed, so a lack of memory keeps the old
    // scale. On success units, points and title all return to their defaults, while the
    // increments, held separately, stay.
    DtDerivedScaleRec* record = NewDerivedScale();
    if (!record) return Refused;
    FreeDerivedScale(*t);
    t->derivedScale = record;
    return Done;
}

int16_t DtSetDerivedUnits(int16_t axis, double unit, double derivedUnit) {
    if (axis != kAxisY) return Refused;
    DataTemplateRec* t = DtEnsure();
    // Folds two failures into one null: no template and no derived scale record.
    DtDerivedScaleRec* record = t ? EnsureDerivedScale(*t) : nullptr;
    if (!record) return Refused;
    record->unit = unit;
    record->derivedUnit = derivedUnit;
    return Done;
}

int16_t DtSetDerivedPoints(int16_t axis, double point, double derivedPoint) {
    if (axis != kAxisY) return Refused;
    DataTemplateRec* t = DtEnsure();
    DtDerivedScaleRec* record = t ? EnsureDerivedScale(*t) : nullptr;
    if (!record) return Refused;
    record->point = point;
    record->derivedPoint = derivedPoint;
    return Done;
}

int16_t DtSetIncrements(int16_t axis, double major, double minor) {
    if (axis != kAxisY) return Refused;
    DataTemplateRec* t = DtEnsure();
    if (!t) return Refused;
    // The increments have their own record, reused on later calls. They can exist without a
    // derived scale, and setting them does not make DtHasDerivedScale true.
    if (!t->increments) t->increments = static_cast<DtIncrementsRec*>(util::MemAlloc(sizeof(DtIncrementsRec)));
    if (!t->increments) return Refused;
    *t->increments = DtIncrementsRec{major, minor};
    return Done;
}

int16_t DtGetDerivedUnits(int16_t axis, double* unit, double* derivedUnit) {
    // A wrong axis answers 0 here, not 5 as in the setters. Once the record exists the answer is 6
    // even if only points or a title were set; the units are then the defaults 1.0 and 1.0.
    if (axis != kAxisY || !g_template || !g_template->derivedScale) return kTemplateNotSet;
    if (unit) *unit = g_template->derivedScale->unit;
    if (derivedUnit) *derivedUnit = g_template->derivedScale->derivedUnit;
    return Done;
}

int16_t DtGetDerivedPoints(int16_t axis, double* point, double* derivedPoint) {
    if (axis != kAxisY || !g_template || !g_template->derivedScale) return kTemplateNotSet;
    if (point) *point = g_template->derivedScale->point;
    if (derivedPoint) *derivedPoint = g_template->derivedScale->derivedPoint;
    return Done;
}

int16_t DtGetIncrements(int16_t axis, double* major, double* minor) {
    if (axis != kAxisY || !g_template || !g_template->increments) return kTemplateNotSet;
    if (major) *major = g_template->increments->major;
    if (minor) *minor = g_template->increments->minor;
    return Done;
}

bool DtHasDerivedScale(int16_t axis) { return axis == kAxisY && g_template && g_template->derivedScale; }

}  // namespace model

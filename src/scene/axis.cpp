// The axis base: default operations, the scale and reference-line dialogs, the exchange and
// settings records, and the derived scale.
#include "scene/axis.h"

#include <cstring>

#include "scene/chart.h"
#include "scene/dialog_runner.h"
#include "scene/leaf_element.h"
#include "scene/ref_lines.h"
#include "scene/text_element.h"
#include "util/code_tables.h"
#include "util/element_texts.h"

namespace scene {

namespace {

// Builds the dialogs and records of an axis on small property calls, whose versions here mostly
// answer constants and whose default setters do nothing. One group of methods gathers the
// properties into a record, and a matching group writes a record back through the setters,
// converting codes between their stored and record forms on the way. A field added on one side
// therefore needs its counterpart on the other. The two edit methods fill a request, run the
// dialog and, on an answer of 1, mark the chart changed, apply the result and redraw. The parts of
// an axis, such as title or grids, may be null.
void StyleOf(ChartElement* element, StyleRec& out) {
    if (element) element->GetStyle(out);
}

// A missing part is skipped here and in StyleOf, so callers can pass each part untested; on export
// the record then keeps the style it already had.
void ApplyStyle(ChartElement* element, const StyleRec& style) {
    if (element) element->SetStyle(style);
}

// Narrows a masked flag to 0 or 1. The records are filled by comparing the switches with exactly
// 1, so a raw mask result such as 8 could read back as off.
int16_t Bit(int16_t flags, int16_t bit) { return (flags & bit) != 0 ? 1 : 0; }

}  // namespace

// With is3d equal to 1 the kind is dropped: kind 2 gives orientation 0 when is3d is 1, and 2 when
// it is 0.
Axis::Axis(ChartElement* parent, int16_t kind, int16_t is3d)
    : CompositeElement(parent), is3d_(is3d), orientation_(is3d == 1 ? 0 : kind) {}

Axis::~Axis() = default;

// ---- defaults of the base

void Axis::GetTitleText(char* buffer) { std::strcpy(buffer, "10"); }
int16_t Axis::SetTitleText(const char* /*text*/) { return 0; }
int32_t Axis::GetTitleJustify() { return 0; }
void Axis::SetTitleJustify(int32_t /*code*/) {}
float Axis::GetMajorIncrement() { return 0.0f; }
void Axis::SetMajorIncrement(float /*value*/) {}
float Axis::GetMinorIncrement() { return 0.0f; }
void Axis::SetMinorIncrement(float /*value*/) {}
int16_t Axis::IsMajorGridShown() { return 1; }
void Axis::ShowMajorGrid(int16_t /*flag*/) {}
int16_t Axis::IsMajorTicksShown() { return 1; }
void Axis::ShowMajorTicks(int16_t /*flag*/) {}
int16_t Axis::IsMinorTicksShown() { return 1; }
void Axis::ShowMinorTicks(int16_t /*flag*/) {}
int16_t Axis::IsMinorGridShown() { return 1; }
void Axis::ShowMinorGrid(int16_t /*flag*/) {}
int32_t Axis::GetThousandsSep() { return 0; }
void Axis::SetThousandsSep(int32_t /*code*/) {}
int32_t Axis::GetLabelOrientation() { return 0; }
void Axis::SetLabelOrientation(int32_t /*code*/) {}
float Axis::GetScaleFactor() { return 1.0f; }
void Axis::SetScaleFactor(float /*value*/) {}
char Axis::GetLeadingChar() { return '\0'; }
void Axis::SetLeadingChar(char /*c*/) {}
char Axis::GetTrailingChar() { return '\0'; }
void Axis::SetTrailingChar(char /*c*/) {}
int32_t Axis::GetDecimalPlaces() { return 0; }
void Axis::SetDecimalPlaces(int32_t /*places*/) {}
float Axis::GetScaleMax() { return 0.0f; }
void Axis::SetScaleMax(float /*value*/) {}
float Axis::GetDataMax() { return 0.0f; }
float Axis::GetDataMin() { return 0.0f; }
float Axis::GetScaleMin() { return 0.0f; }
void Axis::SetScaleMin(float /*value*/) {}
int32_t Axis::GetScaleType() { return 0; }
void Axis::SetScaleType(int32_t /*code*/) {}
// The axis line and the labels read as off by default while ticks and grids read as on, so a
// record filled from the defaults has the tick and grid flags but not the labels flag.
int16_t Axis::IsAxisLineShown() { return 0; }
void Axis::ShowAxisLine(int16_t /*flag*/) {}
int16_t Axis::IsLabelsShown() { return 0; }
void Axis::ShowLabels(int16_t /*flag*/) {}
void Axis::ShowTitle(int16_t /*flag*/) {}
int16_t Axis::IsTitleShown() { return 1; }
int32_t Axis::IsSecondLineShown() { return 0; }
void Axis::ShowSecondLine(int32_t /*value*/) {}
void Axis::SetSingleRefValue(float /*value*/) {}
// Goes through GetDataMin, so it follows whatever that answers; in the base this is 0.
float Axis::GetSingleRefValue() { return GetDataMin(); }
int16_t Axis::IsSingleRefShown() { return 0; }
void Axis::ShowSingleRef(int16_t /*flag*/) {}

// ---- dialogs

void Axis::FillScaleDialogRec(ScaleAxisDialogRec& r) {
    // An axis without a chart still fills the record, with 0 for the family, the chart option and
    // the origin fields.
    Chart* chart = GetRootChart();
    r.family = chart ? chart->GetFamily() : 0;
    r.axisRole = role_;
    // The dialog works with codes of its own. ApplyScaleDialog turns them back with the matching
    // ToStored calls, so the two conversions must be changed together.
    r.scaleType = util::AxisOptionFromStored(GetScaleType());
    r.chartOption = chart ? chart->TestChartOption() : 0;
    r.axisLineShown = IsAxisLineShown();
    // GetTitleText is given no size, so the field must be large enough for the longest title an
    // axis can answer.
    GetTitleText(r.title);
    r.titleJustify = util::AxisJustifyFromStored(GetTitleJustify(), CodeAxis());
    r.scaleMin = GetScaleMin();
    r.scaleMax = GetScaleMax();
    r.dataMin = GetDataMin();
    r.dataMax = GetDataMax();
    r.minorIncrement = GetMinorIncrement();
    r.majorIncrement = GetMajorIncrement();
    // Preset to 0 because the chart may be missing, and the values are copied into the record
    // either way.
    int16_t originShown = 0;
    float originValue = 0.0f;
    r.originApplies = chart ? chart->GetOriginLine(&originShown, &originValue) : 0;
    r.originShown = originShown;
    r.originValue = originValue;
    // Cleared first because the bits are added one by one. With only the major grid and the labels
    // on, the result is kAxisFlagMajorGrid | kAxisFlagLabels.
    r.flags = 0;
    if (IsMajorTicksShown() == 1) r.flags |= kAxisFlagMajorTicks;
    if (IsMajorGridShown() == 1) r.flags |= kAxisFlagMajorGrid;
    if (IsMinorTicksShown() == 1) r.flags |= kAxisFlagMinorTicks;
    if (IsMinorGridShown() == 1) r.flags |= kAxisFlagMinorGrid;
    if (IsLabelsShown() == 1) r.flags |= kAxisFlagLabels;
    r.orientationWord = orientation_;
    r.is3d = is3d_;
    r.labelOrientation = util::AxisLabelOrientFromStored(GetLabelOrientation(), CodeAxis());
    r.thousandsSep = util::ThousandsSepFromStored(GetThousandsSep());
    r.scaleFactor = GetScaleFactor();
    r.decimals = static_cast<int16_t>(GetDecimalPlaces());
    r.leadingChar = GetLeadingChar();
    r.trailingChar = GetTrailingChar();
}

int16_t Axis::EditAxis() {
    ScaleAxisDialogRec record;
    FillScaleDialogRec(record);
    ScaleAxisDialogRequest request(GetChartWindow(), record, nullptr);
    // The edited values come back in request.scale, not in record. Any answer other than 1 leaves
    // the axis alone, and the method still returns 1.
    if (RunDialog(request) == 1) {
        SetRootChanged();
        ApplyScaleDialog(request.scale);
        RedrawRoot();
    }
    return 1;
}

void Axis::ApplyScaleDialog(const ScaleAxisDialogRec& d) {
    ShowAxisLine(d.axisLineShown);
    // The copy limits the title to kAxisTitleMax characters before it reaches SetTitleText.
    char title[kAxisTitleMax + 1];
    util::StrCopyOrDefault(title, sizeof title, d.title);
    SetTitleText(title);
    SetTitleJustify(util::AxisJustifyToStored(d.titleJustify, CodeAxis()));
    // The scale ends go in before the increments here and after them in ApplyScaleRecord, so a
    // setter must not count on either order.
    SetScaleMin(d.scaleMin);
    SetScaleMax(d.scaleMax);
    SetMajorIncrement(d.majorIncrement);
    SetMinorIncrement(d.minorIncrement);
    SetScaleType(util::AxisOptionToStored(d.scaleType));
    // A bit that is clear switches its part off; it does not mean that the part stays as it was.
    ShowLabels(Bit(d.flags, kAxisFlagLabels));
    ShowMajorGrid(Bit(d.flags, kAxisFlagMajorGrid));
    ShowMinorGrid(Bit(d.flags, kAxisFlagMinorGrid));
    ShowMajorTicks(Bit(d.flags, kAxisFlagMajorTicks));
    ShowMinorTicks(Bit(d.flags, kAxisFlagMinorTicks));
    // The origin line is kept by the chart, not by the axis, so without a chart it is skipped.
    if (Chart* chart = GetRootChart()) chart->SetOriginLine(d.originShown, d.originValue);
    SetThousandsSep(util::ThousandsSepToStored(d.thousandsSep));
    SetLabelOrientation(util::AxisLabelOrientToStored(d.labelOrientation, CodeAxis()));
    SetScaleFactor(d.scaleFactor);
    SetLeadingChar(d.leadingChar);
    SetTrailingChar(d.trailingChar);
    SetDecimalPlaces(d.decimals);
}

int16_t Axis::EditReferenceLines() {
    // The result is written through both record cells, so the dialog opens only when they and the
    // list element exist. Otherwise the answer is still 1.
    if (!refLines_ || !GetRefLineListCell() || !GetRefLineCountCell()) return 1;
    RefLineStateList saved;
    refLines_->SaveRecords(saved);
    const int16_t position = refLines_->IndexOf(GetRootSelected());
    RefLineDialogRequest request(GetChartWindow(), saved, position, GetScaleMin(), GetScaleMax(), 0);
    // The saved states are done with once the request is built; the edited lines are read from
    // request.lines.
    FreeRecords(saved);
    if (RunDialog(request) == 1) {
        SetRootChanged();
        refLines_->RestoreRecords(request.lines, GetRefLineListCell(), GetRefLineCountCell());
        RedrawRoot();
    }
    return 1;
}

void Axis::ApplyStyleDefaults(const StyleDefaultsRec& defaults) {
    CompositeElement::ApplyStyleDefaults(defaults);
    // Comes after the inherited step, so bit 0 of the defaults has the last word on the major
    // grid. The minor grid switch is not set here.
    ShowMajorGrid(util::ElemFlagBit0(defaults));
}

// ---- exchange

void Axis::GetRecord(ScaleAxisExchangeRec& r) {
    // Marks all four optional groups as present, so SetRecord applies the whole of a record filled
    // here.
    r.minorPresent = r.scalePresent = r.refLinePresent = r.axisLinePresent = 1;
    StyleOf(title_, r.title);
    // The title's word is fixed at 1 without asking IsTitleShown, and SetRecord calls no title
    // switch.
    r.title.callerWord = 1;
    r.title.callerCode = title_ ? title_->GetJustify() : 0;
    StyleOf(majorTicks_, r.majorTicks);
    // The switch is written after the style, here and for the parts below, so it stands whatever
    // the style call left in the word.
    r.majorTicks.callerWord = IsMajorTicksShown();
    StyleOf(majorGrid_, r.majorGrid);
    r.majorGrid.callerWord = IsMajorGridShown();
    StyleOf(labels_, r.labels);
    r.labels.callerWord = IsLabelsShown();
    StyleOf(minorTicks_, r.minorTicks);
    r.minorTicks.callerWord = IsMinorTicksShown();
    StyleOf(minorGrid_, r.minorGrid);
    r.minorGrid.callerWord = IsMinorGridShown();
    r.scaleType = util::AxisOptionFromStored(GetScaleType());
    r.labelOrientation = util::AxisLabelOrientFromStored(GetLabelOrientation(), CodeAxis());
    // Reduced to yes or no: a converted code of 2 goes out as 0, and SetRecord can only bring back
    // 0 or 1.
    r.thousandsSep = util::ThousandsSepFromStored(GetThousandsSep()) == 1 ? 1 : 0;
    r.leadingChar = GetLeadingChar();
    r.trailingChar = GetTrailingChar();
    r.decimals = static_cast<int16_t>(GetDecimalPlaces());
    r.scaleFactor = GetScaleFactor();
    StyleOf(refLines_, r.refLine);
    r.refLine.callerWord = IsSingleRefShown();
    r.singleRefValue = GetSingleRefValue();
    StyleOf(axisLine_, r.axisLine);
    r.axisLine.callerWord = IsAxisLineShown();
}

void Axis::SetRecord(const ScaleAxisExchangeRec& r) {
    ApplyStyle(labels_, r.labels);
    ShowLabels(r.labels.callerWord);
    // A group whose present mark is 0 is skipped and the axis keeps what it had. Labels, title,
    // major ticks and major grid have no such mark and are applied every time.
    if (r.axisLinePresent) {
        ApplyStyle(axisLine_, r.axisLine);
        ShowAxisLine(r.axisLine.callerWord);
    }
    ApplyStyle(title_, r.title);
    ApplyStyle(majorTicks_, r.majorTicks);
    ShowMajorTicks(r.majorTicks.callerWord);
    ApplyStyle(majorGrid_, r.majorGrid);
    ShowMajorGrid(r.majorGrid.callerWord);
    if (r.scalePresent) {
        // The type is taken over only when both ends of the axis's present scale are above 0: a
        // scale of 1 to 100 keeps r.scaleType, one of 0 to 100 gets type 0. GetRecord puts no
        // scale ends into the record, so a caller that changes them must do so before this call.
        const bool bothPositive = GetScaleMin() > 0.0f && GetScaleMax() > 0.0f;
        const int16_t type = bothPositive ? r.scaleType : 0;
        SetScaleType(util::AxisOptionToStored(type));
        SetLabelOrientation(util::AxisLabelOrientToStored(r.labelOrientation, CodeAxis()));
        SetThousandsSep(util::ThousandsSepToStored(r.thousandsSep != 0 ? 1 : 0));
        SetLeadingChar(r.leadingChar);
        SetTrailingChar(r.trailingChar);
        SetDecimalPlaces(r.decimals);
        SetScaleFactor(r.scaleFactor);
        SetTitleJustify(util::AxisJustifyToStored(r.title.callerCode, CodeAxis()));
    }
    if (r.minorPresent) {
        ApplyStyle(minorTicks_, r.minorTicks);
        ShowMinorTicks(r.minorTicks.callerWord);
        ApplyStyle(minorGrid_, r.minorGrid);
        ShowMinorGrid(r.minorGrid.callerWord);
    }
    if (r.refLinePresent) {
        ApplyStyle(refLines_, r.refLine);
        ShowSingleRef(r.refLine.callerWord);
        // With the line switched off the record's value is ignored and the axis keeps its earlier
        // one.
        if (r.refLine.callerWord != 0) SetSingleRefValue(r.singleRefValue);
    }
}

void Axis::GetScaleRecord(AxisScaleSettingsRec& r) {
    // Read into a full-size local first, since GetTitleText takes no size, then copied within the
    // bounds of the record's field.
    char title[kAxisTitleField];
    GetTitleText(title);
    util::StrCopyOrDefault(r.title, sizeof r.title, title);
    r.titleJustify = util::AxisJustifyFromStored(GetTitleJustify(), CodeAxis());
    r.scaleMin = GetScaleMin();
    r.scaleMax = GetScaleMax();
    r.majorIncrement = GetMajorIncrement();
    r.minorIncrement = GetMinorIncrement();
    // The scale type travels in its stored code here, and ApplyScaleRecord passes it on
    // unconverted, unlike the dialog and exchange records. Converting on one side only would
    // change the type.
    r.scaleType = GetScaleType();
    r.thousandsSep = util::ThousandsSepFromStored(GetThousandsSep()) == 1 ? 1 : 0;
    r.leadingChar = GetLeadingChar();
    r.trailingChar = GetTrailingChar();
    r.decimals = GetDecimalPlaces();
    r.scaleFactor = GetScaleFactor();
    r.labelOrientation = util::AxisLabelOrientFromStored(GetLabelOrientation(), CodeAxis());
}

void Axis::ApplyScaleRecord(const AxisScaleSettingsRec& r) {
    SetTitleText(r.title);
    SetTitleJustify(util::AxisJustifyToStored(r.titleJustify, CodeAxis()));
    // The setters take floats, so digits beyond float precision are lost in the casts.
    SetMajorIncrement(static_cast<float>(r.majorIncrement));
    SetMinorIncrement(static_cast<float>(r.minorIncrement));
    SetScaleMin(static_cast<float>(r.scaleMin));
    SetScaleMax(static_cast<float>(r.scaleMax));
    SetScaleType(r.scaleType);
    SetThousandsSep(util::ThousandsSepToStored(r.thousandsSep != 0 ? 1 : 0));
    SetLeadingChar(r.leadingChar);
    SetTrailingChar(r.trailingChar);
    SetDecimalPlaces(r.decimals);
    SetScaleFactor(static_cast<float>(r.scaleFactor));
    SetLabelOrientation(util::AxisLabelOrientToStored(r.labelOrientation, CodeAxis()));
}

void Axis::ExportRefLines(model::RefLineRecList& out) {
    if (refLines_) refLines_->ExportRecords(out);
}

void Axis::ImportRefLines(model::RefLineRecList& records) {
    // The import writes through both record cells and needs them; the export above gets by with
    // the list element alone.
    if (refLines_ && GetRefLineListCell() && GetRefLineCountCell())
        refLines_->WriteAxisItems(records, GetRefLineListCell(), GetRefLineCountCell());
}

// ---- the derived scale

namespace {
// An axis without derived cells reads as 0 in all four values.
double CellValue(const double* cells, int i) { return cells ? cells[i] : 0.0; }
}  // namespace

// Value n lies in cell n - 1, up to cells[3] for the fourth, so DerivedCells must answer null or
// at least four doubles.
double Axis::GetDerivedValue1() { return CellValue(DerivedCells(), 0); }
double Axis::GetDerivedValue2() { return CellValue(DerivedCells(), 1); }
double Axis::GetDerivedValue3() { return CellValue(DerivedCells(), 2); }
double Axis::GetDerivedValue4() { return CellValue(DerivedCells(), 3); }

// Makes one setter for each number: SCENE_SET_DERIVED(2) writes cells[1] and then puts 3 into the
// state cell if there is one. Without cells neither is touched.
#define SCENE_SET_DERIVED(n)                               \
    void Axis::SetDerivedValue##n(double value) {          \
        double* cells = DerivedCells();                    \
        if (!cells) return;                                \
        cells[(n) - 1] = value;                            \
        if (int32_t* state = DerivedStateCell()) *state = 3; \
    }
SCENE_SET_DERIVED(1)
SCENE_SET_DERIVED(2)
SCENE_SET_DERIVED(3)
SCENE_SET_DERIVED(4)
#undef SCENE_SET_DERIVED

void Axis::GetDerivedScaleRecord(DerivedScaleRec& r) {
    r.axisLineShown = IsAxisLineShown();
    GetTitleText(r.title);
    r.titleJustify = util::AxisJustifyFromStored(GetTitleJustify(), CodeAxis());
    r.minorIncrement = GetMinorIncrement();
    r.majorIncrement = GetMajorIncrement();
    // The fields do not follow the cell order: the value pair comes from values 1 and 3, the
    // derived pair from 2 and 4. ApplyCategoryScaleRecord uses the same pairing, so a change here
    // must be made there too.
    r.valueUnit = GetDerivedValue1();
    r.valuePoint = GetDerivedValue3();
    r.derivedUnit = GetDerivedValue2();
    r.derivedPoint = GetDerivedValue4();
    // The grid switches get no bit in this record, and ApplyCategoryScaleRecord leaves the grids
    // as they are.
    r.flags = 0;
    if (IsMajorTicksShown() == 1) r.flags |= kAxisFlagMajorTicks;
    if (IsMinorTicksShown() == 1) r.flags |= kAxisFlagMinorTicks;
    if (IsLabelsShown() == 1) r.flags |= kAxisFlagLabels;
    r.orientationWord = orientation_;
    r.labelOrientation = util::AxisLabelOrientFromStored(GetLabelOrientation(), nullptr);
    // The converted code goes in whole here, not reduced to 0 or 1 as in GetRecord and
    // GetScaleRecord.
    r.thousandsSep = util::ThousandsSepFromStored(GetThousandsSep());
    r.scaleFactor = GetScaleFactor();
    r.decimals = static_cast<int16_t>(GetDecimalPlaces());
    r.leadingChar = GetLeadingChar();
    r.trailingChar = GetTrailingChar();
}

void Axis::ApplyCategoryScaleRecord(const DerivedScaleRec* page) {
    // A null page changes nothing on the axis.
    if (!page) return;
    const DerivedScaleRec& r = *page;
    ShowAxisLine(r.axisLineShown);
    char title[kAxisTitleMax + 1];
    util::StrCopyOrDefault(title, sizeof title, r.title);
    SetTitleText(title);
    SetTitleJustify(util::AxisJustifyToStored(r.titleJustify, CodeAxis()));
    SetMajorIncrement(r.majorIncrement);
    SetMinorIncrement(r.minorIncrement);
    // Each of these four calls also sets the state cell to 3, so applying a page does so even when
    // its numbers equal the present ones.
    SetDerivedValue1(r.valueUnit);
    SetDerivedValue3(r.valuePoint);
    SetDerivedValue2(r.derivedUnit);
    SetDerivedValue4(r.derivedPoint);
    ShowLabels(Bit(r.flags, kAxisFlagLabels));
    ShowMajorTicks(Bit(r.flags, kAxisFlagMajorTicks));
    ShowMinorTicks(Bit(r.flags, kAxisFlagMinorTicks));
    SetThousandsSep(util::ThousandsSepToStored(r.thousandsSep));
    SetLabelOrientation(util::AxisLabelOrientToStored(r.labelOrientation, CodeAxis()));
    SetScaleFactor(r.scaleFactor);
    SetLeadingChar(r.leadingChar);
    SetTrailingChar(r.trailingChar);
    SetDecimalPlaces(r.decimals);
}

}  // namespace scene

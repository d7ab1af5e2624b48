// The attribute set's view of the axes and elements.
#include "scene/axis_attr_access.h"

#include <cstring>

#include "scene/axis.h"
#include "scene/category_axis.h"
#include "scene/data_source.h"
#include "scene/leaf_element.h"
#include "scene/text_element.h"
#include "util/element_texts.h"

namespace scene {

// Forwards the attribute set's reads and writes to live axes and their parts, keeping no copy of
// any value. Scale-axis calls go through the virtual operations of Axis, so what a getter answers,
// and whether a setter has an effect, depends on the concrete axis behind the reference.
// Category-axis calls mostly go through accessor objects with Get and Set. Part pointers are taken
// from the axis once, in the constructors, and later style and justification calls use those same
// pointers. Codes pass unconverted in both directions.
void ElementAttrAccess::GetStyle(model::StyleRec* style) {
    if (element_ && style) element_->GetStyle(*style);
}
void ElementAttrAccess::SetStyle(const model::StyleRec& style) {
    if (element_) element_->SetStyle(style);
}
// Lines, ticks and grids are wrapped with a null text pointer, so they answer 0 here; only labels
// and titles have a justification to read.
int16_t ElementAttrAccess::GetJustify() { return text_ ? text_->GetJustify() : 0; }
void ElementAttrAccess::SetJustify(int16_t choice) {
    if (text_) text_->SetJustify(choice);
}

// ---- scale axes

ScaleAxisAttrAccess::ScaleAxisAttrAccess(Axis& axis)
    : axis_(axis),
      axisLine_(axis.GetAxisLineElement(), nullptr),
      labels_(axis.GetLabelElement(), axis.GetLabelElement()),
      title_(axis.GetTitleElement(), axis.GetTitleElement()),
      majorTicks_(axis.GetMajorTickElement(), nullptr),
      majorGrid_(axis.GetMajorGridElement(), nullptr),
      minorTicks_(axis.GetMinorTickElement(), nullptr),
      minorGrid_(axis.GetMinorGridElement(), nullptr) {}

// The show flags are asked of the axis, not of the wrapped part, so a flag can be read or set even
// where the matching element getter answers null.
int16_t ScaleAxisAttrAccess::IsAxisLineShown() { return axis_.IsAxisLineShown(); }
void ScaleAxisAttrAccess::ShowAxisLine(int16_t shown) { axis_.ShowAxisLine(shown); }
int16_t ScaleAxisAttrAccess::IsLabelsShown() { return axis_.IsLabelsShown(); }
void ScaleAxisAttrAccess::ShowLabels(int16_t shown) { axis_.ShowLabels(shown); }
int16_t ScaleAxisAttrAccess::IsTitleShown() { return axis_.IsTitleShown(); }
void ScaleAxisAttrAccess::ShowTitle(int16_t shown) { axis_.ShowTitle(shown); }
int16_t ScaleAxisAttrAccess::IsMajorTicksShown() { return axis_.IsMajorTicksShown(); }
void ScaleAxisAttrAccess::ShowMajorTicks(int16_t shown) { axis_.ShowMajorTicks(shown); }
int16_t ScaleAxisAttrAccess::IsMajorGridShown() { return axis_.IsMajorGridShown(); }
void ScaleAxisAttrAccess::ShowMajorGrid(int16_t shown) { axis_.ShowMajorGrid(shown); }
int16_t ScaleAxisAttrAccess::IsMinorTicksShown() { return axis_.IsMinorTicksShown(); }
void ScaleAxisAttrAccess::ShowMinorTicks(int16_t shown) { axis_.ShowMinorTicks(shown); }
int16_t ScaleAxisAttrAccess::IsMinorGridShown() { return axis_.IsMinorGridShown(); }
void ScaleAxisAttrAccess::ShowMinorGrid(int16_t shown) { axis_.ShowMinorGrid(shown); }
void ScaleAxisAttrAccess::ExportRefLines(model::RefLineRecList& list) { axis_.ExportRefLines(list); }
void ScaleAxisAttrAccess::ImportRefLines(model::RefLineRecList& list) { axis_.ImportRefLines(list); }
// The axis is not told a size, so the caller must supply kAxisTitleField bytes.
void ScaleAxisAttrAccess::GetTitleText(char* buffer) { axis_.GetTitleText(buffer); }
// The axis answers 1 when it stored the text. That answer is dropped here, so a caller who needs
// to know must read the title back.
void ScaleAxisAttrAccess::SetTitleText(const char* text) { axis_.SetTitleText(text); }
// Narrowed from 32 to 16 bits: only codes from -32768 to 32767 come through unchanged, while the
// setter passes all 32 bits.
int16_t ScaleAxisAttrAccess::GetLabelOrientation() { return static_cast<int16_t>(axis_.GetLabelOrientation()); }
void ScaleAxisAttrAccess::SetLabelOrientation(int32_t code) { axis_.SetLabelOrientation(code); }
float ScaleAxisAttrAccess::GetMajorIncrement() { return axis_.GetMajorIncrement(); }
void ScaleAxisAttrAccess::SetMajorIncrement(float value) { axis_.SetMajorIncrement(value); }
float ScaleAxisAttrAccess::GetMinorIncrement() { return axis_.GetMinorIncrement(); }
void ScaleAxisAttrAccess::SetMinorIncrement(float value) { axis_.SetMinorIncrement(value); }
float ScaleAxisAttrAccess::GetScaleMax() { return axis_.GetScaleMax(); }
// The two scale ends are forwarded one at a time and not compared here. Moving from 0..10 to
// 20..30 with the minimum first asks the axis for 20..10 in between.
void ScaleAxisAttrAccess::SetScaleMax(float value) { axis_.SetScaleMax(value); }
float ScaleAxisAttrAccess::GetScaleMin() { return axis_.GetScaleMin(); }
void ScaleAxisAttrAccess::SetScaleMin(float value) { axis_.SetScaleMin(value); }
float ScaleAxisAttrAccess::GetDataMin() { return axis_.GetDataMin(); }
char ScaleAxisAttrAccess::GetLeadingChar() { return axis_.GetLeadingChar(); }
void ScaleAxisAttrAccess::SetLeadingChar(char c) { axis_.SetLeadingChar(c); }
char ScaleAxisAttrAccess::GetTrailingChar() { return axis_.GetTrailingChar(); }
void ScaleAxisAttrAccess::SetTrailingChar(char c) { axis_.SetTrailingChar(c); }
float ScaleAxisAttrAccess::GetScaleFactor() { return axis_.GetScaleFactor(); }
void ScaleAxisAttrAccess::SetScaleFactor(float value) { axis_.SetScaleFactor(value); }
int32_t ScaleAxisAttrAccess::GetDecimalPlaces() { return axis_.GetDecimalPlaces(); }
void ScaleAxisAttrAccess::SetDecimalPlaces(int32_t places) { axis_.SetDecimalPlaces(places); }
// Narrowed like the label orientation. The value is the axis's stored code, not the 1 or 0 of the
// exchange record.
int16_t ScaleAxisAttrAccess::GetThousandsSep() { return static_cast<int16_t>(axis_.GetThousandsSep()); }
void ScaleAxisAttrAccess::SetThousandsSep(int32_t code) { axis_.SetThousandsSep(code); }
int32_t ScaleAxisAttrAccess::GetScaleType() { return axis_.GetScaleType(); }
void ScaleAxisAttrAccess::SetScaleType(int32_t type) { axis_.SetScaleType(type); }

// ---- the category axis

CategoryAxisAttrAccess::CategoryAxisAttrAccess(CategoryAxis& axis)
    : axis_(axis),
      axisLine_(axis.GetAxisLineElement(), nullptr),
      labels_(axis.GetLabelElement(), axis.GetLabelElement()),
      title_(axis.GetTitleElement(), axis.GetTitleElement()),
      grid_(axis.GetGridElement(), nullptr),
      ticks_(axis.GetTickElement(), nullptr) {}

int16_t CategoryAxisAttrAccess::GetAxisLineFlag() { return axis_.AxisLineShown().Get(); }
void CategoryAxisAttrAccess::SetAxisLineFlag(int16_t shown) { axis_.AxisLineShown().Set(shown); }
int16_t CategoryAxisAttrAccess::GetLabelsFlag() { return axis_.LabelsShown().Get(); }
void CategoryAxisAttrAccess::SetLabelsFlag(int16_t shown) { axis_.LabelsShown().Set(shown); }
int16_t CategoryAxisAttrAccess::GetTicksFlag() { return axis_.TicksShown().Get(); }
void CategoryAxisAttrAccess::SetTicksFlag(int16_t shown) { axis_.TicksShown().Set(shown); }
int16_t CategoryAxisAttrAccess::GetGridFlag() { return axis_.GridShown().Get(); }
void CategoryAxisAttrAccess::SetGridFlag(int16_t shown) { axis_.GridShown().Set(shown); }
void CategoryAxisAttrAccess::ExportRefLines(model::RefLineRecList& list) { axis_.ExportRefLines(list); }
void CategoryAxisAttrAccess::ImportRefLines(model::RefLineRecList& list) { axis_.ImportRefLines(list); }
// Appends to the caller's list and does not clear it first: with X already there and categories A
// and B, the result is X, A, B.
void CategoryAxisAttrAccess::ListAllCategories(model::DataItemList& list) {
    DataItemList all;
    axis_.ListAllCategories(all);
    model::DataItemListIter to(list);
    while (!all.IsEmpty()) {
        DataItemListIter it(all);
        // The pointer is fetched before Remove unlinks it, and from then on this loop is
        // responsible for the item. Each pass shortens the local list, which is what ends the
        // loop.
        DataItemRec* item = it.First();
        it.Remove();
        to.Last();
        // A successful insert passes the item to the caller's list. A failed one deletes it and
        // goes on with the next, so the caller may get fewer categories and is not told.
        if (to.InsertAfter(item) != util::kListDone) delete item;
    }
}
// Hands on the accessor's pointer without copying it; treat it as borrowed and read it before the
// title is set again.
const char* CategoryAxisAttrAccess::GetTitleRaw() { return axis_.TitleText().Raw(); }
void CategoryAxisAttrAccess::SetTitle(const char* text) {
    char cut[kAxisTitleMax + 1];
    // The category title is cut here, to kAxisTitleMax characters plus the terminator, before the
    // accessor sees it; the scale-axis adapter passes its text on uncut.
    util::StrCopyOrDefault(cut, sizeof cut, text);
    axis_.TitleText().Set(cut);
}
int16_t CategoryAxisAttrAccess::GetLabelOrientation() { return axis_.LabelOrientation().Get(); }
void CategoryAxisAttrAccess::SetLabelOrientation(int16_t code) { axis_.LabelOrientation().Set(code); }
int16_t CategoryAxisAttrAccess::IsLabelModeOn() { return axis_.IsLabelModeOn(); }
void CategoryAxisAttrAccess::SetLabelMode(int16_t on) { axis_.SetLabelMode(on); }
int32_t CategoryAxisAttrAccess::GetLabelValue() { return axis_.LabelInterval().Get(); }
// Stores the interval only. The label mode has its own setter, and neither call here invokes the
// other.
void CategoryAxisAttrAccess::SetLabelValue(int32_t value) { axis_.LabelInterval().Set(value); }
void CategoryAxisAttrAccess::GetLabels(util::StringList& labels) { axis_.GetLabelTexts(labels); }
void CategoryAxisAttrAccess::SetLabels(util::StringList& labels) { axis_.SetLabelTexts(labels); }

}  // namespace scene

// What the attribute set asks of the scene model's axes and elements: the interfaces through
// which the axis-block transfers and the exporters' log-scale rule read and write an axis.
//
// The scene model implements them on its elements (a thin adapter over `Axis`, `CategoryAxis`,
// `HistIntervalAxis` and `SmatrixAxisGroup` will do); every setter compares with the current
// value and marks the axis for redrawing, as the axis's own setters do.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/attr_records.h"
#include "util/typed_list.h"

namespace model {

// A scene element's style as one record (`ChartElement::GetStyle` / `ChartElement::SetStyle`).
// GetStyle fills the ten style values and leaves the two caller words as they were.
class AttrStyleElement {
public:
    virtual void GetStyle(StyleRec* style) = 0;
    virtual void SetStyle(const StyleRec& style) = 0;

protected:
    ~AttrStyleElement() = default;
};

// A text element: its style and its justification choice (`TextElement::GetJustify` /
// `TextElement::SetJustify`).
class AttrTextElement : public AttrStyleElement {
public:
    virtual int16_t GetJustify() = 0;
    virtual void SetJustify(int16_t choice) = 0;

protected:
    ~AttrTextElement() = default;
};

// The longest title text a scale axis hands out (GetTitleText fills a buffer of this many
// characters and a NUL).
inline constexpr size_t kAttrAxisTitleLength = 200;

// A scale axis (`Axis`). A part element that the axis lacks is null and is skipped.
class AttrScaleAxis {
public:
    virtual int16_t IsAxisLineShown() = 0;
    virtual void ShowAxisLine(int16_t shown) = 0;
    virtual int16_t IsLabelsShown() = 0;
    virtual void ShowLabels(int16_t shown) = 0;
    virtual int16_t IsTitleShown() = 0;
    virtual void ShowTitle(int16_t shown) = 0;
    virtual int16_t IsMajorTicksShown() = 0;
    virtual void ShowMajorTicks(int16_t shown) = 0;
    virtual int16_t IsMajorGridShown() = 0;
    virtual void ShowMajorGrid(int16_t shown) = 0;
    virtual int16_t IsMinorTicksShown() = 0;
    virtual void ShowMinorTicks(int16_t shown) = 0;
    virtual int16_t IsMinorGridShown() = 0;
    virtual void ShowMinorGrid(int16_t shown) = 0;

    virtual AttrStyleElement* GetAxisLineElement() = 0;
    virtual AttrStyleElement* GetLabelElement() = 0;
    virtual AttrTextElement* GetTitleElement() = 0;
    virtual AttrStyleElement* GetMajorTickElement() = 0;
    virtual AttrStyleElement* GetMajorGridElement() = 0;
    virtual AttrStyleElement* GetMinorTickElement() = 0;
    virtual AttrStyleElement* GetMinorGridElement() = 0;

    // Appends one new record per reference line (the records belong to the list's owner).
    virtual void ExportRefLines(RefLineRecList& list) = 0;
    // Rebuilds the axis's reference lines from the records (which stay with the caller).
    virtual void ImportRefLines(RefLineRecList& list) = 0;

    // Fills the buffer (kAttrAxisTitleLength + 1 bytes) with the title text.
    virtual void GetTitleText(char* buffer) = 0;
    virtual void SetTitleText(const char* text) = 0;
    virtual int16_t GetLabelOrientation() = 0;
    virtual void SetLabelOrientation(int32_t code) = 0;
    virtual float GetMajorIncrement() = 0;
    virtual void SetMajorIncrement(float value) = 0;
    virtual float GetMinorIncrement() = 0;
    virtual void SetMinorIncrement(float value) = 0;
    virtual float GetScaleMax() = 0;
    virtual void SetScaleMax(float value) = 0;
    virtual float GetScaleMin() = 0;
    virtual void SetScaleMin(float value) = 0;
    virtual float GetDataMin() = 0;
    virtual char GetLeadingChar() = 0;
    virtual void SetLeadingChar(char c) = 0;
    virtual char GetTrailingChar() = 0;
    virtual void SetTrailingChar(char c) = 0;
    virtual float GetScaleFactor() = 0;
    virtual void SetScaleFactor(float value) = 0;
    virtual int32_t GetDecimalPlaces() = 0;
    virtual void SetDecimalPlaces(int32_t places) = 0;
    virtual int16_t GetThousandsSep() = 0;
    virtual void SetThousandsSep(int32_t choice) = 0;
    // 1 linear, 2 logarithmic.
    virtual int32_t GetScaleType() = 0;
    virtual void SetScaleType(int32_t type) = 0;

protected:
    ~AttrScaleAxis() = default;
};

// The histogram's interval axis (`HistIntervalAxis`).
class AttrIntervalAxis {
public:
    virtual int16_t GetShowAxisLine() = 0;
    virtual void SetShowAxisLine(int16_t shown) = 0;
    virtual int16_t GetShowLabels() = 0;
    virtual void SetShowLabels(int16_t shown) = 0;
    virtual int16_t GetShowTicks() = 0;
    virtual void SetShowTicks(int16_t shown) = 0;
    virtual int16_t GetShowGrid() = 0;
    virtual void SetShowGrid(int16_t shown) = 0;
    // 1 when the labels sit at the interval midpoints.
    virtual int16_t GetLabelMidpoint() = 0;
    virtual void SetLabelMidpoint(int16_t midpoint) = 0;

    virtual AttrStyleElement* GetAxisLine() = 0;
    virtual AttrStyleElement* GetLabelText() = 0;
    virtual AttrTextElement* GetTitleText() = 0;
    virtual AttrStyleElement* GetTickLine() = 0;
    virtual AttrStyleElement* GetGridLine() = 0;

    virtual void ExportRefLines(RefLineRecList& list) = 0;
    virtual void WriteRefLineItems(RefLineRecList& list) = 0;

    // Fills the buffer (kAttrAxisTitleLength + 1 bytes) with the title text.
    virtual void GetTitle(char* buffer) = 0;
    virtual void SetTitle(const char* text) = 0;
    virtual int16_t GetLabelOrientation() = 0;
    virtual void SetLabelOrientation(int32_t code) = 0;
    virtual int32_t GetDecimalPlaces() = 0;
    virtual void SetDecimalPlaces(int32_t places) = 0;
    virtual int16_t GetThousandsSeparator() = 0;
    virtual void SetThousandsSeparator(int32_t choice) = 0;
    // 1 when the record's label mode is 2 (on); the setter stores 2 or 4.
    virtual int16_t GetLabelMode() = 0;
    virtual void SetLabelMode(int16_t on) = 0;
    virtual int16_t GetLabelValue() = 0;
    virtual void SetLabelValue(int16_t value) = 0;

protected:
    ~AttrIntervalAxis() = default;
};

// The axes of one direction of the scatterplot matrix (`SmatrixAxisGroup`): getters ask the
// group's first axis, setters set every axis of the group.
class AttrSmatrixAxes {
public:
    virtual int16_t GetShowAxisLine() = 0;
    virtual void SetShowAxisLine(int16_t shown) = 0;
    virtual int16_t GetShowLabels() = 0;
    virtual void SetShowLabels(int16_t shown) = 0;
    virtual int16_t GetShowTitle() = 0;
    virtual void SetShowTitle(int16_t shown) = 0;
    virtual int16_t GetShowTicks() = 0;
    virtual void SetShowTicks(int16_t shown) = 0;
    virtual int16_t GetShowGrid() = 0;
    virtual void SetShowGrid(int16_t shown) = 0;

    // The five selection groups, each styled as one element.
    virtual AttrStyleElement* GetGridGroup() = 0;
    virtual AttrStyleElement* GetTickGroup() = 0;
    virtual AttrStyleElement* GetTitleGroup() = 0;
    virtual AttrStyleElement* GetAxisLineGroup() = 0;
    virtual AttrStyleElement* GetLabelGroup() = 0;

protected:
    ~AttrSmatrixAxes() = default;
};

// The category axis (`CategoryAxis`): its bound values and its operations.
class AttrCategoryAxis {
public:
    // The bound flags of the axis line, the labels, the tick marks and the grid lines.
    virtual int16_t GetAxisLineFlag() = 0;
    virtual void SetAxisLineFlag(int16_t shown) = 0;
    virtual int16_t GetLabelsFlag() = 0;
    virtual void SetLabelsFlag(int16_t shown) = 0;
    virtual int16_t GetTicksFlag() = 0;
    virtual void SetTicksFlag(int16_t shown) = 0;
    virtual int16_t GetGridFlag() = 0;
    virtual void SetGridFlag(int16_t shown) = 0;

    virtual AttrStyleElement* GetAxisLineElement() = 0;
    virtual AttrStyleElement* GetLabelElement() = 0;
    virtual AttrTextElement* GetTitleElement() = 0;
    virtual AttrStyleElement* GetGridElement() = 0;
    virtual AttrStyleElement* GetTickElement() = 0;

    virtual void ExportRefLines(RefLineRecList& list) = 0;
    virtual void ImportRefLines(RefLineRecList& list) = 0;
    // Appends one new item per category of the chart's data.
    virtual void ListAllCategories(DataItemList& list) = 0;

    // The bound title string (null while it never held a text).
    virtual const char* GetTitleRaw() = 0;
    virtual void SetTitle(const char* text) = 0;
    virtual int16_t GetLabelOrientation() = 0;
    virtual void SetLabelOrientation(int16_t code) = 0;
    virtual int16_t IsLabelModeOn() = 0;
    virtual void SetLabelMode(int16_t on) = 0;
    virtual int32_t GetLabelValue() = 0;
    virtual void SetLabelValue(int32_t value) = 0;
    // Appends a copy (AttrStringCopy, at most 20 characters) of each current category label.
    virtual void GetLabels(util::StringList& labels) = 0;
    // Applies the strings, in order, as the labels of the categories.
    virtual void SetLabels(util::StringList& labels) = 0;

protected:
    ~AttrCategoryAxis() = default;
};

}  // namespace model

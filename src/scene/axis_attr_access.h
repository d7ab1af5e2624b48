// The scene model's axes and elements seen through the attribute set's interfaces, so that the
// axis-block transfers of the attribute set read and write real axes.
#pragma once

#include <cstdint>

#include "model/attr_axis_access.h"

namespace scene {

// Adapts axes and their parts to the attribute set's interfaces, so that code written against
// those interfaces can work on a scene without knowing its classes. Each axis adapter holds a
// reference to one axis and, by value, a small wrapper for each of its parts. Settings of the axis
// go through the reference, while styles and justification go through a wrapper obtained from an
// element getter. Nothing here owns the axis or its elements, so they must outlive the adapter,
// and the adapter must outlive the wrapper pointers it gives out.
class Axis;
class CategoryAxis;
class ChartElement;
class TextElement;

// An element's style (and, for a text, its justification) for the attribute set; null elements
// give nothing and take nothing.
class ElementAttrAccess : public model::AttrTextElement {
public:
    ElementAttrAccess() = default;
    // A text part is passed twice, once as the element that carries the style and once as the text
    // that carries the justification. Other parts pass null as the text and keep only the style.
    ElementAttrAccess(ChartElement* element, TextElement* text) : element_(element), text_(text) {}
    void GetStyle(model::StyleRec* style) override;
    void SetStyle(const model::StyleRec& style) override;
    int16_t GetJustify() override;
    void SetJustify(int16_t choice) override;
    // Tells whether there is a part behind the wrapper; Part relies on it.
    ChartElement* Element() const { return element_; }

private:
    ChartElement* element_ = nullptr;
    TextElement* text_ = nullptr;
};

// A scale axis for the attribute set: codes pass as the axis stores them; a title longer than 72
// characters is stored cut.
class ScaleAxisAttrAccess : public model::AttrScaleAxis {
public:
    // Reads the part pointers once. If the axis later gets a new part object, an existing adapter
    // still refers to the old one, so build a new adapter after such a change.
    explicit ScaleAxisAttrAccess(Axis& axis);

    int16_t IsAxisLineShown() override;
    void ShowAxisLine(int16_t shown) override;
    int16_t IsLabelsShown() override;
    void ShowLabels(int16_t shown) override;
    int16_t IsTitleShown() override;
    void ShowTitle(int16_t shown) override;
    int16_t IsMajorTicksShown() override;
    void ShowMajorTicks(int16_t shown) override;
    int16_t IsMajorGridShown() override;
    void ShowMajorGrid(int16_t shown) override;
    int16_t IsMinorTicksShown() override;
    void ShowMinorTicks(int16_t shown) override;
    int16_t IsMinorGridShown() override;
    void ShowMinorGrid(int16_t shown) override;
    // Null when the axis had no such part at construction, so test the answer before using it.
    // Otherwise it points at a member of this adapter and must not be deleted.
    model::AttrStyleElement* GetAxisLineElement() override { return Part(axisLine_); }
    model::AttrStyleElement* GetLabelElement() override { return Part(labels_); }
    model::AttrTextElement* GetTitleElement() override { return Part(title_); }
    model::AttrStyleElement* GetMajorTickElement() override { return Part(majorTicks_); }
    model::AttrStyleElement* GetMajorGridElement() override { return Part(majorGrid_); }
    model::AttrStyleElement* GetMinorTickElement() override { return Part(minorTicks_); }
    model::AttrStyleElement* GetMinorGridElement() override { return Part(minorGrid_); }
    void ExportRefLines(model::RefLineRecList& list) override;
    void ImportRefLines(model::RefLineRecList& list) override;
    void GetTitleText(char* buffer) override;
    void SetTitleText(const char* text) override;
    int16_t GetLabelOrientation() override;
    void SetLabelOrientation(int32_t code) override;
    float GetMajorIncrement() override;
    void SetMajorIncrement(float value) override;
    float GetMinorIncrement() override;
    void SetMinorIncrement(float value) override;
    float GetScaleMax() override;
    void SetScaleMax(float value) override;
    float GetScaleMin() override;
    void SetScaleMin(float value) override;
    // The data minimum can only be read through this adapter, unlike the scale minimum, which also
    // has a setter.
    float GetDataMin() override;
    char GetLeadingChar() override;
    void SetLeadingChar(char c) override;
    char GetTrailingChar() override;
    void SetTrailingChar(char c) override;
    float GetScaleFactor() override;
    void SetScaleFactor(float value) override;
    int32_t GetDecimalPlaces() override;
    void SetDecimalPlaces(int32_t places) override;
    int16_t GetThousandsSep() override;
    void SetThousandsSep(int32_t code) override;
    int32_t GetScaleType() override;
    void SetScaleType(int32_t type) override;

private:
    // Turns a wrapper around a null element into a null pointer, so callers see a missing part as
    // missing and not as one that silently ignores styles.
    static ElementAttrAccess* Part(ElementAttrAccess& part) { return part.Element() ? &part : nullptr; }
    // A reference member: the adapter serves one axis for its whole life and cannot be assigned
    // to.
    Axis& axis_;
    ElementAttrAccess axisLine_, labels_, title_, majorTicks_, majorGrid_, minorTicks_, minorGrid_;
};

// The category axis for the attribute set.
class CategoryAxisAttrAccess : public model::AttrCategoryAxis {
public:
    explicit CategoryAxisAttrAccess(CategoryAxis& axis);

    // These flags cover the line, labels, ticks and grid. The title has an element and a text
    // here, but no shown flag.
    int16_t GetAxisLineFlag() override;
    void SetAxisLineFlag(int16_t shown) override;
    int16_t GetLabelsFlag() override;
    void SetLabelsFlag(int16_t shown) override;
    int16_t GetTicksFlag() override;
    void SetTicksFlag(int16_t shown) override;
    int16_t GetGridFlag() override;
    void SetGridFlag(int16_t shown) override;
    model::AttrStyleElement* GetAxisLineElement() override { return Part(axisLine_); }
    model::AttrStyleElement* GetLabelElement() override { return Part(labels_); }
    model::AttrTextElement* GetTitleElement() override { return Part(title_); }
    // There is one grid and one set of ticks, with no split into major and minor as on a scale
    // axis.
    model::AttrStyleElement* GetGridElement() override { return Part(grid_); }
    model::AttrStyleElement* GetTickElement() override { return Part(ticks_); }
    void ExportRefLines(model::RefLineRecList& list) override;
    void ImportRefLines(model::RefLineRecList& list) override;
    // Items added to the list are heap objects that pass to it.
    void ListAllCategories(model::DataItemList& list) override;
    const char* GetTitleRaw() override;
    void SetTitle(const char* text) override;
    int16_t GetLabelOrientation() override;
    // Takes 16 bits, as the getter answers, so no narrowing happens between the two, unlike on the
    // scale axis.
    void SetLabelOrientation(int16_t code) override;
    int16_t IsLabelModeOn() override;
    void SetLabelMode(int16_t on) override;
    int32_t GetLabelValue() override;
    void SetLabelValue(int32_t value) override;
    void GetLabels(util::StringList& labels) override;
    void SetLabels(util::StringList& labels) override;

private:
    static ElementAttrAccess* Part(ElementAttrAccess& part) { return part.Element() ? &part : nullptr; }
    CategoryAxis& axis_;
    ElementAttrAccess axisLine_, labels_, title_, grid_, ticks_;
};

}  // namespace scene

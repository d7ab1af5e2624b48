// The concrete value axes: ScaleAxis on a ScaleAxisRec (the value axis of the category charts
// and the histogram, the scatter charts' first axis, the 3-D axes, the derived scale), ScaleAxis2
// on a HorizAxisRec (the scatter charts' second axis), and their kind-1 variants whose axis
// dialog is the chart's. Every setter compares with the current value first and, when it
// differs, stores it and marks the part of the record the next pass must redo (3 recompute,
// 1 draw again).
#pragma once

#include <cstdint>

#include "render/axis_records.h"
#include "scene/axis.h"

namespace scene {

// The operations both record kinds share (their common fields and the cells each keeps in its
// own place).
class ScaleFieldsAxis : public Axis {
public:
    void GetTitleText(char* buffer) override;
    // Cut to 72 characters; 0 when the cut text equals the current title.
    int16_t SetTitleText(const char* text) override;
    int32_t GetTitleJustify() override;
    void SetTitleJustify(int32_t code) override;
    float GetMajorIncrement() override;
    void SetMajorIncrement(float value) override;
    float GetMinorIncrement() override;
    void SetMinorIncrement(float value) override;
    int16_t IsMajorGridShown() override;
    void ShowMajorGrid(int16_t flag) override;
    int16_t IsMajorTicksShown() override;
    void ShowMajorTicks(int16_t flag) override;
    int16_t IsMinorTicksShown() override;
    void ShowMinorTicks(int16_t flag) override;
    int16_t IsMinorGridShown() override;
    void ShowMinorGrid(int16_t flag) override;
    int32_t GetThousandsSep() override;
    void SetThousandsSep(int32_t code) override;
    int32_t GetLabelOrientation() override;
    void SetLabelOrientation(int32_t code) override;
    float GetScaleFactor() override;
    void SetScaleFactor(float value) override;
    // A 0 character is stored as a blank.
    char GetLeadingChar() override;
    void SetLeadingChar(char c) override;
    char GetTrailingChar() override;
    void SetTrailingChar(char c) override;
    int32_t GetDecimalPlaces() override;
    void SetDecimalPlaces(int32_t places) override;
    float GetScaleMax() override;
    void SetScaleMax(float value) override;
    float GetDataMax() override;
    float GetDataMin() override;
    float GetScaleMin() override;
    void SetScaleMin(float value) override;
    int32_t GetScaleType() override;
    void SetScaleType(int32_t code) override;
    int16_t IsAxisLineShown() override;
    void ShowAxisLine(int16_t flag) override;
    int16_t IsLabelsShown() override;
    void ShowLabels(int16_t flag) override;
    // Shown: the title length becomes the text's length (0 without a text); hidden: -1.
    void ShowTitle(int16_t flag) override;
    int16_t IsTitleShown() override;
    // Stores the value and switches the single reference line on.
    void SetSingleRefValue(float value) override;
    float GetSingleRefValue() override;
    int16_t IsSingleRefShown() override;
    void ShowSingleRef(int16_t flag) override;
    int32_t* GetRefLineCountCell() override { return fields_ ? &fields_->refcount : nullptr; }
    render::RefLineItemRec** GetRefLineListCell() override { return fields_ ? &fields_->refhead : nullptr; }

    // Minor grid, major grid, minor ticks, major ticks, title, labels, axis line, reference lines.
    void GetChildren(ElementPtrList& list) override;

    // The record cells an axis reads besides the common fields.
    struct Cells {
        render::ScaleAxisFields* fields = nullptr;
        char* leadingChar = nullptr;
        char* trailingChar = nullptr;
        float* dataMin = nullptr;
        float* dataMax = nullptr;
    };

protected:
    ScaleFieldsAxis(ChartElement* parent, int16_t kind, int16_t is3d, const Cells& cells);
    ~ScaleFieldsAxis() override;
    // The parts on the record's cells; the title and labels are 3-D texts when asked.
    void CreateParts(bool textIn3d);

    render::ScaleAxisFields* fields_;

private:
    void SetFlagCell(int32_t render::ScaleAxisFields::*cell, int32_t render::ScaleAxisFields::*state, int16_t flag,
                     int16_t (ScaleFieldsAxis::*get)());
    void SetFloatCell(float render::ScaleAxisFields::*cell, float (ScaleFieldsAxis::*get)(), float value,
                      int32_t render::ScaleAxisFields::*state, int32_t stateValue);

    Cells cells_;
};

class ScaleAxis : public ScaleFieldsAxis {
public:
    const char* ClassName() const override { return "ScaleAxis"; }
    ScaleAxis(ChartElement* parent, render::ScaleAxisRec* record, int16_t kind, int16_t is3d);
    ~ScaleAxis() override;
    render::ScaleAxisRec* GetRecordPtr() const { return record_; }
    // The second axis line's value, stored as given.
    int32_t IsSecondLineShown() override;
    void ShowSecondLine(int32_t value) override;

protected:
    double* DerivedCells() override { return record_ ? record_->derived : nullptr; }
    int32_t* DerivedStateCell() override { return record_ ? &record_->derivstate : nullptr; }

private:
    render::ScaleAxisRec* record_;
};

// The chart chooses the axis dialog of these axes.
class ScaleAxisKind1 : public ScaleAxis {
public:
    const char* ClassName() const override { return "ScaleAxisKind1"; }
    ScaleAxisKind1(ChartElement* parent, render::ScaleAxisRec* record) : ScaleAxis(parent, record, 1, 0) {}
    // The chart's EditAxis (0 when the chart hands it back to this axis).
    int16_t EditAxis() override;

private:
    bool editing_ = false;
};

class ScaleAxis2 : public ScaleFieldsAxis {
public:
    const char* ClassName() const override { return "ScaleAxis2"; }
    ScaleAxis2(ChartElement* parent, render::HorizAxisRec* record, int16_t kind, int16_t is3d);
    ~ScaleAxis2() override;
    render::HorizAxisRec* GetRecordPtr() const { return record_; }
    // Stores the value; the single line's flag stays as it is.
    void SetSingleRefValue(float value) override;

private:
    render::HorizAxisRec* record_;
};

class ScaleAxis2Kind1 : public ScaleAxis2 {
public:
    const char* ClassName() const override { return "ScaleAxis2Kind1"; }
    ScaleAxis2Kind1(ChartElement* parent, render::HorizAxisRec* record) : ScaleAxis2(parent, record, 1, 0) {}
    int16_t EditAxis() override;

private:
    bool editing_ = false;
};

}  // namespace scene

// The value axes of the scene model. Axis is the base of every scale axis: a composite whose parts
// are the axis line, title, labels, tick marks, grid lines and reference lines, the catalogue of
// axis operations (its getters answer fixed defaults, its setters do nothing), and what all value
// axes share: the scale dialog (7115), the reference-line dialog (7163), the exchange record by
// which one chart's axis settings reach another's, and the record that keeps the scale across a
// new choice of the chart's data.
//
// Codes: the getters and setters speak the stored codes of the axis record; the dialog records
// and the exchange records speak dialog codes. A 3-D axis converts through the 3-D tables.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "scene/composite_element.h"
#include "scene/dialog_records.h"

namespace render {
struct RefLineItemRec;
}

namespace scene {

class LineElement;
class TextElement;
class RefLineList;

// One axis's settings as one chart hands them to another.
struct ScaleAxisExchangeRec {
    StyleRec title;       // caller word 1; caller code the title justification (dialog code)
    StyleRec majorTicks;  // caller word: shown
    StyleRec majorGrid;
    StyleRec labels;
    int16_t minorPresent = 0;
    StyleRec minorTicks;
    StyleRec minorGrid;
    int16_t scalePresent = 0;
    int16_t scaleType = 0;         // dialog code
    int16_t labelOrientation = 0;  // dialog code
    int16_t thousandsSep = 0;      // 1 on, 0 off
    char leadingChar = '\0';
    char trailingChar = '\0';
    int16_t decimals = 0;
    float scaleFactor = 1.0f;
    int16_t refLinePresent = 0;
    StyleRec refLine;  // caller word: the single reference line shown
    float singleRefValue = 0.0f;
    int16_t axisLinePresent = 0;
    StyleRec axisLine;  // caller word: shown
};

// An axis's scale settings kept while the chart is re-specified.
struct AxisScaleSettingsRec {
    char title[kAxisTitleMax + 1] = {};
    int16_t titleJustify = 0;  // dialog code
    double scaleMin = 0.0;
    double scaleMax = 0.0;
    double majorIncrement = 0.0;
    double minorIncrement = 0.0;
    int32_t scaleType = 0;  // stored code
    int16_t thousandsSep = 0;
    char leadingChar = '\0';
    char trailingChar = '\0';
    int32_t decimals = 0;
    int16_t labelOrientation = 0;  // dialog code
    double scaleFactor = 1.0;
};

// Stored scale types.
inline constexpr int32_t kScaleLinear = 1;
inline constexpr int32_t kScaleLogarithmic = 2;

class Axis : public CompositeElement {
public:
    const char* ClassName() const override { return "Axis"; }
    PartName NamePart(const ChartElement& part) const override;
    Axis(ChartElement* parent, int16_t kind, int16_t is3d);
    ~Axis() override;

    int16_t Edit() override { return EditAxis(); }
    // The scale dialog; on OK the chart is marked changed, the values applied and the chart
    // redrawn. Answers 1.
    int16_t EditAxis() override;
    // The reference-line dialog, preselecting the selected line. Answers 1.
    int16_t EditReferenceLines() override;
    // The children first, then the major grid shown by bit 0.
    void ApplyStyleDefaults(const StyleDefaultsRec& defaults) override;

    // ---- the axis operations
    // Fills a buffer of kAxisTitleField bytes.
    virtual void GetTitleText(char* buffer);
    // Answers 1 when the text was stored.
    virtual int16_t SetTitleText(const char* text);
    virtual int32_t GetTitleJustify();
    virtual void SetTitleJustify(int32_t code);
    virtual float GetMajorIncrement();
    virtual void SetMajorIncrement(float value);
    virtual float GetMinorIncrement();
    virtual void SetMinorIncrement(float value);
    virtual int16_t IsMajorGridShown();
    virtual void ShowMajorGrid(int16_t flag);
    virtual int16_t IsMajorTicksShown();
    virtual void ShowMajorTicks(int16_t flag);
    virtual int16_t IsMinorTicksShown();
    virtual void ShowMinorTicks(int16_t flag);
    virtual int16_t IsMinorGridShown();
    virtual void ShowMinorGrid(int16_t flag);
    virtual int16_t Reserved1() { return 0; }
    virtual int16_t Reserved2() { return 0; }
    virtual float Reserved3() { return 0.0f; }
    virtual void Reserved4() {}
    virtual int32_t GetThousandsSep();
    virtual void SetThousandsSep(int32_t code);
    virtual int32_t GetLabelOrientation();
    virtual void SetLabelOrientation(int32_t code);
    virtual float GetScaleFactor();
    virtual void SetScaleFactor(float value);
    virtual char GetLeadingChar();
    virtual void SetLeadingChar(char c);
    virtual char GetTrailingChar();
    virtual void SetTrailingChar(char c);
    virtual int32_t GetDecimalPlaces();
    virtual void SetDecimalPlaces(int32_t places);
    virtual float GetScaleMax();
    virtual void SetScaleMax(float value);
    virtual float GetDataMax();
    virtual float GetDataMin();
    virtual float GetScaleMin();
    virtual void SetScaleMin(float value);
    virtual int32_t GetScaleType();
    virtual void SetScaleType(int32_t code);
    virtual int16_t IsAxisLineShown();
    virtual void ShowAxisLine(int16_t flag);
    virtual int16_t IsLabelsShown();
    virtual void ShowLabels(int16_t flag);
    virtual void ShowTitle(int16_t flag);
    virtual int16_t IsTitleShown();
    virtual int32_t IsSecondLineShown();
    virtual void ShowSecondLine(int32_t value);
    virtual void SetSingleRefValue(float value);
    virtual float GetSingleRefValue();
    virtual int16_t IsSingleRefShown();
    virtual void ShowSingleRef(int16_t flag);
    // Null in the base: every concrete axis answers them.
    virtual int32_t* GetRefLineCountCell() { return nullptr; }
    virtual render::RefLineItemRec** GetRefLineListCell() { return nullptr; }

    // ---- words and parts
    void SetStateFlag(int16_t role) { role_ = role; }
    void SetFlag(int16_t orientation) { orientation_ = orientation; }
    int16_t GetRole() const { return role_; }
    int16_t GetOrientationWord() const { return orientation_; }
    int16_t Is3d() const { return is3d_; }
    RefLineList* GetRefLineList() const { return refLines_; }
    LineElement* GetAxisLineElement() const { return axisLine_; }
    TextElement* GetTitleElement() const { return title_; }
    LineElement* GetMajorGridElement() const { return majorGrid_; }
    LineElement* GetMajorTickElement() const { return majorTicks_; }
    LineElement* GetMinorGridElement() const { return minorGrid_; }
    LineElement* GetMinorTickElement() const { return minorTicks_; }
    TextElement* GetLabelElement() const { return labels_; }
    LineElement* GetSecondLineElement() const { return secondLine_; }

    // ---- exchange
    void GetRecord(ScaleAxisExchangeRec& out);
    // The scale type becomes logarithmic only when both scale ends are above 0; the label
    // orientation is taken always, through this axis's own table.
    void SetRecord(const ScaleAxisExchangeRec& record);
    void GetScaleRecord(AxisScaleSettingsRec& out);
    void ApplyScaleRecord(const AxisScaleSettingsRec& record);
    void ExportRefLines(model::RefLineRecList& out);
    void ImportRefLines(model::RefLineRecList& records);
    void ApplyScaleDialog(const ScaleAxisDialogRec& dialog);
    // The scale dialog's record as EditAxis fills it.
    void FillScaleDialogRec(ScaleAxisDialogRec& out);
    // The same from the category chart's value axis, for its scale dialog with the derived page
    // (the caller fills the last three words).
    void GetCategoryScaleRecord(ScaleAxisDialogRec& out) { FillScaleDialogRec(out); }

    // ---- the derived scale (through the axis record; nothing without one)
    double GetDerivedValue1();
    double GetDerivedValue2();
    double GetDerivedValue3();
    double GetDerivedValue4();
    // Each stores without comparing and marks the derived scale for recomputation.
    void SetDerivedValue1(double value);
    void SetDerivedValue2(double value);
    void SetDerivedValue3(double value);
    void SetDerivedValue4(double value);
    // The derived-scale page from this (derived) axis.
    void GetDerivedScaleRecord(DerivedScaleRec& out);
    // Applies a page to this (derived) axis; without a page the axis is left alone.
    void ApplyCategoryScaleRecord(const DerivedScaleRec* page);

protected:
    // The pointer the 3-D code tables take: this axis when it is a 3-D one.
    const void* CodeAxis() const { return is3d_ ? this : nullptr; }
    // The derived-scale cells of the axis record (null without one).
    virtual double* DerivedCells() { return nullptr; }
    virtual int32_t* DerivedStateCell() { return nullptr; }

    int16_t is3d_;
    int16_t orientation_;
    RefLineList* refLines_ = nullptr;
    LineElement* axisLine_ = nullptr;
    TextElement* title_ = nullptr;
    LineElement* majorGrid_ = nullptr;
    LineElement* minorGrid_ = nullptr;
    LineElement* majorTicks_ = nullptr;
    LineElement* minorTicks_ = nullptr;
    TextElement* labels_ = nullptr;
    LineElement* secondLine_ = nullptr;
    int16_t role_ = 1;
};

}  // namespace scene

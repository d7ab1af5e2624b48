// The histogram's scene elements: the plot (normal curve, statistics block, bars group with bar
// labels and label boxes) and the interval axis (reference lines, axis line, grid, ticks, title
// and labels), each bound to the cells of the histogram's type block and interval axis record.
// A setter that gets the value already there does nothing; otherwise it writes the cell and
// raises the state its part names. Without records (no context) getters answer 0.
#pragma once

#include <cstdint>

#include "model/attr_axis_access.h"
#include "render/chart_context.h"
#include "scene/axis_attr_access.h"
#include "scene/composite_element.h"

namespace scene {
class FillElement;
class LineElement;
class RefLineList;
class TextElement;
struct ScaleAxisExchangeRec;
}

namespace charts::scatter {

// The base of the three histogram elements: the records of the element's chart context.
class HistElement : public scene::CompositeElement {
public:
    explicit HistElement(scene::ChartElement* parent) : CompositeElement(parent) {}
    render::HistTypeBlockRec* TypeBlock() const;
    render::HistAxisRec* AxisRecord() const;
};

class HistBarsElement : public HistElement {
public:
    const char* ClassName() const override { return "HistBarsElement"; }
    explicit HistBarsElement(scene::ChartElement* parent);
    ~HistBarsElement() override;
    // Bars, bar labels, label boxes.
    void GetChildren(scene::ElementPtrList& list) override;
    scene::FillElement* Bars() const { return bars_; }
    scene::TextElement* BarLabels() const { return labels_; }
    scene::FillElement* LabelBoxes() const { return boxes_; }

private:
    scene::FillElement* bars_ = nullptr;
    scene::TextElement* labels_ = nullptr;
    scene::FillElement* boxes_ = nullptr;
};

class HistPlot : public HistElement {
public:
    const char* ClassName() const override { return "HistPlot"; }
    explicit HistPlot(scene::ChartElement* parent);
    ~HistPlot() override;
    // Curve, statistics text, bars group.
    void GetChildren(scene::ElementPtrList& list) override;
    // The legend dialog when the statistics text is selected, else the variables dialog.
    int16_t Edit() override;
    // Dialog 7122; on OK the curve, statistics and weighting flags in that order. Answers 1.
    int16_t EditPlotOptions() override;
    // Dialog 7181: the bar margin in percent. Answers 1.
    int16_t EditSpacing() override;
    // The children's defaults, then the bars' colours (2 on 1 in colour, 1 on 0 otherwise).
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;

    int16_t GetShowNormalCurve();
    void SetShowNormalCurve(int16_t flag);
    int16_t GetShowStatistics();
    void SetShowStatistics(int16_t flag);
    // The margin fraction in whole percent, rounded.
    int16_t GetBarMargin();
    // 0 to 99 percent; other values change nothing (a whole margin leaves no bar to draw).
    void SetBarMargin(int32_t percent);
    int16_t GetWeighting();
    // Only when the weighting can be switched (weighting 1 or 2): 2 for on, 1 for off.
    void SetWeighting(int16_t flag);
    int16_t IsWeightingSwitchable();
    int16_t GetShowBarLabels();
    void SetShowBarLabels(int16_t flag);
    int16_t GetShowLabelBoxes();
    void SetShowLabelBoxes(int16_t flag);
    // The bars' fill and border colours, as a style cycle sets them.
    void SetBarColours(int16_t colour, int16_t border);

    // Part styles; the statistics style's caller word is the show-statistics flag.
    void GetCurveStyle(scene::StyleRec& out);
    void SetCurveStyle(const scene::StyleRec& style);
    void GetBarLabelTextStyle(scene::StyleRec& out);
    void SetBarLabelTextStyle(const scene::StyleRec& style);
    void GetLabelBoxStyle(scene::StyleRec& out);
    void SetLabelBoxStyle(const scene::StyleRec& style);
    void GetStatisticsStyle(scene::StyleRec& out);
    void SetStatisticsStyle(const scene::StyleRec& style);
    void GetBarStyle(scene::StyleRec& out);
    void SetBarStyle(const scene::StyleRec& style);

    scene::LineElement* Curve() const { return curve_; }
    scene::TextElement* Statistics() const { return statistics_; }
    HistBarsElement* BarsGroup() const { return bars_; }

private:
    scene::LineElement* curve_ = nullptr;
    scene::TextElement* statistics_ = nullptr;
    HistBarsElement* bars_ = nullptr;
};

class HistIntervalAxis : public HistElement, public model::AttrIntervalAxis {
public:
    const char* ClassName() const override { return "HistIntervalAxis"; }
    explicit HistIntervalAxis(scene::ChartElement* parent);
    ~HistIntervalAxis() override;
    // Labels, grid, ticks, reference lines, axis line, title.
    void GetChildren(scene::ElementPtrList& list) override;
    int16_t Edit() override { return EditAxis(); }
    // Dialog 7132. Answers 1.
    int16_t EditAxis() override;
    // Dialog 7163 over the axis's reference lines. Answers 1.
    int16_t EditReferenceLines() override;

    int32_t GetIntervalCount();
    void SetIntervalCount(int32_t count);
    float GetLowEnd();
    void SetLowEnd(float value);
    float GetHighEnd();
    void SetHighEnd(float value);
    int16_t GetLabelMidpoint() override;
    void SetLabelMidpoint(int16_t midpoint) override;
    int32_t GetIntervalMode();
    void SetIntervalMode(int32_t mode);
    int16_t GetFixedCountChoice();
    void SetFixedCountChoice(int16_t choice);
    // Fills at least 73 bytes; "" without a title.
    void GetTitle(char* buffer) override;
    // At most 72 characters; the same text again does nothing.
    void SetTitle(const char* text) override;
    int16_t GetTitleJustification();
    void SetTitleJustification(int16_t choice);
    int16_t GetLabelOrientation() override;
    void SetLabelOrientation(int32_t choice) override;
    int16_t GetShowTicks() override;
    void SetShowTicks(int16_t flag) override;
    int16_t GetShowGrid() override;
    void SetShowGrid(int16_t flag) override;
    int16_t GetShowLabels() override;
    void SetShowLabels(int16_t flag) override;
    int16_t GetShowLabelsForDialog() { return GetShowLabels(); }
    void SetShowLabelsRedraw(int16_t flag);
    int16_t GetThousandsSeparator() override;
    void SetThousandsSeparator(int32_t choice) override;
    float GetScaleFactor();
    void SetScaleFactor(float value);
    int32_t GetDecimalPlaces() override;
    void SetDecimalPlaces(int32_t places) override;
    int16_t GetShowAxisLine() override;
    void SetShowAxisLine(int16_t flag) override;
    float GetOldReferenceValue();
    void SetOldReferenceValue(float value);
    int16_t GetShowOldReferenceLine();
    int16_t GetTickPlacement();
    void SetTickPlacement(int16_t on);
    int32_t GetLabelStep();
    void SetLabelStep(int32_t step);
    float GetDataMinimum();
    float GetDataMaximum();
    int16_t GetLabelMode() override;
    void SetLabelMode(int16_t on) override;
    int16_t GetLabelValue() override;
    void SetLabelValue(int16_t value) override;

    model::AttrStyleElement* GetTickLine() override;
    model::AttrStyleElement* GetGridLine() override;
    model::AttrStyleElement* GetAxisLine() override;
    model::AttrTextElement* GetTitleText() override;
    model::AttrStyleElement* GetLabelText() override;
    void ExportRefLines(model::RefLineRecList& list) override;
    void WriteRefLineItems(model::RefLineRecList& list) override;

    // The axis exchange record of axis 0, filled the way a scale axis fills its own.
    void GetRecord(scene::ScaleAxisExchangeRec& out);
    scene::RefLineList* RefLines() const { return refLines_; }
    scene::LineElement* AxisLineElement() const { return axisLine_; }

private:
    scene::RefLineList* refLines_ = nullptr;
    scene::LineElement* axisLine_ = nullptr;
    scene::LineElement* grid_ = nullptr;
    scene::LineElement* ticks_ = nullptr;
    scene::TextElement* title_ = nullptr;
    scene::TextElement* labels_ = nullptr;
    scene::ElementAttrAccess tickAccess_, gridAccess_, axisLineAccess_, titleAccess_, labelAccess_;
};

}  // namespace charts::scatter

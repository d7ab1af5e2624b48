// Dialog 7132: the interval axis of a histogram (axis line, title and justification, tick marks,
// grid lines, labels, automatic or custom intervals), with its sub-dialogs 7136 (the custom
// intervals: a count, or a width over the range) and 7133 (the label format, with a sample of
// one interval as "%s - %s" or one value per interval).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "dialogs/axis_dialog_base_internal.h"

namespace dialogs {

inline constexpr int16_t kIntervalAxisResource = 7132;
inline constexpr int16_t kIntervalLabelsResource = 7133;
inline constexpr int16_t kIntervalsResource = 7136;

// The interval modes: automatic, custom by width, custom by count.
inline constexpr int16_t kIntervalsAutomatic = 0, kIntervalsByWidth = 1, kIntervalsByCount = 2;

struct IntervalLabelFormat {
    int16_t orientation = 0;
    int16_t thousands = 0;
    int16_t midpoints = 0;  // 1 one value per interval, 0 ranges
    float scaleFactor = 1.0f;
    int16_t decimals = 0;
    int32_t labelStep = 1;  // 1 every label
    int16_t labelMode = 0;
};

// The sample of 7133: 1234 with the thousands grouping and the decimals (capped at 19), in the
// user's characters; for ranges the same number twice as "%s - %s".
std::string IntervalLabelSample(int16_t thousands, int16_t decimals, int16_t midpoints);

struct IntervalRange {
    int16_t mode = kIntervalsByCount;  // by count or by width
    int32_t count = 0;
    float start = 0.0f, end = 0.0f;
    float dataMin = 0.0f, dataMax = 0.0f;
};

// 7136: the custom intervals. The width opens as (end - start) / count, empty for a count below 1.
class IntervalsSubDialog : public controls::Dialog {
public:
    IntervalsSubDialog(controls::Dialog* parent, const IntervalRange& range);
    ~IntervalsSubDialog() override;
    const IntervalRange& Range() const { return range_; }
    float Width() const { return width_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;

private:
    void SetMode(int16_t mode);

    IntervalRange range_;
    float width_ = 0.0f;
    bool widthShown_;
    std::unique_ptr<controls::EditField> count_, widthField_, start_, end_;
};

// 7133: the label format.
class IntervalLabelsSubDialog : public controls::Dialog {
public:
    IntervalLabelsSubDialog(controls::Dialog* parent, const IntervalLabelFormat& format);
    ~IntervalLabelsSubDialog() override;
    // The step is 1 when every label is shown.
    IntervalLabelFormat Format() const;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;

private:
    void SetAllLabels(int16_t all);
    void ShowSample();

    IntervalLabelFormat format_;
    int16_t allLabels_;
    std::unique_ptr<controls::LabelOrientCombo> orientation_;
    std::unique_ptr<controls::EditField> factor_, decimals_, step_;
    std::unique_ptr<controls::Control> sample_;
};

struct IntervalAxisValues {
    int16_t mode = kIntervalsAutomatic;
    int16_t rememberedMode = kIntervalsByCount;  // the custom mode the automatic one keeps
    int16_t axisLineShown = 0;
    const char* title = nullptr;
    int16_t justify = 0;
    int32_t count = 0;
    float start = 0.0f, end = 0.0f, dataMin = 0.0f, dataMax = 0.0f;
    int16_t flags = 0;  // 1 tick marks, 2 grid lines, 16 labels
    IntervalLabelFormat labels;
};

class IntervalAxisDialog : public AxisDialogBase {
public:
    IntervalAxisDialog(toolkit::WindowBase* parent, const IntervalAxisValues& values);

    int16_t Mode() const { return mode_; }
    int16_t RememberedMode() const { return remembered_; }
    int32_t Count() const { return range_.count; }
    float Start() const { return range_.start; }
    float End() const { return range_.end; }
    const IntervalLabelFormat& Labels() const { return labels_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;

private:
    void SetMode(int16_t mode);

    int16_t mode_, remembered_;
    IntervalRange range_;
    IntervalLabelFormat labels_;
};

}  // namespace dialogs

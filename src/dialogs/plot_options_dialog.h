// Dialog 7124: the options of a category chart's plot: stacked or not, stacked in percent, drop
// lines and the projection, each offered only where the chart's series allow it (by the counts
// of bar, line and area series); the projection button opens 7160, the projection's start
// category and its line. The stacking result is 2 for stacked in percent, else 0 or 1.
#pragma once

#include <cstdint>
#include <memory>

#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "scene/data_source.h"

namespace dialogs {

inline constexpr int16_t kPlotOptionsResource = 7124;
inline constexpr int16_t kProjectionResource = 7160;

class CategoryPlotSubDialog : public controls::Dialog {
public:
    // The categories stay the caller's.
    CategoryPlotSubDialog(controls::Dialog* parent, int16_t startLineShown, const scene::DataItemList& categories,
                          int16_t startCategory);
    ~CategoryPlotSubDialog() override;
    int16_t StartLineShown() const { return startLineShown_; }
    int16_t StartCategory() const { return startCategory_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    const scene::DataItemRec* Find(int16_t id) const;

    int16_t startLineShown_;
    const scene::DataItemList& categories_;
    int16_t startCategory_;
    std::unique_ptr<controls::ListBoxControl> list_;
    std::unique_ptr<controls::Control> nameText_;
};

class CategoryPlotOptionsDialog : public controls::Dialog {
public:
    // Stacking 2 or the second percent flag open stacked in percent. The categories are copied.
    CategoryPlotOptionsDialog(toolkit::WindowBase* parent, int16_t stacking, int16_t secondPercent, int16_t dropLines,
                              int16_t projectionOn, int16_t startLineShown, const scene::DataItemList& categories,
                              int16_t startCategory, int32_t bars, int32_t lines, int32_t areas);
    ~CategoryPlotOptionsDialog() override;

    int16_t StackingResult() const { return percent_ ? 2 : stacking_; }
    int16_t Stacking() const { return stacking_; }
    int16_t Percent() const { return percent_; }
    int16_t DropLines() const { return dropLines_; }
    int16_t ProjectionOn() const { return projectionOn_; }
    int16_t StartLineShown() const { return startLineShown_; }
    int16_t StartCategory() const { return startCategory_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;

private:
    void EnableStacking();
    void SetStacking(int16_t stacking);

    int16_t stacking_, percent_, dropLines_, projectionOn_, startLineShown_;
    scene::DataItemList categories_;
    int16_t startCategory_;
    int32_t bars_, lines_, areas_;
};

}  // namespace dialogs

// Dialogs 7162 and 7161: the annotations of a chart, each a text of at most 20 characters with
// its justification and frame flag, placed at a category and a value of the scale axis (7162,
// the charts with a category axis) or at an x and a y value (7161, the histogram and the
// scatterplot). Both edit their own copies of the items (at most 20); an item added here has
// number -1. Add and Replace check the position: outside the axis ranges, or (7162) at a
// category the chart does not show (kind 3), they ask confirmation 7120, whose answer 6 refuses.
// Delete removes the item of the first selected line. OK asks 7157 while typed text was not
// added or stored.
#pragma once

#include <cstdint>
#include <memory>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "scene/data_source.h"
#include "scene/dialog_records.h"

namespace dialogs {

inline constexpr int16_t kAnnotationsResource = 7162;
inline constexpr int16_t kNamedRangeListResource = 7161;
inline constexpr int16_t kAnnotationMax = 20;
inline constexpr int16_t kAnnotationTextMax = 20;

class AnnotationDialogBase : public controls::Dialog {
public:
    ~AnnotationDialogBase() override;
    // The dialog's items as edited.
    scene::AnnotationDlgItemList& Items() { return items_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

protected:
    // Copies the items. A current index outside the list selects no line.
    AnnotationDialogBase(toolkit::WindowBase* parent, int16_t resourceId, scene::AnnotationDlgItemList& items,
                         int16_t currentIndex);
    // The steps of the position part, which the two dialogs do their own way.
    virtual bool MakePositionControls() = 0;
    virtual void DeletePositionControls() = 0;
    // Shows the item's position (null: the default one).
    virtual void ShowPosition(const scene::AnnotationDlgItemRec* item) = 0;
    // The check of Add and Replace: false refuses.
    virtual bool CheckPosition() = 0;
    virtual void StorePosition(scene::AnnotationDlgItemRec* item) const = 0;
    // True when the message was a position control's.
    virtual bool OnPositionControl(toolkit::EventMessage& message) = 0;

    void UpdateButtons();

private:
    void ShowItem(const scene::AnnotationDlgItemRec* item);
    void FillItem(scene::AnnotationDlgItemRec* item) const;
    void Add();
    void Replace();
    void Delete();
    void DeleteControls();

    scene::AnnotationDlgItemList items_;
    int16_t currentIndex_;
    int16_t copyFailed_ = 0;
    int16_t flag_ = 0;
    int16_t justification_ = 0;
    int16_t itemEdited_ = 0;
    std::unique_ptr<controls::ListBoxControl> itemList_;
    std::unique_ptr<controls::EditField> textField_;
    std::unique_ptr<controls::FixedChoiceCombo7010> justifyList_;
};

class AnnotationsDialog : public AnnotationDialogBase {
public:
    // Copies the categories (those the chart shows, kind 0, then the others, kind 3).
    AnnotationsDialog(toolkit::WindowBase* parent, scene::AnnotationDlgItemList& items, int16_t currentIndex,
                      const scene::DataItemList& categories, float minimum, float maximum);
    ~AnnotationsDialog() override;

private:
    bool MakePositionControls() override;
    void DeletePositionControls() override;
    void ShowPosition(const scene::AnnotationDlgItemRec* item) override;
    bool CheckPosition() override;
    void StorePosition(scene::AnnotationDlgItemRec* item) const override;
    bool OnPositionControl(toolkit::EventMessage& message) override;
    void ShowCategoryLine();

    scene::DataItemList categories_;
    int16_t currentCategory_ = 0;
    float minimum_, maximum_;
    float value_ = 0.0f;
    std::unique_ptr<controls::ListBoxControl> categoryList_;
    std::unique_ptr<controls::Control> categoryText_;
    std::unique_ptr<controls::NumberField> minText_, maxText_;
    std::unique_ptr<controls::EditField> valueField_;
};

class NamedRangeListDialog : public AnnotationDialogBase {
public:
    // Label variant 1 (the histogram) names the ranges with strings 7061 and 7059, 0 (the
    // scatterplot) with 7060 and 7058. The first position of an item is its x value, the second
    // its y value.
    NamedRangeListDialog(toolkit::WindowBase* parent, scene::AnnotationDlgItemList& items, int16_t currentIndex,
                         float firstMin, float firstMax, float secondMin, float secondMax, int16_t labelVariant);
    ~NamedRangeListDialog() override;

private:
    bool MakePositionControls() override;
    void DeletePositionControls() override;
    void ShowPosition(const scene::AnnotationDlgItemRec* item) override;
    bool CheckPosition() override;
    void StorePosition(scene::AnnotationDlgItemRec* item) const override;
    bool OnPositionControl(toolkit::EventMessage& message) override;

    float firstMin_, firstMax_, secondMin_, secondMax_;
    int16_t labelVariant_;
    float firstValue_ = 0.0f, secondValue_ = 0.0f;
    std::unique_ptr<controls::NumberField> rangeTexts_[4];
    std::unique_ptr<controls::Control> rangeLabels_[2];
    std::unique_ptr<controls::EditField> firstField_, secondField_;
};

}  // namespace dialogs

// Dialog 7162: the annotations of a chart with a category axis, each a text of at most 20
// characters at a category and a value of the scale axis, with its justification and frame
// flag. The dialog edits its own copies of the items (at most 20); an item added here has
// number -1. Add and Replace check the value against the axis range and the category: outside
// the range, or at a category the chart does not show (kind 3), they ask confirmation 7120.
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
inline constexpr int16_t kAnnotationMax = 20;
inline constexpr int16_t kAnnotationTextMax = 20;

class AnnotationsDialog : public controls::Dialog {
public:
    // Copies the items and the categories. A current index outside the list selects no line.
    AnnotationsDialog(toolkit::WindowBase* parent, scene::AnnotationDlgItemList& items, int16_t currentIndex,
                      const scene::DataItemList& categories, float minimum, float maximum);
    ~AnnotationsDialog() override;

    // The dialog's items as edited.
    scene::AnnotationDlgItemList& Items() { return items_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    void ShowItem(const scene::AnnotationDlgItemRec* item);
    void UpdateButtons();
    bool CheckValue();
    void FillItem(scene::AnnotationDlgItemRec* item) const;
    void Add();
    void Replace();
    void Delete();
    void ShowCategoryLine();
    void DeleteControls();

    scene::AnnotationDlgItemList items_;
    int16_t currentIndex_;
    scene::DataItemList categories_;
    int16_t currentCategory_ = 0;
    int16_t copyFailed_ = 0;
    float minimum_, maximum_;
    float value_ = 0.0f;
    int16_t flag_ = 0;
    int16_t justification_ = 0;
    int16_t itemEdited_ = 0;
    std::unique_ptr<controls::ListBoxControl> itemList_, categoryList_;
    std::unique_ptr<controls::Control> categoryText_;
    std::unique_ptr<controls::NumberField> minText_, maxText_;
    std::unique_ptr<controls::EditField> textField_, valueField_;
    std::unique_ptr<controls::FixedChoiceCombo7010> justifyList_;
};

}  // namespace dialogs

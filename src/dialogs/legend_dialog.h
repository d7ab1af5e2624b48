// Dialogs 7117 and 7190: a chart's legend: shown or not, its title (at most 20 characters) and
// the title's justification, and with items (7117 only) the two names of each item. The dialog
// edits its own copies of the items; an item's line reads "first second", or string 7044 when
// both names are empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "model/attr_records.h"

namespace dialogs {

inline constexpr int16_t kLegendResource = 7117;
inline constexpr int16_t kLegendEmptyResource = 7190;
inline constexpr int16_t kLegendTitleMax = 20;

// The line of a legend item in the list: "%s %s", or string 7044 (at most 19 characters) when
// both names are empty.
std::string NamePairDisplayText(const model::NamePairRec& pair);

class LegendDialog : public controls::Dialog {
public:
    // Copies every item (each name cut to 20 characters); chooses 7190 for an empty list. The
    // title buffer (may be null: no title is shown or written back) stays the caller's and takes
    // at most 20 characters and a NUL on OK.
    LegendDialog(toolkit::WindowBase* parent, int16_t shown, model::LegendNameList& items, char* titleBuffer,
                 int16_t justify);
    ~LegendDialog() override;

    int16_t Shown() const { return shown_; }
    int16_t Justification() const { return justify_; }
    // The dialog's items as edited.
    model::LegendNameList& Items() { return items_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    bool HasItemControls() const { return itemList_ != nullptr; }
    void EnableByShown();
    void ShowSelectedItem();
    void StoreEditedItem();
    void DeleteControls();

    int16_t shown_;
    int16_t itemEdited_ = 0;
    char* titleBuffer_;
    int16_t justify_;
    int16_t copyFailed_ = 0;
    model::LegendNameList items_;
    std::unique_ptr<controls::EditField> titleField_, firstField_, secondField_;
    std::unique_ptr<controls::FixedChoiceCombo7010> justifyList_;
    std::unique_ptr<controls::ListBoxControl> itemList_;
};

}  // namespace dialogs

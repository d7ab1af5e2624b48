// The variables dialogs of the range charts: 7148 (the pair of a paired-line chart: two one-item
// targets), 7149 (the groups of a range-bar chart: two slots a page, both required) and 7142
// (the groups of an I-beam chart of type 25: three slots a page, the first two required). Each
// also chooses at least two categories and shows two information texts. 7139 (the series of a
// 3-D bar chart: one target without a limit) is built the same way with three texts. The paged dialogs copy
// their variables onto pages, so one variable may stand on several pages; an empty slot of a
// page holds the placeholder item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/control.h"
#include "controls/dialog.h"
#include "dialogs/list_mover_internal.h"
#include "scene/data_source.h"

namespace dialogs {

inline constexpr int32_t kPageFormatText = 7025;

struct RangeVariablesLayout {
    int16_t resourceId;
    int16_t infoFields[3];  // 0 for none
    int16_t slotCount;      // 1 to 3
    bool paged;
    int16_t slotLimit;      // without pages: 1, or 0 for no limit
};

class RangeVariablesDialog : public controls::Dialog {
public:
    // The slot lists: one item each without pages (null, empty or the placeholder: none), else
    // one item per page. Slots past the layout's count are ignored.
    RangeVariablesDialog(const RangeVariablesLayout& layout, toolkit::WindowBase* parent,
                         const scene::DataItemList& variables, const scene::DataItemList* const slots[3],
                         const scene::DataItemList& chosenCategories, const scene::DataItemList& categories,
                         const char* text1, const char* text2, const char* text3 = nullptr);
    ~RangeVariablesDialog() override;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;

    bool OkEnabled() const;
    // A slot's list: its item (without pages) or its pages.
    const scene::DataItemList& Slot(int16_t index) const { return slots_[index]; }
    const scene::DataItemList& Variables() const { return variables_; }
    const scene::DataItemList& ChosenCategories() const { return chosenCategories_; }
    const scene::DataItemList& AvailableCategories() const { return categories_; }
    int16_t PageCount() const { return layout_.paged ? static_cast<int16_t>(slots_[0].Count()) : 1; }
    const scene::DataItemRec* FirstOfFirstList() const { return slots_[0].At(0); }
    const scene::DataItemRec* FirstOfSecondList() const { return slots_[1].At(0); }

private:
    RangeVariablesLayout layout_;
    scene::DataItemList variables_, chosenCategories_, categories_;
    // Without pages each slot owns its item; with pages the slots point into `variables_` or
    // `pageItems_` (the caller's page items), which own them.
    scene::DataItemList slots_[3];
    scene::DataItemList pageItems_;
    std::string texts_[3];
    std::unique_ptr<controls::ListBoxControl> variableBox_, slotBoxes_[3], categoryBox_, chosenCategoryBox_;
    std::unique_ptr<controls::HostedControl> slotArrows_[3], categoryArrow_;
    std::unique_ptr<controls::Control> prev_, next_, pageText_;
    std::unique_ptr<ListMover> variableMover_;  // without pages
    std::unique_ptr<MultiListMover> pages_;     // with pages
    std::unique_ptr<ListMover> categoryMover_;
    bool categoriesTouchedLast_ = false;
};

// 7148: the pair (targets 111 and 113), texts in 102 and 101.
std::unique_ptr<RangeVariablesDialog> MakeType3VariablesDialog(toolkit::WindowBase* parent,
                                                               const scene::DataItemList& variables,
                                                               const scene::DataItemRec* first,
                                                               const scene::DataItemRec* second,
                                                               const scene::DataItemList& chosenCategories,
                                                               const scene::DataItemList& categories,
                                                               const char* text102, const char* text101);
// 7149: two page lists, texts in 102 and 101.
std::unique_ptr<RangeVariablesDialog> MakeType9VariablesDialog(toolkit::WindowBase* parent,
                                                               const scene::DataItemList& variables,
                                                               const scene::DataItemList& slot1,
                                                               const scene::DataItemList& slot2,
                                                               const scene::DataItemList& chosenCategories,
                                                               const scene::DataItemList& categories,
                                                               const char* text102, const char* text101);
// 7139: the chosen and the other series, texts in 100, 101 and 102.
std::unique_ptr<RangeVariablesDialog> MakeBar3dVariablesDialog(toolkit::WindowBase* parent,
                                                               const scene::DataItemList& chosenSeries,
                                                               const scene::DataItemList& series,
                                                               const scene::DataItemList& chosenCategories,
                                                               const scene::DataItemList& categories,
                                                               const char* text1, const char* text2, const char* text3);
// 7142: three page lists, texts in 100 and 101.
std::unique_ptr<RangeVariablesDialog> MakeType25VariablesDialog(
    toolkit::WindowBase* parent, const scene::DataItemList& variables, const scene::DataItemList& slot1,
    const scene::DataItemList& slot2, const scene::DataItemList& slot3, const scene::DataItemList& chosenCategories,
    const scene::DataItemList& categories, const char* text1, const char* text2);

}  // namespace dialogs

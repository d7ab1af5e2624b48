// The selectors with one source list and one target list: 7138 (the variables of chart type 24),
// 7140 (the variable of a histogram) and 7145 (the variables of a scatterplot matrix). Each
// shows up to two information texts and enables OK once the target holds enough items.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/control.h"
#include "controls/dialog.h"
#include "dialogs/list_mover.h"
#include "scene/data_source.h"

namespace dialogs {

// "None": the information text of a missing control or case-name variable.
inline constexpr int32_t kNoVariableText = 7042;

struct SingleMoverLayout {
    int16_t resourceId;
    int16_t sourceBox, targetBox, arrow;
    int16_t limit;       // 0 unlimited
    int16_t okMinimum;   // items the target must hold for OK
    int16_t infoFields;  // 0 to 2 (fields 100 and 101)
    bool noneWhenMissing;  // a missing text shows string 7042, greyed
};

class SingleMoverDialog : public controls::Dialog {
public:
    // Texts may be null; a text's field is enabled only when its flag is 1 (with `noneWhenMissing`).
    SingleMoverDialog(const SingleMoverLayout& layout, toolkit::WindowBase* parent,
                      const scene::DataItemList& chosen, const scene::DataItemList& available,
                      const char* text1 = nullptr, int16_t flag1 = 1, const char* text2 = nullptr, int16_t flag2 = 1);
    ~SingleMoverDialog() override;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

    const scene::DataItemList& Chosen() const { return chosen_; }
    const scene::DataItemList& Available() const { return available_; }
    const scene::DataItemRec* FirstOfFirstList() const { return chosen_.At(0); }
    bool OkEnabled() const { return chosen_.Count() >= layout_.okMinimum; }

private:
    void ShowInfo(int16_t field, const std::string* text, int16_t flag);

    SingleMoverLayout layout_;
    scene::DataItemList chosen_, available_;
    bool hasText_[2];
    std::string texts_[2];
    int16_t flags_[2];
    std::unique_ptr<controls::ListBoxControl> sourceBox_, targetBox_;
    std::unique_ptr<controls::HostedControl> arrow_;
    std::unique_ptr<ListMover> mover_;
};

// 7138: the variables of chart type 24 (110 to 111, arrow 112), one text.
std::unique_ptr<SingleMoverDialog> MakeType24VariablesDialog(toolkit::WindowBase* parent,
                                                             const scene::DataItemList& chosen,
                                                             const scene::DataItemList& available, const char* text);
// 7140: the one variable of a histogram (100 to 101, arrow 102); a null or placeholder chosen
// item leaves the target empty.
std::unique_ptr<SingleMoverDialog> MakeHistVariablesDialog(toolkit::WindowBase* parent,
                                                           const scene::DataItemRec* chosen,
                                                           const scene::DataItemList& available);
// 7145: at least two variables of a scatterplot matrix (110 to 111, arrow 112); the control
// variable and case-name variable texts.
std::unique_ptr<SingleMoverDialog> MakeSmatrixVariablesDialog(toolkit::WindowBase* parent,
                                                              const scene::DataItemList& chosen,
                                                              const scene::DataItemList& available, int16_t flag1,
                                                              const char* text1, int16_t flag2, const char* text2);

}  // namespace dialogs

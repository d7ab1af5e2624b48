// The selectors with one source list and one or two target lists: 7138 (the variables of chart
// type 24), 7140 (the variable of a histogram), 7145 (the variables of a scatterplot matrix),
// 7143 (the X and Y of a scatterplot: two one-item targets) and 7146 (the x, y and z of a 3-D
// scatterplot: three). Each shows up to two information texts and enables OK once the targets
// hold enough items.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/control.h"
#include "controls/dialog.h"
#include "dialogs/list_mover_internal.h"
#include "scene/data_source.h"

namespace dialogs {

// "None": the information text of a missing control or case-name variable.
inline constexpr int32_t kNoVariableText = 7042;

struct SingleMoverLayout {
    int16_t resourceId;
    int16_t sourceBox, targetBox, arrow;
    int16_t limit;       // 0 unlimited
    int16_t okMinimum;   // items the target must hold for OK
    // Further one-item targets that must be filled (0 for none).
    int16_t extraBoxes[2], extraArrows[2];
    int16_t infoFields;  // 0 to 2 (fields 100 and 101)
    bool noneWhenMissing;  // a missing text shows string 7042, greyed
};

class SingleMoverDialog : public controls::Dialog {
public:
    // Texts may be null; a text's field is enabled only when its flag is 1 (with `noneWhenMissing`).
    SingleMoverDialog(const SingleMoverLayout& layout, toolkit::WindowBase* parent,
                      const scene::DataItemList& chosen, const scene::DataItemList& available,
                      const char* text1 = nullptr, int16_t flag1 = 1, const char* text2 = nullptr, int16_t flag2 = 1,
                      const scene::DataItemList* second = nullptr, const scene::DataItemList* third = nullptr);
    ~SingleMoverDialog() override;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

    const scene::DataItemList& Chosen() const { return chosen_; }
    const scene::DataItemList& Available() const { return available_; }
    // The further targets' lists.
    const scene::DataItemList& Second() const { return extra_[0]; }
    const scene::DataItemList& Third() const { return extra_[1]; }
    const scene::DataItemRec* FirstOfFirstList() const { return chosen_.At(0); }
    bool OkEnabled() const;

private:
    void ShowInfo(int16_t field, const std::string* text, int16_t flag);

    SingleMoverLayout layout_;
    scene::DataItemList chosen_, available_, extra_[2];
    bool hasText_[2];
    std::string texts_[2];
    int16_t flags_[2];
    std::unique_ptr<controls::ListBoxControl> sourceBox_, targetBox_, extraBoxes_[2];
    std::unique_ptr<controls::HostedControl> arrow_, extraArrows_[2];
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

// 7143: the X (target 111, arrow 112) and the Y (target 113, arrow 114) of a scatterplot; null
// or placeholder items leave a target empty; the control variable (field 100) and case-name
// variable (101) texts.
std::unique_ptr<SingleMoverDialog> MakeScatterVariablesDialog(toolkit::WindowBase* parent,
                                                              const scene::DataItemList& available,
                                                              const scene::DataItemRec* item113,
                                                              const scene::DataItemRec* item111, int16_t flag1,
                                                              const char* text1, int16_t flag2, const char* text2);

// 7146: the z (target 115, arrow 116), y (111, 112) and x (113, 114) of a 3-D scatterplot; the
// control variable (field 100) and case-name variable (101) texts.
std::unique_ptr<SingleMoverDialog> MakeScatter3dVariablesDialog(toolkit::WindowBase* parent,
                                                                const scene::DataItemList& variables,
                                                                const scene::DataItemRec* z,
                                                                const scene::DataItemRec* y,
                                                                const scene::DataItemRec* x, int16_t flag1,
                                                                const char* text1, int16_t flag2, const char* text2);

}  // namespace dialogs

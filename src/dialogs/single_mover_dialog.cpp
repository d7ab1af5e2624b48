// The one-mover selectors.
#include "dialogs/single_mover_dialog.h"

#include "platform/toolkit/resource_strings.h"

namespace dialogs {

namespace {
// Moves items between a source list and one to three target lists, with control ids, limits and OK
// rules taken from a layout record. The Make functions pair a layout with its lists; OnCreate then
// ties a ListMover to the dialog's own lists and their boxes. OnControl passes the relevant
// messages to the mover and refreshes OK, and the accessors give the lists as the user left them.
// The mover holds pointers to the lists and controls, so it is created after them and released
// before the controls.
constexpr int16_t kInfoFields[2] = {100, 101};
constexpr SingleMoverLayout kType24{7138, 110, 111, 112, 0, 1, {0, 0}, {0, 0}, 1, false};
constexpr SingleMoverLayout kHist{7140, 100, 101, 102, 1, 1, {0, 0}, {0, 0}, 0, false};
// Limit 0 with minimum 2: the target takes as many items as wanted, and OK needs at least two.
constexpr SingleMoverLayout kSmatrix{7145, 110, 111, 112, 0, 2, {0, 0}, {0, 0}, 2, true};
constexpr SingleMoverLayout kScatter{7143, 110, 111, 112, 1, 1, {113, 0}, {114, 0}, 2, true};
// The main target is 115, with 111 and 113 as the further ones; the order in extraBoxes decides
// which list Second() and Third() return.
constexpr SingleMoverLayout kScatter3d{7146, 110, 115, 116, 1, 1, {111, 113}, {112, 114}, 2, true};

// A one-item list of a copy of the item; empty for null or the placeholder.
void OneItem(scene::DataItemList& list, const scene::DataItemRec* item) {
    // The null test must come before item->id is read. The address test turns away the shared
    // placeholder itself, the id test any other record with id -2.
    if (item && item != scene::DataItemPlaceholder() && item->id != -2) list.Append(new scene::DataItemRec(*item));
}
}  // namespace

// A std::string cannot be built from a null pointer, so a null text is stored as empty and
// hasText_ keeps the difference between missing and empty.
SingleMoverDialog::SingleMoverDialog(const SingleMoverLayout& layout, toolkit::WindowBase* parent,
                                     const scene::DataItemList& chosen, const scene::DataItemList& available,
                                     const char* text1, int16_t flag1, const char* text2, int16_t flag2,
                                     const scene::DataItemList* second, const scene::DataItemList* third)
    : Dialog(layout.resourceId, 1, parent),
      layout_(layout),
      hasText_{text1 != nullptr, text2 != nullptr},
      texts_{text1 ? text1 : "", text2 ? text2 : ""},
      flags_{flag1, flag2} {
    chosen_.Assign(chosen);
    available_.Assign(available);
    if (second) extra_[0].Assign(*second);
    if (third) extra_[1].Assign(*third);
}

// The main target must reach its minimum and each further target must hold exactly one item. For
// 7143, an item in 111 but none in 113 keeps OK disabled.
bool SingleMoverDialog::OkEnabled() const {
    if (chosen_.Count() < layout_.okMinimum) return false;
    for (int k = 0; k < 2; ++k)
        if (layout_.extraBoxes[k] && extra_[k].Count() != 1) return false;
    return true;
}

SingleMoverDialog::~SingleMoverDialog() = default;

void SingleMoverDialog::OnCreate() {
    sourceBox_ = std::make_unique<controls::ListBoxControl>(this, layout_.sourceBox);
    targetBox_ = std::make_unique<controls::ListBoxControl>(this, layout_.targetBox);
    arrow_ = std::make_unique<controls::HostedControl>(this, layout_.arrow);
    bool made = sourceBox_->IsMade() && targetBox_->IsMade() && arrow_->IsMade();
    // Stops at the first 0, so a layout must fill extraBoxes from index 0. With {0, 113} the
    // second box would never be created, yet OkEnabled would still demand an item in it.
    for (int k = 0; k < 2 && layout_.extraBoxes[k]; ++k) {
        extraBoxes_[k] = std::make_unique<controls::ListBoxControl>(this, layout_.extraBoxes[k]);
        extraArrows_[k] = std::make_unique<controls::HostedControl>(this, layout_.extraArrows[k]);
        made = made && extraBoxes_[k]->IsMade() && extraArrows_[k]->IsMade();
    }
    if (!made) {
        Abort();
        return;
    }
    // Created only when all controls are made; after an abort mover_ stays null and OnControl
    // ignores messages.
    mover_ = std::make_unique<ListMover>(&available_, sourceBox_.get(), 0);
    mover_->AddTarget(&chosen_, targetBox_.get(), arrow_.get(), layout_.limit);
    for (int k = 0; k < 2 && layout_.extraBoxes[k]; ++k)
        mover_->AddTarget(&extra_[k], extraBoxes_[k].get(), extraArrows_[k].get(), 1);
    // Comes after the last AddTarget, so the mover knows all its targets by then.
    mover_->Reset(1);
    for (int16_t k = 0; k < layout_.infoFields; ++k) {
        controls::Control field(this, kInfoFields[k]);
        if (!layout_.noneWhenMissing) {
            field.SetText(texts_[k]);
            continue;
        }
        // A text whose flag is not 1 is still shown, but greyed; a missing one is replaced by
        // string 7042 and greyed whatever its flag.
        const bool shown = hasText_[k] && flags_[k] == 1;
        field.SetText(hasText_[k] ? texts_[k] : toolkit::ResStringText(kNoVariableText));
        field.Enable(shown ? 1 : 0);
    }
    EnableControl(controls::kIdOk, OkEnabled() ? 1 : 0);
}

void SingleMoverDialog::OnControl(toolkit::EventMessage& message) {
    if (!mover_) return;
    const int16_t id = message.Id();
    // A target limited to one item has no order to change, so the move commands reach the mover
    // only for limits other than 1, as in 7138 and 7145.
    const bool reorders = layout_.limit != 1 && (id == kMoveUpCommand || id == kMoveDownCommand);
    bool extra = false;
    // The test for a nonzero box keeps an unused slot, whose ids are 0, from matching a message
    // with id 0.
    for (int k = 0; k < 2; ++k)
        extra = extra || (layout_.extraBoxes[k] && (id == layout_.extraBoxes[k] || id == layout_.extraArrows[k]));
    if (id == layout_.sourceBox || id == layout_.targetBox || id == layout_.arrow || extra || reorders)
        mover_->OnControl(message);
    // After the mover has handled the message, because a move changes the counts that OkEnabled
    // reads.
    EnableControl(controls::kIdOk, OkEnabled() ? 1 : 0);
}

void SingleMoverDialog::OnDestroy() {
    // The mover goes first, since it was given raw pointers to the boxes and arrows released
    // below.
    mover_.reset();
    arrow_.reset();
    for (auto& a : extraArrows_) a.reset();
    for (auto& b : extraBoxes_) b.reset();
    sourceBox_.reset();
    targetBox_.reset();
}

std::unique_ptr<SingleMoverDialog> MakeType24VariablesDialog(toolkit::WindowBase* parent,
                                                             const scene::DataItemList& chosen,
                                                             const scene::DataItemList& available, const char* text) {
    return std::make_unique<SingleMoverDialog>(kType24, parent, chosen, available, text);
}

std::unique_ptr<SingleMoverDialog> MakeHistVariablesDialog(toolkit::WindowBase* parent,
                                                           const scene::DataItemRec* chosen,
                                                           const scene::DataItemList& available) {
    scene::DataItemList one;
    OneItem(one, chosen);
    return std::make_unique<SingleMoverDialog>(kHist, parent, one, available);
}

std::unique_ptr<SingleMoverDialog> MakeSmatrixVariablesDialog(toolkit::WindowBase* parent,
                                                              const scene::DataItemList& chosen,
                                                              const scene::DataItemList& available, int16_t flag1,
                                                              const char* text1, int16_t flag2, const char* text2) {
    return std::make_unique<SingleMoverDialog>(kSmatrix, parent, chosen, available, text1, flag1, text2, flag2);
}

std::unique_ptr<SingleMoverDialog> MakeScatterVariablesDialog(toolkit::WindowBase* parent,
                                                              const scene::DataItemList& available,
                                                              const scene::DataItemRec* item113,
                                                              const scene::DataItemRec* item111, int16_t flag1,
                                                              const char* text1, int16_t flag2, const char* text2) {
    scene::DataItemList x, y;
    // The parameters come with item113 first, but 111 is the main target of kScatter. So Chosen()
    // returns the item for 111 and Second() the one for 113.
    OneItem(x, item111);
    OneItem(y, item113);
    return std::make_unique<SingleMoverDialog>(kScatter, parent, x, available, text1, flag1, text2, flag2, &y);
}

std::unique_ptr<SingleMoverDialog> MakeScatter3dVariablesDialog(toolkit::WindowBase* parent,
                                                                const scene::DataItemList& variables,
                                                                const scene::DataItemRec* z,
                                                                const scene::DataItemRec* y,
                                                                const scene::DataItemRec* x, int16_t flag1,
                                                                const char* text1, int16_t flag2, const char* text2) {
    // The lists are passed as z, y, x to match targets 115, 111 and 113, so Chosen() gives z,
    // Second() y and Third() x. Another order would put the items into the wrong boxes.
    scene::DataItemList zs, ys, xs;
    OneItem(zs, z);
    OneItem(ys, y);
    OneItem(xs, x);
    return std::make_unique<SingleMoverDialog>(kScatter3d, parent, zs, variables, text1, flag1, text2, flag2, &ys,
                                               &xs);
}

}  // namespace dialogs

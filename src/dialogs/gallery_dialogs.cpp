// The gallery dialogs.
#include "dialogs/gallery_dialogs.h"

#include <map>

#include "platform/toolkit/event_message.h"

namespace dialogs {

// Offers chart subtypes as radio buttons from a fixed table keyed by dialog id. The constructor
// settles on a subtype the table has, OnCreate marks its button, and OnControl moves the mark. The
// table is static, so the reference each dialog keeps stays valid.
const std::vector<GalleryChoice>& GalleryChoices(int16_t resourceId) {
    static const std::map<int16_t, std::vector<GalleryChoice>> kChoices = {
        {7150, {{100, 0, 101, 0}, {102, 1, 103, 1}, {104, 2, 105, 1}, {106, 3, 107, 0}}},
        {7155, {{100, 4, 101, 0}, {102, 5, 103, 1}, {104, 6, 105, 1}}},
        {7156, {{100, 7, 101, 0}, {102, 8, 103, 1}}},
        {7151, {{104, 0, 0, 0}, {106, 1, 0, 0}, {102, 2, 0, 0}, {100, 3, 0, 0}, {108, 6, 0, 0}}},
        {7152, {{100, 0, 101, 0}, {102, 1, 103, 1}, {104, 2, 105, 0}, {106, 3, 107, 2}}},
        {7153, {{100, 0, 0, 0}, {101, 3, 0, 0}}},
        {7154, {{100, 0, 0, 0}, {102, 1, 0, 0}}},
    };
    static const std::vector<GalleryChoice> kNone;
    const auto it = kChoices.find(resourceId);
    return it == kChoices.end() ? kNone : it->second;
}

GalleryDialog::GalleryDialog(toolkit::WindowBase* parent, int16_t resourceId, int16_t subtype, int16_t variableCount)
    : Dialog(resourceId, 1, parent), choices_(GalleryChoices(resourceId)), subtype_(subtype),
      variableCount_(variableCount) {
    // Without choices there is no first entry to fall back on, so this returns before front() is
    // called.
    if (choices_.empty()) {
        subtype_ = 9;
        return;
    }
    bool offered = false;
    for (const GalleryChoice& c : choices_) offered = offered || c.subtype == subtype_;
    // Dialog 7155 opened with subtype 1, for example, starts on subtype 4.
    if (!offered) subtype_ = choices_.front().subtype;
}

void GalleryDialog::Check(int16_t subtype, int16_t state) {
    for (const GalleryChoice& c : choices_)
        if (c.subtype == subtype) CheckControl(c.button, state);
}

void GalleryDialog::OnCreate() {
    for (const GalleryChoice& c : choices_) {
        // A need of 0 is usable even with a count of 0, which several dialogs pass. With one
        // variable, 7150 disables buttons 102 and 104 only.
        const int16_t usable = variableCount_ > c.needsAbove || c.needsAbove == 0 ? 1 : 0;
        EnableControl(c.button, usable);
        if (c.label) EnableControl(c.label, usable);
        CheckControl(c.button, c.subtype == subtype_ ? 1 : 0);
    }
}

void GalleryDialog::OnControl(toolkit::EventMessage& message) {
    if (message.Id() == kGalleryNewWindowButton) return EndDialog(2);
    for (const GalleryChoice& c : choices_) {
        if (c.button != message.Id()) continue;
        // Check finds the button by subtype, so the old mark is cleared before subtype_ changes.
        Check(subtype_, 0);
        subtype_ = c.subtype;
        Check(subtype_, 1);
        return;
    }
}

}  // namespace dialogs

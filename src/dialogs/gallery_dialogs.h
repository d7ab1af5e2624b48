// The chart gallery: eight small dialogs (7150 to 7157), each offering the subtypes of one chart
// family as radio buttons. OK answers 1 (change this chart), control 51 answers 2 (a new window
// with the chosen subtype), Cancel 0. Choices that need more variables than the chart's data has
// are disabled. A subtype the dialog does not offer opens on its first choice.
#pragma once

#include <cstdint>
#include <vector>

#include "controls/dialog.h"

namespace dialogs {

inline constexpr int16_t kGalleryNewWindowButton = 51;

// One choice: the radio button, the subtype it stands for, its picture label (0: none) and the
// variable count it needs (more than `needsAbove`).
struct GalleryChoice {
    int16_t button, subtype, label, needsAbove;
};

// The choices of a gallery dialog (empty for 7157 and other ids).
const std::vector<GalleryChoice>& GalleryChoices(int16_t resourceId);

class GalleryDialog : public controls::Dialog {
public:
    GalleryDialog(toolkit::WindowBase* parent, int16_t resourceId, int16_t subtype, int16_t variableCount);

    int16_t Subtype() const { return subtype_; }
    int16_t WantsNewWindow() const { return Result() == 2 ? 1 : 0; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;

private:
    void Check(int16_t subtype, int16_t state);

    const std::vector<GalleryChoice>& choices_;
    int16_t subtype_;
    int16_t variableCount_;
};

// The dialogs of the gallery commands by name.
struct GalleryCategoryDialog : GalleryDialog {
    GalleryCategoryDialog(toolkit::WindowBase* parent, int16_t subtype, int16_t variables)
        : GalleryDialog(parent, 7150, subtype, variables) {}
};
struct GalleryFamily1Dialog : GalleryDialog {
    GalleryFamily1Dialog(toolkit::WindowBase* parent, int16_t subtype) : GalleryDialog(parent, 7151, subtype, 0) {}
};
struct GalleryFamily2Dialog : GalleryDialog {
    GalleryFamily2Dialog(toolkit::WindowBase* parent, int16_t subtype, int16_t variables)
        : GalleryDialog(parent, 7152, subtype, variables) {}
};
struct GalleryFamily3Dialog : GalleryDialog {
    GalleryFamily3Dialog(toolkit::WindowBase* parent, int16_t subtype) : GalleryDialog(parent, 7153, subtype, 0) {}
};
struct GalleryFamily4Dialog : GalleryDialog {
    GalleryFamily4Dialog(toolkit::WindowBase* parent, int16_t subtype) : GalleryDialog(parent, 7154, subtype, 0) {}
};
struct GalleryCategory2Dialog : GalleryDialog {
    GalleryCategory2Dialog(toolkit::WindowBase* parent, int16_t subtype, int16_t variables)
        : GalleryDialog(parent, 7155, subtype, variables) {}
};
struct GalleryCategory3Dialog : GalleryDialog {
    GalleryCategory3Dialog(toolkit::WindowBase* parent, int16_t subtype, int16_t variables)
        : GalleryDialog(parent, 7156, subtype, variables) {}
};
struct GalleryCategory4Dialog : GalleryDialog {
    explicit GalleryCategory4Dialog(toolkit::WindowBase* parent) : GalleryDialog(parent, 7157, 9, 0) {}
};

}  // namespace dialogs

// The interpolation palette.
#include "dialogs/palette_color_text.h"

namespace dialogs {

namespace {

// Maps eleven interpolation choices, 0 to 10, onto five radio buttons and three combos. Choices 0
// and 1 have a radio each; 2 to 10 are a radio plus one of three variants in its combo. Show turns
// a choice into control states, and ChooseFrom turns a combo's selection back into a choice. OnOk
// sends changes only, while the apply-all button sends every time.
constexpr int16_t kMarkersCheck = 130, kApplyAll = 120;
// The radio of a choice: 0 and 1 alone, then three variants each on 102, 103 and 104.
int16_t RadioOf(int16_t choice) { return static_cast<int16_t>(choice < 2 ? 100 + choice : 102 + (choice - 2) / 3); }
// The combo (0 to 2) of a choice with variants, -1 for choices 0 and 1.
int ComboOf(int16_t choice) { return choice < 2 ? -1 : (choice - 2) / 3; }
// First of three consecutive string ids for each combo: the second combo takes 7048, 7049 and
// 7050.
constexpr int16_t kVariantStrings[3] = {7045, 7048, 7051};

}  // namespace

InterpolationPalette::InterpolationPalette(int32_t choiceAndMarkers) : PaletteDialog(kInterpolationPalette) {
    const auto choice = static_cast<int16_t>(choiceAndMarkers & 0xFFFF);
    choice_ = lastChoice_ = choice >= 0 && choice <= 10 ? choice : int16_t{0};
    markers_ = lastMarkers_ = static_cast<int16_t>((choiceAndMarkers >> 16) & 0xFFFF);
}

InterpolationPalette::~InterpolationPalette() { DeleteControls(); }

void InterpolationPalette::DeleteControls() {
    // Clearing each pointer lets the destructor call this again after the controls are gone.
    for (auto*& c : combos_) {
        delete c;
        c = nullptr;
    }
}

void InterpolationPalette::Show(int16_t choice, bool on) {
    // Choice 7 selects item (7 - 2) % 3 = 2 in combo 1 and belongs to radio 103. The combo is set
    // even when on is false.
    if (const int k = ComboOf(choice); k >= 0 && combos_[k]) combos_[k]->Select(static_cast<int16_t>((choice - 2) % 3));
    CheckControl(RadioOf(choice), on ? 1 : 0);
    if (!on) return;
    // Choice 0 shows the markers checked and locked, but markers_ keeps its own value for when
    // another choice is made.
    CheckControl(kMarkersCheck, choice == 0 ? 1 : markers_);
    EnableControl(kMarkersCheck, choice != 0 ? 1 : 0);
}

void InterpolationPalette::OnCreate() {
    for (int k = 0; k < 3; ++k) {
        combos_[k] = new controls::ComboControl(this, static_cast<int16_t>(110 + k));
        // Later slots stay null after a failure, which Show and ChooseFrom test for.
        if (!combos_[k]->IsMade()) {
            Abort();
            return;
        }
        for (int16_t s = 0; s < 3; ++s) combos_[k]->AddItemFromResource(static_cast<int16_t>(kVariantStrings[k] + s));
        combos_[k]->Select(0);
    }
    CheckRange(100, 104, 0);
    Show(choice_, true);
    CheckControl(kMarkersCheck, choice_ == 0 ? 1 : markers_);
}

void InterpolationPalette::SetInterpolation(int16_t choice) {
    if (choice < 0 || choice > 10) return;
    Show(choice_, false);
    Show(choice, true);
    choice_ = lastChoice_ = choice;
}

void InterpolationPalette::SetMarkersShown(int16_t flag) {
    markers_ = lastMarkers_ = flag;
    CheckControl(kMarkersCheck, choice_ == 0 ? 1 : flag);
}

void InterpolationPalette::ChooseFrom(int16_t combo, int16_t base) {
    // Read before Show(choice_, false), which puts the combo back to the old variant. Going from
    // choice 5 to item 2 of combo 111, b is 2 and the new choice is 5 + 2 = 7. Without a selection
    // the current choice stays.
    const int16_t b = combos_[combo - 110] ? combos_[combo - 110]->Selection() : -1;
    Show(choice_, false);
    if (b >= 0 && b <= 2) choice_ = static_cast<int16_t>(base + b);
    Show(choice_, true);
}

void InterpolationPalette::OnControl(toolkit::EventMessage& message) {
    switch (message.Id()) {
        case 100:
        case 101:
            Show(choice_, false);
            choice_ = static_cast<int16_t>(message.Id() - 100);
            Show(choice_, true);
            return;
        // The radio and its combo share one path, so clicking the radio takes the variant the
        // combo already shows.
        case 102:
        case 110: ChooseFrom(110, 2); return;
        case 103:
        case 111: ChooseFrom(111, 5); return;
        case 104:
        case 112: ChooseFrom(112, 8); return;
        case kMarkersCheck:
            markers_ = markers_ ? 0 : 1;
            CheckControl(kMarkersCheck, markers_);
            return;
        case kApplyAll: Apply(true, true); return;
        default: return;
    }
}

void InterpolationPalette::OnOk() { Apply(false, false); }

void InterpolationPalette::Apply(bool all, bool always) {
    if (!always && choice_ == lastChoice_ && markers_ == lastMarkers_) return;
    lastChoice_ = choice_;
    lastMarkers_ = markers_;
    Send(controls::Encode(controls::InterpolationEvent{choice_, choice_ == 0 ? int16_t{1} : markers_, all}));
}

}  // namespace dialogs

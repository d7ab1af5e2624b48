// The colour palette.
#include "dialogs/palette_color_text.h"

#include "controls/pat_button.h"

namespace dialogs {

namespace {

// Keeps the chosen colours as swatch control ids, not table indexes: id 120 is colour 0, id 135 is
// colour 15, and a border of -1 means there is none. ModeSwatch returns a reference to the face or
// the border according to faceMode_, so a swatch click, the check mark and the edit button act on
// whichever is current. An edited colour or restored defaults are announced at once with a bare
// colour table event. The face and border choice waits for OnOk, which sends it when it differs
// from the last applied pair.
constexpr int16_t kFirstSwatch = 120, kLastSwatch = 135, kFacePreview = 110, kBorderPreview = 111;
constexpr int16_t kFaceRadio = 100, kBorderRadio = 101, kDefaults = 140, kSaveDefaults = 141, kEdit = 142;

bool IsSwatch(int16_t id) { return id >= kFirstSwatch && id <= kLastSwatch; }
bool IsColor(int16_t index) { return index >= 0 && index <= 15; }
// Colours 0 and 1 (the background and black) cannot be edited.
int16_t Editable(int16_t swatch) { return swatch > kFirstSwatch + 1 ? 1 : 0; }

}  // namespace

ColorPalette::ColorPalette(const ColorTableRec& table, int16_t color, int16_t border)
    : PaletteDialog(kColorPalette), table_(table) {
    // An index outside 0 to 15 falls back to colour 1, so face_ is a real swatch id and can index
    // the table: colour 5 gives 125.
    face_ = lastFace_ = static_cast<int16_t>(kFirstSwatch + (IsColor(color) ? color : 1));
    border_ = lastBorder_ = IsColor(border) ? static_cast<int16_t>(kFirstSwatch + border) : int16_t{-1};
}

void ColorPalette::PaintSwatch(int16_t id) {
    controls::PatButtonSetColorItem(Window(), id, static_cast<uint32_t>(table_.colors[id - kFirstSwatch]));
}

void ColorPalette::PaintPreviews() {
    // Without a border the preview repeats the face colour; using -1 directly would index the
    // table at -121.
    const int16_t border = border_ == -1 ? face_ : border_;
    controls::PatButtonSetColorItem(Window(), kFacePreview, static_cast<uint32_t>(table_.colors[face_ - kFirstSwatch]));
    controls::PatButtonSetColorItem(Window(), kBorderPreview, static_cast<uint32_t>(table_.colors[border - kFirstSwatch]));
}

void ColorPalette::OnCreate() {
    for (int16_t id = kFirstSwatch; id <= kLastSwatch; ++id) PaintSwatch(id);
    const int16_t hasBorder = border_ != -1 ? 1 : 0;
    // Border mode needs a border: with faceMode_ at 0 and border_ at -1, ModeSwatch would hand -1
    // to the calls below as a control id.
    if (!hasBorder) faceMode_ = 1;
    EnableControl(kFaceRadio, hasBorder);
    EnableControl(kBorderRadio, hasBorder);
    CheckControl(kBorderRadio, faceMode_ ? 0 : 1);
    CheckControl(kFaceRadio, faceMode_);
    CheckRange(kFirstSwatch, kLastSwatch, 0);
    CheckControl(ModeSwatch(), 1);
    EnableControl(kEdit, Editable(ModeSwatch()));
    PaintPreviews();
}

void ColorPalette::SetColorTable(const ColorTableRec& table) {
    for (int16_t i = 0; i < 16; ++i) {
        if (table_.colors[i] == table.colors[i]) continue;
        table_.colors[i] = table.colors[i];
        PaintSwatch(static_cast<int16_t>(kFirstSwatch + i));
    }
    PaintPreviews();
}

void ColorPalette::SetFaceColor(int16_t index) {
    if (!IsColor(index)) return;
    const auto swatch = static_cast<int16_t>(kFirstSwatch + index);
    // In border mode the check mark and the edit button belong to the border, so a new face then
    // changes just the state and the previews.
    if (faceMode_) {
        CheckControl(face_, 0);
        CheckControl(swatch, 1);
        EnableControl(kEdit, Editable(swatch));
    }
    // Setting the last value too marks the colour as applied, so OnOk does not send back what was
    // set from outside.
    face_ = lastFace_ = swatch;
    PaintPreviews();
}

void ColorPalette::SetBorderColor(int16_t index) {
    if (index != -1 && !IsColor(index)) return;
    if (!faceMode_) {
        if (border_ != -1) CheckControl(border_, 0);
        // Losing the border while it is being chosen forces face mode, and the check mark moves to
        // the face swatch.
        if (index == -1) {
            faceMode_ = 1;
            CheckControl(kBorderRadio, 0);
            CheckControl(kFaceRadio, 1);
            CheckControl(face_, 1);
            EnableControl(kEdit, Editable(face_));
        } else {
            CheckControl(static_cast<int16_t>(kFirstSwatch + index), 1);
            EnableControl(kEdit, Editable(static_cast<int16_t>(kFirstSwatch + index)));
        }
    }
    // Assigned after the check marks have moved, because the old border_ is needed to clear its
    // swatch.
    border_ = lastBorder_ = index == -1 ? int16_t{-1} : static_cast<int16_t>(kFirstSwatch + index);
    EnableControl(kFaceRadio, index != -1 ? 1 : 0);
    EnableControl(kBorderRadio, index != -1 ? 1 : 0);
    PaintPreviews();
}

void ColorPalette::CopyColorTable(ColorTableRec* destination) const {
    if (destination) *destination = table_;
}

void ColorPalette::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (id == kFaceRadio || id == kBorderRadio) {
        const bool toFace = id == kFaceRadio;
        if (faceMode_ == (toFace ? 1 : 0) || border_ == -1) return;
        // The old swatch must be unchecked before faceMode_ changes, since ModeSwatch reads it.
        // With face 125 and border 121, choosing the border radio clears 125 and checks 121.
        CheckControl(ModeSwatch(), 0);
        faceMode_ = toFace ? 1 : 0;
        CheckControl(ModeSwatch(), 1);
        CheckControl(toFace ? kBorderRadio : kFaceRadio, 0);
        CheckControl(id, 1);
        EnableControl(kEdit, Editable(ModeSwatch()));
    } else if (IsSwatch(id)) {
        // Being a reference, the assignment below writes straight into face_ or border_.
        int16_t& swatch = ModeSwatch();
        if (swatch != id && swatch != -1) CheckControl(swatch, 0);
        swatch = id;
        EnableControl(kEdit, Editable(id));
        PaintPreviews();
    } else if (id == kDefaults) {
        ColorTableGetDefault(&table_);
        for (int16_t s = kFirstSwatch; s <= kLastSwatch; ++s) PaintSwatch(s);
        PaintPreviews();
        Send(controls::EncodeBare(controls::kEventColorTable));
    } else if (id == kSaveDefaults) {
        ColorTableSave(table_);
    } else if (id == kEdit) {
        const int16_t swatch = ModeSwatch();
        if (!IsSwatch(swatch)) return;
        int32_t color = table_.colors[swatch - kFirstSwatch];
        // The chooser works on a local copy, so a cancelled or unchanged choice leaves the table
        // as it was and sends no event.
        if (!ChooseChartColor(Window(), &color) || color == table_.colors[swatch - kFirstSwatch]) return;
        table_.colors[swatch - kFirstSwatch] = color;
        PaintSwatch(swatch);
        PaintPreviews();
        Send(controls::EncodeBare(controls::kEventColorTable));
    }
}

void ColorPalette::OnOk() {
    if (face_ == lastFace_ && border_ == lastBorder_) return;
    Send(controls::Encode(controls::ColorsEvent{
        static_cast<int16_t>(face_ - kFirstSwatch),
        border_ == -1 ? int16_t{-1} : static_cast<int16_t>(border_ - kFirstSwatch)}));
    lastFace_ = face_;
    lastBorder_ = border_;
}

}  // namespace dialogs

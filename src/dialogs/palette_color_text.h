// The colour (7102), interpolation (7107) and text (7108) palettes. The colour palette chooses
// the face and border colour of the selection among the 16 swatches of its own copy of the active
// window's colour table, which it can also edit, restore and save; the interpolation palette the
// way a line series runs between its points and whether its markers show; the text palette the
// font face and point size, from the screen's or the printer's fonts.
#pragma once

#include <cstdint>

#include "controls/combo_controls.h"
#include "dialogs/palette_base_internal.h"
#include "dialogs/palette_host.h"

namespace dialogs {

inline constexpr int16_t kColorPalette = 7102, kInterpolationPalette = 7107, kTextPalette = 7108;
// "Enter a font name." and "Enter a point size from 4 to 99."
inline constexpr int32_t kFaceMissingMessage = 7133, kPointSizeMessage = 7134;
inline constexpr int16_t kFaceMax = 31;  // the face name's characters before its terminator

class ColorPalette : public PaletteDialog {
public:
    // A border index of -1: the selection has no border colour.
    ColorPalette(const ColorTableRec& table, int16_t color, int16_t border);
    void SetColorTable(const ColorTableRec& table);
    void SetFaceColor(int16_t index);
    void SetBorderColor(int16_t index);
    void CopyColorTable(ColorTableRec* destination) const;
    int16_t FaceSwatch() const { return face_; }
    int16_t BorderSwatch() const { return border_; }

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;

private:
    void PaintSwatch(int16_t id);
    void PaintPreviews();
    int16_t& ModeSwatch() { return faceMode_ ? face_ : border_; }

    int16_t face_ = 121, lastFace_ = 121, border_ = -1, lastBorder_ = -1, faceMode_ = 1;
    ColorTableRec table_;
};

class InterpolationPalette : public PaletteDialog {
public:
    // Choice in the low word, markers shown in the high word.
    explicit InterpolationPalette(int32_t choiceAndMarkers);
    ~InterpolationPalette() override;
    void SetInterpolation(int16_t choice);
    void SetMarkersShown(int16_t flag);
    int16_t Choice() const { return choice_; }

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void DeleteControls() override;

private:
    void Show(int16_t choice, bool on);
    void ChooseFrom(int16_t combo, int16_t base);
    void Apply(bool all, bool always);

    int16_t choice_ = 0, lastChoice_ = 0, markers_ = 1, lastMarkers_ = 1;
    controls::ComboControl* combos_[3] = {};
};

class FontPalette : public PaletteDialog {
public:
    // Attribute in the low word, point size in the high word.
    FontPalette(const char* face, int32_t attributeAndSize, int16_t printerFonts);
    ~FontPalette() override;
    void SetFaceName(const char* face, int16_t attribute);
    void SetPointSize(int16_t size);
    void SetPrinterFonts(int16_t flag);
    const char* FaceName() const { return face_; }
    int16_t PrinterFonts() const { return printerFonts_; }

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void DeleteControls() override;

private:
    void FillFaces();

    char face_[32] = {};
    int16_t attribute_ = 0, size_ = 10, lastSize_ = 10, printerFonts_ = 0;
    FontListNodeRec* fonts_ = nullptr;
    controls::EditControl* faceField_ = nullptr;
    controls::EditControl* sizeField_ = nullptr;
};

}  // namespace dialogs

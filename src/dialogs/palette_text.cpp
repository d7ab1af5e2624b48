// The text palette.
#include "dialogs/palette_color_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hostsvc/busy_state.h"
#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Lets the user pick a typeface and point size and sends them as one font event. face_, attribute_
// and lastSize_ hold the values last set or sent, while the edit fields hold what is being typed;
// OnOk compares the two and sends only a difference. The list in fonts_ fills the face field and
// also supplies the attribute of a newly chosen face, so it is rebuilt whenever the printer flag
// changes.
constexpr int16_t kFaceField = 100, kSizeField = 101, kPrinterCheck = 110;
constexpr int16_t kSizeMin = 4, kSizeMax = 99;
constexpr int16_t kPresetSizes[16] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Limits a size to 4 to 99: 2 becomes 4 and 120 becomes 99.
int16_t Clamp(int16_t size) { return std::clamp(size, kSizeMin, kSizeMax); }

// At most 31 characters and the terminator, the rest of the 32 bytes zero.
void CopyFace(char* to, const char* from) {
    std::memset(to, 0, 32);
    if (from) std::memcpy(to, from, strnlen(from, kFaceMax));
}

}  // namespace

// The packed value holds the attribute in its low 16 bits and the size in the high 16: 0x000C0001
// gives attribute 1 and size 12.
FontPalette::FontPalette(const char* face, int32_t attributeAndSize, int16_t printerFonts)
    : PaletteDialog(kTextPalette),
      attribute_(static_cast<int16_t>(attributeAndSize & 0xFFFF)),
      size_(Clamp(static_cast<int16_t>((attributeAndSize >> 16) & 0xFFFF))),
      lastSize_(size_),
      printerFonts_(printerFonts) {
    CopyFace(face_, face);
}

FontPalette::~FontPalette() {
    DeleteControls();
}

void FontPalette::DeleteControls() {
    FreeFontList(fonts_);
    fonts_ = nullptr;
    delete faceField_;
    delete sizeField_;
    faceField_ = sizeField_ = nullptr;
}

// The list is fetched even without a face field. Redraw is off while the items are replaced.
void FontPalette::FillFaces() {
    FreeFontList(fonts_);
    fonts_ = GetFontList(printerFonts_);
    if (!faceField_) return;
    faceField_->SetRedraw(0);
    faceField_->Clear();
    for (const FontListNodeRec* n = fonts_; n; n = n->next) faceField_->AddItem(std::string(n->face, strnlen(n->face, 32)));
    faceField_->SetRedraw(1);
}

void FontPalette::OnCreate() {
    sizeField_ = new controls::EditControl(this, kSizeField, 2);
    faceField_ = new controls::EditControl(this, kFaceField, kFaceMax);
    if (!sizeField_->IsMade() || !faceField_->IsMade()) {
        Abort();
        return;
    }
    const bool printer = PrinterAvailable();
    // Settled before FillFaces, which picks the font list by this flag.
    printerFonts_ = printerFonts_ && printer ? 1 : 0;
    FillFaces();
    faceField_->SetText(face_);
    CheckControl(kPrinterCheck, printerFonts_);
    EnableControl(kPrinterCheck, printer ? 1 : 0);
    for (int16_t s : kPresetSizes) sizeField_->AddItem(std::to_string(s));
    SetPointSize(size_);
}

void FontPalette::SetFaceName(const char* face, int16_t attribute) {
    CopyFace(face_, face);
    attribute_ = attribute;
    if (faceField_) faceField_->SetText(face_);
}

void FontPalette::SetPointSize(int16_t size) {
    size_ = lastSize_ = Clamp(size);
    if (sizeField_) sizeField_->SetText(std::to_string(size_));
}

void FontPalette::SetPrinterFonts(int16_t flag) {
    // Compared as true or false, so a flag of 2 equals a stored 1 and the list is not rebuilt.
    if ((flag != 0) == (printerFonts_ != 0)) return;
    hostsvc::BusyEnter();
    const bool printer = PrinterAvailable();
    printerFonts_ = flag && printer ? 1 : 0;
    if (faceField_) faceField_->SetText(face_);
    EnableControl(kPrinterCheck, printer ? 1 : 0);
    CheckControl(kPrinterCheck, printerFonts_);
    FillFaces();
    hostsvc::BusyLeave();
}

void FontPalette::OnControl(toolkit::EventMessage& message) {
    if (message.Id() != kPrinterCheck || !faceField_) return;
    // Saved because SetPrinterFonts puts face_ back into the field and refills its list, which
    // would lose a name typed but not yet applied.
    char typed[32] = {};
    faceField_->GetText(typed, sizeof typed);
    SetPrinterFonts(printerFonts_ ? 0 : 1);
    faceField_->SetText(typed);
    // Carries the flag as it ended up: 0 when printer fonts were asked for and no printer is
    // available.
    Send(controls::Encode(controls::PrinterFontsEvent{printerFonts_}));
}

void FontPalette::OnOk() {
    if (!faceField_ || !sizeField_) return;
    char face[32] = {};
    faceField_->GetText(face, sizeof face);
    if (face[0] == '\0') {
        toolkit::ManagerMessageBox(kFaceMissingMessage, 0, nullptr);
        faceField_->SelectAll();
        return;
    }
    char sizeText[8] = {};
    sizeField_->GetText(sizeText, sizeof sizeText);
    // strtol reads the leading number, so "12pt" gives 12, and text without digits gives 0, which
    // the range check refuses.
    const long size = std::strtol(sizeText, nullptr, 10);
    if (size < kSizeMin || size > kSizeMax) {
        toolkit::ManagerMessageBox(kPointSizeMessage, 0, nullptr);
        sizeField_->SelectAll();
        return;
    }
    const bool sameFace = std::strncmp(face, face_, 32) == 0;
    if (sameFace && size == lastSize_) return;
    lastSize_ = static_cast<int16_t>(size);
    if (!sameFace) {
        CopyFace(face_, face);
        // The old attribute belongs to the old face; a name that is not in the list keeps 0.
        attribute_ = 0;
        for (const FontListNodeRec* n = fonts_; n; n = n->next) {
            if (std::strncmp(n->face, face_, 32) != 0) continue;
            attribute_ = n->attribute;
            break;
        }
    }
    controls::FontEvent font;
    std::memcpy(font.face, face_, controls::kFaceNameBytes);
    font.attribute = attribute_;
    font.size = lastSize_;
    Send(controls::Encode(font));
}

}  // namespace dialogs

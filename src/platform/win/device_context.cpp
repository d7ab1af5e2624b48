// Screen and printer device contexts, the escapes and the font enumeration.
#include "platform/win/device_context.h"

#include <cstring>

#include "platform/hostsvc/printing.h"

namespace win {

namespace {

// Routes each call by its context handle: one fixed handle stands for the screen whatever window
// asked, and the printing module decides which handles are printers. Screen figures come from the
// system metrics, while fonts for both kinds of context come from the installed lister.
constexpr int32_t kScreenDc = 0x6001;
FontFamilyLister fontLister = nullptr;

}  // namespace

int32_t GetDC(int32_t) { return kScreenDc; }
void ReleaseDC(int32_t, int32_t) {}

int16_t GetDeviceCaps(int32_t dc, int16_t index) {
    if (hostsvc::IsPrinterDC(dc)) return hostsvc::PrinterDeviceCaps(dc, index);
    if (dc != kScreenDc) return 0;
    int16_t dpi = GetScreenDeviceCaps(LOGPIXELSX);
    if (dpi <= 0) return 0;
    // Pixels become whole millimetres at 25.4 to the inch, with both sides scaled by ten to stay
    // in integers: 1024 pixels at 96 dpi give 260096 / 960 = 270.
    if (index == HORZSIZE) return static_cast<int16_t>(GetScreenDeviceCaps(HORZRES) * 254 / (dpi * 10));
    if (index == VERTSIZE) return static_cast<int16_t>(GetScreenDeviceCaps(VERTRES) * 254 / (dpi * 10));
    return GetScreenDeviceCaps(index);
}

int16_t Escape(int32_t dc, int16_t escape, const void* in, void* out) {
    return hostsvc::PrinterEscape(dc, escape, in, out);
}

void SetFontFamilyLister(FontFamilyLister lister) { fontLister = lister; }

int16_t EnumFonts(int32_t dc, const char* face, FontEnumProc proc, void* data) {
    if ((dc != kScreenDc && !hostsvc::IsPrinterDC(dc)) || proc == nullptr || fontLister == nullptr) return 0;
    int16_t answer = 0;
    for (const FontFamily& family : fontLister()) {
        if (face != nullptr && family.face != face) continue;
        LOGFONT font;
        // The record starts zeroed and its last byte is not written, so a cut name still ends with
        // a NUL.
        std::strncpy(font.lfFaceName, family.face.c_str(), sizeof font.lfFaceName - 1);
        font.lfCharSet = family.charset;
        font.lfPitchAndFamily = family.pitchAndFamily;
        answer = proc(&font, nullptr, TRUETYPE_FONTTYPE, data);
        if (answer == 0) break;
    }
    return answer;
}

}  // namespace win

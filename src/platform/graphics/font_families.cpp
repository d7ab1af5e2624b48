// The font families through fontconfig.
#include "platform/graphics/font_families.h"

#include "platform/graphics/font_registry_internal.h"

#include <fontconfig/fontconfig.h>

#include <set>
#include <string>

namespace gfx {

namespace {

// Spacing is tested first, so a monospaced serif face is still FF_MODERN. "Sans" overrides
// "Serif": "DejaVu Serif" gives FF_ROMAN, but a name like "Sans Serif" gives FF_SWISS. Both
// searches are case-sensitive.
uint8_t PitchAndFamily(const std::string& face, int spacing) {
    if (spacing == FC_MONO) return win::FIXED_PITCH | win::FF_MODERN;
    bool serif = face.find("Serif") != std::string::npos && face.find("Sans") == std::string::npos;
    return win::VARIABLE_PITCH | (serif ? win::FF_ROMAN : win::FF_SWISS);
}

}  // namespace

std::vector<win::FontFamily> ListFontFamilies() {
    std::vector<win::FontFamily> families;
    if (!StartFontconfig()) return families;
    // An empty pattern matches every installed font.
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_SPACING, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    std::set<std::string> seen;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
        std::string face = reinterpret_cast<const char*>(family);
        // One family can come back in several patterns, for instance with different spacings; the
        // first one met decides its pitch.
        if (!seen.insert(face).second) continue;
        // Fonts may carry no spacing value; the lookup then leaves this default in place.
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(fonts->fonts[i], FC_SPACING, 0, &spacing);
        families.push_back({face, win::ANSI_CHARSET, PitchAndFamily(face, spacing)});
    }
    // The family strings point into this set, so it is freed only after they have been copied.
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families;
}

void InstallWinFontFamilies() { win::SetFontFamilyLister(&ListFontFamilies); }

}  // namespace gfx

// Face name resolution through fontconfig and the process-wide Cairo faces.
#include "platform/graphics/font_registry_internal.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace gfx {

namespace {

constexpr const char* kSansFamily = "DejaVu Sans";
constexpr const char* kSerifFamily = "DejaVu Serif";
constexpr const char* kMonoFamily = "DejaVu Sans Mono";
constexpr double kMaxFontSize = 100000;

// Where the DejaVu packages install the faces of the three families, by style (regular, bold,
// italic, bold italic).
constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
struct DejaVuFiles {
    const char* family;
    const char* files[4];
};
constexpr DejaVuFiles kDejaVuFiles[] = {
    {kSansFamily, {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}},
    {kSerifFamily, {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"}},
    {kMonoFamily,
     {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"}},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\"'";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The DejaVu family of a generic name, or null.
const char* GenericFamily(const std::string& lowered) {
    static const std::pair<const char*, const char*> kGeneric[] = {
        {"sans serif", kSansFamily}, {"sans-serif", kSansFamily}, {"sans", kSansFamily},
        {"serif", kSerifFamily},     {"roman", kSerifFamily},     {"typewriter", kMonoFamily},
        {"mono", kMonoFamily},       {"monospace", kMonoFamily},  {"fixed", kMonoFamily},
    };
    for (const auto& [name, family] : kGeneric) {
        if (lowered == name) return family;
    }
    return nullptr;
}

// The installed family spelled `name` (any case), or "".
std::string InstalledFamily(const std::string& name) {
    StartFontconfig();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    std::string found;
    for (int i = 0; fonts && i < fonts->nfont && found.empty(); ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            if (Lower(reinterpret_cast<const char*>(family)) == Lower(name)) {
                found = reinterpret_cast<const char*>(family);
                break;
            }
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

std::string ResolveUncached(std::string_view requested) {
    while (!requested.empty()) {
        size_t comma = requested.find(',');
        std::string name(Trim(requested.substr(0, comma)));
        requested = comma == std::string_view::npos ? std::string_view{} : requested.substr(comma + 1);
        if (name.empty()) continue;
        if (const char* generic = GenericFamily(Lower(name))) return generic;
        std::string installed = InstalledFamily(name);
        if (!installed.empty()) return installed;
    }
    return kSansFamily;
}

// The font file that fontconfig chooses, as a pattern of file and index only,
// so that no local rendering settings reach the face; null when none.
FcPattern* MatchFontFile(const std::string& family, bool bold, bool italic) {
    StartFontconfig();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;

    FcChar8* file = nullptr;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    FcPattern* clean = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        clean = FcPatternCreate();
        FcPatternAddString(clean, FC_FILE, file);
        FcPatternAddInteger(clean, FC_INDEX, index);
        if (bold && weight < FC_WEIGHT_DEMIBOLD) FcPatternAddBool(clean, FC_EMBOLDEN, FcTrue);
    }
    FcPatternDestroy(match);
    return clean;
}

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::string> families;  // lower-cased request -> family
    std::map<std::tuple<std::string, bool, bool>, cairo_font_face_t*> faces;
    // The face of the last font asked for, as it was asked: texts come mostly in one font.
    std::string lastFamily;
    bool lastBold = false, lastItalic = false;
    cairo_font_face_t* lastFace = nullptr;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

// The face that fontconfig chooses for a family's style, else Cairo's own sans face.
cairo_font_face_t* FontconfigFace(const std::string& family, bool bold, bool italic) {
    if (FcPattern* file = MatchFontFile(family, bold, italic)) {
        cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(file);
        FcPatternDestroy(file);
        return face;
    }
    return cairo_toy_font_face_create(kSansFamily, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// The face of a DejaVu family's style made straight from its installed file, the one that
// fontconfig chooses for it; null when the file is not there (fontconfig then looks for it).
// The FreeType face lives as long as the Cairo face.
cairo_font_face_t* DejaVuFace(const std::string& family, bool bold, bool italic) {
    const DejaVuFiles* entry = nullptr;
    for (const DejaVuFiles& f : kDejaVuFiles) {
        if (family == f.family) entry = &f;
    }
    if (entry == nullptr) return nullptr;
    const std::string path = std::string(kDejaVuFolder) + entry->files[(bold ? 1 : 0) + (italic ? 2 : 0)];
    if (::access(path.c_str(), R_OK) != 0) return nullptr;
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    FT_Face ft = nullptr;
    if (library == nullptr || FT_New_Face(library, path.c_str(), 0, &ft) != 0) return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    static const cairo_user_data_key_t kFreeTypeFace{};
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(face, &kFreeTypeFace, ft,
                                      [](void* data) { FT_Done_Face(static_cast<FT_Face>(data)); }) !=
            CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        FT_Done_Face(ft);
        return nullptr;
    }
    return face;
}

std::string ResolveLocked(Registry& registry, std::string_view requested) {
    std::string key = Lower(requested);
    auto found = registry.families.find(key);
    if (found != registry.families.end()) return found->second;
    std::string family = ResolveUncached(requested);
    registry.families.emplace(key, family);
    return family;
}

}  // namespace

// Fontconfig reads its whole configuration and font lists when it starts, which costs a short
// chart process more than drawing the chart: it is started only when a face or family must be
// looked up through it. Its configuration parser drops a few blocks it never frees; the leak
// checker of the sanitizer builds is told to overlook what is allocated while it loads, and
// nothing else of fontconfig's.
bool StartFontconfig() {
    static const bool started = [] {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler loading;
#endif
        return FcInit() == FcTrue;
    }();
    return started;
}

std::string ResolveFontFamily(std::string_view requested) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return ResolveLocked(registry, requested);
}

cairo_font_face_t* FontFaceFor(const FontSpec& font) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    if (registry.lastFace != nullptr && font.bold == registry.lastBold && font.italic == registry.lastItalic &&
        font.family == registry.lastFamily) {
        return registry.lastFace;
    }
    auto key = std::make_tuple(ResolveLocked(registry, font.family), font.bold, font.italic);
    auto found = registry.faces.find(key);
    cairo_font_face_t* face = nullptr;
    if (found != registry.faces.end()) {
        face = found->second;
    } else {
        face = DejaVuFace(std::get<0>(key), font.bold, font.italic);
        if (face == nullptr) face = FontconfigFace(std::get<0>(key), font.bold, font.italic);
        registry.faces.emplace(key, face);
    }
    registry.lastFamily = font.family;
    registry.lastBold = font.bold;
    registry.lastItalic = font.italic;
    registry.lastFace = face;
    return face;
}

const cairo_font_options_t* SharedFontOptions() {
    static const cairo_font_options_t* options = [] {
        cairo_font_options_t* made = cairo_font_options_create();
        cairo_font_options_set_antialias(made, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_subpixel_order(made, CAIRO_SUBPIXEL_ORDER_DEFAULT);
        cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
        return made;
    }();
    return options;
}

double UsableFontSize(const FontSpec& font) {
    if (!std::isfinite(font.size) || font.size <= 0) return 0;
    return std::min(font.size, kMaxFontSize);
}

bool ApplyFont(cairo_t* cr, const FontSpec& font) {
    double size = UsableFontSize(font);
    if (size <= 0) return false;
    cairo_set_font_face(cr, FontFaceFor(font));
    cairo_set_font_size(cr, size);
    cairo_set_font_options(cr, SharedFontOptions());
    return true;
}

}  // namespace gfx

// Text as glyphs: UTF-8 clean-up, drawing and measuring with the shared fonts.
#include "platform/graphics/font_text_internal.h"

#include "platform/graphics/font_registry_internal.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace gfx {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr double kLargestCachedGlyph = 256;            // device units

// Length of the valid UTF-8 sequence at the start of `text`, or 0.
size_t ValidSequenceLength(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned long value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    static const unsigned long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF) return 0;
    if (value >= 0xD800 && value <= 0xDFFF) return 0;
    return length;
}

// Glyphs of a string laid out from (0, 0) with a scaled font; owns them.
class GlyphRun {
public:
    GlyphRun(cairo_scaled_font_t* font, std::string_view utf8) {
        std::string valid = ValidUtf8(utf8);
        if (valid.empty()) return;
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, valid.data(), static_cast<int>(valid.size()), &glyphs_,
                                             &count_, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
            glyphs_ = nullptr;
            count_ = 0;
        }
    }
    ~GlyphRun() { cairo_glyph_free(glyphs_); }
    GlyphRun(const GlyphRun&) = delete;
    GlyphRun& operator=(const GlyphRun&) = delete;

    const cairo_glyph_t* glyphs() const { return glyphs_; }
    int count() const { return count_; }

private:
    cairo_glyph_t* glyphs_ = nullptr;
    int count_ = 0;
};

// Scaled fonts for measuring at an identity transform, kept per face and size.
class MeasuringFonts {
public:
    // A new reference to the scaled font; the caller destroys it.
    cairo_scaled_font_t* Get(cairo_font_face_t* face, double size) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto key = std::make_pair(face, size);
        auto found = fonts_.find(key);
        if (found == fonts_.end()) {
            if (fonts_.size() >= kMaxFonts) Clear();
            cairo_matrix_t matrix;
            cairo_matrix_t identity;
            cairo_matrix_init_scale(&matrix, size, size);
            cairo_matrix_init_identity(&identity);
            cairo_scaled_font_t* made = cairo_scaled_font_create(face, &matrix, &identity, SharedFontOptions());
            // A font in an error state (a size Cairo cannot hold) goes back to the caller alone.
            if (cairo_scaled_font_status(made) != CAIRO_STATUS_SUCCESS) return made;
            found = fonts_.emplace(key, made).first;
        }
        return cairo_scaled_font_reference(found->second);
    }

private:
    static constexpr size_t kMaxFonts = 256;
    void Clear() {
        for (auto& entry : fonts_) cairo_scaled_font_destroy(entry.second);
        fonts_.clear();
    }
    std::mutex mutex_;
    std::map<std::pair<cairo_font_face_t*, double>, cairo_scaled_font_t*> fonts_;
};

MeasuringFonts& TheMeasuringFonts() {
    static MeasuringFonts* fonts = new MeasuringFonts;
    return *fonts;
}

// Extents measured before, by text and font. A text's extent depends on nothing else: it is
// measured at an identity transform with the process's one set of fonts and font options,
// whatever the device, so an entry stays true for the life of the process. The cache is emptied
// when it grows past its bound.
class ExtentCache {
public:
    bool Find(std::string_view utf8, const FontSpec& font, TextExtent* out) {
        std::lock_guard<std::mutex> lock(mutex_);
        Key(utf8, font);
        auto found = extents_.find(key_);
        if (found == extents_.end()) return false;
        *out = found->second;
        return true;
    }
    void Add(std::string_view utf8, const FontSpec& font, const TextExtent& extent) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (extents_.size() >= kMaxEntries) extents_.clear();
        Key(utf8, font);
        extents_.emplace(key_, extent);
    }

private:
    static constexpr size_t kMaxEntries = 1 << 12;
    // The key in `key_`: the size's bits, the style, the family's length, the family and the text.
    void Key(std::string_view utf8, const FontSpec& font) {
        char size[sizeof font.size];
        std::memcpy(size, &font.size, sizeof size);
        key_.assign(size, sizeof size);
        key_ += static_cast<char>((font.bold ? 1 : 0) | (font.italic ? 2 : 0));
        const auto familyLength = static_cast<uint32_t>(font.family.size());
        char length[sizeof familyLength];
        std::memcpy(length, &familyLength, sizeof length);
        key_.append(length, sizeof length);
        key_ += font.family;
        key_ += utf8;
    }
    std::mutex mutex_;
    std::string key_;
    std::unordered_map<std::string, TextExtent> extents_;
};

ExtentCache& TheExtentCache() {
    static ExtentCache* cache = new ExtentCache;
    return *cache;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        size_t length = ValidSequenceLength(text);
        if (length == 0) {
            out += kReplacement;
            text.remove_prefix(1);
            continue;
        }
        out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

void ShowTextAtOrigin(cairo_t* cr, std::string_view utf8, const FontSpec& font) {
    if (utf8.empty() || !ApplyFont(cr, font)) return;
    GlyphRun run(cairo_get_scaled_font(cr), utf8);
    if (run.count() == 0) return;
    if (UsableFontSize(font) <= kLargestCachedGlyph) {
        cairo_show_glyphs(cr, run.glyphs(), run.count());
        return;
    }
    // Huge glyphs are filled as outlines rather than cached as images.
    cairo_new_path(cr);
    cairo_glyph_path(cr, run.glyphs(), run.count());
    cairo_fill(cr);
}

TextExtent MeasureTextExtent(std::string_view utf8, const FontSpec& font) {
    double size = UsableFontSize(font);
    if (size <= 0) return {};
    TextExtent extent;
    if (TheExtentCache().Find(utf8, font, &extent)) return extent;
    cairo_scaled_font_t* scaled = TheMeasuringFonts().Get(FontFaceFor(font), size);
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(scaled);
        return {};
    }
    cairo_font_extents_t fontExtents;
    cairo_scaled_font_extents(scaled, &fontExtents);
    extent.ascent = fontExtents.ascent;
    extent.descent = fontExtents.descent;
    GlyphRun run(scaled, utf8);
    if (run.count() > 0) {
        cairo_text_extents_t textExtents;
        cairo_scaled_font_glyph_extents(scaled, run.glyphs(), run.count(), &textExtents);
        extent.width = textExtents.x_advance;
        extent.inkLeft = textExtents.x_bearing;
        extent.inkTop = textExtents.y_bearing;
        extent.inkRight = textExtents.x_bearing + textExtents.width;
        extent.inkBottom = textExtents.y_bearing + textExtents.height;
    }
    cairo_scaled_font_destroy(scaled);
    TheExtentCache().Add(utf8, font, extent);
    return extent;
}

}  // namespace gfx

// The shipped dialog templates as a person sees them on the screen: every control's text fits its
// rectangle at the screen's dialog font, and no two controls cover each other.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/dialog_fixture.h"
#include "platform/graphics/font_registry_internal.h"
#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/resource_strings.h"

namespace {

using TemplateLayout = support::ShippedDialogTest;
using K = toolkit::ControlKind;

std::vector<toolkit::DialogTemplate> ShippedTemplates() {
    std::vector<toolkit::DialogTemplate> all;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CE_SOURCE_DIR) + "/resources/dialogs")) {
        toolkit::DialogTemplate t;
        std::string error;
        if (toolkit::LoadDialogTemplate(std::stoi(entry.path().stem().string()), &t, &error)) all.push_back(t);
    }
    return all;
}

// The width of a text at the dialogs' font on the screen (DejaVu Sans, 10 points at 96 dots an inch).
double ScreenTextWidth(const std::string& text) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    cairo_t* cr = cairo_create(surface);
    // The engine's face of DejaVu Sans with the surface's own (hinted) metrics, as on the screen.
    gfx::FontSpec font;
    font.family = "DejaVu Sans";
    cairo_set_font_face(cr, gfx::FontFaceFor(font));
    cairo_set_font_size(cr, 10.0 * 96 / 72);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return extents.x_advance;
}

// The room a control of the kind keeps beside its text: the check box or radio circle and its gap,
// a button's border and padding.
int TextRoom(K kind) {
    switch (kind) {
        case K::Check:
        case K::Radio: return 24;
        case K::Push: return 10;
        default: return 0;
    }
}

// The palettes whose radio buttons show pictures, their texts only as tips.
bool ShowsPicture(const toolkit::DialogTemplate& t, const toolkit::DialogItem& item) {
    static const int32_t kPicturePalettes[] = {7101, 7104, 7105, 7106, 7109};
    if (item.kind != K::Radio) return false;
    for (int32_t id : kPicturePalettes)
        if (t.resourceId == id) return true;
    return false;
}

std::string ItemText(const toolkit::DialogItem& item) {
    return item.stringId ? toolkit::ResStringText(item.stringId) : item.text;
}

TEST_F(TemplateLayout, EveryTextFitsItsControl) {
    for (const toolkit::DialogTemplate& t : ShippedTemplates())
        for (const toolkit::DialogItem& item : t.items) {
            if (item.kind != K::Text && item.kind != K::Check && item.kind != K::Radio && item.kind != K::Push) continue;
            const std::string text = ItemText(item);
            if (text.empty() || ShowsPicture(t, item)) continue;
            EXPECT_LE(ScreenTextWidth(text) + TextRoom(item.kind), item.rect.Width() + 1)
                << t.resourceId << " item " << item.id << " \"" << text << "\"";
        }
}

TEST_F(TemplateLayout, NoTwoControlsCoverEachOther) {
    for (const toolkit::DialogTemplate& t : ShippedTemplates())
        for (size_t i = 0; i < t.items.size(); ++i)
            for (size_t j = i + 1; j < t.items.size(); ++j) {
                const toolkit::WinRect& a = t.items[i].rect;
                const toolkit::WinRect& b = t.items[j].rect;
                const bool cover = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                EXPECT_FALSE(cover) << t.resourceId << ": items " << t.items[i].id << " and " << t.items[j].id;
            }
}

}  // namespace

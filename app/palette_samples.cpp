// The palettes' sample openings.
#include "palette_samples.h"

#include <cstring>

#include "dialogs/palette_buttons.h"
#include "dialogs/palette_color_text.h"
#include "dialogs/palette_rotation.h"
#include "dialogs/palette_table.h"
#include "platform/toolkit/dialogs.h"

namespace app {

using namespace dialogs;

namespace {

// Opens a single palette with a set of starting values and reports whether it was made and what it
// returned. PaletteSampleOf pairs a resource id with named defaults and the RunPalette
// instantiation for that id; RunPalette opens the palette through a table of its own, and
// MakePalette reads the values by position. The order of the named values must therefore agree
// between the two switches. This pointer leads the close callback, a plain function without
// context, to the running table, so it follows one run at a time.
PaletteTable* sampleTable = nullptr;
// The null check covers a close notice that comes outside a run, when no table is registered.
void SampleClosed(int16_t id) {
    if (sampleTable) sampleTable->MarkClosed(id);
}

// The screen's faces of the stand-in: the fonts the graphics layer draws with.
FontListNodeRec sampleFonts[3];
// Nodes are static and relinked on each call, so the caller must not free them.
FontListNodeRec* SampleFonts(int16_t printer) {
    if (printer) return nullptr;
    const char* faces[3] = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"};
    for (int i = 0; i < 3; ++i) {
        sampleFonts[i] = FontListNodeRec{};
        // The face array must hold 17 bytes here: the longest name has 16 characters, plus the
        // NUL.
        std::strcpy(sampleFonts[i].face, faces[i]);
        sampleFonts[i].attribute = 0x22;
        sampleFonts[i].next = i < 2 ? &sampleFonts[i + 1] : nullptr;
    }
    return &sampleFonts[0];
}

controls::Dialog* MakePalette(int16_t id, const std::vector<int16_t>& v) {
    // Packs v[a] into the low 16 bits and v[b] into the high 16. Going through uint16_t first
    // keeps a negative low half from sign-extending over the high one. The marker defaults {3, 1}
    // give 0x00010003.
    const auto pair = [&](size_t a, size_t b) {
        return static_cast<int32_t>(static_cast<uint16_t>(v[a]) | (static_cast<uint32_t>(static_cast<uint16_t>(v[b])) << 16));
    };
    switch (id) {
        case kFillPalette: return new FillPatternPalette(v[0]);
        case kColorPalette: {
            ColorTableRec table;
            ColorTableGetDefault(&table);
            return new ColorPalette(table, v[0], v[1]);
        }
        case kLinePalette: return new LineStylePalette(pair(0, 1));
        case kMarkerPalette: return new MarkerPalette(pair(0, 1));
        case kBarPalette: return new BarStylePalette(v[0], v[1]);
        case kBarLabelPalette: return new BarLabelPalette(v[0]);
        case kInterpolationPalette: return new InterpolationPalette(pair(0, 1));
        case kTextPalette: return new FontPalette("DejaVu Sans", pair(0, 1), v[2]);
        case kRotationPalette: {
            // Rotations about different axes do not commute, so the order of the factors matters.
            const gfx::Matrix4 m = gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, v[1], 0),
                                                             gfx::ComputeRotationMatrix(v[0], 0, 0));
            return new RotationDialog(v[1], v[0], v[2], m, v[3]);
        }
        default: return nullptr;
    }
}

template <int16_t Id>
SampleRun RunPalette(toolkit::WindowBase*, const std::vector<int16_t>& values) {
    PaletteTable table;
    sampleTable = &table;
    const PaletteHost before = GetPaletteHost();
    // Starting from a copy keeps the host's other callbacks in force during the run.
    PaletteHost host = before;
    host.paletteClosed = &SampleClosed;
    // A font list the host already supplies takes precedence over the sample one.
    if (!host.getFontList) host.getFontList = &SampleFonts;
    SetPaletteHost(host);
    SampleRun run;
    controls::Dialog* palette = table.Open(Id, [&] { return MakePalette(Id, values); });
    run.made = palette != nullptr;
    if (palette) toolkit::RunModeless(palette->Window(), Id);
    run.result = palette ? palette->Result() : 0;
    // CloseAll comes while SampleClosed and sampleTable are still in place, so a close notice sent
    // from it still finds the table.
    table.CloseAll();
    SetPaletteHost(before);
    sampleTable = nullptr;
    return run;
}

}  // namespace

DialogSample PaletteSampleOf(int16_t resourceId) {
    switch (resourceId) {
        case kFillPalette: return {kFillPalette, "Fill pattern palette", {{"pattern", 0}}, &RunPalette<kFillPalette>};
        case kColorPalette:
            return {kColorPalette, "Colour palette", {{"color", 2}, {"border", 1}}, &RunPalette<kColorPalette>};
        case kLinePalette: return {kLinePalette, "Line palette", {{"style", 0}, {"weight", 1}}, &RunPalette<kLinePalette>};
        case kMarkerPalette:
            return {kMarkerPalette, "Marker palette", {{"symbol", 3}, {"size", 1}}, &RunPalette<kMarkerPalette>};
        case kBarPalette: return {kBarPalette, "Bar palette", {{"effect", 1}, {"depth", 20}}, &RunPalette<kBarPalette>};
        case kBarLabelPalette: return {kBarLabelPalette, "Bar label palette", {{"style", 0}}, &RunPalette<kBarLabelPalette>};
        case kInterpolationPalette:
            return {kInterpolationPalette, "Interpolation palette", {{"choice", 1}, {"markers", 1}},
                    &RunPalette<kInterpolationPalette>};
        case kTextPalette:
            return {kTextPalette, "Text palette", {{"attribute", 0x22}, {"size", 10}, {"printerFonts", 0}},
                    &RunPalette<kTextPalette>};
        default:
            return {kRotationPalette, "Rotation palette", {{"x", 15}, {"y", 135}, {"z", 0}, {"spinAxes", 0}},
                    &RunPalette<kRotationPalette>};
    }
}

}  // namespace app

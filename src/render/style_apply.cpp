// Styles applied to the open segment and the colour map.
#include "render/style_apply.h"

#include <string>
#include <vector>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"

namespace render {

namespace {

// Turns the numeric codes of a style item into graphics attribute calls on the open segment, and
// converts a 16-entry colour table to and from a segment's colour map. The style functions pass
// map indexes rather than colours, so what they show depends on the map in force. Codes out of
// range fall back to a default instead of failing. The two apply functions need a segment to be
// open already, while the colour-map functions name theirs by path.
constexpr std::string_view kLinePatterns[4] = {"----", "- - ", "....", "-.-."};
// Slot 0 only keeps codes equal to indexes; FillPatternText never hands it out.
constexpr std::string_view kFillPatterns[10] = {"", "SOLID", "\\", "//", "==", "||", "##", "<><>", "::", "[][]"};

bool IsMapIndex(int32_t index) { return index >= 0 && index <= 15; }

// Bits above the low 24 are ignored. 0x7F0000 gives red 127 / 255, about 0.498, and 0 for green
// and blue.
gfx::Rgb RgbOf(int32_t color) {
    const auto part = [](int32_t v) { return static_cast<double>(static_cast<float>(v / 255.0)); };
    return gfx::Rgb{part((color >> 16) & 0xFF), part((color >> 8) & 0xFF), part(color & 0xFF)};
}

}  // namespace

const int32_t kDefaultColorTable[16] = {
    0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF,
    0xC0C0C0, 0x7F0000, 0x007F00, 0x00007F, 0x7F007F, 0x007F7F, 0x7F7F00, 0x7F7F7F,
};

std::string_view LinePatternText(int32_t linePattern) {
    return (linePattern >= 0 && linePattern <= 3) ? kLinePatterns[linePattern] : kLinePatterns[0];
}

std::string_view FillPatternText(int32_t fillPattern) {
    return (fillPattern >= 1 && fillPattern <= 9) ? kFillPatterns[fillPattern] : kFillPatterns[1];
}

double WeightValue(int32_t weight) {
    switch (weight) {
    case 2: return 3.0;
    case 3: return 5.0;
    case 4: return 7.0;
    default: return 1.0;
    }
}

void StyleApply(const StyleItemRec& s) {
    // The patterns are always set below, and the weights too when the style has one: only what
    // stays unset is cleared first. The segment comes out the same, with fewer calls a bar.
    gfx::UnsetColor();
    if (s.weight <= 0) {
        gfx::UnsetLineWeight();
        gfx::UnsetEdgeWeight();
    }
    if (IsMapIndex(s.color)) {
        gfx::SetColorByIndex("edges,lines,text, markers", s.color);
    } else {
        // Markers are left out here, so after the unset above they have no colour of their own.
        gfx::SetColorByIndex("edges,lines,text", 1);
    }
    if (s.fillPattern != 0) gfx::SetColorByIndex("faces", IsMapIndex(s.fillColor) ? s.fillColor : 1);
    // Contrast follows the raw fill colour, not the index used for the faces: a fillColor of 20
    // paints with index 1 and still selects white.
    gfx::SetColor(s.fillColor != 0 ? "face contrast=white" : "face contrast=black");
    if (s.fillPattern != 0) {
        gfx::SetFacePattern(FillPatternText(s.fillPattern));
        gfx::SetVisibility("faces=on");
    } else {
        gfx::SetVisibility("faces=off");
    }
    if (s.weight > 0) {
        gfx::SetEdgeWeight(WeightValue(s.weight));
        gfx::SetLineWeight(WeightValue(s.weight));
    }
    gfx::SetEdgePattern(LinePatternText(s.linePattern));
    gfx::SetLinePattern(LinePatternText(s.linePattern));
}

void StyleApplyWindow(const StyleItemRec& s) {
    // The window rectangle and frame belong to whoever placed the window; only the look is reset.
    gfx::UnsetWindowPattern();
    gfx::UnsetColor();
    if (s.fillPattern != 0) gfx::SetColorByIndex("windows", IsMapIndex(s.fillColor) ? s.fillColor : 1);
    if (s.fillPattern == 0) {
        gfx::SetWindowPattern("clear");
    } else if (s.fillPattern >= 2 && s.fillPattern <= 9) {
        gfx::SetWindowPattern(FillPatternText(s.fillPattern));
    } else {
        // Reached by code 1 and by codes below 0 or above 9.
        gfx::SetWindowPattern("SOLID");
    }
    gfx::SetColor(s.fillColor != 0 ? "window contrast=white" : "window contrast=black");
}

void ColorMapWrite(std::string_view path, const int32_t* table) {
    std::vector<gfx::Rgb> colors;
    for (int i = 0; i < 16; ++i) colors.push_back(RgbOf(table[i]));  // components / 255 as floats
    const std::string full = gfx::ExpandPath(path);
    gfx::SetColorMapOf(full, colors);
    gfx::SetColorMapOf(path, colors);
    gfx::SetColorByIndexOf(full, "windows", 0);
}

void ColorMapRead(std::string_view path, int32_t* table) {
    std::vector<gfx::Rgb> colors;
    // On failure the table stays untouched, and a map of fewer than 16 colours leaves the later
    // entries as they were.
    if (!gfx::ShowColorMapOf(path, &colors)) return;
    for (size_t i = 0; i < 16 && i < colors.size(); ++i) {
        // Truncation turns 0.5 x 255 = 127.5 into 127; the mask keeps a component from spilling
        // into its neighbour's byte.
        const auto c = [](double v) { return static_cast<int32_t>(v * 255) & 0xFF; };
        table[i] = c(colors[i].r) * 65536 + c(colors[i].g) * 256 + c(colors[i].b);
    }
}

void ColorMapWriteDefault(std::string_view path) { ColorMapWrite(path, kDefaultColorTable); }

}  // namespace render

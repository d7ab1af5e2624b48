// Text elements: colour, font, size and justification, the text highlight and font re-binding.
#include "scene/text_element.h"

#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "render/style_apply.h"
#include "scene/chart.h"
#include "scene/chart_exchange_records.h"
#include "scene/chart_window_hooks.h"
#include "util/code_tables.h"

namespace scene {

namespace {
// Both 0 and -1 stand for "no segment", so callers test here before opening one.
bool IsKey(int32_t key) { return key != 0 && key != -1; }
}  // namespace

// Writes to the same item record the base class was given, then restyles at once. Font, size and
// justification changes are only marked.
int16_t TextElement::SetColor(int16_t code) {
    if (!text_) return 1;
    text_->item.color = code;
    Mark();
    Restyle();
    return 1;
}

int16_t TextElement::GetColor() {
    return text_ ? static_cast<int16_t>(text_->item.color) : ChartElement::GetColor();
}

// There are two ways to highlight. A segment with its own window setting is framed, and any other
// goes through HighlightHandles. Without a usable key nothing is touched and the answer is 0.
int16_t TextElement::SetSelected(int16_t flag) {
    const int32_t key = Key();
    if (!IsKey(key)) return 0;
    bool subWindow = false;
    {
        gfx::SegmentScope open(key);
        // Asks for a setting on this very segment; an inherited window does not make the text a
        // sub-window.
        subWindow = gfx::IsSetLocally("windows");
    }
    if (subWindow) {
        int32_t index = 0;
        {
            gfx::SegmentScope open(key);
            // If the window colour cannot be read as an index, 0 is used, which leads to black
            // below.
            if (!gfx::ShowNetColorIndex("windows", &index)) index = 0;
        }
        gfx::SegmentScope open(key);
        if (flag != 0) {
            gfx::SetWindowFrame("on");
            // Index 1 gives white contrast; 0, 5 or a failed lookup gives black.
            gfx::SetColor(index == 1 ? "window contrast = white" : "window contrast = black");
            return 1;
        }
        gfx::SetWindowFrame("off");
        gfx::UpdateDisplay();
        return 1;
    }
    const int16_t answer = HighlightHandles(flag);
    gfx::SegmentScope open(key);
    // Searched after HighlightHandles so that the pattern sees the segments as that call leaves
    // them. It matches "markers" at any depth below the open segment, and only the faces of the
    // matches are hidden.
    gfx::BeginSegmentSearch(".../markers");
    std::string path;
    while (gfx::FindSegmentMatch(&path)) gfx::SetVisibilityOf(path, "faces=off");
    gfx::EndSegmentSearch();
    return answer;
}

int16_t TextElement::SetFont(int32_t fontId) {
    if (!text_) return 1;
    text_->fontId = fontId;
    Mark();
    return 1;
}

int32_t TextElement::GetFont() { return text_ ? text_->fontId : ChartElement::GetFont(); }

int16_t TextElement::SetTextSize(int16_t size) {
    if (!text_) return ChartElement::SetTextSize(size);
    text_->textSize = size;
    Mark();
    return 1;
}

int16_t TextElement::GetTextSize() {
    return text_ ? static_cast<int16_t>(text_->textSize) : ChartElement::GetTextSize();
}

// The old id is valid only in the record's font list, so it is looked up there and the entry is
// registered with this chart. If font 4 is registered here as 9, the text ends up with 9.
void TextElement::RemapFont(const ChartHeaderExchangeRec& record) {
    const int32_t font = GetFont();
    const util::FontEntryRec* entry = record.FindFont(font);
    Chart* chart = GetRootChart();
    if (!entry || !chart) return;
    util::FontEntryRec copy = *entry;
    // The record's entry is const and stays untouched; the copy drops its link so that it carries
    // no pointer out of the record's list.
    copy.link = nullptr;
    SetFont(chart->RegisterFont(copy));
}

void TextElement::ApplyStyleDefaults(const StyleDefaultsRec& defaults) { SetFont(defaults.fontId); }

// Colour 5 becomes 1. Without a record SetColor changes nothing, whatever the base class answered
// as the colour.
void TextElement::SetMonochrome() {
    const int16_t colour = GetColor();
    if (colour == 0 || colour == 1) return;
    SetColor(1);
}

int16_t TextElement::GetJustify() const {
    return text_ ? util::JustifyCodeFromStored(text_->justification) : 0;
}

// Takes a palette choice but answers the converted code, so the result must not be passed back in
// as a choice.
int32_t TextElement::SetJustify(int16_t choice) {
    if (!text_) return 0;
    text_->justification = util::JustifyCodeToStored(choice);
    Mark();
    return text_->justification;
}

// Replaces both the frame and the handles of the base class. Without a usable key the highlight is
// skipped.
int16_t TextElement3d::SetSelected(int16_t flag) {
    if (IsKey(Key())) Plot3dViewHighlight(GetContext(), Key(), flag);
    return 1;
}

}  // namespace scene

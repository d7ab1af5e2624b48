// Text elements: every text a user can pick and restyle (titles, footnotes, legend and
// annotation texts, axis titles and labels). The style record is the text's TextStyleRec.
#pragma once

#include "scene/leaf_element.h"

namespace scene {

class TextElement : public LeafElement {
public:
    const char* ClassName() const override { return "TextElement"; }
    TextElement(int32_t* keyCell, render::TextStyleRec* text, int32_t* stateCell, ChartElement* parent)
        : LeafElement(keyCell, text ? &text->item : nullptr, stateCell, parent), text_(text) {}

    // Without a record: nothing, answer 1.
    int16_t SetColor(int16_t code) override;
    int16_t GetColor() override;
    // A text in a framed sub-window shows its frame; any other shows its handles.
    int16_t SetSelected(int16_t flag) override;
    // Shown from the next draw on (no restyle); answers 1 also without a record.
    int16_t SetFont(int32_t fontId) override;
    int32_t GetFont() override;
    int16_t SetTextSize(int16_t size) override;
    int16_t GetTextSize() override;
    // Takes the id its face has in the chart's table now; an id the record's font list does not
    // hold changes nothing.
    void RemapFont(const ChartHeaderExchangeRec& record) override;
    void ApplyStyleDefaults(const StyleDefaultsRec& defaults) override;
    // Colours other than 0 and 1 become 1.
    void SetMonochrome() override;

    // The justification as a palette choice (0 without a record), and set from one; SetJustify
    // answers the stored code (0 without a record).
    int16_t GetJustify() const;
    int32_t SetJustify(int16_t choice);

    render::TextStyleRec* Text() const { return text_; }

private:
    render::TextStyleRec* text_;
};

// The text of a 3-D plot, highlighted by a box drawn around it.
class TextElement3d : public TextElement {
public:
    const char* ClassName() const override { return "TextElement3d"; }
    using TextElement::TextElement;
    // Always 1.
    int16_t SetSelected(int16_t flag) override;
};

}  // namespace scene

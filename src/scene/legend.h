// The legend as a scene element: its title and item texts, its shown flag and title text bound
// to the chart's legend record, the legend dialog (7190 without items, 7117 with them), and its
// moves into and out of attribute sets and other charts.
#pragma once

#include <cstdint>

#include "model/attr_set.h"
#include "scene/composite_element.h"
#include "scene/text_element.h"
#include "util/bound_property.h"
#include "util/dyn_string.h"

namespace render {
struct LegendRec;
}

namespace scene {

// What one chart hands another of its legend.
struct LegendExchangeRec {
    int16_t shown = 0;
    StyleRec titleStyle;  // caller code: the title justification (palette choice)
    StyleRec itemStyle;
    util::DynString title;
    int16_t family = 0;
    int16_t subfamily = 0;
};

// The longest legend title a block carries (its field holds 81 bytes).
inline constexpr size_t kLegendTitleMax = 80;

class Legend : public CompositeElement {
public:
    const char* ClassName() const override { return "Legend"; }
    PartName NamePart(const ChartElement& part) const override;
    explicit Legend(ChartElement* parent);
    ~Legend() override;

    void GetChildren(ElementPtrList& list) override;
    int16_t Edit() override { return EditLegend(); }
    // The legend dialog; on OK the flag, title, justification and item texts are written (only
    // for as many pairs as the legend has items), the chart marked changed and redrawn; a title
    // longer than 80 characters that comes back cut and unchanged stays whole. Answers 1.
    int16_t EditLegend() override;

    void Export(model::LegendBlock& block);
    // Entries beyond the block's names keep their texts; an entry whose texts are the block's
    // already is left alone.
    void Import(const model::LegendBlock& block);
    void GetRecord(LegendExchangeRec& out);
    // The shown flag only from a chart of the same family and subfamily (or both of the
    // category family); the title only when this legend has none.
    void TakeOver(const LegendExchangeRec& record);

    TextElement* GetTitleElement() { return &title_; }
    TextElement* GetItemsElement() { return &items_; }
    int16_t IsShown() const { return shown_.Get(); }
    void SetShown(int16_t flag) { shown_.Set(flag); }
    // The title, cut to fit a buffer of `size` bytes.
    void GetTitle(char* buffer, size_t size) const { titleText_.Get(buffer, size); }
    void SetTitle(const char* text) { titleText_.Set(text); }

private:
    render::LegendRec* record_;
    TextElement title_;
    TextElement items_;
    util::BoundFlag shown_;
    util::BoundString titleText_;
};

// The legend record of the element's chart; null without one.
render::LegendRec* GetLegendRec(const ChartElement& element);

}  // namespace scene

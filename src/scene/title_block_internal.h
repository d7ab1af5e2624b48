// The title block (title 1, title 2 and the subtitle above the plot) and the footnote block (two
// lines below it): composites of one text element per line of the chart's text block, with their
// dialogs (7112 and 7118), and the moves of their lines into and out of attribute sets and other
// charts.
//
// Line texts longer than 72 characters (host titles can be) are exported cut to 72; an import
// compares the cut texts, so a dialog closed with OK and no change keeps a long line whole.
#pragma once

#include <cstdint>

#include "scene/chart_exchange_records.h"
#include "scene/composite_element.h"

namespace model {
class AttrSet;
}

namespace scene {

class TextElement;

class TitleBlock : public CompositeElement {
public:
    const char* ClassName() const override { return "TitleBlock"; }
    PartName NamePart(const ChartElement& part) const override;
    // Text elements on lines 1 to 3 of the parent chart's text block.
    explicit TitleBlock(ChartElement* parent);
    ~TitleBlock() override;

    void GetChildren(ElementPtrList& list) override;
    int16_t Edit() override { return EditTitles(); }
    // The titles dialog; on OK the chart is marked changed, the lines written and the chart
    // redrawn. Answers 1.
    int16_t EditTitles() override;

    void ExportTitles(TitlesDlgRec& out) const;
    // Rewrites lines 1 and 2 when title 1, title 2 or their justification changed, line 3 when
    // the subtitle or its justification did; every rewritten line is marked for drawing.
    void ImportTitles(const TitlesDlgRec& titles);
    void ExportToAttrSet(model::AttrSet& set);
    void ImportStyles(const model::AttrSet& set);
    // The texts of the set's title part, as ImportTitles takes them.
    void ImportTitlesFromSet(const model::AttrSet& set);
    void GetRecord(TitleExchangeRec& out);
    // Mode 0 keeps this chart's texts, 1 takes the other's (an empty one included), any other
    // mode fills only the lines that are empty here. Styles and justifications are always taken.
    void TakeOver(const TitleExchangeRec& record, int16_t mode);

    TextElement* Line(int i) const { return lines_[i]; }

private:
    TextElement* lines_[3] = {};
};

class FootnoteBlock : public CompositeElement {
public:
    const char* ClassName() const override { return "FootnoteBlock"; }
    PartName NamePart(const ChartElement& part) const override;
    // Text elements on lines 4 and 5 of the parent chart's text block.
    explicit FootnoteBlock(ChartElement* parent);
    ~FootnoteBlock() override;

    void GetChildren(ElementPtrList& list) override;
    int16_t Edit() override { return EditFootnotes(); }
    int16_t EditFootnotes() override;

    void ExportFootnotes(FootnotesDlgRec& out) const;
    // Rewrites both lines when either text or the justification changed.
    void ImportFootnotes(const FootnotesDlgRec& footnotes);
    void ExportToAttrSet(model::AttrSet& set);
    void ImportStyles(const model::AttrSet& set);
    void ImportFootnotesFromSet(const model::AttrSet& set);
    void GetRecord(FootnoteExchangeRec& out);
    void TakeOver(const FootnoteExchangeRec& record, int16_t mode);

    TextElement* Line(int i) const { return lines_[i]; }

private:
    TextElement* lines_[2] = {};
};

}  // namespace scene

// The title and footnote blocks.
#include "scene/title_block_internal.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/attr_set.h"
#include "render/chart_context.h"
#include "render/style_codes.h"
#include "scene/dialog_runner.h"
#include "scene/text_element.h"
#include "util/element_texts.h"

namespace scene {

namespace {

// Line i (0-based) of the text block, null without a context.
render::TextLineRec* LineOf(render::ChartContextRec* context, int i) {
    // The block's five lines are shared by both classes here: 0 and 1 are the titles, 2 the
    // subtitle, 3 and 4 the footnotes. The pointer leads into the context's own block.
    return context ? &context->textBlock->line[i] : nullptr;
}

// The element gets the addresses of the line's key, style and state, so its edits land directly in
// the text block and it must not be used after the block is gone. Without a context an element
// with null pointers is still made, which keeps the arrays filled.
TextElement* NewLine(render::ChartContextRec* context, int i, ChartElement* parent) {
    render::TextLineRec* line = LineOf(context, i);
    if (!line) return new TextElement(nullptr, nullptr, nullptr, parent);
    return new TextElement(&line->key, &line->style, &line->state, parent);
}

// The text of line i as a dialog field holds it: at most 72 characters.
void CopyLineText(render::ChartContextRec* context, int i, char* field) {
    // Emptied first, so every early return leaves a valid empty string.
    field[0] = '\0';
    if (!context) return;
    const render::TextBlockRec& block = *context->textBlock;
    const char* text = block.text[i];
    // Must come before the conversion to size_t below, where a negative length would turn into a
    // huge one.
    if (!text || block.line[i].length <= 0) return;
    // Stops at the stored length, at kTitleMax or at an earlier null byte, so the stored text need
    // not be terminated. A length of 80 with no null byte gives n = 72 and puts the terminator at
    // field[72]; the field therefore needs 73 bytes.
    const size_t n = strnlen(text, std::min<size_t>(block.line[i].length, kTitleMax));
    std::memcpy(field, text, n);
    field[n] = '\0';
}

// The whole text of line i.
std::string LineText(render::ChartContextRec* context, int i) {
    if (!context) return {};
    const render::TextBlockRec& block = *context->textBlock;
    if (!block.text[i] || block.line[i].length <= 0) return {};
    // No cut to the dialog limit here: a stored line of 80 characters comes back with all 80.
    return std::string(block.text[i], strnlen(block.text[i], block.line[i].length));
}

// Line i takes the text (cut to 72 characters) and the justification choice, and is marked
// for drawing.
void WriteLine(render::ChartContextRec* context, int i, const char* text, int16_t justify) {
    if (!context) return;
    render::TextBlockRec& block = *context->textBlock;
    render::TextLineRec& line = block.line[i];
    line.state = 1;
    int32_t length = 0;
    // The old pointer is handed in and the returned one stored in its place; pointers to the
    // former text must not be kept across this call.
    block.text[i] = util::StrReplaceAllocated(block.text[i], text, &length, kTitleMax);
    // Text and length have to change together, because the readers above treat a line of length 0
    // as empty even if it has text.
    line.length = length;
    render::JustifyToStored(line.style, &justify);
}

// Answers 0 without a context, matching the empty text CopyLineText gives then.
int16_t LineJustify(render::ChartContextRec* context, int i) {
    return context ? render::JustifyFromStored(context->textBlock->line[i].style) : 0;
}

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The text of an exchange string cut into a dialog field.
void CopyCut(char* field, const util::DynString& text) {
    util::StrCopyOrDefault(field, kTitleField, text.GetText());
}

// A null element leaves the target style as it was.
void StyleOf(TextElement* element, StyleRec& out) {
    if (element) element->GetStyle(out);
}

void ApplyStyle(TextElement* element, const StyleRec& style) {
    if (element) element->SetStyle(style);
}

}  // namespace

// ---- TitleBlock

TitleBlock::TitleBlock(ChartElement* parent) : CompositeElement(parent) {
    // The base class must have its parent before GetContext is asked. Element i is bound to text
    // line i.
    for (int i = 0; i < 3; ++i) lines_[i] = NewLine(GetContext(), i, this);
}

TitleBlock::~TitleBlock() {
    // The block owns its line elements. Looping by reference lets the null be written back into
    // the array.
    for (TextElement*& line : lines_) {
        delete line;
        line = nullptr;
    }
}

// The list receives the block's own pointers; the destructor still deletes these elements.
void TitleBlock::GetChildren(ElementPtrList& list) {
    for (TextElement* line : lines_) list.Add(line);
}

// The dialog works on a copy, so cancelling leaves the chart as it was. The answer is 1 either
// way.
int16_t TitleBlock::EditTitles() {
    TitlesDlgRec titles;
    ExportTitles(titles);
    TitlesDialogRequest request(GetChartWindow(), titles);
    if (RunDialog(request) == 1) {
        // OK marks the chart changed even if no field differs. The redraw comes last because
        // ImportTitles only marks lines for drawing.
        SetRootChanged();
        ImportTitles(request.titles);
        RedrawRoot();
    }
    return 1;
}

void TitleBlock::ExportTitles(TitlesDlgRec& out) const {
    render::ChartContextRec* context = GetContext();
    CopyLineText(context, 0, out.title1);
    CopyLineText(context, 1, out.title2);
    CopyLineText(context, 2, out.subtitle);
    out.titleJustify = LineJustify(context, 0);
    out.subtitleJustify = LineJustify(context, 2);
}

// Compares with the present state and writes only what differs, so unchanged lines are not marked
// for drawing. The comparison uses the dialog form, in which text beyond 72 characters does not
// count.
void TitleBlock::ImportTitles(const TitlesDlgRec& titles) {
    TitlesDlgRec current;
    ExportTitles(current);
    render::ChartContextRec* context = GetContext();
    if (!Same(titles.title1, current.title1) || !Same(titles.title2, current.title2) ||
        titles.titleJustify != current.titleJustify) {
        WriteLine(context, 0, titles.title1, titles.titleJustify);
        WriteLine(context, 1, titles.title2, titles.titleJustify);
    }
    if (Same(titles.subtitle, current.subtitle) && titles.subtitleJustify == current.subtitleJustify) return;
    WriteLine(context, 2, titles.subtitle, titles.subtitleJustify);
}

// The texts go out in dialog form, at most 72 characters; GetRecord passes them on uncut.
void TitleBlock::ExportToAttrSet(model::AttrSet& set) {
    for (int i = 0; i < 3; ++i) StyleOf(lines_[i], set.titleStyles[i]);
    TitlesDlgRec titles;
    ExportTitles(titles);
    // Copies the whole fixed-size field, not just the string, so each line in the set must hold at
    // least kTitleField bytes.
    std::memcpy(set.titleLines[0], titles.title1, kTitleField);
    std::memcpy(set.titleLines[1], titles.title2, kTitleField);
    std::memcpy(set.titleLines[2], titles.subtitle, kTitleField);
    set.titleJustify[0] = titles.titleJustify;
    set.titleJustify[1] = titles.subtitleJustify;
}

// Styles only. Texts and justification come in through ImportTitlesFromSet, so a caller can apply
// one without the other.
void TitleBlock::ImportStyles(const model::AttrSet& set) {
    for (int i = 0; i < 3; ++i) ApplyStyle(lines_[i], set.titleStyles[i]);
}

void TitleBlock::ImportTitlesFromSet(const model::AttrSet& set) {
    TitlesDlgRec titles;
    util::StrCopyOrDefault(titles.title1, kTitleField, set.titleLines[0]);
    util::StrCopyOrDefault(titles.title2, kTitleField, set.titleLines[1]);
    util::StrCopyOrDefault(titles.subtitle, kTitleField, set.titleLines[2]);
    titles.titleJustify = set.titleJustify[0];
    titles.subtitleJustify = set.titleJustify[1];
    // Going through ImportTitles means a set equal to the present titles marks nothing.
    ImportTitles(titles);
}

void TitleBlock::GetRecord(TitleExchangeRec& out) {
    render::ChartContextRec* context = GetContext();
    for (int i = 0; i < 3; ++i) StyleOf(lines_[i], out.styles[i]);
    out.title1.Assign(LineText(context, 0).c_str());
    out.title2.Assign(LineText(context, 1).c_str());
    out.subtitle.Assign(LineText(context, 2).c_str());
    out.titleJustify = LineJustify(context, 0);
    out.subtitleJustify = LineJustify(context, 2);
}

// Styles and justifications are taken in every mode; the mode governs only the texts. 0 keeps the
// own texts, 1 takes the record's, and any other value fills just the empty lines. With own "A"
// and "" against "B" and "C", mode 0 keeps "A" and "", mode 1 gives "B" and "C", mode 2 gives "A"
// and "C".
void TitleBlock::TakeOver(const TitleExchangeRec& record, int16_t mode) {
    for (int i = 0; i < 3; ++i) ApplyStyle(lines_[i], record.styles[i]);
    TitlesDlgRec titles;
    // Read after the styles are applied, and it supplies the own texts that modes other than 1 may
    // keep.
    ExportTitles(titles);
    titles.titleJustify = record.titleJustify;
    titles.subtitleJustify = record.subtitleJustify;
    char* fields[3] = {titles.title1, titles.title2, titles.subtitle};
    const util::DynString* theirs[3] = {&record.title1, &record.title2, &record.subtitle};
    for (int i = 0; i < 3; ++i) {
        // Clearing the field makes the next test true, so mode 1 shares the copying step with the
        // fill mode.
        if (mode == 1) fields[i][0] = '\0';
        if (mode != 0 && fields[i][0] == '\0') CopyCut(fields[i], *theirs[i]);
    }
    ImportTitles(titles);
}

// ---- FootnoteBlock

FootnoteBlock::FootnoteBlock(ChartElement* parent) : CompositeElement(parent) {
    for (int i = 0; i < 2; ++i) lines_[i] = NewLine(GetContext(), 3 + i, this);
}

FootnoteBlock::~FootnoteBlock() {
    for (TextElement*& line : lines_) {
        delete line;
        line = nullptr;
    }
}

void FootnoteBlock::GetChildren(ElementPtrList& list) {
    for (TextElement* line : lines_) list.Add(line);
}

// Same course as EditTitles: edit a copy, write back only after OK, then redraw.
int16_t FootnoteBlock::EditFootnotes() {
    FootnotesDlgRec footnotes;
    ExportFootnotes(footnotes);
    FootnotesDialogRequest request(GetChartWindow(), footnotes);
    if (RunDialog(request) == 1) {
        SetRootChanged();
        ImportFootnotes(request.footnotes);
        RedrawRoot();
    }
    return 1;
}

void FootnoteBlock::ExportFootnotes(FootnotesDlgRec& out) const {
    render::ChartContextRec* context = GetContext();
    CopyLineText(context, 3, out.footnote1);
    CopyLineText(context, 4, out.footnote2);
    out.justify = LineJustify(context, 3);
}

void FootnoteBlock::ImportFootnotes(const FootnotesDlgRec& footnotes) {
    FootnotesDlgRec current;
    // Without a context this yields empty texts and justification 0, and the writes below do
    // nothing.
    ExportFootnotes(current);
    // One justification covers both lines, so any difference rewrites both; only a full match
    // leaves them unmarked.
    if (Same(footnotes.footnote1, current.footnote1) && Same(footnotes.footnote2, current.footnote2) &&
        footnotes.justify == current.justify)
        return;
    render::ChartContextRec* context = GetContext();
    WriteLine(context, 3, footnotes.footnote1, footnotes.justify);
    WriteLine(context, 4, footnotes.footnote2, footnotes.justify);
}

void FootnoteBlock::ExportToAttrSet(model::AttrSet& set) {
    for (int i = 0; i < 2; ++i) StyleOf(lines_[i], set.footnoteStyles[i]);
    FootnotesDlgRec footnotes;
    ExportFootnotes(footnotes);
    // As with the titles, the full field is copied and the set's lines must be at least that
    // large.
    std::memcpy(set.footnoteLines[0], footnotes.footnote1, kTitleField);
    std::memcpy(set.footnoteLines[1], footnotes.footnote2, kTitleField);
    set.footnoteJustify = footnotes.justify;
}

void FootnoteBlock::ImportStyles(const model::AttrSet& set) {
    for (int i = 0; i < 2; ++i) ApplyStyle(lines_[i], set.footnoteStyles[i]);
}

// The footnote styles are not touched here; ImportStyles handles them.
void FootnoteBlock::ImportFootnotesFromSet(const model::AttrSet& set) {
    FootnotesDlgRec footnotes;
    util::StrCopyOrDefault(footnotes.footnote1, kTitleField, set.footnoteLines[0]);
    util::StrCopyOrDefault(footnotes.footnote2, kTitleField, set.footnoteLines[1]);
    footnotes.justify = set.footnoteJustify;
    ImportFootnotes(footnotes);
}

// Carries the full stored texts, whereas ExportToAttrSet stops at 72 characters.
void FootnoteBlock::GetRecord(FootnoteExchangeRec& out) {
    render::ChartContextRec* context = GetContext();
    for (int i = 0; i < 2; ++i) StyleOf(lines_[i], out.styles[i]);
    out.footnote1.Assign(LineText(context, 3).c_str());
    out.footnote2.Assign(LineText(context, 4).c_str());
    out.justify = LineJustify(context, 3);
}

// Uses the same modes as the titles. With an own first footnote and an empty second one, mode 2
// keeps the first and takes the second from the record.
void FootnoteBlock::TakeOver(const FootnoteExchangeRec& record, int16_t mode) {
    for (int i = 0; i < 2; ++i) ApplyStyle(lines_[i], record.styles[i]);
    FootnotesDlgRec footnotes;
    ExportFootnotes(footnotes);
    footnotes.justify = record.justify;
    char* fields[2] = {footnotes.footnote1, footnotes.footnote2};
    const util::DynString* theirs[2] = {&record.footnote1, &record.footnote2};
    for (int i = 0; i < 2; ++i) {
        if (mode == 1) fields[i][0] = '\0';
        if (mode != 0 && fields[i][0] == '\0') CopyCut(fields[i], *theirs[i]);
    }
    // The record's justification alone is enough to rewrite both lines, even in mode 0 where the
    // texts stay.
    ImportFootnotes(footnotes);
}

}  // namespace scene

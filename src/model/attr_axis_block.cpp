// Axis blocks: construction, the transfers to and from the four kinds of axis, and the merge.
#include "model/attr_axis_block.h"

#include <cstring>

#include "model/attr_keywords.h"
#include "model/attr_list_walk.h"
#include "util/settings.h"

namespace model {

namespace {

using util::BitSet;

// A null element means the axis lacks that part, so the block's style keeps what it held. GetStyle
// leaves the two caller words alone, so they survive this call as well.
void StyleFrom(AttrStyleElement* element, StyleRec& style) {
    if (element) element->GetStyle(&style);
}

// The counterpart of StyleFrom: a style held for a part the axis lacks is simply not applied.
void StyleTo(AttrStyleElement* element, const StyleRec& style) {
    if (element) element->SetStyle(style);
}

// The title element's style with the justification in its caller code.
void TitleFrom(AttrTextElement* element, StyleRec& style) {
    if (!element) return;
    element->GetStyle(&style);
    // The justification is not one of the style values GetStyle fills, so it travels in
    // callerCode. AxisBlockMerge relies on this when it treats style and justification as separate
    // attributes.
    style.callerCode = element->GetJustify();
}

void TitleTo(AttrTextElement* element, const StyleRec& style) {
    if (!element) return;
    element->SetStyle(style);
    element->SetJustify(style.callerCode);
}

// Gives the title setters an empty string where the block's title has no text, so they are never
// handed null.
const char* TitleText(const AxisBlockRec& block) {
    return block.title.GetText() ? block.title.GetText() : "";
}

// The source's category name at that index, upper-cased; empty when the index is outside.
void CategoryNameAt(const DataItemList& categories, int16_t index, char* name) {
    // The name buffer must hold DataItemRec::kNameField bytes, since the whole fixed field is
    // copied into it. It is made empty first so that an index outside the list still leaves a
    // terminated string.
    name[0] = '\0';
    if (index < 0 || index >= categories.Count()) return;
    const DataItemRec* item = categories.At(index);
    std::memcpy(name, item->name, DataItemRec::kNameField);
    // The field may be filled to its last byte, so the end is forced here before the string is
    // upper-cased. FindCategory cuts its names at the same place, which keeps the two comparable.
    name[DataItemRec::kNameField - 1] = '\0';
    util::StrUpperAlpha(name);
}

// The position of the first category whose upper-cased name equals the name; -1 when none.
int32_t FindCategory(const DataItemList& categories, const char* name) {
    int32_t position = 0;
    int32_t found = -1;
    AttrListWalk(categories, [&](const DataItemRec& item) {
        // The callback does not stop the walk, so this guard keeps the first match. With East,
        // West, west and the name "WEST", West sets found to 1 and the third item is passed over.
        // The name must arrive upper-cased, because only the list's side is converted here.
        if (found >= 0) return;
        char upper[DataItemRec::kNameField];
        std::memcpy(upper, item.name, sizeof upper);
        upper[sizeof upper - 1] = '\0';
        util::StrUpperAlpha(upper);
        if (std::strcmp(upper, name) == 0) found = position;
        ++position;
    });
    return found;
}

// Appends a separate copy with its own category id, leaving the source record untouched. Each
// block frees its own records, so sharing one pointer would free it twice.
void AppendCopy(RefLineRecList& list, const RefLineExportRec& record, int32_t categoryId) {
    RefLineExportRec* copy = AttrRecordCopy(record);
    if (!copy) return;
    copy->categoryId = static_cast<int16_t>(categoryId);
    // The list owns the copy only once the append succeeds; otherwise it is freed here.
    if (!AttrListAppend(list, copy)) AttrElementFree(copy);
}

// Adds the source's reference lines after those the target already has. Whether ids need
// translating depends on the target alone: if it lists categories, a record's categoryId is taken
// as an index into the source's list and matched by name.
void MergeRefLines(AxisBlockRec& target, const AxisBlockRec& source) {
    const bool byCategory = !target.categories.IsEmpty();
    AttrListWalk(source.refLines, [&](const RefLineExportRec& record) {
        // Without categories in the target there is nothing to match against, so the id is carried
        // over as it is.
        if (!byCategory) return AppendCopy(target.refLines, record, record.categoryId);
        char name[DataItemRec::kNameField];
        // The same category may stand at different positions in the two blocks. With North, South
        // in the source and South, North in the target, id 1 becomes "SOUTH" and is stored as 0. A
        // line whose category the target lacks is left out.
        CategoryNameAt(source.categories, record.categoryId, name);
        const int32_t position = FindCategory(target.categories, name);
        if (position >= 0) AppendCopy(target.refLines, record, position);
    });
}

// Walks the label list by its nodes: a label may be null.
void MergeLabelsByNode(AxisBlockRec& target, const AxisBlockRec& source) {
    target.labels.ForEach(&AttrStringFree);
    for (const util::ListNodeRec* node = source.labels.FirstNode(); node; node = node->next) {
        // Labels are copied, at most kAttrLabelLength characters each, because both blocks free
        // their own strings. A copy that comes back null is not appended.
        char* copy = AttrStringCopy(static_cast<const char*>(node->element), kAttrLabelLength);
        if (copy && !AttrListAppend(target.labels, copy)) AttrStringFree(copy);
    }
}

}  // namespace

// The block owns the elements of its three lists, including those the axes appended during a
// transfer. Strings and records have different free functions, so each list must be paired with
// its own.
AxisBlockRec::~AxisBlockRec() {
    labels.ForEach(&AttrStringFree);
    categories.ForEach(&AttrElementFree<DataItemRec>);
    refLines.ForEach(&AttrElementFree<RefLineExportRec>);
}

// The caller owns the returned block. Category items, labels, label mode and label value are not
// filled by this kind of axis and stay as constructed.
AxisBlockRec* AxisBlockNewFromScaleAxis(AttrScaleAxis& axis) {
    AxisBlockRec* block = new AxisBlockRec;
    if (block) AxisBlockFromScaleAxis(*block, axis);
    return block;
}

// The caller owns the returned block. An interval axis supplies no title flag, minor ticks or
// grid, increments or scale range, so those stay as constructed.
AxisBlockRec* AxisBlockNewFromIntervalAxis(AttrIntervalAxis& axis) {
    AxisBlockRec* block = new AxisBlockRec;
    if (block) AxisBlockFromIntervalAxis(*block, axis);
    return block;
}

// Meant for a block without reference lines: ExportRefLines appends, so filling the same block
// twice would hold every line twice.
void AxisBlockFromScaleAxis(AxisBlockRec& block, AttrScaleAxis& axis) {
    block.axisLineShown = axis.IsAxisLineShown();
    block.labelsShown = axis.IsLabelsShown();
    block.titleShown = axis.IsTitleShown();
    block.majorTicksShown = axis.IsMajorTicksShown();
    block.majorGridShown = axis.IsMajorGridShown();
    block.minorTicksShown = axis.IsMinorTicksShown();
    block.minorGridShown = axis.IsMinorGridShown();
    // A scale axis has no midpoint setting; clearing it keeps a refilled block from carrying over
    // an interval axis's value.
    block.labelMidpoint = 0;
    StyleFrom(axis.GetAxisLineElement(), block.axisLineStyle);
    StyleFrom(axis.GetLabelElement(), block.labelStyle);
    TitleFrom(axis.GetTitleElement(), block.titleStyle);
    StyleFrom(axis.GetMajorTickElement(), block.majorTickStyle);
    StyleFrom(axis.GetMajorGridElement(), block.majorGridStyle);
    StyleFrom(axis.GetMinorTickElement(), block.minorTickStyle);
    StyleFrom(axis.GetMinorGridElement(), block.minorGridStyle);
    axis.ExportRefLines(block.refLines);
    // The buffer is one byte longer than the longest title. Zeroing it and setting the last byte
    // afterwards keep it terminated whether the axis writes nothing or all 200 characters.
    char title[kAttrAxisTitleLength + 1] = {};
    axis.GetTitleText(title);
    title[kAttrAxisTitleLength] = '\0';
    block.title.Assign(title);
    block.labelOrientation = axis.GetLabelOrientation();
    block.majorIncrement = axis.GetMajorIncrement();
    block.minorIncrement = axis.GetMinorIncrement();
    block.scaleMax = axis.GetScaleMax();
    block.scaleMin = axis.GetScaleMin();
    block.leadingChar = axis.GetLeadingChar();
    block.trailingChar = axis.GetTrailingChar();
    block.scaleFactor = axis.GetScaleFactor();
    block.decimals = axis.GetDecimalPlaces();
    block.thousandsSep = axis.GetThousandsSep();
    block.scaleType = axis.GetScaleType();
}

// Writes back every value AxisBlockFromScaleAxis reads, whether it changed or not. The midpoint,
// label mode, label value, labels and categories have no setter here and are ignored.
void AxisBlockToScaleAxis(AxisBlockRec& block, AttrScaleAxis& axis) {
    axis.ShowAxisLine(block.axisLineShown);
    axis.ShowLabels(block.labelsShown);
    axis.ShowTitle(block.titleShown);
    axis.ShowMajorTicks(block.majorTicksShown);
    axis.ShowMajorGrid(block.majorGridShown);
    axis.ShowMinorTicks(block.minorTicksShown);
    axis.ShowMinorGrid(block.minorGridShown);
    StyleTo(axis.GetAxisLineElement(), block.axisLineStyle);
    StyleTo(axis.GetLabelElement(), block.labelStyle);
    TitleTo(axis.GetTitleElement(), block.titleStyle);
    StyleTo(axis.GetMajorTickElement(), block.majorTickStyle);
    StyleTo(axis.GetMajorGridElement(), block.majorGridStyle);
    StyleTo(axis.GetMinorTickElement(), block.minorTickStyle);
    StyleTo(axis.GetMinorGridElement(), block.minorGridStyle);
    // The axis rebuilds its lines from the records, which remain the block's to free.
    axis.ImportRefLines(block.refLines);
    axis.SetTitleText(TitleText(block));
    axis.SetLabelOrientation(block.labelOrientation);
    axis.SetMajorIncrement(block.majorIncrement);
    axis.SetMinorIncrement(block.minorIncrement);
    axis.SetScaleMax(block.scaleMax);
    axis.SetScaleMin(block.scaleMin);
    axis.SetLeadingChar(block.leadingChar);
    axis.SetTrailingChar(block.trailingChar);
    axis.SetScaleFactor(block.scaleFactor);
    axis.SetDecimalPlaces(block.decimals);
    axis.SetThousandsSep(block.thousandsSep);
    axis.SetScaleType(block.scaleType);
}

// Ticks and grid of the interval axis use the block's major fields; the minor fields and
// titleShown are left as they were. Reference lines are appended, as for a scale axis.
void AxisBlockFromIntervalAxis(AxisBlockRec& block, AttrIntervalAxis& axis) {
    block.axisLineShown = axis.GetShowAxisLine();
    block.labelsShown = axis.GetShowLabels();
    block.majorTicksShown = axis.GetShowTicks();
    block.majorGridShown = axis.GetShowGrid();
    block.labelMidpoint = axis.GetLabelMidpoint();
    StyleFrom(axis.GetAxisLine(), block.axisLineStyle);
    StyleFrom(axis.GetLabelText(), block.labelStyle);
    TitleFrom(axis.GetTitleText(), block.titleStyle);
    StyleFrom(axis.GetTickLine(), block.majorTickStyle);
    StyleFrom(axis.GetGridLine(), block.majorGridStyle);
    axis.ExportRefLines(block.refLines);
    char title[kAttrAxisTitleLength + 1] = {};
    axis.GetTitle(title);
    title[kAttrAxisTitleLength] = '\0';
    block.title.Assign(title);
    block.labelOrientation = axis.GetLabelOrientation();
    block.decimals = axis.GetDecimalPlaces();
    block.thousandsSep = axis.GetThousandsSeparator();
    // The block holds an on/off flag, not the axis's stored code: a stored 2 is read as 1, and the
    // setter turns the flag back into 2 or 4.
    block.labelMode = axis.GetLabelMode();
    block.labelValue = axis.GetLabelValue();
}

void AxisBlockToIntervalAxis(AxisBlockRec& block, AttrIntervalAxis& axis) {
    axis.SetShowAxisLine(block.axisLineShown);
    axis.SetShowLabels(block.labelsShown);
    axis.SetShowTicks(block.majorTicksShown);
    axis.SetShowGrid(block.majorGridShown);
    axis.SetLabelMidpoint(block.labelMidpoint);
    StyleTo(axis.GetAxisLine(), block.axisLineStyle);
    StyleTo(axis.GetLabelText(), block.labelStyle);
    TitleTo(axis.GetTitleText(), block.titleStyle);
    StyleTo(axis.GetTickLine(), block.majorTickStyle);
    StyleTo(axis.GetGridLine(), block.majorGridStyle);
    axis.WriteRefLineItems(block.refLines);
    axis.SetTitle(TitleText(block));
    axis.SetLabelOrientation(block.labelOrientation);
    axis.SetDecimalPlaces(block.decimals);
    axis.SetThousandsSeparator(block.thousandsSep);
    axis.SetLabelMode(block.labelMode);
    // The category axis uses a 32-bit label value and this one 16 bits, hence the narrowing. A
    // value read from an interval axis comes back unchanged.
    axis.SetLabelValue(static_cast<int16_t>(block.labelValue));
}

// The getters answer for the group's first axis, so the block describes that one even when the
// others differ.
void AxisBlockFromSmatrixAxes(AxisBlockRec& block, AttrSmatrixAxes& axes) {
    block.axisLineShown = axes.GetShowAxisLine();
    block.labelsShown = axes.GetShowLabels();
    block.titleShown = axes.GetShowTitle();
    block.majorTicksShown = axes.GetShowTicks();
    block.majorGridShown = axes.GetShowGrid();
    StyleFrom(axes.GetGridGroup(), block.majorGridStyle);
    StyleFrom(axes.GetTickGroup(), block.majorTickStyle);
    // The title group is a plain style element without a justification, so callerCode in
    // titleStyle is left alone.
    StyleFrom(axes.GetTitleGroup(), block.titleStyle);
    StyleFrom(axes.GetAxisLineGroup(), block.axisLineStyle);
    StyleFrom(axes.GetLabelGroup(), block.labelStyle);
}

// The setters reach every axis of the group, so after a read and write-back all of them take the
// first axis's settings.
void AxisBlockToSmatrixAxes(AxisBlockRec& block, AttrSmatrixAxes& axes) {
    axes.SetShowAxisLine(block.axisLineShown);
    axes.SetShowLabels(block.labelsShown);
    axes.SetShowTitle(block.titleShown);
    axes.SetShowTicks(block.majorTicksShown);
    axes.SetShowGrid(block.majorGridShown);
    StyleTo(axes.GetGridGroup(), block.majorGridStyle);
    StyleTo(axes.GetTickGroup(), block.majorTickStyle);
    StyleTo(axes.GetTitleGroup(), block.titleStyle);
    StyleTo(axes.GetAxisLineGroup(), block.axisLineStyle);
    StyleTo(axes.GetLabelGroup(), block.labelStyle);
}

// The axis has no title flag, so titleShown is left as it was. Reference lines, categories and
// labels are all appended, so the block's lists should be empty beforehand.
void AxisBlockFromCategoryAxis(AxisBlockRec& block, AttrCategoryAxis& axis) {
    block.axisLineShown = axis.GetAxisLineFlag();
    block.labelsShown = axis.GetLabelsFlag();
    block.majorTicksShown = axis.GetTicksFlag();
    block.majorGridShown = axis.GetGridFlag();
    StyleFrom(axis.GetAxisLineElement(), block.axisLineStyle);
    StyleFrom(axis.GetLabelElement(), block.labelStyle);
    TitleFrom(axis.GetTitleElement(), block.titleStyle);
    StyleFrom(axis.GetGridElement(), block.majorGridStyle);
    StyleFrom(axis.GetTickElement(), block.majorTickStyle);
    axis.ExportRefLines(block.refLines);
    // These items are what makes MergeRefLines match reference lines by category name when this
    // block is a merge target.
    axis.ListAllCategories(block.categories);
    // The raw title may be null here; TitleText supplies an empty string when the block is written
    // back.
    block.title.Assign(axis.GetTitleRaw());
    block.labelOrientation = axis.GetLabelOrientation();
    block.labelMode = axis.IsLabelModeOn();
    block.labelValue = axis.GetLabelValue();
    axis.GetLabels(block.labels);
}

// The block's category items are not written, since they come from the chart's data; only the
// labels are, and those by position.
void AxisBlockToCategoryAxis(AxisBlockRec& block, AttrCategoryAxis& axis) {
    axis.SetAxisLineFlag(block.axisLineShown);
    axis.SetLabelsFlag(block.labelsShown);
    axis.SetTicksFlag(block.majorTicksShown);
    axis.SetGridFlag(block.majorGridShown);
    StyleTo(axis.GetAxisLineElement(), block.axisLineStyle);
    StyleTo(axis.GetLabelElement(), block.labelStyle);
    TitleTo(axis.GetTitleElement(), block.titleStyle);
    StyleTo(axis.GetGridElement(), block.majorGridStyle);
    StyleTo(axis.GetTickElement(), block.majorTickStyle);
    axis.ImportRefLines(block.refLines);
    axis.SetTitle(TitleText(block));
    axis.SetLabelOrientation(block.labelOrientation);
    axis.SetLabelMode(block.labelMode);
    axis.SetLabelValue(block.labelValue);
    axis.SetLabels(block.labels);
}

// Copies from source to target just the attributes whose bits are set; the rest of the target
// stays. The category lists are never merged, only consulted for reference lines.
void AxisBlockMerge(AxisBlockRec& target, const AxisBlockRec& source, const BitSet& axisGroup,
                    const BitSet& axisTextGroup) {
    using namespace attr_axis;
    const BitSet& g = axisGroup;
    if (g.Test(SHOWAXISLINE)) target.axisLineShown = source.axisLineShown;
    if (g.Test(SHOWLABELS)) target.labelsShown = source.labelsShown;
    if (g.Test(SHOWTITLE)) target.titleShown = source.titleShown;
    if (g.Test(SHOWMAJORTICK)) target.majorTicksShown = source.majorTicksShown;
    if (g.Test(SHOWMAJORGRID)) target.majorGridShown = source.majorGridShown;
    if (g.Test(SHOWMINORTICK)) target.minorTicksShown = source.minorTicksShown;
    if (g.Test(SHOWMINORGRID)) target.minorGridShown = source.minorGridShown;
    if (g.Test(LABELMIDPOINT)) target.labelMidpoint = source.labelMidpoint;
    if (g.Test(AXISLINEATTR)) target.axisLineStyle = source.axisLineStyle;
    if (g.Test(LABELATTR)) target.labelStyle = source.labelStyle;
    if (g.Test(TITLEATTR)) {
        // TITLEATTR covers the look without the justification, which shares the record. With 1 in
        // the target and 3 in the source, TITLEATTR alone leaves 1, and adding JUST or JUST3D
        // gives 3.
        const int16_t justify = target.titleStyle.callerCode;
        target.titleStyle = source.titleStyle;
        target.titleStyle.callerCode = justify;
    }
    if (g.Test(JUST) || g.Test(JUST3D)) target.titleStyle.callerCode = source.titleStyle.callerCode;
    if (g.Test(MAJORTICKATTR)) target.majorTickStyle = source.majorTickStyle;
    if (g.Test(MAJORGRIDATTR)) target.majorGridStyle = source.majorGridStyle;
    if (g.Test(MINORTICKATTR)) target.minorTickStyle = source.minorTickStyle;
    if (g.Test(MINORGRIDATTR)) target.minorGridStyle = source.minorGridStyle;
    if (g.Test(REFATTR)) MergeRefLines(target, source);

    using namespace attr_axis_text;
    // Both attribute namespaces are open from here on, so a name defined in both would be
    // ambiguous if used below.
    const BitSet& t = axisTextGroup;
    if (t.Test(TITLECONTENTS)) target.title.AssignString(source.title);
    if (t.Test(LABELCONTENTS)) MergeLabelsByNode(target, source);
    if (t.Test(LABELORIENT)) target.labelOrientation = source.labelOrientation;
    if (t.Test(INCREMENTCONTENT)) {
        target.majorIncrement = source.majorIncrement;
        target.minorIncrement = source.minorIncrement;
    }
    // Both ends move under one bit. Taking only the minimum of a 50 to 100 source into a 0 to 10
    // target would give a range from 50 to 10.
    if (t.Test(RANGECONTENT)) {
        target.scaleMax = source.scaleMax;
        target.scaleMin = source.scaleMin;
    }
    if (t.Test(LEADING)) target.leadingChar = source.leadingChar;
    if (t.Test(TRAILING)) target.trailingChar = source.trailingChar;
    if (t.Test(SCALEFACTOR)) target.scaleFactor = source.scaleFactor;
    if (t.Test(DECIMALPLACES)) target.decimals = source.decimals;
    if (t.Test(THOUSANDSEP)) target.thousandsSep = source.thousandsSep;
    if (t.Test(LOGLINEAR)) target.scaleType = source.scaleType;
    // The value goes with its mode, so the target never pairs its own mode with the source's
    // value.
    if (t.Test(LABELMODE)) {
        target.labelMode = source.labelMode;
        target.labelValue = source.labelValue;
    }
}

void AttrMaskClearLogLinear(BitSet& axisTextGroup, AttrScaleAxis& axis) {
    if (axis.GetDataMin() <= 0.0f) axisTextGroup.Set(attr_axis_text::LOGLINEAR, 0);
}

}  // namespace model

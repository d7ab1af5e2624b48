// The data pass: the data template into the chart's records.
#include "render/data_pass.h"

#include <cstring>

#include "model/current_matrix.h"
#include "model/data_template.h"
#include "render/ref_line_list.h"
#include "render/text_block.h"
#include "util/block_limit.h"
#include "util/memory.h"
#include "util/settings.h"

namespace render {

namespace {

// The one answer that counts as success here: the settings below change a field only on this code,
// and the loops over template records stop at the first other answer.
constexpr int16_t kDone = 6;
constexpr int32_t kLegendLineLength = 20;
constexpr int16_t kNoAxisCode = 5;  // an axis code the template answers for nothing

// Where a category chart's legend entries come from: one a layer group (two for the I-beam
// charts) or one a variable; the group's label or the template's entry.
struct LegendSource {
    bool byGroup = false, twoPerGroup = false, groupLabels = false;
};

// Chart types without a case of their own get the same all-false source as Variables: one entry
// per variable, with its text from the template.
LegendSource LegendSourceOf(ChartType t) {
    switch (TraitsOf(t).legendEntries) {
        case LegendEntries::Variables: return {};
        case LegendEntries::Groups: return {true, false, true};
        case LegendEntries::GroupPairs: return {true, true, true};
        case LegendEntries::GroupPairsOfTemplate: return {true, true, false};
    }
    return {};
}

// A text item of the template as an owned copy with its length (without the NUL); null and 0
// when the item is absent.
char* TakeItem(int16_t code, int32_t* length) {
    // DtGetString counts the NUL, while the records keep lengths without it, so a reported 6
    // becomes 5. A reported 0 stays 0 and does not turn into -1.
    int32_t withNul = 0;
    char* text = model::DtGetString(code, &withNul);
    *length = text && withNul > 0 ? withNul - 1 : 0;
    return text;
}

// Replaces the text of a cell by the item when it exists; answers whether it did.
bool ReplaceByItem(int16_t code, char** text, int32_t* length) {
    int32_t n = 0;
    char* item = TakeItem(code, &n);
    if (!item) return false;
    util::MemFree(*text);
    *text = item;
    *length = n;
    return true;
}

// The block takes ownership of the text. A null text with length 0 therefore empties the line,
// which is how an absent title or footnote is stored.
void SetLine(TextBlockRec& block, int k, char* text, int32_t length) {
    util::MemFree(block.text[k]);
    block.text[k] = text;
    block.line[k].length = length;
}

// Step 2: the five title and footnote lines.
void TitleLines(TextBlockRec& block) {
    // The 0 in the middle only holds the place of the third line, which the loop skips: that line
    // has two possible sources, with the split-file header preferred to the subtitle.
    const int16_t codes[5] = {model::kDtTitle1, model::kDtTitle2, 0, model::kDtFoot1, model::kDtFoot2};
    for (int k : {0, 1, 3, 4}) {
        int32_t n = 0;
        char* text = TakeItem(codes[k], &n);
        SetLine(block, k, text, n);
    }
    int32_t n = 0;
    char* third = TakeItem(model::kDtSplitFileHeader, &n);
    if (!third) third = TakeItem(model::kDtSubtitle, &n);
    if (third) {
        SetLine(block, 2, third, n);
    } else {
        block.line[2].length = 0;
    }
}

// A new shown reference line appended to the list; one that cannot be had is left out.
void AppendRefLine(RefLineItemRec** head, int32_t* count, double value, int32_t id) {
    // The item is zeroed before Init, and the three values are set after it so that nothing Init
    // writes can replace them. Once appended, the item belongs to the list. If the allocation
    // fails, the list and its count stay as they are.
    auto* item = static_cast<RefLineItemRec*>(util::MemAlloc(sizeof(RefLineItemRec)));
    if (!item) return;
    std::memset(item, 0, sizeof *item);
    RefLineItem::Init(item);
    item->refshown = 1;
    item->refvalue = value;
    item->refid = id;
    RefLineItemList::Append(head, item, count);
}

void StripAxis(ScaleAxisFields& a) {
    util::MemFree(a.ttltext);
    // The pointer must be null after the release: the title replacement that can follow on the
    // same axis frees whatever the cell still holds, and a stale pointer would be freed twice.
    a.ttltext = nullptr;
    a.ttllen = 0;
    a.ttlstate = kStateToDraw;
    a.qlabels = 0;
    a.labstate = kStateToDraw;
    a.qticks = 0;
    a.tickstate = kStateToDraw;
}

// Steps 4.2 and 4.3: the reference lines and the scale type of the axis code.
void AxisLinesAndType(ScaleAxisFields& a, int16_t code) {
    // The loop takes the axis's lines until the template has no more, each with id 0, since they
    // are placed by value. The scale type is touched only when it is nonzero and differs from the
    // current one, so an unchanged type does not force a recompute.
    double position = 0;
    while (model::DtNextRefLine(code, &position) == kDone) AppendRefLine(&a.refhead, &a.refcount, position, 0);
    int16_t type = 0;
    if (model::DtGetScaleSetting(code, &type) == kDone && type != 0 && type != a.scaletype) {
        a.scaletype = type;
        a.typestate = kStateRecompute;
    }
}

// One attribute record on a population.
void ApplyToPopulation(PopulationRec& p, int16_t type, int16_t value) {
    switch (type) {
    case 1:
        if (p.lnatpt) p.lnatpt->color = value;
        break;
    case 2:
        p.mrktyp = value;
        break;
    case 3:
        p.mrksize = value;
        break;
    case 4:
    case 9:
        if (p.lnatpt) p.lnatpt->linePattern = value;
        break;
    case 5:
    case 10:
        if (p.lnatpt) p.lnatpt->weight = value;
        break;
    case 6:
        if (p.lnsppt) p.lnsppt->interpolation = value;
        break;
    case 7:
    case 12:
        if (p.bratpt) p.bratpt->fillPattern = value;
        break;
    case 8:
    case 11:
        if (p.bratpt) p.bratpt->fillColor = value;
        break;
    case 13:
        // The value is inverted: 0 sets the flag to 1 and any other value clears it.
        // ApplyToSubgroup treats type 13 the same way.
        p.qlnmrkon = value == 0 ? 1 : 0;
        break;
    case 14:
        if (p.lnmapt) p.lnmapt->color = value;
        break;
    default:
        break;
    }
}

// One attribute record on a scatter subgroup: the colour goes to its line and its markers, the
// line pattern and weight to its line.
void ApplyToSubgroup(ScatterSubgroupRec& s, int16_t type, int16_t value) {
    switch (type) {
    case 1:
        if (s.lineStyle) s.lineStyle->color = value;
        if (s.markerStyle) s.markerStyle->color = value;
        break;
    case 2:
        s.markerSymbol = value;
        break;
    case 3:
        s.markerSize = value;
        break;
    case 4:
        if (s.lineStyle) s.lineStyle->linePattern = value;
        break;
    case 5:
        if (s.lineStyle) s.lineStyle->weight = value;
        break;
    case 6:
        s.interpolation = value;
        break;
    case 13:
        s.markersShown = value == 0 ? 1 : 0;
        break;
    default:
        break;
    }
}

// The host's choice stays: the style group an attribute type belongs to is kept, so that the
// prepare pass of the new chart does not give it the default cycles in its place.
void KeepStyleGroupOf(CategoryTypeBlockRec& b, int16_t type) {
    switch (type) {
    case 1:
    case 4:
    case 5:
    case 9:
    case 10:
        b.lineStylesKept = 1;
        break;
    case 2:
    case 3:
    case 13:
        b.markerChoiceKept = 1;
        break;
    case 7:
    case 8:
    case 11:
    case 12:
        b.barStylesKept = 1;
        break;
    case 14:
        b.markerStylesKept = 1;
        break;
    default:
        break;
    }
}

// Step 7: the attribute records on the populations of a category block (null: read and dropped).
void PopulationAttributes(CategoryTypeBlockRec* block) {
    const bool skipCycle1 = util::OptionFlag131Off() != 0;
    int32_t id1 = 0, id2 = 0;
    int16_t type = 0, value = 0, cycle = 0;
    while (model::DtNextAttrRecord(&id1, &id2, &type, &value, &cycle) == kDone) {
        // A rejected record must continue the loop and not end it, because the records after it
        // may still apply.
        if ((skipCycle1 && cycle == 1) || type < 1 || type > 14) continue;
        // id1 is a zero-based index into the population table: with popCount 3, ids 0 to 2 are
        // accepted and 3 is dropped.
        if (!block || !block->popTable || id1 < 0 || id1 >= block->popCount) continue;
        ApplyToPopulation(block->popTable[id1], type, value);
        // The group is marked as kept only after a record has reached an existing population, so
        // dropped records leave the default cycles in force.
        KeepStyleGroupOf(*block, type);
    }
}

// Both lines are nulled after the release, so an entry can be released again, or left without a
// new text, with no dangling pointer.
void ReleaseLines(LegendEntryRec& entry) {
    util::MemFree(entry.line1);
    util::MemFree(entry.line2);
    entry.line1 = entry.line2 = nullptr;
}

// Bounds are checked here so that callers can pass indexes computed from group or variable counts,
// which need not match the number of legend entries. The answer can also be null when the slot
// itself is empty.
LegendEntryRec* EntryAt(LegendRec& legend, int32_t i) {
    if (!legend.entries || i < 0 || i >= legend.entryCount) return nullptr;
    return legend.entries[i];
}

// Step 9.6: the legend texts of a category chart, from the group labels or the template's entries.
void CategoryLegendEntries(LegendRec& legend, ChartType t) {
    const LegendSource source = LegendSourceOf(t);
    int32_t n = 0;
    if (source.byGroup) {
        // The layer cursor is reset before the loop, which calls DmFirstLayer once per pass when
        // the labels come from the groups. A negative layer gives no text for that pass.
        model::DmResetLayerCursor();
        const int32_t groups = model::DmGroupCount();
        n = source.twoPerGroup ? 2 * groups : groups;
    } else {
        n = model::DmVariableCountChecked();
    }
    const bool fromGroups = source.groupLabels;
    for (int32_t i = 0; i < n; ++i) {
        char* text = nullptr;
        if (fromGroups) {
            const int32_t group = model::DmFirstLayer();
            if (group >= 0) text = model::DmGetGroupLabel(group);
        } else {
            text = model::DtGetLegendEntry(i);
        }
        // For GroupPairs each pass uses up two entries: the first is emptied and the second takes
        // the group's label. With 3 groups n is 6, i starts the passes at 0, 2 and 4, and the
        // labels land in entries 1, 3 and 5.
        if (TraitsOf(t).legendEntries == LegendEntries::GroupPairs) {
            if (LegendEntryRec* first = EntryAt(legend, i)) ReleaseLines(*first);
            ++i;
        }
        // An absent text leaves the entry's present lines alone, so the release of the old lines
        // has to come after this test.
        if (!text) continue;
        LegendEntryRec* entry = EntryAt(legend, i);
        if (!entry) {
            util::MemFree(text);
            continue;
        }
        ReleaseLines(*entry);
        char* head = nullptr;
        char* tail = nullptr;
        TextSplitAt(text, &head, &tail, kLegendLineLength);
        entry->line1 = head;
        entry->line2 = tail;
        // The split may hand back the original text as its head. The entry then owns it and it
        // must not be freed; otherwise the head is a separate block and the original is released
        // here.
        if (head != text) util::MemFree(text);
    }
}

// Step 9 for the category family.
void CategorySettings(ChartContextRec& c, ChartType t) {
    if (c.categoryAxis) {
        int32_t point = 0;
        while (model::DtNextRefPoint(&point) == kDone) {
            // Template points count from 1 and line ids from 0, so point 5 becomes id 4. The value
            // stays 0 because a line on the category axis is told apart by its id.
            AppendRefLine(&c.categoryAxis->refhead, &c.categoryAxis->refcount, 0, point - 1);
        }
    }
    if (c.typeBlock) {
        CategoryTypeBlockRec& b = c.typeBlock->category;
        const bool markers = model::DtGetMarkers() != 0;
        for (int32_t i = 0; b.popTable && i < b.popCount; ++i) {
            PopulationRec& p = b.popTable[i];
            // This runs after the attribute records of step 7, so for populations of dtype 1 the
            // chart-wide marker switch overrides a type 13 record that turned the markers off.
            if (markers && p.dtype == 1) {
                p.qlnmrkon = 1;
                b.markerChoiceKept = 1;  // kept as the host asked, not reset by the prepare pass
            }
            int16_t display = 0;
            if (model::DtGetSeriesDisplayType(i, &display) == kDone && display == 25 && p.lnsppt) {
                p.lnsppt->interpolation = 8;
            }
        }
        if (model::DtGetStackedBar() != 0) {
            b.blockState = kStateRecompute;
            b.stackedFlag = 1;
        }
        // Clustering is tested after stacking, so when the template asks for both, stackedFlag
        // ends at 0 and the bars are clustered.
        if (model::DtGetCluster() != 0) {
            b.blockState = kStateRecompute;
            b.stackedFlag = 0;
        }
        if (model::DtGetDropBar() != 0) {
            b.dropLineState = kStateToDraw;
            b.dropLinesShown = 1;
        }
    }
    if (c.legend) CategoryLegendEntries(*c.legend, t);
}

// Step 9 for the scatterplot, before its own items.
void ScatterSettings(ScatterTypeBlockRec& s) {
    // The regression line is one straight fit, a polynomial of degree 1, through the whole data;
    // the fits per subgroup are switched off. The switches are set even when there is no options
    // record to take the degree.
    if (model::DtGetRegressionLine() != 0) {
        s.fitsState = kStateToDraw;
        s.fitLineOn = 1;
        s.optionsState = 1;
        s.fitWhole = 1;
        s.fitGroups = 0;
        if (s.fitOptions) {
            s.fitOptions->smoother = 0;
            s.fitOptions->polyFit = 1;
            s.fitOptions->degree = 1;
        }
    }
    if (model::DtGetSunflowerMean() != 0) {
        s.pointsState = 1;
        s.sunflowerMode = 1;
        s.petalPlacement = 2;
        s.petalMode = 0;  // automatic petals
    }
    // Each answer is tested before v is used, because the variable is shared by the three queries.
    // The attribute records are applied later, in ScatterDataPassItems, so their size,
    // interpolation and marker settings win over the ones made here.
    for (int32_t i = 0; s.groups && i < s.recordCount; ++i) {
        ScatterSubgroupRec& g = s.groups[i];
        int16_t v = 0;
        if (model::DtGetSeriesDisplayType(i, &v) == kDone) {
            if (v == 24) g.interpolation = 6;
            if (v == 27) g.interpolation = 12;
        }
        if (model::DtGetSeriesMarkersOn(i, &v) == kDone) g.markersShown = v;
        if (model::DtGetSeriesMarkerSize(i, &v) == kDone) g.markerSize = v;
    }
}

}  // namespace

char* TextCopyPrefix(const char* text, int32_t n) {
    // The sum is formed in 64 bits, so the largest n cannot overflow before the limit test. The
    // caller must supply at least n readable bytes and owns the copy.
    if (n < 0 || !util::FitsInBlock(static_cast<int64_t>(n) + 1, 1)) return nullptr;
    char* copy = static_cast<char*>(util::MemAlloc(static_cast<size_t>(n) + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, text, static_cast<size_t>(n));
    copy[n] = '\0';
    return copy;
}

// The function takes over the text in every case. A text of 27 characters gives lines of 20 and 7
// characters and is then released; an empty text is released too and leaves both lines null.
void LegendEntrySetText(char** line1, char** line2, char* text) {
    util::MemFree(*line1);
    util::MemFree(*line2);
    *line1 = *line2 = nullptr;
    if (!text) return;
    const size_t n = std::strlen(text);
    if (n >= 1 && n <= static_cast<size_t>(kLegendLineLength)) {
        *line1 = text;
        return;
    }
    if (n > 0) {
        const size_t rest = n - kLegendLineLength;
        *line1 = TextCopyPrefix(text, kLegendLineLength);
        *line2 = TextCopyPrefix(text + kLegendLineLength, rest < util::kBlockLimit ? static_cast<int32_t>(rest) : -1);
    }
    util::MemFree(text);
}

void ScatterDataPassItems(ScatterTypeBlockRec& block, LegendRec& legend, ScaleAxisRec& scaleAxis) {
    if (block.groupsSplit != 0) return;
    for (int32_t k = 0; k < block.recordCount; ++k) {
        // The id starts at -1 on each pass, so a call that delivers none finds no entry and its
        // text is released. A valid id with a null text clears that entry's lines.
        int32_t id = -1;
        char* text = model::DtNextOverlayLegend(&id);
        LegendEntryRec* entry = id < block.recordCount ? EntryAt(legend, id) : nullptr;
        if (entry) {
            LegendEntrySetText(&entry->line1, &entry->line2, text);
        } else {
            util::MemFree(text);
        }
    }
    int32_t id1 = 0, id2 = 0;
    int16_t type = 0, value = 0, cycle = 0;
    while (model::DtNextAttrRecord(&id1, &id2, &type, &value, &cycle) == kDone) {
        if (block.groups && id1 >= 0 && id1 < block.recordCount) ApplyToSubgroup(block.groups[id1], type, value);
    }
    ReplaceByItem(model::kDtXAxisTitle, &scaleAxis.ttltext, &scaleAxis.ttllen);
    ReplaceByItem(model::kDtLegendTitle, &legend.titleText, &legend.titleLength);
}

void ChartDataDerivedScale(ScaleAxisRec& axis, ChartTypeBlockRec* typeBlock) {
    ReplaceByItem(model::kDtDerivedScaleTitle, &axis.ttltext, &axis.ttllen);
    double a = 0, b = 0;
    // Units fill slots 0 and 1, points slots 2 and 3. Each pair is replaced only when the template
    // has it, so one can be given without disturbing the other.
    if (model::DtGetDerivedUnits(model::kAxisY, &a, &b) == kDone) {
        axis.derived[0] = a;
        axis.derived[1] = b;
        axis.derivstate = kStateRecompute;
    }
    if (model::DtGetDerivedPoints(model::kAxisY, &a, &b) == kDone) {
        axis.derived[2] = a;
        axis.derived[3] = b;
        axis.derivstate = kStateRecompute;
    }
    if (model::DtGetIncrements(model::kAxisY, &a, &b) == kDone) {
        axis.sinc = static_cast<float>(a);
        axis.sminor = static_cast<float>(b);
        axis.rangestate = kStateRecompute;
    }
    // The caller passes null for charts whose type block is not of the category layout, which
    // keeps the two switches below from being written into another family's fields.
    if (!typeBlock) return;
    CategoryTypeBlockRec& block = typeBlock->category;
    block.valuesInBars1 = block.valuesInBars2 = model::DtGetValuesInBars();
    block.derivedAxisFlag = model::DtHasDerivedScale(model::kAxisY) ? 1 : 0;
}

int32_t ChartDataPass(ChartContextRec& c) {
    if (!model::DtGetTemplate()) return 0;
    // Without a header the chart is of no type: only the type-free settings apply.
    const ChartHeaderRec* header = c.header;
    const bool scatter = header && TraitsOf(header->chartType).axisLayout == AxisLayout::ScatterPair;
    const bool histogram = header && TraitsOf(header->chartType).axisLayout == AxisLayout::Interval;
    const bool categoryFamily = header && HasCategoryBlock(header->chartType);
    const bool takesCategoryItems = header && TraitsOf(header->chartType).categoryItems;
    const bool categoryBlock = c.typeBlock && categoryFamily;

    if (c.textBlock) TitleLines(*c.textBlock);
    int16_t orientation = 0;
    if (c.header && model::DtGetPlotOrientation(&orientation) == kDone) {
        c.header->orientation = orientation;
        c.header->chartState = kStateRecompute;
    }
    // In a scatterplot the scale axis carries x and the horizontal axis y; in other charts the
    // scale axis carries y. Each axis-off switch, reference line and scale type is matched to its
    // record through these codes.
    const int16_t scaleCode = scatter ? model::kAxisX : model::kAxisY;
    if (ScaleAxisRec* s = c.scaleAxis) {
        const bool off = (model::DtGetXAxisOff() != 0 && scaleCode == model::kAxisX) ||
                         (model::DtGetYAxisOff() != 0 && scaleCode == model::kAxisY);
        if (off) StripAxis(*s);
        AxisLinesAndType(*s, scaleCode);
        // The 3-D bars' value axis takes the value title too.
        const bool bars3d = header && header->chartType == ChartType::Bars3d;
        if (takesCategoryItems || bars3d) ReplaceByItem(model::kDtYAxisTitle, &s->ttltext, &s->ttllen);
    }
    const int16_t horizCode = scatter ? model::kAxisY : kNoAxisCode;
    if (HorizAxisRec* h = c.horizAxis) {
        if (model::DtGetYAxisOff() != 0 && horizCode == model::kAxisY) StripAxis(*h);
        AxisLinesAndType(*h, horizCode);
    }

    if (c.legend && model::DtGetLegendOff() != 0) c.legend->shown = 0;
    if (c.options && model::DtGetSquarePlots() != 0) c.options->isotropicFlag = 1;
    double origin = 0;
    if (categoryBlock && model::DtGetBarOrigin(&origin) == kDone) {
        CategoryTypeBlockRec& b = c.typeBlock->category;
        b.originValue = static_cast<float>(origin);
        b.originShown = 1;
        b.originState = kStateRecompute;
    }
    int16_t every = 0, skip = 0;
    if (c.categoryAxis && model::DtGetLabelEvery(&every, &skip) == kDone) {
        // The label step is taken whenever the template has one, but the tick mode changes only
        // for a nonzero skip; a skip of 0 leaves the mode as it was.
        c.categoryAxis->labevery = every;
        if (skip != 0) c.categoryAxis->tickmode = 1;
    }
    if (takesCategoryItems) PopulationAttributes(categoryBlock ? &c.typeBlock->category : nullptr);
    int16_t spacing = 0;
    if (categoryBlock && model::DtGetInterBarSpacing(&spacing) == kDone) c.typeBlock->category.interBarSpace = spacing;

    if (histogram && c.typeBlock && model::DtGetNormalCurve() != 0) {
        c.typeBlock->hist.showNormalCurve = 1;
        c.typeBlock->hist.curveState = kStateToDraw;
    } else if (scatter && c.typeBlock) {
        ScatterSettings(c.typeBlock->scatter);
        // The items need both the legend and the scale axis, since the texts go to one and the
        // title to the other. With either missing, the subgroups' attribute records are not
        // applied.
        if (c.legend && c.scaleAxis) ScatterDataPassItems(c.typeBlock->scatter, *c.legend, *c.scaleAxis);
    } else if (categoryFamily) {
        CategorySettings(c, header->chartType);
    }

    if (model::DtHasDerivedScale(model::kAxisY) && c.axes3d) {
        ChartDataDerivedScale(c.axes3d[1], categoryBlock ? c.typeBlock : nullptr);
    }
    // The release has to come last, because all the steps above read from the template. A later
    // call then finds no template and returns at once.
    model::DtFree();
    return 0;
}

}  // namespace render

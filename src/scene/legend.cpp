// The legend element.
#include "scene/legend.h"

#include <cstring>

#include "render/chart_context.h"
#include "render/legend_record.h"
#include "scene/chart.h"
#include "scene/dialog_runner.h"
#include "util/element_texts.h"
#include "util/memory.h"

namespace scene {

namespace {

// Ties a chart's legend record to the scene and carries its contents between that record, the
// legend dialog, attribute-set blocks and exchange records. The constructor points the title, the
// items, the shown flag and the title text at fields of the same record. Item texts are handled
// apart from these: EditLegend writes them through the label table, Import replaces the entry
// lines directly, and both set entriesState to 1 afterwards. Without a record, Field hands out
// null pointers and the loops over the items do not run.
template <class T>
T* Field(render::LegendRec* record, T render::LegendRec::*member) {
    return record ? &(record->*member) : nullptr;
}

// An engine-pool copy of the text; null for an empty text or when there is no memory.
char* PoolCopy(const char* text) {
    const size_t n = text ? std::strlen(text) : 0;
    if (n == 0) return nullptr;
    // The extra byte holds the terminator, which the copy below takes along.
    char* copy = static_cast<char*>(util::MemAlloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

// Null and empty count as the same text, which matches PoolCopy storing an empty line as null.
bool SameLine(const char* stored, const char* text) {
    return std::strcmp(stored ? stored : "", text ? text : "") == 0;
}

// The old line is freed before the new text is read, so the text must not point into the old line.
// If the copy gets no memory, the line ends up null.
void ReplaceLine(char*& line, const char* text) {
    util::MemFree(line);
    line = PoolCopy(text);
}

// Takes ownership of the pair: the list holds it after a successful insert, otherwise it is
// deleted here. Moving to the last record first keeps the names in the order they were added.
void AppendName(model::LegendNameList& list, model::NamePairRec* pair) {
    if (!pair) return;
    model::LegendNameListIter it(list);
    it.Last();
    if (it.InsertAfter(pair) != util::kListDone) delete pair;
}

}  // namespace

render::LegendRec* GetLegendRec(const ChartElement& element) {
    render::ChartContextRec* context = element.GetContext();
    return context ? context->legend : nullptr;
}

// The record pointer is declared first in the class and so is initialised before the members that
// take addresses inside it. The title element and the title text share one state cell, titleState.
Legend::Legend(ChartElement* parent)
    : CompositeElement(parent),
      record_(GetLegendRec(*this)),
      title_(Field(record_, &render::LegendRec::titleKey), Field(record_, &render::LegendRec::titleStyle),
             Field(record_, &render::LegendRec::titleState), this),
      items_(Field(record_, &render::LegendRec::entriesKey), Field(record_, &render::LegendRec::entryStyle),
             Field(record_, &render::LegendRec::entriesState), this),
      shown_(Field(record_, &render::LegendRec::shown), Field(record_, &render::LegendRec::legendState), 1),
      titleText_(Field(record_, &render::LegendRec::titleText), Field(record_, &render::LegendRec::titleState),
                 Field(record_, &render::LegendRec::titleLength), 1) {}

Legend::~Legend() = default;

void Legend::GetChildren(ElementPtrList& list) {
    list.Add(&title_);
    list.Add(&items_);
}

int16_t Legend::EditLegend() {
    const int32_t itemCount = record_ ? record_->shownItems : 0;
    model::LegendNameList names;
    for (int32_t i = 0; i < itemCount; ++i) {
        char* first = render::LabelTableCopyText(*record_, i, render::kLegendLine1);
        char* second = render::LabelTableCopyText(*record_, i, render::kLegendLine2);
        AppendName(names, new model::NamePairRec(first ? first : "", second ? second : ""));
        // The pair has been built from the two copies, which belong to this loop and go back to
        // the pool.
        util::MemFree(first);
        util::MemFree(second);
    }
    char title[LegendDialogRequest::kTitleField];
    titleText_.Get(title, sizeof title);
    LegendDialogRequest request(GetChartWindow(), shown_.Get(), names, title, title_.GetJustify());
    FreeRecords(names);
    // Any answer but 1 leaves the legend, the chart's changed mark and the drawing untouched.
    if (RunDialog(request) != 1) return 1;
    SetRootChanged();
    shown_.Set(request.shown);
    // Limits the returned title to 80 characters before it is compared and stored.
    request.title[kLegendTitleMax] = '\0';
    if (std::strcmp(request.title, title) != 0) titleText_.Set(request.title);  // a longer title comes back cut
    title_.SetJustify(request.justify);
    model::LegendNameListIter it(request.names);
    int32_t i = 0;
    // Stops at the shorter of the two: five returned pairs for three items write only the first
    // three. Without a record the count is 0, so the dereference below is never reached.
    for (model::NamePairRec* pair = it.First(); pair && i < itemCount; pair = it.Next(), ++i) {
        render::LabelTableSetText(*record_, i, render::kLegendLine1, pair->first[0] ? pair->first : nullptr);
        render::LabelTableSetText(*record_, i, render::kLegendLine2, pair->second[0] ? pair->second : nullptr);
    }
    if (record_) record_->entriesState = 1;
    RedrawRoot();
    return 1;
}

void Legend::Export(model::LegendBlock& block) {
    titleText_.Get(block.title, sizeof block.title);
    if (record_ && record_->entries) {
        for (int32_t i = 0; i < record_->entryCount; ++i) {
            const render::LegendEntryRec* entry = record_->entries[i];
            if (entry) AppendName(block.itemNames, new model::NamePairRec(entry->line1, entry->line2));
        }
    }
    block.exportFlag = 0;
    block.titleJustify = title_.GetJustify();
    block.shown = shown_.Get();
    title_.GetStyle(block.titleStyle);
    items_.GetStyle(block.itemStyle);
}

void Legend::Import(const model::LegendBlock& block) {
    char title[kLegendTitleMax + 1];
    util::StrCopyOrDefault(title, sizeof title, block.title);
    titleText_.Set(title);
    if (record_ && record_->entries) {
        // The iterator is built on a non-const list; the loop only reads the names.
        auto& names = const_cast<model::LegendNameList&>(block.itemNames);
        model::LegendNameListIter it(names);
        int32_t i = 0;
        for (model::NamePairRec* pair = it.First(); pair && i < record_->entryCount; pair = it.Next(), ++i) {
            render::LegendEntryRec* entry = record_->entries[i];
            if (!entry) continue;
            // Skipping equal texts avoids a needless reallocation and leaves entriesState as it
            // was. If one line differs, both are replaced.
            if (SameLine(entry->line1, pair->first) && SameLine(entry->line2, pair->second)) continue;
            ReplaceLine(entry->line1, pair->first);
            ReplaceLine(entry->line2, pair->second);
            record_->entriesState = 1;
        }
    }
    items_.SetStyle(block.itemStyle);
    shown_.Set(block.shown);
    title_.SetJustify(block.titleJustify);
    title_.SetStyle(block.titleStyle);
}

void Legend::GetRecord(LegendExchangeRec& out) {
    out.shown = shown_.Get();
    title_.GetStyle(out.titleStyle);
    // Set after GetStyle has filled the record, so that call cannot overwrite it; TakeOver reads
    // the justification back from this field.
    out.titleStyle.callerCode = title_.GetJustify();
    items_.GetStyle(out.itemStyle);
    const char* raw = titleText_.Raw();
    out.title.Assign(raw ? raw : "");
    if (Chart* chart = GetRootChart()) {
        out.family = chart->GetFamily();
        out.subfamily = chart->GetSubfamily();
    }
}

void Legend::TakeOver(const LegendExchangeRec& record) {
    Chart* chart = GetRootChart();
    const int16_t family = chart ? chart->GetFamily() : 0;
    const int16_t subfamily = chart ? chart->GetSubfamily() : 0;
    // For example, family 3 with subfamily 1 ignores the flag of family 3 with subfamily 2, but
    // two charts of family 0 share it whatever their subfamilies. A missing chart counts as family
    // 0.
    if ((family == record.family && subfamily == record.subfamily) || (family == 0 && record.family == 0))
        shown_.Set(record.shown);
    const char* mine = titleText_.Raw();
    const char* theirs = record.title.GetText();
    // Null and empty both count as having no title, and an empty incoming title changes nothing.
    if ((!mine || !*mine) && theirs && *theirs) {
        char title[kLegendTitleMax + 1];
        util::StrCopyOrDefault(title, sizeof title, theirs);
        titleText_.Set(title);
    }
    title_.SetStyle(record.titleStyle);
    title_.SetJustify(record.titleStyle.callerCode);
    items_.SetStyle(record.itemStyle);
}

}  // namespace scene

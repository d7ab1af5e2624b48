// Legend entries of the category charts.
#include "charts/category/legend_entries_internal.h"

#include <cstring>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "model/current_matrix.h"
#include "util/memory.h"

namespace charts::category {

namespace {

// Allocates, names and frees legend entries. An entry owns its two heap texts, and the naming
// methods change them through ReplaceLine, which frees the old text and takes over the new
// pointer. A caller must therefore hand it memory that MemFree can release and must not free that
// memory itself.
void ReplaceLine(char*& line, char* text) {
    util::MemFree(line);
    line = text;
}

// The first 20 characters of the variable's converted name, or null without one.
char* Name20(int32_t variable) {
    char* name = model::DmGetVariableNameConverted(variable);
    char* cut = nullptr;
    if (name) StrCopy20(name, &cut);
    // The converted name is a copy that belongs to the caller, so it is released once the cut text
    // exists.
    util::MemFree(name);
    return cut;
}

}  // namespace

int32_t StrCopy20(const char* text, char** out) {
    *out = static_cast<char*>(util::MemAlloc(kLabelWidth + 1));
    if (!*out) return 1;
    // strnlen stops at the label width, and a null text gives an empty string rather than a
    // failure.
    size_t n = text ? strnlen(text, kLabelWidth) : 0;
    std::memcpy(*out, text ? text : "", n);
    (*out)[n] = '\0';
    return 0;
}

int32_t LegendEntriesAlloc(LegendEntryRec*** cell, int32_t n) {
    *cell = nullptr;
    LegendEntryRec** table = PopAllocArray<LegendEntryRec*>(n, kCellBytes);
    if (!table) return kErrorNoMemory;
    for (int32_t i = 0; i < n; ++i) {
        table[i] = PopAllocArray<LegendEntryRec>(1, 2 * kCellBytes);
        if (!table[i]) {
            // Passing i frees just the entries made so far: a failure at entry 3 releases entries
            // 0 to 2 and the table.
            LegendEntriesFree(&table, i);
            return kErrorNoMemory;
        }
    }
    *cell = table;
    return 0;
}

void LegendEntriesFree(LegendEntryRec*** cell, int32_t n) {
    LegendEntryRec** table = *cell;
    for (int32_t i = 0; table && i < n; ++i) {
        if (!table[i]) continue;
        util::MemFree(table[i]->line1);
        util::MemFree(table[i]->line2);
        PopBlockFree(table[i]);
    }
    PopBlockFree(table);
    *cell = nullptr;
}

void LegendEntrySplitName(LegendEntryRec* entry, const char* name) {
    char* first = nullptr;
    char* second = nullptr;
    StrCopy20(name, &first);
    // A name of 45 characters gives characters 1 to 20, then 21 to 40; the last five are lost.
    if (name && std::strlen(name) > static_cast<size_t>(kLabelWidth)) StrCopy20(name + kLabelWidth, &second);
    // Both copies exist before the old lines are freed, so name may point into the entry's own
    // text.
    ReplaceLine(entry->line1, first);
    ReplaceLine(entry->line2, second);
}

void LegendEntrySetName(int32_t variable, LegendEntryRec* entry) {
    if (!entry) return;
    // Without this a short new name would keep the second line of a longer old one.
    ReplaceLine(entry->line2, nullptr);
    char* name = model::DmGetVariableNameConverted(variable);
    if (!name) {
        ReplaceLine(entry->line1, PopCopyText(""));
        return;
    }
    if (std::strlen(name) <= static_cast<size_t>(kLabelWidth))
        ReplaceLine(entry->line1, PopCopyText(name));
    else
        LegendEntrySplitName(entry, name);
    util::MemFree(name);
}

void LegendEntrySetTwoNames(int32_t a, int32_t b, LegendEntryRec* entry) {
    if (!entry) return;
    ReplaceLine(entry->line1, Name20(a));
    ReplaceLine(entry->line2, Name20(b));
}

}  // namespace charts::category

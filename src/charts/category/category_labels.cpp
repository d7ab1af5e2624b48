// Texts of the category axis and the legend.
#include "charts/category/category_labels_internal.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "model/current_matrix.h"
#include "util/memory.h"

namespace charts::category {

namespace {

// The cut mark of a label too long for its field (the ellipsis of Windows-1252).
constexpr char kCutMark = '\x85';
constexpr size_t kCutHead = 9;  // characters kept before the mark; the rest of the field keeps the end

// Writes name over label i of a blank block: whole when it fits the 20 characters, else its
// beginning, the cut mark and its end, so that long names that differ at their ends stay apart.
void PutLabel(char* block, int32_t i, const char* name) {
    // Fields lie back to back with no NUL between them, so position alone tells where a label
    // starts: label 3 begins at byte 60.
    char* field = block + static_cast<size_t>(i) * kLabelWidth;
    const size_t n = strnlen(name, kLabelWidth + 1);
    if (n <= static_cast<size_t>(kLabelWidth)) {
        std::memcpy(field, name, n);
        return;
    }
    // With 9 characters and the mark in front, 10 remain for the end. A 26-character name keeps
    // its characters 0 to 8, then the mark, then 16 to 25, which fills the field exactly.
    const size_t length = std::strlen(name), tail = kLabelWidth - kCutHead - 1;
    std::memcpy(field, name, kCutHead);
    field[kCutHead] = kCutMark;
    std::memcpy(field + kCutHead + 1, name + length - tail, tail);
}

// Null stands for a missing table and for a number outside it; the caller then leaves the field
// blank.
const char* CategoryName(const render::CategoryAxisRec& axis, int32_t category) {
    if (!axis.labfull || category < 0 || category >= axis.labfullcount) return nullptr;
    return axis.labfull[category];
}

void LabelStatesDrawn(render::CategoryAxisRec& a) {
    for (int32_t* s : {&a.ttlstate, &a.axlstate, &a.labstate, &a.labredraw, &a.refstate, &a.gridstate, &a.tickstate,
                       &a.labcontent})
        if (*s == render::kStateRecompute) *s = render::kStateToDraw;
}

}  // namespace

int32_t PopBuildCaseLabels(char*** cell, int32_t n) {
    *cell = nullptr;
    char** table = PopAllocArray<char*>(n, kCellBytes);
    if (!table) return kErrorNoMemory;
    for (int32_t i = 0; i < n; ++i) {
        char* label = model::DmGetValueLabelConverted(i);
        // An empty text fills in for a missing label, so a null entry can only mean that memory
        // ran out. The table takes over the returned label, and PopFreeCaseLabels releases it with
        // the rest.
        table[i] = label ? label : PopCopyText("");
        if (!table[i]) {
            // Entry i is null here, so just the i texts before it are released.
            PopFreeCaseLabels(&table, i);
            return kErrorNoMemory;
        }
    }
    *cell = table;
    return 0;
}

void PopFreeCaseLabels(char*** cell, int32_t n) {
    for (int32_t i = 0; *cell && i < n; ++i) util::MemFree((*cell)[i]);
    PopBlockFree(*cell);
    *cell = nullptr;
}

int32_t PopBuildTitleText(char** cell, int32_t c, int32_t l, int32_t source) {
    if (c == 0) return 0;
    util::MemFree(*cell);
    *cell = nullptr;
    // The 64-bit product cannot wrap before the limit test. With 20-character fields and the
    // 65000-byte limit, 3249 fields need 64981 bytes and pass, while 3250 need 65001 and are
    // refused.
    int64_t size = static_cast<int64_t>(c) * l + 1;
    if (c < 0 || l < 0 || size > util::kBlockLimit) return kErrorNoMemory;
    char* text = PopAllocArray<char>(size, 1);
    if (!text) return kErrorNoMemory;
    // The last byte keeps the NUL that the zero-filled block came with.
    std::memset(text, ' ', static_cast<size_t>(size - 1));
    if (source == kTitleFromRowTitle || source == kTitleFromColumnTitle) {
        char* title = source == kTitleFromRowTitle ? model::DmGetRowTitle() : model::DmGetColumnTitle();
        size_t n = title ? strnlen(title, static_cast<size_t>(l)) : 0;
        if (title) std::memcpy(text, title, n);
        // The NUL goes right behind the title, so strlen gives the title's own length and not the
        // padded width.
        text[n] = '\0';
        util::MemFree(title);
    }
    *cell = text;
    return 0;
}

void PopBuildCategoryLabels(render::CategoryAxisRec& axis) {
    int32_t n = model::DmCaseCountB();
    if (n <= 0) return;
    if (axis.labcontent != render::kStateDrawn) axis.labstate = axis.labcontent;
    if (axis.tickcontent != render::kStateDrawn) axis.tickstate = axis.tickcontent;
    if (axis.labstate == render::kStateRecompute || axis.labstate == render::kStateToDraw) {
        util::MemFree(axis.labtext);
        axis.labtext = nullptr;
        // The block also covers labcount fields when there are more of them than cases; the extra
        // ones stay blank.
        int32_t fields = std::max(n, axis.labcount);
        char* block = nullptr;
        if (PopBuildTitleText(&block, fields, kLabelWidth, kTitleBlank) == 0) {
            axis.labtext = block;
            int32_t step = std::max(axis.labevery, 1);
            model::DmResetCategoryCursor();
            // Each field uses up one category of the cursor, labelled or not. With a label step of
            // 3 and 7 cases, names land in fields 0, 3 and 6.
            for (int32_t i = 0; i < n;) {
                int32_t category = model::DmNextCategory();
                if (category == -1) break;
                if (const char* name = CategoryName(axis, category)) PutLabel(block, i, name);
                ++i;
                for (int32_t k = 1; k < step && i < n && model::DmNextCategory() != -1; ++k) ++i;
            }
            axis.labstate = render::kStateToDraw;
        }
    }
    LabelStatesDrawn(axis);
}

int32_t PopSetUpCategoryLabels(render::ChartContextRec& context) {
    render::CategoryAxisRec& axis = *context.categoryAxis;
    int32_t error = 0;
    if (!axis.labfull) {
        int32_t cases = std::max(model::DmCaseCountB(), 0);
        if (cases > 0) {
            error = PopBuildCaseLabels(&axis.labfull, cases);
            // A failed build leaves the count at 0 to match the null table, so CategoryName finds
            // nothing to read.
            axis.labfullcount = error == 0 ? cases : 0;
        }
    }
    if (error == 0 && !axis.labtext) error = PopBuildTitleText(&axis.labtext, axis.labcount, kLabelWidth, kTitleBlank);
    if (error == 0 && !axis.ttltext) error = PopBuildTitleText(&axis.ttltext, 1, 72, kTitleFromColumnTitle);
    if (error == 0) axis.ttllen = axis.ttltext ? static_cast<int32_t>(std::strlen(axis.ttltext)) : 0;
    if (error != 0) context.header->errorCode = error;
    return error;
}

}  // namespace charts::category

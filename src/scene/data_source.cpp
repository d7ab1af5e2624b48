// The data a chart shows as lists of items, and the lists turned back into matrix selections.
#include "scene/data_source.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "util/bit_set.h"
#include "util/code_tables.h"
#include "util/memory.h"
#include "util/settings.h"

namespace scene {

namespace {

// Reads a matrix's variable, category and layer selections into lists of owned items, and writes
// such lists back as selections. The state behind it is shared: one current matrix and its
// cursors, which calls here move. So an operation makes its matrix current, resets a cursor and
// then either walks it until -1 or restarts the selection and adds entries in order. Larger
// operations chain these halves: a Split method builds the lists, they are cut or rearranged, and
// a Set method replaces the selection with the result. The list classes free what they hold,
// except the one shared placeholder, which is recognized by address.
constexpr int32_t kItemIdMax = 32767;
constexpr int16_t kPlainKind = 3;

// The id field is 16 bits wide, so the range is checked before the cast: 32768 would otherwise
// wrap to a negative id. The lower bound of -2 leaves room for the two negative markers used here,
// -1 and -2.
DataItemRec* NewItem(int32_t index) {
    if (index < -2 || index > kItemIdMax) return nullptr;
    DataItemRec* item = new DataItemRec;
    if (item) item->id = static_cast<int16_t>(index);
    return item;
}

// A bit set as wide as a count; an empty one for a count of 0 or below.
util::BitSet MarksFor(int32_t count) { return util::BitSet(std::max<int32_t>(count, 0), 0); }

// When a matrix has no control or name variable the model answers -1, which no loop index from 0
// upwards can equal, so no separate test is needed.
bool IsControlOrName(int32_t index) {
    return index == model::DmGetControlVariable() || index == model::DmGetNameVariable();
}

bool HasName(int32_t index) { return model::DmVariableHasNoName(index) == 0; }

}  // namespace

// ---- lists

bool DataItemList::Append(DataItemRec* item) {
    // Item makers answer null for an index that does not fit, and their result is passed straight
    // in here, so null is simply not appended. For any other item the list takes ownership at
    // once: the caller must not free it, even when the answer is false.
    if (!item) return false;
    DataItemListIter it(*this);
    it.Last();
    if (it.InsertAfter(item) == util::kListDone) return true;
    if (item != DataItemPlaceholder()) delete item;
    return false;
}

void DataItemList::Clear() {
    DataItemListIter it(*this);
    // Remove unlinks the current node and hands back its element, so the loop empties the list
    // from the front without stepping the iterator itself.
    while (!it.AtEnd()) {
        DataItemRec* item = it.Remove();
        if (item != DataItemPlaceholder()) delete item;
    }
}

void DataItemList::Assign(const DataItemList& other) {
    // Clear would free the very items about to be copied if a list were assigned to itself.
    if (&other == this) return;
    Clear();
    for (const util::ListNodeRec* n = other.FirstNode(); n; n = n->next) {
        auto* item = static_cast<DataItemRec*>(n->element);
        // The placeholder goes in as the same pointer. A copy would have id -2 too, but would fail
        // the address comparisons that keep it from being freed or written as a variable.
        if (item == DataItemPlaceholder()) {
            Append(item);
            continue;
        }
        DataItemRec* copy = new DataItemRec(*item);
        Append(copy);
    }
}

void DataItemList::SetKinds(int16_t kind) {
    for (util::ListNodeRec* n = FirstNode(); n; n = n->next) {
        auto* item = static_cast<DataItemRec*>(n->element);
        // The placeholder is one object shared by all lists, so writing a kind into it here would
        // show up in every other list that holds it.
        if (item != DataItemPlaceholder()) item->kind = kind;
    }
}

void DataItemList::RemoveById(int16_t id) {
    DataItemListIter it(*this);
    for (DataItemRec* item = it.First(); item; item = it.Next()) {
        if (item->id != id) continue;
        // The item is unlinked before it is freed, so the list never holds a dangling pointer. The
        // method returns right after, which leaves later items with the same id in place.
        it.Remove();
        if (item != DataItemPlaceholder()) delete item;
        return;
    }
}

// Only ids and their order count; names, kinds and modes are not compared. Ids 3, 5 against 5, 3
// answer 0, and two empty lists answer 1.
int16_t DataItemList::Equals(const DataItemList& a, const DataItemList& b) {
    if (a.Count() != b.Count()) return 0;
    const util::ListNodeRec* x = a.FirstNode();
    const util::ListNodeRec* y = b.FirstNode();
    for (; x && y; x = x->next, y = y->next)
        if (static_cast<DataItemRec*>(x->element)->id != static_cast<DataItemRec*>(y->element)->id) return 0;
    return 1;
}

// The new sublist belongs to this list, and the pointer handed back is only for filling it. If the
// node cannot be inserted the sublist is deleted here.
DataItemList* DataItemListList::AddList() {
    auto* list = new DataItemList;
    if (!list) return nullptr;
    DataItemListListIter it(*this);
    it.Last();
    if (it.InsertAfter(list) == util::kListDone) return list;
    delete list;
    return nullptr;
}

// Deleting a sublist runs its destructor, which frees that layer's items in turn and spares the
// placeholder.
void DataItemListList::Clear() {
    DataItemListListIter it(*this);
    while (!it.AtEnd()) delete it.Remove();
}

DataItemRec* DataItemPlaceholder() {
    // A function static is built once, on first use, and is not heap memory, so its address stays
    // the same for the whole run and it must not be deleted.
    static DataItemRec placeholder = [] {
        DataItemRec item;
        item.id = -2;
        return item;
    }();
    return &placeholder;
}

// ---- items

void DataSource::MakeCurrent() { model::DmSetCurrentMatrix(model::MatrixFromHandle(GetMatrixHandle())); }

// Takes over the text on every path, including a size of 0 or below, where the field is left
// untouched. Callers must not use or free it afterwards.
void DataSource::CopyOwnedName(char* field, char* text, int32_t size) {
    if (size <= 0) {
        util::MemFree(text);
        return;
    }
    const char* source = text ? text : "Unknown";
    // One byte is kept back for the terminator: with a size of 72 at most 71 characters are
    // copied, and the terminator lands at index 71 at the latest. The scan stops there too, so a
    // longer text is not read to its end.
    const size_t n = strnlen(source, static_cast<size_t>(size - 1));
    std::memcpy(field, source, n);
    field[n] = '\0';
    util::MemFree(text);
}

// The item makers read whichever matrix is current and do not set it, so a caller has to call
// MakeCurrent first. The index is checked before any name is fetched.
DataItemRec* DataSource::NewVariableItem(int32_t index) {
    DataItemRec* item = NewItem(index);
    if (item) CopyOwnedName(item->name, model::DmGetVariableName(index), DataItemRec::kNameField);
    return item;
}

DataItemRec* DataSource::NewSeriesItem(int32_t index) {
    DataItemRec* item = NewItem(index);
    if (!item) return nullptr;
    CopyOwnedName(item->name, model::DmGetVariableNameConverted(index), DataItemRec::kNameField);
    // The matrix keeps kind and mode as stored codes, translated here through the code tables.
    // SetSeriesSelection applies the opposite translation, so the two must stay a matching pair.
    item->kind = util::SeriesKindFromStored(model::DmGetVariableDisplayType(index));
    item->mode = util::SeriesModeFromStored(model::DmGetVariableAxisFlag(index));
    return item;
}

DataItemRec* DataSource::NewCategoryItem(int32_t index) {
    DataItemRec* item = NewItem(index);
    if (item) CopyOwnedName(item->name, model::DmGetValueLabelConverted(index), DataItemRec::kNameField);
    return item;
}

// ---- counts and single values

int32_t DataSource::GetVariableCount() {
    MakeCurrent();
    int32_t n = model::DmVariableCount();
    // An answer of -1 means there is no such variable. With 5 variables, one of them the name
    // variable and another the control variable, the result is 3. Variables without a name are
    // still counted, although ListVariables leaves them out.
    if (model::DmGetNameVariable() != -1) --n;
    if (model::DmGetControlVariable() != -1) --n;
    return std::max<int32_t>(n, 0);
}

int32_t DataSource::GetControlVariable() {
    MakeCurrent();
    return model::DmGetControlVariable();
}

int32_t DataSource::GetNameVariable() {
    MakeCurrent();
    return model::DmGetNameVariable();
}

int32_t DataSource::GetCategoryCount() {
    MakeCurrent();
    return model::DmCategoryCount();
}

int32_t DataSource::GetLayerCount() {
    MakeCurrent();
    return model::DmLayerCount();
}

int16_t DataSource::SetGroupSize(int16_t n) {
    MakeCurrent();
    return model::DmSetSeriesPerGroup(n);
}

int32_t DataSource::GetGroupCount() {
    MakeCurrent();
    return model::DmCellCount();
}

int32_t DataSource::GetCaseCount() {
    MakeCurrent();
    return model::DmCaseCount();
}

double DataSource::GetSystemMissing() {
    MakeCurrent();
    double value = 0.0;
    model::DmGetSystemMissing(&value);
    return value;
}

int16_t DataSource::GetCaseValue(int32_t column, int32_t caseIndex, double* out) {
    MakeCurrent();
    // The case index is checked here, the column is not. A stored system-missing value is not
    // filtered out either, unlike in NoCaseHasAll; a caller that cares compares with
    // GetSystemMissing.
    if (caseIndex < 0 || caseIndex >= model::DmCaseCount()) return 0;
    return model::DmGetValue(caseIndex, column, out) == 6 ? 1 : 0;
}

char* DataSource::GetVariableNameConverted(int32_t index) {
    MakeCurrent();
    return model::DmGetVariableNameConverted(index);
}

// The buffer must have room for DataItemRec::kNameField bytes, since that size is assumed and not
// passed in.
void DataSource::GetValueLabel(int32_t index, char* buffer) {
    MakeCurrent();
    CopyOwnedName(buffer, model::DmGetValueLabelConverted(index), DataItemRec::kNameField);
    util::StrUpperAlpha(buffer);
}

int32_t DataSource::FindCaseByLabel(const char* text) {
    MakeCurrent();
    const int32_t cases = model::DmCaseCountB();
    char label[DataItemRec::kNameField];
    for (int32_t i = 0; i < cases; ++i) {
        GetValueLabel(i, label);
        // Only the label is upper-cased, so the text must already be in upper case: "North" does
        // not match the label "NORTH". Text longer than the cut label cannot match, null text
        // gives -1, and among equal labels the lowest case index wins.
        if (text && std::strcmp(label, text) == 0) return i;
    }
    return -1;
}

int16_t DataSource::HasOutliers() {
    MakeCurrent();
    return model::DmOutlierCount() > 0 ? 1 : 0;
}

int16_t DataSource::HasExtremes() {
    MakeCurrent();
    return model::DmExtremeCount() > 0 ? 1 : 0;
}

void DataSource::ToggleTranspose() {
    MakeCurrent();
    // A status of 1 becomes 2, and any other status becomes 1.
    model::DmSetTransposeStatus(model::DmIsTransposed() == 1 ? 2 : 1);
}

namespace {

// 1 when no case holds a value other than the system-missing value in every one of the columns.
int16_t NoCaseHasAll(const int32_t* columns, int count) {
    double missing = 0.0;
    model::DmGetSystemMissing(&missing);
    const int32_t cases = model::DmCaseCount();
    for (int32_t i = 0; i < cases; ++i) {
        bool all = true;
        for (int k = 0; k < count && all; ++k) {
            double v = 0.0;
            // Both tests are needed, because a value can be present and still be the
            // system-missing one. The inner loop stops at the first column that fails. Take two
            // cases where column a holds 1, missing and column b holds missing, 2: each column has
            // a value, but no case has both, so the result is 1. A matrix without cases also gives
            // 1.
            all = model::DmGetValue(i, columns[k], &v) == 6 && v != missing;
        }
        if (all) return 0;
    }
    return 1;
}

}  // namespace

// The answer is 1 when the column has no usable value at all, so a non-zero result is the negative
// outcome. The two- and three-column forms need the values together in the same case.
int16_t DataSource::CheckCaseValues1(int32_t column) {
    MakeCurrent();
    const int32_t c[1] = {column};
    return NoCaseHasAll(c, 1);
}

int16_t DataSource::CheckCaseValues(int32_t a, int32_t b) {
    MakeCurrent();
    const int32_t c[2] = {a, b};
    return NoCaseHasAll(c, 2);
}

int16_t DataSource::CheckCaseValues3(int32_t a, int32_t b, int32_t c3) {
    MakeCurrent();
    const int32_t c[3] = {a, b, c3};
    return NoCaseHasAll(c, 3);
}

// ---- rows, columns and layers

namespace {

using NextFn = int32_t (*)();
using AddFn = int16_t (*)(int32_t);
using RestartFn = void (*)();

}  // namespace

// Writes the four methods of one dimension from its model calls. Listing appends in selection
// order. Setting has to restart the selection before the first Add, or the new entries would join
// the old ones; clearing is that same sequence with no Add. SelectSingle passes its index on
// directly, so it is not bound by the 16-bit item id.
#define SCENE_SELECTION_OPS(Name, Next, Restart, Add)                                         \
    void DataSource::List##Name##s(DataItemList& list) {                                      \
        MakeCurrent();                                                                        \
        model::DmResetRowColumnLayerCursors();                                                \
        for (int32_t i = Next(); i != -1; i = Next()) list.Append(NewVariableItem(i));        \
    }                                                                                         \
    void DataSource::Set##Name##Selection(const DataItemList& list) {                         \
        MakeCurrent();                                                                        \
        model::DmResetRowColumnLayerCursors();                                                \
        Restart();                                                                            \
        for (const util::ListNodeRec* n = list.FirstNode(); n; n = n->next)                   \
            Add(static_cast<DataItemRec*>(n->element)->id);                                   \
    }                                                                                         \
    void DataSource::SelectSingle##Name(int32_t index) {                                      \
        MakeCurrent();                                                                        \
        model::DmResetRowColumnLayerCursors();                                                \
        Restart();                                                                            \
        Add(index);                                                                           \
    }                                                                                         \
    void DataSource::Clear##Name##Selection() {                                               \
        MakeCurrent();                                                                        \
        model::DmResetRowColumnLayerCursors();                                                \
        Restart();                                                                            \
    }

// Rows are fed by the X variables, columns by the Y variables and layers by the Z variables;
// swapping an Add function would fill another dimension's selection.
SCENE_SELECTION_OPS(Row, model::DmNextRow, model::DmRestartRows, model::DmAddXVariable)
SCENE_SELECTION_OPS(Column, model::DmNextColumn, model::DmRestartColumns, model::DmAddYVariable)
SCENE_SELECTION_OPS(Layer, model::DmNextLayer, model::DmRestartLayers, model::DmAddZVariable)

#undef SCENE_SELECTION_OPS

// ---- series and categories

void DataSource::ListVariables(DataItemList& list) {
    MakeCurrent();
    const int32_t count = model::DmVariableCount();
    for (int32_t i = 0; i < count; ++i) {
        // Control, name and nameless variables are left out, so the list position of an item is
        // not its variable index; use the id.
        if (IsControlOrName(i) || !HasName(i)) continue;
        DataItemRec* item = NewVariableItem(i);
        if (item) item->kind = kPlainKind;
        list.Append(item);
    }
}

// Selected series come out in selection order, the rest in variable order. With 5 variables,
// variable 0 as the name variable and a selection of 3, 1, selected becomes 3, 1 and rest becomes
// 2, 4 if both have names. Both lists are appended to, not cleared first.
void DataSource::SplitSeries(DataItemList& selected, DataItemList& rest) {
    MakeCurrent();
    model::DmResetSeriesCursor();
    const int32_t variables = model::DmVariableCountChecked();
    util::BitSet marks = MarksFor(variables);
    for (int32_t i = model::DmNextSeries(); i != -1; i = model::DmNextSeries()) {
        // An entry of -2 stands for no variable: it has no bit to mark and makes no item, but the
        // walk goes on until -1.
        if (i == -2) continue;
        marks.Set(i, 1);
        selected.Append(NewSeriesItem(i));
    }
    for (int32_t i = 0; i < variables; ++i) {
        // The control, name and nameless filters apply only to the leftovers; such a variable
        // still appears in selected if the matrix has it as a series.
        if (IsControlOrName(i) || marks.Test(i) || !HasName(i)) continue;
        rest.Append(NewSeriesItem(i));
    }
}

void DataSource::SetSeriesSelection(const DataItemList& list) {
    MakeCurrent();
    model::DmResetSeriesCursor();
    // The old selection is dropped before anything is added, so an empty list clears the series.
    // SetLayerGroups relies on that.
    model::DmRestartSeries();
    for (const util::ListNodeRec* n = list.FirstNode(); n; n = n->next) {
        const auto* item = static_cast<const DataItemRec*>(n->element);
        if (item == DataItemPlaceholder()) continue;
        model::DmAddSeriesVariable(item->id);
        // Kind and mode are written to the variable itself, not just to its place in the
        // selection. Items whose mode was never filled in therefore overwrite the variable's axis
        // flag.
        model::DmSetVariableDisplayType(item->id, static_cast<int16_t>(util::SeriesKindToStored(item->kind)));
        model::DmSetVariableAxisFlag(item->id, static_cast<int16_t>(util::SeriesModeToStored(item->mode)));
    }
}

void DataSource::SelectSingleSeries(int32_t index) {
    MakeCurrent();
    model::DmResetSeriesCursor();
    model::DmRestartSeries();
    model::DmAddSeriesVariable(index);
}

void DataSource::KeepFirstSeries() {
    DataItemList selected, rest;
    SplitSeries(selected, rest);
    while (selected.Count() > 1) {
        DataItemListIter it(selected);
        it.Last();
        // A plain delete is enough, because SplitSeries puts only items of its own making into
        // selected and never the placeholder.
        delete it.Remove();
    }
    SetSeriesSelection(selected);
}

void DataSource::SelectAllVariablesAsSeries(int16_t kind) {
    DataItemList list;
    ListVariables(list);
    // Replaces the plain kind that ListVariables gave the items, so that every listed variable is
    // stored with the requested kind.
    list.SetKinds(kind);
    SetSeriesSelection(list);
}

int16_t DataSource::IsSeriesSelected(int32_t index) {
    MakeCurrent();
    // A hit below returns in the middle of the walk and leaves the cursor there. Each walk must
    // therefore reset the cursor and not assume it stands at the start.
    model::DmResetSeriesCursor();
    for (int32_t i = model::DmNextSeries(); i != -1; i = model::DmNextSeries())
        if (i == index) return 1;
    return 0;
}

int16_t DataSource::IsCategorySelected(int32_t index) {
    MakeCurrent();
    model::DmResetCategoryCursor();
    for (int32_t i = model::DmNextCategory(); i != -1; i = model::DmNextCategory())
        if (i == index) return 1;
    return 0;
}

void DataSource::SplitCategories(DataItemList& selected, DataItemList& rest) {
    MakeCurrent();
    const int32_t cases = model::DmCaseCountB();
    util::BitSet marks = MarksFor(cases);
    model::DmResetCategoryCursor();
    for (int32_t i = model::DmNextCategory(); i != -1; i = model::DmNextCategory()) {
        // Every negative entry is skipped, so marks is indexed with 0 or more. Categories that are
        // not marked go to rest in case order.
        if (i < 0) continue;
        marks.Set(i, 1);
        selected.Append(NewCategoryItem(i));
    }
    for (int32_t i = 0; i < cases; ++i)
        if (!marks.Test(i)) rest.Append(NewCategoryItem(i));
}

void DataSource::ListCategoriesInOrder(DataItemList& list) {
    // SplitCategories needs a second list; the unselected categories collected in it are freed on
    // return.
    DataItemList rest;
    SplitCategories(list, rest);
}

void DataSource::SetCategorySelection(const DataItemList& list) {
    MakeCurrent();
    model::DmResetCategoryCursor();
    model::DmRestartCategories();
    for (const util::ListNodeRec* n = list.FirstNode(); n; n = n->next)
        model::DmAddCategoryVariable(static_cast<const DataItemRec*>(n->element)->id);
}

void DataSource::KeepSelectedCategories() {
    MakeCurrent();
    // The indexes are collected before DmRestartCategories, since restarting drops the selection
    // that the cursor is walking.
    std::vector<int32_t> kept;
    model::DmResetCategoryCursor();
    for (int32_t i = model::DmNextCategory(); i != -1; i = model::DmNextCategory())
        if (i >= 0 && i <= kItemIdMax) kept.push_back(i);  // the categories that make an item
    model::DmResetCategoryCursor();
    model::DmRestartCategories();
    for (const int32_t i : kept) model::DmAddCategoryVariable(i);
}

void DataSource::ListAllCategories(DataItemList& list) {
    MakeCurrent();
    const int32_t cases = model::DmCaseCountB();
    for (int32_t i = 0; i < cases; ++i) list.Append(NewCategoryItem(i));
}

void DataSource::SelectAllCategories() {
    DataItemList list;
    ListAllCategories(list);
    SetCategorySelection(list);
}

int32_t DataSource::CountSeriesOfKind(int16_t kind) {
    // The series SplitSeries lists as selected, counted without making their items and names.
    MakeCurrent();
    model::DmResetSeriesCursor();
    int32_t n = 0;
    for (int32_t i = model::DmNextSeries(); i != -1; i = model::DmNextSeries()) {
        // Skips what would make no item in SplitSeries, the -2 entries and indexes above 32767, so
        // that the count agrees with the length of its selected list.
        if (i < 0 || i > kItemIdMax) continue;
        // A negative kind matches every series, which is how CountSeries gets its total.
        if (kind < 0 || util::SeriesKindFromStored(model::DmGetVariableDisplayType(i)) == kind) ++n;
    }
    return n;
}

int32_t DataSource::CountSeries() { return CountSeriesOfKind(-1); }
// Bars, lines and areas are kinds 0, 1 and 2. A series of another kind, such as the plain kind 3,
// is counted by CountSeries alone, so the three counts need not add up to the total.
int32_t DataSource::CountBarSeries() { return CountSeriesOfKind(0); }
int32_t DataSource::CountLineSeries() { return CountSeriesOfKind(1); }
int32_t DataSource::CountAreaSeries() { return CountSeriesOfKind(2); }

// ---- groups of layers

void DataSource::SplitLayerGroups(DataItemListList& layers, DataItemList& rest) {
    MakeCurrent();
    model::DmResetLayerCursor();
    const int32_t variables = model::DmVariableCountChecked();
    util::BitSet marks = MarksFor(variables);
    const int32_t layerCount = model::DmLayerCount();
    const int32_t groups = model::DmCellCount();
    if (layerCount > 0 && groups > 0) {
        std::vector<DataItemList*> lists;
        for (int32_t j = 0; j < layerCount; ++j) lists.push_back(layers.AddList());
        // The cursor runs group by group, with one entry per layer, so entry k belongs to layer k
        // % layerCount. With 3 layers and 2 groups, the entries 4, 7, -2, 5, 8, 9 give the layers
        // 4, 5 and 7, 8 and placeholder, 9. The product is formed in 64 bits because two 32-bit
        // counts can overflow when multiplied.
        for (int64_t k = 0; k < int64_t{layerCount} * groups; ++k) {
            const int32_t index = model::DmNextLayerB();
            // A gap still takes up a position, so that At(g) means the same group in every layer.
            DataItemRec* item = index < 0 ? DataItemPlaceholder() : NewSeriesItem(index);
            if (index >= 0) marks.Set(index, 1);
            // The sublist is null if AddList failed. The cursor must still advance past that
            // layer's entries, and the item made for it is freed here because no list took it.
            if (DataItemList* list = lists[k % layerCount])
                list->Append(item);
            else if (item != DataItemPlaceholder())
                delete item;
        }
    }
    for (int32_t i = 0; i < variables; ++i)
        if (!marks.Test(i) && HasName(i)) rest.Append(NewSeriesItem(i));
}

void DataSource::SetLayerGroups(const DataItemListList& layers) {
    MakeCurrent();
    model::DmClearGroups();
    model::DmResetLayerCursor();
    // The number of sublists becomes the group size, capped because the model takes a 16-bit
    // number. This must come before DmLayerCount is read, as the loops below follow the count the
    // matrix then reports.
    model::DmSetSeriesPerGroup(static_cast<int16_t>(std::min<int32_t>(layers.Count(), INT16_MAX)));
    const int32_t layerCount = model::DmLayerCount();
    const DataItemList* first = layers.At(0);
    // The first layer alone sets the number of groups. A shorter layer is filled up with -2, and
    // items beyond that number in a longer one are not written.
    const int32_t groups = layers.Count() > 0 && first ? first->Count() : 0;
    // Groups outside, layers inside: this is the order in which SplitLayerGroups reads the entries
    // back.
    for (int32_t g = 0; g < groups; ++g) {
        for (int32_t j = 0; j < layerCount; ++j) {
            const DataItemList* list = layers.At(j);
            const DataItemRec* item = list ? list->At(g) : nullptr;
            model::DmAddGroupVariable(!item || item == DataItemPlaceholder() ? -2 : item->id);
        }
    }
    // Grouping the variables also empties the plain series selection, so callers that still need
    // the series must read them beforehand.
    SetSeriesSelection(DataItemList{});
}

void DataSource::ClearLayerGroups() { SetLayerGroups(DataItemListList{}); }

void DataSource::SeriesToGroups(int32_t n) {
    if (n <= 0) return;
    DataItemList selected, rest;
    SplitSeries(selected, rest);
    if (selected.Count() == 0) return;
    DataItemListList layers;
    // All the sublists are made before any item is moved or the matrix is changed, so a failure
    // here leaves the matrix's selections as they were.
    for (int32_t j = 0; j < n; ++j)
        if (!layers.AddList()) return;
    int32_t k = 0;
    DataItemListIter it(selected);
    while (!it.AtEnd()) {
        DataItemRec* item = it.Remove();
        // Series are dealt out in turn, and each item passes from one owning list to the next.
        // With n = 2, series 4, 7, 5 give layers 4, 5 and 7, written as the groups (4, 7) and (5,
        // -2). The first layer is never shorter than the others, which SetLayerGroups depends on.
        layers.At(k % n)->Append(item);
        ++k;
    }
    SetLayerGroups(layers);
}

void DataSource::GroupsToSeries() {
    DataItemListList layers;
    DataItemList rest;
    SplitLayerGroups(layers, rest);
    DataItemList result;
    const DataItemList* first = layers.At(0);
    const int32_t groups = first ? first->Count() : 0;
    // Reads across the layers one group at a time and keeps the first appearance of each id:
    // layers 4, 5 and 7, 4 give the series 4, 7, 5. With no groups the result is empty, and the
    // series selection is cleared.
    for (int32_t g = 0; g < groups; ++g) {
        for (int32_t j = 0; j < layers.Count(); ++j) {
            const DataItemRec* item = layers.At(j)->At(g);
            if (!item) continue;
            bool seen = false;
            for (const util::ListNodeRec* n = result.FirstNode(); n && !seen; n = n->next)
                seen = static_cast<const DataItemRec*>(n->element)->id == item->id;
            if (seen) continue;
            // The layers still own their items, so the result needs copies. The placeholder is
            // passed on as itself, which lets SetSeriesSelection recognize and skip it.
            result.Append(item == DataItemPlaceholder() ? DataItemPlaceholder() : new DataItemRec(*item));
        }
    }
    SetSeriesSelection(result);
}

void DataSource::KeepFirstGroup() {
    DataItemListList layers;
    DataItemList rest;
    SplitLayerGroups(layers, rest);
    const DataItemList* first = layers.At(0);
    // With fewer than two groups there is nothing to cut, and returning here also avoids the
    // clearing of the series selection that SetLayerGroups brings.
    if (!first || first->Count() < 2) return;
    for (int32_t j = 0; j < layers.Count(); ++j) {
        DataItemList* list = layers.At(j);
        while (list->Count() > 1) {
            DataItemListIter it(*list);
            it.Last();
            DataItemRec* item = it.Remove();
            // Layer lists can hold the shared placeholder, so unlike in KeepFirstSeries each
            // removed item is checked before it is freed.
            if (item != DataItemPlaceholder()) delete item;
        }
    }
    SetLayerGroups(layers);
}

// ---- comparisons

int16_t DataSource::SeriesOrderEquals(const DataItemList& list) {
    DataItemList selected, rest;
    SplitSeries(selected, rest);
    return DataItemList::Equals(selected, list);
}

int16_t DataSource::CategoryOrderEquals(const DataItemList& list) {
    DataItemList selected;
    ListCategoriesInOrder(selected);
    return DataItemList::Equals(selected, list);
}

int16_t DataSource::LayerGroupsEqual(const DataItemListList& other) {
    DataItemListList layers;
    DataItemList rest;
    SplitLayerGroups(layers, rest);
    // The counts must match before the loop, which dereferences At(j) of both lists. Gaps compare
    // as id -2, so a gap equals only a gap in the same place.
    if (layers.Count() != other.Count()) return 0;
    for (int32_t j = 0; j < layers.Count(); ++j)
        if (!DataItemList::Equals(*layers.At(j), *other.At(j))) return 0;
    return 1;
}

int16_t DataSource::SelectionEquals(const DataItemListList& layers, const DataItemList& categories) {
    // The categories are read only when the layer groups already match.
    return LayerGroupsEqual(layers) && CategoryOrderEquals(categories) ? 1 : 0;
}

}  // namespace scene

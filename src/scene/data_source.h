// The data a chart shows, seen as lists of items: the variables that are series, the cases that
// are categories, the variables that form groups of layers, and those left over; and the
// operations that turn such lists back into the matrix's selections. Every operation makes the
// source's matrix current first and leaves it current.
//
// Counts of 0 or below give empty lists and change nothing; marks beyond a bit set are ignored;
// item ids are 16-bit, so a matrix index above 32767 gives no item.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "util/typed_list.h"

namespace scene {

using DataItemRec = model::DataItemRec;

// Items of a list; the list owns them (the shared placeholder excepted).
class DataItemList : public util::TypedList<DataItemRec> {
public:
    DataItemList() = default;
    ~DataItemList() { Clear(); }
    DataItemList(const DataItemList&) = delete;
    DataItemList& operator=(const DataItemList&) = delete;

    // Appends at the end; false (the item freed) when there is no memory for the node.
    bool Append(DataItemRec* item);
    // Removes and frees every item.
    void Clear();
    // Frees the list's items, then appends copies of the other list's items.
    void Assign(const DataItemList& other);
    void SetKinds(int16_t kind);
    // Removes and frees the first item with that id.
    void RemoveById(int16_t id);
    // 1 when both lists hold the same ids in the same order.
    static int16_t Equals(const DataItemList& a, const DataItemList& b);
    DataItemRec* At(int32_t index) const { return util::TypedList<DataItemRec>::At(index); }
};
using DataItemListIter = util::TypedListIter<DataItemRec>;

// One list of items per layer of a grouping; owns its sublists.
class DataItemListList : public util::TypedList<DataItemList> {
public:
    DataItemListList() = default;
    ~DataItemListList() { Clear(); }
    DataItemListList(const DataItemListList&) = delete;
    DataItemListList& operator=(const DataItemListList&) = delete;
    // Appends a new empty sublist and answers it; null when there is no memory.
    DataItemList* AddList();
    void Clear();
};
using DataItemListListIter = util::TypedListIter<DataItemList>;

// The item in a layer list where a group has no variable in that layer: empty name, id -2.
DataItemRec* DataItemPlaceholder();

class DataSource {
public:
    virtual ~DataSource() = default;
    // 0 for a bare data source.
    virtual int32_t GetMatrixHandle() { return 0; }

    // Item makers (null when there is no memory or the index does not fit an item id).
    DataItemRec* NewVariableItem(int32_t index);
    DataItemRec* NewSeriesItem(int32_t index);
    DataItemRec* NewCategoryItem(int32_t index);
    // Copies the text cut to 71 characters into the 72-byte field ("Unknown" for null) and
    // releases the text.
    static void CopyOwnedName(char* field, char* text, int32_t size);

    int32_t GetVariableCount();
    int32_t GetControlVariable();
    int32_t GetNameVariable();
    int32_t GetCategoryCount();
    int32_t GetLayerCount();
    int16_t SetGroupSize(int16_t n);
    int32_t GetGroupCount();
    int32_t GetGroupCountB() { return GetGroupCount(); }
    int32_t GetCaseCount();
    double GetSystemMissing();
    // 1 when the case is a valid case index and the value is there; else 0.
    int16_t GetCaseValue(int32_t column, int32_t caseIndex, double* out);
    // The caller frees the text (engine pool); null when none.
    char* GetVariableNameConverted(int32_t index);
    // The index's value label, cut to 71 characters ("Unknown" when none), upper-cased.
    void GetValueLabel(int32_t index, char* buffer);
    // The first case whose upper-cased label equals the text exactly; -1 when none.
    int32_t FindCaseByLabel(const char* text);
    int16_t HasOutliers();
    int16_t HasExtremes();
    void ToggleTranspose();
    int16_t CheckCaseValues1(int32_t column);
    int16_t CheckCaseValues(int32_t a, int32_t b);
    int16_t CheckCaseValues3(int32_t a, int32_t b, int32_t c);

    void ListRows(DataItemList& list);
    void SetRowSelection(const DataItemList& list);
    void SelectSingleRow(int32_t index);
    void ClearRowSelection();
    void ListColumns(DataItemList& list);
    void SetColumnSelection(const DataItemList& list);
    void SelectSingleColumn(int32_t index);
    void ClearColumnSelection();
    void ListLayers(DataItemList& list);
    void SetLayerSelection(const DataItemList& list);
    void SelectSingleLayer(int32_t index);
    void ClearLayerSelection();

    void ListVariables(DataItemList& list);
    void SplitSeries(DataItemList& selected, DataItemList& rest);
    void SetSeriesSelection(const DataItemList& list);
    void SelectSingleSeries(int32_t index);
    void KeepFirstSeries();
    void SelectAllVariablesAsSeries(int16_t kind);
    int16_t IsSeriesSelected(int32_t index);
    int16_t IsCategorySelected(int32_t index);
    void SplitCategories(DataItemList& selected, DataItemList& rest);
    void ListCategoriesInOrder(DataItemList& list);
    void SetCategorySelection(const DataItemList& list);
    // Sets the category list again to the categories SplitCategories lists as selected, as
    // SetCategorySelection of that list does, without making the items and their names.
    void KeepSelectedCategories();
    void ListAllCategories(DataItemList& list);
    void SelectAllCategories();
    int32_t CountSeries();
    int32_t CountBarSeries();
    int32_t CountLineSeries();
    int32_t CountAreaSeries();

    void SplitLayerGroups(DataItemListList& layers, DataItemList& rest);
    void SetLayerGroups(const DataItemListList& layers);
    void ClearLayerGroups();
    void SeriesToGroups(int32_t n);
    void GroupsToSeries();
    void KeepFirstGroup();

    int16_t SeriesOrderEquals(const DataItemList& list);
    int16_t CategoryOrderEquals(const DataItemList& list);
    int16_t LayerGroupsEqual(const DataItemListList& layers);
    int16_t SelectionEquals(const DataItemListList& layers, const DataItemList& categories);

protected:
    // Makes the source's matrix the current one.
    void MakeCurrent();

private:
    int32_t CountSeriesOfKind(int16_t kind);
};

class MatrixDataSource : public DataSource {
public:
    explicit MatrixDataSource(int32_t handle) : handle_(handle) {}
    int32_t GetMatrixHandle() override { return handle_; }

private:
    int32_t handle_;
};

}  // namespace scene

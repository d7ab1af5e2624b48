// The data-set loader: sizing scan, fill pass by record tag, closing steps.
#include "model/host_data_loader.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <iterator>
#include <vector>

#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_record_internal.h"
#include "model/host_data_set.h"

namespace model {

namespace {

// The smallest payload of each tag the fill pass reads itself: the fixed fields, and the
// offset of a NUL-terminated text that must end inside the payload (-1 for none). Records 430
// and 570 are checked against their layout by the handlers.
struct PayloadLayout {
    // Both the sort key of kLayouts and the index into kLayoutByTag.
    int32_t tag;
    int32_t fixed;
    int32_t textAt;
};

// Offsets follow the handlers' reads. Record 200, for example, has a long at 0, doubles at 4 and
// 12 and its text at 20, hence {200, 20, 20}. A handler that reads a further field needs its entry
// raised too.
constexpr PayloadLayout kLayouts[] = {
    {20, 4, -1},   {90, 0, 0},    {100, 0, 0},   {140, 12, -1}, {150, 4, 4},   {160, 4, 4},   {161, 4, 4},
    {162, 8, 8},   {170, 16, -1}, {180, 20, -1}, {200, 20, 20}, {280, 4, -1},  {330, 8, -1},  {340, 4, -1},
    {370, 4, 4},   {400, 4, -1},  {405, 4, 4},   {406, 20, -1}, {407, 20, -1}, {408, 24, -1}, {420, 4, -1},
    {430, 8, -1},  {470, 16, -1}, {480, 24, 24}, {490, 12, -1}, {510, 0, 0},   {520, 8, -1},  {521, 4, -1},
    {530, 0, 0},   {531, 0, 0},   {560, 8, 8},   {570, 8, -1},  {580, 12, -1}, {581, 4, 4},
};

// kLargestLayoutTag is taken from the last entry and sizes kLayoutByTag, so an entry out of order
// could lie beyond the end of that table.
static_assert(std::is_sorted(std::begin(kLayouts), std::end(kLayouts),
                             [](const PayloadLayout& a, const PayloadLayout& b) { return a.tag < b.tag; }));

// The layouts indexed by tag (every record is checked); a tag without one has fixed 0 and no text.
constexpr int32_t kLargestLayoutTag = std::end(kLayouts)[-1].tag;
constexpr std::array<PayloadLayout, kLargestLayoutTag + 1> kLayoutByTag = [] {
    std::array<PayloadLayout, kLargestLayoutTag + 1> table{};
    // A zeroed entry would have textAt 0 and so demand a text at offset 0 from every tag without a
    // layout; -1 turns that check off.
    for (PayloadLayout& l : table) l = {0, 0, -1};
    for (const PayloadLayout& l : kLayouts) table[static_cast<size_t>(l.tag)] = l;
    return table;
}();

bool PayloadFits(const HdfRecordRec& r) {
    // Tags outside the table cannot be looked up and pass. HandleRecord hands them to DtPutItem,
    // which checks the payload of the codes it handles.
    if (r.tag < 0 || r.tag > kLargestLayoutTag) return true;
    const PayloadLayout& layout = kLayoutByTag[static_cast<size_t>(r.tag)];
    if (HdfPayloadSize(r) < layout.fixed) return false;
    return layout.textAt < 0 || HdfPayloadText(r, layout.textAt) != nullptr;
}

// The state of one fill pass.
struct Fill {
    DataSetStreamRec* dataSet;
    DataMatrix* m;
    // Point records are stored in the order they arrive; this is the row for the next one.
    int32_t pointRow = 0;
    // Set by record 20 and 0 until then, so the labels and descriptors that depend on it must
    // follow that record.
    int32_t chartKind = 0;
    // Decides which way ClosingSteps picks the variables, and where the text of a later record 100
    // goes.
    bool met340 = false;
    int32_t grouped340 = 0;
    // The column in which records 530 or 570 placed the control values, or -1 as long as neither
    // did. ClosingSteps then works it out itself.
    int32_t controlColumn = -1;
    // DtAllocLegendEntries throws away the texts already stored, so it may run only once in a
    // pass; legendMade tells later records whether it worked.
    bool legendTried = false;
    bool legendMade = false;
    bool seriesDisplayTried = false;
    std::vector<double> values{};  // a values record's numbers, the storage kept from record to record

    bool Point() const { return dataSet->xScaleSetting != 0; }
    bool Grouped() const { return dataSet->groupedLayout != 0; }
    // Widened to 64 bits so that products such as (number - 1) * N() do not overflow before Index
    // or Long checks their range.
    int64_t N() const { return dataSet->valuesPerSeries; }
    bool NameColumnUsed() const { return m->nameStatus == 2; }
};

bool Good() { return HdfStatusGood(); }

// Answers false so that it can end a chain of && steps. The status it sets is what stops the fill
// loop.
bool Fail() {
    HdfSetError(kHdfErrStoreFailed);
    return false;
}

// A store's answer: 5 fails the pass.
bool Store(int16_t answer) { return answer == kStatusRefused ? Fail() : true; }

// A 64-bit index inside 0..limit-1 as a long; otherwise the pass fails.
bool Index(int64_t index, int64_t limit, int32_t* out) {
    if (index < 0 || index >= limit) return Fail();
    *out = static_cast<int32_t>(index);
    return true;
}

// A 64-bit number that must fit a long.
bool Long(int64_t v, int32_t* out) {
    if (v < INT32_MIN || v > INT32_MAX) return Fail();
    *out = static_cast<int32_t>(v);
    return true;
}

// Numbers are read without an error path, because PayloadFits has checked the fixed part before
// the handler runs. The longer parts of 430 and 570 are checked in their own handlers.
int32_t L(const HdfRecordRec& r, int32_t offset) {
    int32_t v = 0;
    HdfPayloadLong(r, offset, &v);
    return v;
}

double D(const HdfRecordRec& r, int32_t offset) {
    double v = 0;
    HdfPayloadDouble(r, offset, &v);
    return v;
}

const char* T(const HdfRecordRec& r, int32_t offset) { return HdfPayloadText(r, offset); }

// A code that DtPutItem does not handle is not answered as refused, so it does not fail the pass.
bool PutItem(const HdfRecordRec& r, int32_t code) {
    return Store(DtPutItem(code, r.payload, HdfPayloadSize(r)));
}

bool SetNumber(Fill& f, double v, int32_t row, int32_t column) {
    return Store(DataMatrix::SetNumericValue(f.m, v, row, column));
}

// Takes a 64-bit column so callers can pass "number - 1" or a product as it is. A column outside
// the matrix fails the pass, not just this label.
bool SetColumnLabel(Fill& f, const char* text, int64_t column) {
    int32_t c;
    return Index(column, f.m->columns, &c) && Store(DataMatrix::SetLabel(f.m, text, c, kKindColumn));
}

bool SetRowLabel(Fill& f, const char* text, int64_t row) {
    int32_t r;
    return Index(row, f.m->rows, &r) && Store(DataMatrix::SetLabel(f.m, text, r, kKindRow));
}

// The column of the control values: after the name column when there is one.
int64_t ControlColumnFor(const Fill& f) {
    // A grouped row holds N values, then the name, then the control value: with N of 4 that is
    // column 5 with a name column and 4 without. Otherwise columns 0 and 1 come first, then the
    // same order. The name's place must agree with HdfApplyItemType.
    if (f.Grouped()) return f.NameColumnUsed() ? f.N() + 1 : f.N();
    return f.NameColumnUsed() ? 3 : 2;
}

// Chart kinds other than 6, 8, 11, 12 and 15 have no groups and leave the matrix alone. For the
// others every column becomes a z-variable. The count for kind 8 is provisional, as
// SeriesDescriptor may replace it with N.
void GroupSetUp(Fill& f) {
    int16_t perGroup = f.chartKind == 6 ? 5 : (f.chartKind == 8 || f.chartKind == 15) ? 3
                     : (f.chartKind == 11 || f.chartKind == 12)                    ? 2
                                                                                    : 0;
    if (perGroup == 0) return;
    DataMatrix::SetSeriesPerGroup(f.m, perGroup);
    DataMatrix::SetGroupFlag(f.m, 1);
    // Uses the category count that HdfSizeDataSet put into the matrix before the fill pass.
    if (f.chartKind != 12 && !Store(DataMatrix::AllocGroups(f.m, f.m->controlCategoryCount))) return;
    for (int32_t c = 0; c < f.m->columns && Good(); ++c) Store(DataMatrix::AddZVariable(f.m, c));
}

// One record has four destinations: a control category for point data, a group entry for kinds 6,
// 11 and 15, a plain column label for ungrouped tables, and an extra legend entry for the
// remaining grouped kinds.
void ColumnLabelRecord(Fill& f, HdfRecordRec& r) {
    int64_t number = L(r, 0);
    const char* text = T(r, 4);
    if (f.Point()) {
        int32_t i;
        // The category's value is its index from 0, which is also what PointRecord stores: label
        // number 3 gets value 2, and points of category 3 carry 2.
        if (Long(number - 1, &i)) Store(DataMatrix::SetControlCategory(f.m, i, static_cast<double>(i), text));
        return;
    }
    if (f.chartKind == 6 || f.chartKind == 11 || f.chartKind == 15) {
        int32_t index, first;
        // The group begins at the first of its N columns: number 2 with N of 5 gives index 1 and
        // first column 5.
        if (Long(number - 1, &index) && Index((number - 1) * f.N(), f.m->columns, &first))
            Store(DataMatrix::SetGroupEntry(f.m, index, first, text));
        return;
    }
    if (!f.Grouped()) {
        SetColumnLabel(f, text, number - 1);
        return;
    }
    bool paired = f.chartKind == 8 || f.chartKind == 12;
    if (!f.legendTried) {
        f.legendTried = true;
        int32_t count;
        // Paired charts need two entries for each column, one from record 160 and one from 161.
        f.legendMade = Long(static_cast<int64_t>(f.m->columns) * (paired ? 2 : 1), &count) &&
                       Store(DtAllocLegendEntries(count));
    }
    if (!f.legendMade) return;
    if (paired) {
        int32_t entry;
        // The two records of a pair interleave: number 2 becomes entry 3 from record 160 and entry
        // 4 from 161, which DtPutItem turns into slots 2 and 3. The new number is written into the
        // payload itself.
        if (!Long(r.tag == 160 ? 2 * number - 1 : 2 * number, &entry)) return;
        HdfPayloadPutLong(r, 0, entry);
    }
    // Sent under code 160 even for a record 161, since DtPutItem has no case for 161.
    PutItem(r, 160);
}

void SeriesDescriptor(Fill& f, const HdfRecordRec& r) {
    int32_t variable = L(r, 0);
    int32_t representation = L(r, 4);
    int32_t index;
    // The layout table asks for 8 bytes only, which is enough for point data. The long at 12 read
    // further down needs 16.
    if (!f.Point() && HdfPayloadSize(r) < 16) {
        Fail();
        return;
    }
    if (!Long(static_cast<int64_t>(variable) - 1, &index)) return;
    // Allocates once, because a second DtAllocSeriesDisplay would reset the descriptors already
    // set. If the first try failed, its error already ends the fill loop.
    auto allocSeriesDisplay = [&f]() {
        if (f.seriesDisplayTried) return true;
        f.seriesDisplayTried = true;
        return Store(DtAllocSeriesDisplay(f.m->controlCategoryCount));
    };
    if (f.Point()) {
        // Other representations keep the descriptor's start values and do not even cause the
        // allocation.
        if (representation != 3 && representation != 5 && representation != 6) return;
        if (!allocSeriesDisplay()) return;
        if (representation == 3)
            Store(DtSetSeriesDisplayType(index, 24)) && Store(DtSetSeriesMarkersOn(index, 0));
        else if (representation == 6)
            Store(DtSetSeriesDisplayType(index, 27)) && Store(DtSetSeriesMarkersOn(index, 1));
        else
            Store(DtSetSeriesMarkerSize(index, 150));
        return;
    }
    if (f.m->groupFlag == 0) {
        int32_t column;
        if (!Index(index, f.m->columns, &column)) return;
        // Representation 3 gives a line whatever the chart. Anything else is an area in chart kind
        // 13 and a bar in the other kinds.
        int16_t type = representation == 3 ? kDisplayTypeLine : f.chartKind == 13 ? kDisplayTypeArea : kDisplayTypeBar;
        if (!Store(DataMatrix::SetDisplayType(f.m, column, type, kKindColumn))) return;
        // Representation 0 also gets a template descriptor, with display type 25 and its markers
        // switched off.
        if (representation == 0 &&
            !(allocSeriesDisplay() && Store(DtSetSeriesDisplayType(column, 25)) && Store(DtSetSeriesMarkersOn(column, 0))))
            return;
        Store(DataMatrix::AddXVariable(f.m, column));
        return;
    }
    if (f.chartKind != 8) return;
    int64_t members = L(r, 12);
    // The group size is stored as an int16_t, so a larger N has to be refused before the cast.
    if (f.N() < 0 || f.N() > INT16_MAX) {
        Fail();
        return;
    }
    if (DataMatrix::GetSeriesPerGroup(f.m) != f.N()) DataMatrix::SetSeriesPerGroup(f.m, static_cast<int16_t>(f.N()));
    // Only a group with fewer members than N needs padding: with N of 4 and 3 members
    // PadGroupVariables is called, with 4 members it is not.
    if (f.N() <= members) return;
    int32_t group;
    if (members < 0 || !Index(index, f.m->columns, &group)) {
        Fail();
        return;
    }
    Store(DataMatrix::PadGroupVariables(f.m, group, static_cast<int16_t>(members)));
}

void ValuesRecord(Fill& f, const HdfRecordRec& r) {
    int64_t n = f.N();
    // Row and member number take 8 bytes and each value 8 more, so three values need 32. This must
    // hold before resize and the reads that follow.
    if (n < 0 || HdfPayloadSize(r) < 8 + 8 * n) {
        Fail();
        return;
    }
    int32_t row;
    if (!Index(static_cast<int64_t>(L(r, 0)) - 1, f.m->rows, &row)) return;
    int64_t member = static_cast<int64_t>(L(r, 4)) - 1;
    std::vector<double>& values = f.values;
    values.resize(static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) values[static_cast<size_t>(k)] = D(r, static_cast<int32_t>(8 + 8 * k));
    if (f.Point()) {
        if (n > 0 && !Store(DataMatrix::SetValues(f.m, values.data(), static_cast<int32_t>(n), row, kKindRow)))
            return;
    } else {
        // Each member has its own block of n columns: member number 2 with n of 3 fills columns 3,
        // 4 and 5.
        for (int64_t k = 0; k < n; ++k) {
            int32_t column;
            if (!Index(member * n + k, f.m->columns, &column) || !SetNumber(f, values[static_cast<size_t>(k)], row, column))
                return;
        }
    }
    // With control values in use, the member's index from 0 is stored behind the row's values, one
    // column further on when a name column lies between. The column is remembered for
    // ClosingSteps.
    if (f.m->controlStatus != 2) return;
    int32_t column;
    if (!Index(f.NameColumnUsed() ? n + 1 : n, f.m->columns, &column)) return;
    if (SetNumber(f, static_cast<double>(member), row, column)) f.controlColumn = column;
}

// x and y of a point in columns 0 and 1. Most points go straight to the column store, past the
// matrix's checks of the two columns, which hold for every point when they hold for one.
bool SetPointValues(Fill& f, double x, double y, int32_t row) {
    DataMatrix* m = f.m;
    ColumnRec* store = m->columnStore;
    // When a column is missing or not numeric, the matrix's own setter has to handle the value and
    // report a refusal.
    if (m->columns < 2 || store[0].dataType != kDataTypeNumeric || store[1].dataType != kDataTypeNumeric)
        return SetNumber(f, x, row, 0) && SetNumber(f, y, row, 1);
    // There is no range check at this point: PointRecord has passed the row through Index, and the
    // test above has made sure of both columns.
    ColumnSetValue(store, row, 0, x, m->systemMissing);
    ColumnSetValue(store, row, 1, y, m->systemMissing);
    return true;
}

// One point of a point data set: x and y, the text of record 200, the category.
void PointRecord(Fill& f, const HdfRecordRec& r) {
    int32_t row;
    if (!Index(f.pointRow, f.m->rows, &row)) return;
    ++f.pointRow;
    // The category follows x and y in column 2, or moves to 3 when the text of a record 200 takes
    // column 2.
    int32_t categoryColumn = 2;
    if (!SetPointValues(f, D(r, 4), D(r, 12), row)) return;
    if (r.tag == 200) {
        if (!Store(DataMatrix::SetValue(f.m, T(r, 20), kDataTypeCharacter, row, 2))) return;
        categoryColumn = 3;
    }
    if (f.m->controlStatus == 2) SetNumber(f, static_cast<double>(static_cast<int64_t>(L(r, 0)) - 1), row, categoryColumn);
}

void XScaleSetting(Fill& f, const HdfRecordRec& r) {
    if (L(r, 0) == 0) {
        // A table may come without some of its cells, so every cell starts as system-missing. This
        // overwrites whatever is there, so the records that carry cell values have to come after
        // this one.
        for (int32_t row = 0; row < f.m->rows && Good(); ++row)
            for (int32_t column = 0; column < f.m->columns && Good(); ++column)
                SetNumber(f, f.m->systemMissing, row, column);
        for (int32_t row = 0; row < f.m->rows && Good(); ++row) Store(DataMatrix::AddYVariable(f.m, row));
    }
    if (Good()) PutItem(r, 420);
}

void Variables(Fill& f, const HdfRecordRec& r) {
    int32_t x = L(r, 0), y = L(r, 4), z = L(r, 8), v;
    // Numbers count from 1, and 0 or less means that there is no such variable. A number beyond
    // the matrix fails the pass, and the Good tests then skip the remaining axes.
    if (x > 0 && Index(x - 1, f.m->columns, &v)) Store(DataMatrix::AddXVariable(f.m, v));
    // A point data set's variables are all columns (the 3-D scatterplot's three measurements),
    // whatever its count of cases; a table's y-variables are rows.
    const int32_t yLimit = f.Point() ? f.m->columns : f.m->rows;
    if (y > 0 && Good() && Index(y - 1, yLimit, &v)) Store(DataMatrix::AddYVariable(f.m, v));
    if (z > 0 && Good() && Index(z - 1, f.m->columns, &v)) Store(DataMatrix::AddZVariable(f.m, v));
}

// Runs after PayloadFits, so the fixed fields and texts of the tags in kLayouts can be read
// without further tests.
void HandleRecord(Fill& f, HdfRecordRec& r) {
    DataMatrix* m = f.m;
    int64_t n = f.N();
    char text[64];
    int32_t row, column;
    switch (r.tag) {
        case 20:
            f.chartKind = L(r, 0);
            DtSetChartType(static_cast<int16_t>(f.chartKind));
            // Needs the chart kind just stored, so it comes last in this case.
            GroupSetUp(f);
            return;
        case 90:
            if (!f.Point()) {
                Store(DataMatrix::SetTitle(m, T(r, 0), kKindRow));
            } else if (HdfPayloadSize(r) > 1) {
                // A payload of one byte is no more than the NUL and leaves both the label and the
                // axis title as they are.
                SetColumnLabel(f, T(r, 0), 0) && Store(DtSetString(kDtXAxisTitle, T(r, 0)));
            }
            return;
        case 100:
            // For point data with scale setting 1 the text labels the y column. Chart kind 5, or a
            // record 340 already met, sends it to the template instead.
            if (f.Point() && f.dataSet->xScaleSetting == 1 && f.chartKind != 5 && !f.met340) {
                if (HdfPayloadSize(r) > 1) SetColumnLabel(f, T(r, 0), 1);
                return;
            }
            PutItem(r, 100);
            return;
        case 140:
            // The label is the number with six decimals, 2.5 giving "2.500000". A value too long
            // for the buffer is cut at 63 characters by snprintf.
            std::snprintf(text, sizeof text, "%f", D(r, 4));
            SetRowLabel(f, text, static_cast<int64_t>(L(r, 0)) - 1);
            return;
        case 150:
            SetRowLabel(f, T(r, 4), static_cast<int64_t>(L(r, 0)) - 1);
            return;
        case 160:
        case 161:
            ColumnLabelRecord(f, r);
            return;
        case 162:
            if (f.Point()) PutItem(r, 162);
            return;
        case 170:
            if (Index(static_cast<int64_t>(L(r, 0)) - 1, m->rows, &row) &&
                Index(static_cast<int64_t>(L(r, 4)) - 1, m->columns, &column))
                SetNumber(f, D(r, 8), row, column);
            return;
        case 180:
        case 200:
            PointRecord(f, r);
            return;
        case 280:
            // May switch on the name and control columns. Later records test these, so item types
            // have to arrive before the data that fills such columns.
            HdfApplyItemType(m, f.dataSet, L(r, 0));
            return;
        case 330:
            std::snprintf(text, sizeof text, "%" PRId32, L(r, 4));
            SetRowLabel(f, text, static_cast<int64_t>(L(r, 0)) - 1);
            return;
        case 340:
            f.met340 = true;
            f.grouped340 = L(r, 0);
            return;
        case 370:
            // Column n is where HdfApplyItemType puts the name column of a grouped data set.
            if (Index(static_cast<int64_t>(L(r, 0)) - 1, m->rows, &row) && Index(n, m->columns, &column))
                Store(DataMatrix::SetValue(m, T(r, 4), kDataTypeCharacter, row, column));
            return;
        case 400:
            PutItem(r, 400);
            return;
        case 405:
            // Here and in records 406 to 408 only a first long of 1 is kept; others are passed
            // over without an error.
            if (L(r, 0) == 1) Store(DtSetString(kDtDerivedScaleTitle, T(r, 4)));
            return;
        case 406:
            if (L(r, 0) == 1) Store(DtSetDerivedUnits(kAxisY, D(r, 4), D(r, 12)));
            return;
        case 407:
            if (L(r, 0) == 1) Store(DtSetDerivedPoints(kAxisY, D(r, 4), D(r, 12)));
            return;
        case 408:
            if (L(r, 0) == 1) Store(DtSetIncrements(kAxisY, D(r, 8), D(r, 16)));
            return;
        case 420:
            XScaleSetting(f, r);
            return;
        case 430:
            SeriesDescriptor(f, r);
            return;
        case 470:
            // The weight is stored at the first column of the series' block: series 3 with n of 4
            // gives column 8.
            if (Index(static_cast<int64_t>(L(r, 0)) - 1, m->rows, &row) &&
                Index((static_cast<int64_t>(L(r, 4)) - 1) * n, m->columns, &column))
                Store(DataMatrix::SetCellWeight(m, D(r, 8), row, column));
            return;
        case 480: {
            int32_t category, group;
            if (Long(static_cast<int64_t>(L(r, 0)) - 1, &category) &&
                Long((static_cast<int64_t>(L(r, 4)) - 1) * n, &group))
                Store(DataMatrix::AddOutlier(m, category, group, static_cast<int16_t>(L(r, 8)), D(r, 12), T(r, 24)));
            return;
        }
        case 490:
            Variables(f, r);
            return;
        case 510:
            if (f.Point())
                Store(DtSetString(kDtLegendTitle, T(r, 0)));
            else
                Store(DataMatrix::SetTitle(m, T(r, 0), kKindColumn));
            return;
        case 520:
            // Takes effect for what follows only. The blanking in record 420 uses the value in
            // force when that record is read.
            m->systemMissing = D(r, 0);
            return;
        case 521:
            if (f.Point()) Long(static_cast<int64_t>(L(r, 0)) - 1, &m->missingIndex);
            return;
        case 530:
            if (m->controlStatus == 2 && SetColumnLabel(f, T(r, 0), ControlColumnFor(f)))
                f.controlColumn = static_cast<int32_t>(ControlColumnFor(f));
            return;
        case 531:
            if (m->nameStatus == 2) SetColumnLabel(f, T(r, 0), f.Grouped() ? n : 2);
            return;
        case 560: {
            int64_t member = static_cast<int64_t>(L(r, 4)) - 1;
            // For a table the label goes to one column within the series' block: series 3, member
            // 2 and n of 4 give (3 - 1) * 4 + 1, which is column 9. Point data has one block, so
            // the member alone decides.
            SetColumnLabel(f, T(r, 8), f.Point() ? member : (static_cast<int64_t>(L(r, 0)) - 1) * n + member);
            return;
        }
        case 570:
            ValuesRecord(f, r);
            return;
        case 580:
            if (Index(static_cast<int64_t>(L(r, 0)) - 1, m->rows, &row))
                Store(DataMatrix::SetCaseWeight(m, row, D(r, 4)));
            return;
        case 581: {
            int32_t kind = L(r, 0);
            // Kinds 1, 2 and 3 become status 2, 3 and 4. Another kind leaves the status alone, but
            // its label is still stored.
            if (kind >= 1 && kind <= 3) m->caseWeightStatus = static_cast<int16_t>(kind + 1);
            Store(DataMatrix::SetCaseWeightLabel(m, T(r, 4)));
            return;
        }
        default:
            // Everything else is offered to the template under its own tag. Tags unknown there are
            // skipped, so an unfamiliar record does not stop the load.
            PutItem(r, r.tag);
            return;
    }
}

// Runs once all records are in, because the control column and record 340 may turn up anywhere
// among them.
void ClosingSteps(Fill& f) {
    DataMatrix* m = f.m;
    if (!f.met340) {
        // The template holds the host's chart kind: 4 the scatterplot, 5 the histogram.
        constexpr int16_t kKindScatterplot = 4, kKindHistogram = 5;
        const int16_t kind = DtGetChartType();
        // Without a record 340 the roles come from the chart kind: a scatterplot takes column 0 as
        // x and column 1 as y, a histogram just column 0 as x.
        if (kind == kKindScatterplot && Store(DataMatrix::AddXVariable(m, 0))) Store(DataMatrix::AddYVariable(m, 1));
        if (kind == kKindHistogram) Store(DataMatrix::AddXVariable(m, 0));
        if (Good() && m->controlStatus == 2)
            Store(DataMatrix::SetControlVariable(m, f.NameColumnUsed() ? 3 : 2));
        return;
    }
    if (m->controlStatus != 2) return;
    // The column that was really filled or labelled wins; the computed one serves only when no
    // record set it.
    int64_t column = f.controlColumn >= 0 ? f.controlColumn : ControlColumnFor(f);
    int32_t c;
    if (Index(column, m->columns, &c)) Store(DataMatrix::SetControlVariable(m, c));
}

}  // namespace

// Item types not listed are ignored, and the answer is kStatusDone on every path, so it tells the
// caller nothing about success.
int16_t HdfApplyItemType(DataMatrix* matrix, const DataSetStreamRec* dataSet, int32_t type) {
    if (!matrix || !dataSet) return kStatusDone;
    switch (type) {
        case 1:
            DataMatrix::SetControlStatus(matrix, 2);
            break;
        case 2: {
            int32_t column = dataSet->groupedLayout != 0 ? dataSet->valuesPerSeries : 2;
            DataMatrix::SetNameStatus(matrix, 2);
            // The column has to be of character type before record 370 stores its texts in it.
            DataMatrix::SetColumnDataType(matrix, column, kDataTypeCharacter);
            DataMatrix::SetNameVariable(matrix, column);
            break;
        }
        case 3: DtSetRegressionLine(1); break;
        case 5: DtSetMarkers(1); break;
        case 6: DtSetStackedBar(1); break;
        case 7: DtSetCluster(1); break;
        case 8: DtSetNormalCurve(1); break;
        case 11: DtSetBaseLine(1); break;
        case 12: DtSetDropBar(1); break;
        case 16: DtSetLegendOff(1); break;
        case 17: DtSetSquarePlots(1); break;
        case 18: DtSetSunflowerMean(1); break;
        case 19: DtSetXAxisOff(1); break;
        case 20: DtSetYAxisOff(1); break;
        case 21: DtSetValuesInBars(1); break;
        default: break;
    }
    return kStatusDone;
}

namespace {

// The data set kept by the split holds every field of the split's scan, its sizes among them
// (DataSetStreamReadSizes answers them): it needs no scan of its own. One read back from its
// file stores only its sizes, and the fill pass reads the other fields as the whole data set
// gives them (so that every load of it loads the same): it is scanned.
bool ScannedBySplit(DataSetStreamRec* dataSet) {
    int32_t rows = 0, columns = 0, series = 0;
    return dataSet->inMemory && DataSetStreamReadSizes(dataSet, &rows, &columns, &series);
}

// The sizing scan over every record of the data set.
void ScanSizes(DataSetStreamRec* dataSet) {
    DataSetStreamResetScan(dataSet);
    DataSetStreamRewind(dataSet);
    while (HdfStatusGood()) {
        HdfRecordRec* record = HdfNextRecord(dataSet);
        if (!record) {
            // Running out of records before the end record is an error even if the reader reported
            // none. A code that it did set is kept.
            if (HdfStatusGood()) HdfSetError(kHdfErrShortRead);
            break;
        }
        DataSetStreamScan(dataSet, record);
        // Noted before the record is freed, since the tag cannot be read afterwards.
        bool end = record->tag == kTagEndOfDataSet;
        HdfFreeRecord(record);
        if (end) break;
    }
    if (HdfStatusGood()) DataSetStreamComputeSizes(dataSet);
}

}  // namespace

DataMatrix* HdfSizeDataSet(DataSetStreamRec* dataSet) {
    if (!dataSet) return nullptr;
    if (!ScannedBySplit(dataSet)) ScanSizes(dataSet);
    if (!HdfStatusGood()) return nullptr;
    // Multiplied in 64 bits, as rows times columns may exceed a 32-bit number.
    const int64_t cells = static_cast<int64_t>(dataSet->rows) * dataSet->columns;
    // The fixed allowance of 1048576 cells decides up to 65536 record bytes. Above that the
    // records do: 1000000 bytes allow 16000000 cells.
    const int64_t held = std::max(kHdfMaxCells, dataSet->recordBytes * kHdfCellsPerByte);
    DataMatrix* matrix = cells <= held ? DataMatrix::Create(dataSet->rows, dataSet->columns) : nullptr;
    if (!matrix) {
        HdfSetError(kHdfErrStoreFailed);
        return nullptr;
    }
    // Must be set before the fill pass, where GroupSetUp and SeriesDescriptor take their
    // allocation sizes from it.
    DataMatrix::SetControlCategoryCount(matrix, dataSet->seriesCount);
    return matrix;
}

namespace {

// One record of the fill pass; false at its end record. A point whose payload holds its fields
// (most records of a large data set) goes to its handler at once.
bool FillRecord(Fill& f, HdfRecordRec& record) {
    // A record 180 that is too short falls through to PayloadFits, which fails the pass.
    if (record.tag == 180 && HdfPayloadSize(record) >= kLayoutByTag[180].fixed) {
        PointRecord(f, record);
        return true;
    }
    if (record.tag == kTagEndOfDataSet) return false;
    if (!PayloadFits(record))
        Fail();
    else
        HandleRecord(f, record);
    return true;
}

// A record read where it lies in the stream's window: all but the trailer and the column labels,
// whose handler writes into the payload.
bool Viewable(const HdfRecordRec& r) { return r.tag != kTagTrailer && r.tag != 160 && r.tag != 161; }

}  // namespace

void HdfFillDataSet(DataSetStreamRec* dataSet, DataMatrix* matrix) {
    if (!dataSet || !matrix) return;
    Fill f{dataSet, matrix};
    while (HdfStatusGood()) {
        HdfRecordRec view{0, 0, 0, nullptr};
        // A record that cannot be viewed in place, or must not be, is not passed here;
        // HdfNextRecord below then fetches it as a record of its own.
        if (HdfViewRecord(dataSet->stream, &view) && Viewable(view)) {
            const bool more = FillRecord(f, view);
            // Comes after the handler, because the payload still lies in the stream's window while
            // it is being read.
            HdfPassRecord(dataSet->stream, view);
            if (!more) break;
            continue;
        }
        HdfRecordRec* record = HdfNextRecord(dataSet);
        if (!record) {
            if (HdfStatusGood()) HdfSetError(kHdfErrShortRead);
            break;
        }
        const bool more = FillRecord(f, *record);
        HdfFreeRecord(record);
        if (!more) break;
    }
    // Skipped after any failure, so the variables are chosen only for a completely filled matrix.
    if (HdfStatusGood()) ClosingSteps(f);
}

int16_t HdfLoadDataSet(const char* name) {
    // The scan and fill loops run only while the status is good, so a failure left from an earlier
    // call would end them at once.
    HdfResetStatus();
    DataSetStreamRec* dataSet = HdfFindDataSet(name);
    if (!dataSet) return kHdfFailed;
    int16_t answer = kHdfFailed;
    if (DataMatrix* matrix = HdfSizeDataSet(dataSet)) {
        // Sizing may have read the stream through to its end record, and the fill pass has to
        // start from the first one.
        DataSetStreamRewind(dataSet);
        HdfFillDataSet(dataSet, matrix);
        if (HdfStatusGood()) {
            // The matrix becomes current only after a full load. On failure it is destroyed below,
            // and the matrix that was current before is not replaced.
            DmSetCurrentMatrix(matrix);
            answer = kHdfGood;
        } else {
            DataMatrix::Destroy(matrix);
        }
    }
    // The answer is settled by now, so a problem while writing out does not change it. The writing
    // has to come before the stream is freed.
    if (dataSet->inMemory) DataSetStreamWriteOut(dataSet);
    DataSetStreamFree(dataSet, 0);
    return answer;
}

}  // namespace model

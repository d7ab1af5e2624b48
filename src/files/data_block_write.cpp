// Writing the data-matrix block of the current matrix.
#include <cerrno>
#include <cstring>

#include "files/data_block.h"
#include "files/data_block_format_internal.h"
#include "files/record_codec.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "util/memory.h"

namespace files {

namespace {

using namespace datablock;
using model::DataMatrix;

// The block in memory, written in one transfer at the end.
class BlockWriter {
public:
    // Each of these appends one value at the end of the buffer, so the order of the calls is the
    // order of the fields in the file.
    void Long(int32_t v) { Put(4, [&](uint8_t* p) { StoreLong(p, v); }); }
    void Short(int16_t v) { Put(2, [&](uint8_t* p) { StoreShort(p, v); }); }
    void Double(double v) { Put(8, [&](uint8_t* p) { StoreDouble(p, v); }); }
    void Zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    // n = the text's length + 1 (cut to `most` - 1 characters), then the text and its zero; a
    // null text is n = 0. False for a text past `most` when `cut` is off.
    bool Text(const char* text, int32_t most, bool cut) {
        // Null and empty texts stay distinct: null is a lone n = 0, while an empty text is n = 1
        // followed by its zero byte.
        if (!text) {
            Long(0);
            return true;
        }
        size_t n = std::strlen(text);
        // The limit counts the closing zero. With `most` at 21, a text of 20 characters passes
        // whole with n = 21; one of 25 is refused, or cut to 20 characters and also stored with n
        // = 21.
        if (n + 1 > static_cast<size_t>(most)) {
            // Nothing has been appended at this point, so a refused text leaves the buffer as it
            // was.
            if (!cut) return false;
            n = static_cast<size_t>(most) - 1;
        }
        Long(static_cast<int32_t>(n + 1));
        bytes_.insert(bytes_.end(), text, text + n);
        bytes_.push_back(0);
        return true;
    }
    // The total length at the header's second long.
    void SetLength() { StoreLong(&bytes_[4], static_cast<int32_t>(bytes_.size())); }
    const Bytes& bytes() const { return bytes_; }

private:
    // Grows the buffer by n bytes and lets `store` fill them. The address is taken after the
    // resize, because growing can move the storage; it must not be kept past the next append.
    template <class F>
    void Put(size_t n, F store) {
        bytes_.resize(bytes_.size() + n);
        store(&bytes_[bytes_.size() - n]);
    }
    Bytes bytes_;
};

// One column: its range, optional label, types, cells and optional weights, each part behind its
// own tag. False means a cell text too long or a data type with no stored form; the caller then
// drops the whole block, so the partly written column never reaches the file.
bool WriteColumn(BlockWriter& w, const DataMatrix& m, int32_t c) {
    const model::ColumnRec& col = m.columnStore[c];
    const int16_t column = static_cast<int16_t>(c);
    w.Long(kColumn);
    w.Double(col.minimum);
    w.Double(col.maximum);
    // A column without a name gets no label tag at all. A long name is cut, not refused, so the
    // result of Text needs no check.
    if (col.name) {
        w.Long(kColumnLabel);
        w.Text(col.name, kLabelLimit, true);
    }
    w.Long(kColumnTypes);
    w.Short(col.dataType);
    w.Short(col.displayType);
    w.Short(col.axisFlag);
    bool known = true;
    // The numbers carry no count of their own; there are as many as the row count in the block's
    // header. The strings below do store the count again.
    if (col.dataType == model::kDataTypeNumeric) {
        w.Long(kNumbers);
        for (int32_t r = 0; r < m.rows; ++r) w.Double(model::ColumnGetValue(m.columnStore, r, column));
    } else if (col.dataType == model::kDataTypeCharacter) {
        w.Long(kStrings);
        w.Long(m.rows);
        for (int32_t r = 0; r < m.rows; ++r) {
            // A character column without string storage still writes one entry a row, each a null
            // text, so the entries match the count just written.
            char* s = col.strings ? model::ColumnGetString(m.columnStore, r, column) : nullptr;
            const bool fits = w.Text(s, kTextLimit, false);
            // The text returned for the cell is released here, once its characters are in the
            // buffer and before the result is tested, so that the refusal path releases it too.
            util::MemFree(s);
            if (!fits) return false;
        }
    } else {
        known = false;
    }
    if (known && col.cellWeights) {
        w.Long(kCellWeights);
        for (int32_t r = 0; r < m.rows; ++r) w.Double(model::ColumnGetCellWeight(m.columnStore, r, column));
    }
    w.Long(kColumnEnd);
    return known;
}

// Written once, after the last column and before the lists. It opens with the same tag as a
// numeric column's values, so the tag's meaning depends on its position. The fields take 20 bytes
// (six shorts and two longs), then come the reserved zeros.
void WriteMatrixInfo(BlockWriter& w, const DataMatrix& m) {
    w.Long(kNumbers);
    w.Short(m.rowLabelStatus);
    w.Short(m.transposeStatus);
    w.Long(m.controlVariable);
    w.Long(m.nameVariable);
    w.Short(m.controlStatus);
    w.Short(m.nameStatus);
    w.Short(m.groupFlag);
    w.Short(m.seriesPerGroup);
    w.Zeros(kReservedBytes);
    w.Long(kMatrixEnd);
}

// The case weight of a row as stored, whatever the transpose status (1.0 past the chain).
double StoredCaseWeight(const DataMatrix& m, int32_t row) {
    // The weights lie in a chain of fixed-size blocks, walked from its head on each call. If a
    // block held 100 values, row 250 would follow `next` twice and read values[50].
    const model::ValueBlockRec* block = m.caseWeights;
    for (int32_t i = row / model::kValuesPerBlock; block && i > 0; --i) block = block->next;
    return block ? block->values[row % model::kValuesPerBlock] : 1.0;
}

// A null title writes nothing, not even its tag, and counts as success; an empty one is written
// with its tag.
bool WriteTitle(BlockWriter& w, int32_t tag, const char* text) {
    if (!text) return true;
    w.Long(tag);
    return w.Text(text, kTextLimit, false);
}

// No count is written here: n has to be known from the header (rows or control categories). A null
// label still takes its place as a lone zero long, which keeps the later labels at their index.
bool WriteLabelArray(BlockWriter& w, char* const* labels, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!w.Text(labels[i], kTextLimit, false)) return false;
    return true;
}

// The count comes first, then the value `get` returns for each index from 0; an empty list is just
// a zero.
void WriteVariableList(BlockWriter& w, const DataMatrix& m, int32_t count,
                       int32_t (*get)(const DataMatrix*, int32_t)) {
    w.Long(count);
    for (int32_t i = 0; i < count; ++i) w.Long(get(&m, i));
}

void WriteOutliers(BlockWriter& w, const DataMatrix& m) {
    w.Long(kOutliers);
    w.Long(m.outlierEntryCount);
    const model::OutlierBlockRec* block = m.outlierBlocks;
    for (int32_t i = 0; i < m.outlierEntryCount && block; ++i) {
        // The slot within the current block; the chain moves on after a block's last slot. With 10
        // entries a block, entry 9 would be the last of the first block and entry 10 slot 0 of the
        // next.
        const int32_t k = i % model::kOutliersPerBlock;
        w.Long(block->catnum[k]);
        w.Long(block->grpnum[k]);
        w.Short(block->outflg[k]);
        w.Double(block->value[k]);
        w.Text(block->label[k], kLabelLimit, true);
        if (k == model::kOutliersPerBlock - 1) block = block->next;
    }
}

// The optional parts in a fixed order, each present only when its tag is. The variable lists and
// the end tag are written in every successful case. False comes only from a text too long to
// store.
bool WriteLists(BlockWriter& w, const DataMatrix& m) {
    w.Long(kLists);
    if (!WriteTitle(w, kRowTitle, m.rowTitle) || !WriteTitle(w, kColumnTitle, m.columnTitle) ||
        !WriteTitle(w, kWeightLabel, m.caseWeightLabel))
        return false;
    if (m.caseWeights) {
        w.Long(kCaseWeights);
        w.Short(m.caseWeightStatus);
        for (int32_t r = 0; r < m.rows; ++r) w.Double(StoredCaseWeight(m, r));
    }
    // Categories need a control variable and both arrays. All the values come first and then all
    // the labels, their number being the category count in the header.
    if (m.controlVariable >= 0 && m.categoryValues && m.categoryLabels) {
        w.Long(kCategories);
        for (int32_t i = 0; i < m.controlCategoryCount; ++i) w.Double(m.categoryValues[i]);
        if (!WriteLabelArray(w, m.categoryLabels, m.controlCategoryCount)) return false;
    }
    if (m.rowLabels) {
        w.Long(kRowLabels);
        if (!WriteLabelArray(w, m.rowLabels, m.rows)) return false;
    }
    if (m.rowDisplayTypes) {
        w.Long(kDisplayTypes);
        for (int32_t r = 0; r < m.rows; ++r) w.Short(m.rowDisplayTypes[r]);
    }
    if (m.rowAxisFlags) {
        w.Long(kAxisFlags);
        for (int32_t r = 0; r < m.rows; ++r) w.Short(m.rowAxisFlags[r]);
    }
    w.Long(kVariables);
    WriteVariableList(w, m, m.xCount, &DataMatrix::GetXVariable);
    WriteVariableList(w, m, m.yCount, &DataMatrix::GetYVariable);
    WriteVariableList(w, m, m.zCount, &DataMatrix::GetZVariable);
    if (m.groupTable) {
        w.Long(kGroups);
        w.Long(m.groupCount);
        for (int32_t i = 0; i < m.groupCount; ++i) {
            // The reader gives a group stored without a label an empty one: both are stored alike.
            const char* label = m.groupTable[i].label;
            w.Long(m.groupTable[i].grpnum);
            w.Text(label && *label ? label : nullptr, kLabelLimit, true);
        }
    }
    if (m.outlierBlocks) WriteOutliers(w, m);
    w.Long(kListsEnd);
    return true;
}

}  // namespace

// Builds the whole block in memory before touching the file, so a missing matrix, an overlong text
// or an unsupported column type is refused with nothing written.
int16_t ChartDataBlockWrite(FILE* file) {
    const DataMatrix* m = model::DmGetCurrentMatrix();
    if (!file || !m) return model::kStatusRefused;
    BlockWriter w;
    w.Long(kMagic);
    // Holds the place of the total length, at bytes 4 to 7 behind the magic long; SetLength fills
    // it in.
    w.Long(0);
    w.Long(kMarker);
    w.Long(m->rows);
    w.Long(m->columns);
    w.Long(m->controlCategoryCount);
    w.Double(m->systemMissing);
    for (int32_t c = 0; c < m->columns; ++c)
        if (!WriteColumn(w, *m, c)) return model::kStatusRefused;
    WriteMatrixInfo(w, *m);
    if (!WriteLists(w, *m)) return model::kStatusRefused;
    w.Long(kBlockEnd);
    // Has to follow the last append, since the length covers the whole block, header and end tag
    // included.
    w.SetLength();
    // Cleared so that an error number found after the transfer does not stem from an earlier call.
    errno = 0;
    const Bytes& bytes = w.bytes();
    // A short transfer is reported as refused, but the bytes already passed to the stream are not
    // taken back.
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? model::kStatusDone
                                                                             : model::kStatusRefused;
}

}  // namespace files

// Reading the data-matrix block into a new current matrix.
#include <cstring>
#include <string>
#include <sys/stat.h>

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

// Bytes of the smallest column section: 2000 and two doubles, 2020 and three shorts, the value
// tag, 3030; each row then takes at least 4 bytes.
constexpr int64_t kMinColumnBytes = 38;
constexpr int64_t kMinRowBytes = 4;
// Smallest entry of the category, group and outlier sections.
constexpr int64_t kMinCategoryBytes = 12;
constexpr int64_t kMinGroupBytes = 8;
constexpr int64_t kMinOutlierBytes = 22;
constexpr int64_t kGroupExtraBytes = 6;

// The block after its header, read field by field; any read past its end fails.
class BlockReader {
public:
    explicit BlockReader(Bytes bytes) : bytes_(std::move(bytes)) {}
    bool Long(int32_t* v) { return Take(4, [&](const uint8_t* p) { *v = LoadLong(p); }); }
    bool Short(int16_t* v) { return Take(2, [&](const uint8_t* p) { *v = LoadShort(p); }); }
    bool Double(double* v) { return Take(8, [&](const uint8_t* p) { *v = LoadDouble(p); }); }
    bool Skip(int64_t n) { return Take(n, [](const uint8_t*) {}); }
    // The next long is the tag: taken when it is, left otherwise.
    bool At(int32_t tag) const { return Left() >= 4 && LoadLong(&bytes_[pos_]) == tag; }
    bool Expect(int32_t tag) {
        int32_t v = 0;
        return Long(&v) && v == tag;
    }
    bool Optional(int32_t tag) { return At(tag) && Skip(4); }
    // A text as n (length + 1, or 0 for none) and n bytes; n above `limit` fails. `present` is
    // false for n = 0.
    bool Text(std::string* text, bool* present, int32_t limit) {
        int32_t n = 0;
        if (!Long(&n) || n < 0 || n > limit || Left() < n) return false;
        *present = n > 0;
        const char* p = reinterpret_cast<const char*>(&bytes_[pos_]);
        text->assign(p, n > 0 ? strnlen(p, static_cast<size_t>(n - 1)) : 0);
        pos_ += static_cast<size_t>(n);
        return true;
    }
    int64_t Left() const { return static_cast<int64_t>(bytes_.size() - pos_); }

private:
    template <class F>
    bool Take(int64_t n, F load) {
        if (n < 0 || Left() < n) return false;
        load(&bytes_[pos_]);
        pos_ += static_cast<size_t>(n);
        return true;
    }
    Bytes bytes_;
    size_t pos_ = 0;
};

bool Done(int16_t status) { return status == model::kStatusDone; }

// A new engine-pool copy of the text, or null.
char* CopyText(const std::string& text) {
    char* p = static_cast<char*>(util::MemAlloc(text.size() + 1));
    if (p) std::memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

bool ReadColumn(BlockReader& r, DataMatrix& m, int32_t c) {
    model::ColumnRec& col = m.columnStore[c];
    double minimum = 0, maximum = 0;
    if (!r.Expect(kColumn) || !r.Double(&minimum) || !r.Double(&maximum)) return false;
    if (r.Optional(kColumnLabel)) {
        std::string label;
        bool present = false;
        if (!r.Text(&label, &present, kLabelLimit)) return false;
        if (present && model::ColumnSetName(m.columnStore, static_cast<int16_t>(c), label.c_str()) != 6) return false;
    }
    if (!r.Expect(kColumnTypes) || !r.Short(&col.dataType) || !r.Short(&col.displayType) || !r.Short(&col.axisFlag))
        return false;
    if (col.dataType == model::kDataTypeNumeric && r.Optional(kNumbers)) {
        if (r.Left() / 8 < m.rows) return false;
        for (int32_t row = 0; row < m.rows; ++row) {
            double v = 0;
            r.Double(&v);
            if (!Done(DataMatrix::SetValue(&m, &v, model::kDataTypeNumeric, row, c))) return false;
        }
    } else if (col.dataType == model::kDataTypeCharacter && r.Optional(kStrings)) {
        int32_t storedRows = 0;
        if (!r.Long(&storedRows)) return false;
        for (int32_t row = 0; row < m.rows; ++row) {
            std::string s;
            bool present = false;
            if (!r.Text(&s, &present, kTextLimit)) return false;
            if (present && !Done(DataMatrix::SetCharValue(&m, s.c_str(), row, c))) return false;
        }
    } else {
        return false;
    }
    if (r.Optional(kCellWeights)) {
        if (r.Left() / 8 < m.rows) return false;
        for (int32_t row = 0; row < m.rows; ++row) {
            double w = 1.0;
            r.Double(&w);
            if (!Done(DataMatrix::SetCellWeight(&m, w, row, c))) return false;
        }
    }
    col.minimum = minimum;
    col.maximum = maximum;
    return r.Expect(kColumnEnd);
}

// The matrix section; the transpose status is handed out to be set after the lists, whose
// row setters refuse a transposed matrix.
bool ReadMatrixInfo(BlockReader& r, DataMatrix& m, int16_t* transpose) {
    return r.Expect(kNumbers) && r.Short(&m.rowLabelStatus) && r.Short(transpose) && r.Long(&m.controlVariable) &&
           r.Long(&m.nameVariable) && r.Short(&m.controlStatus) && r.Short(&m.nameStatus) && r.Short(&m.groupFlag) &&
           r.Short(&m.seriesPerGroup) && r.Skip(kReservedBytes) && r.Expect(kMatrixEnd);
}

bool ReadTitle(BlockReader& r, int32_t tag, char** cell) {
    if (!r.Optional(tag)) return true;
    std::string s;
    bool present = false;
    if (!r.Text(&s, &present, kTextLimit)) return false;
    util::MemFree(*cell);
    *cell = present ? CopyText(s) : nullptr;
    return !present || *cell;
}

// n labels into a new array of n cells (a stored length of 0 gives no label).
bool ReadLabelArray(BlockReader& r, int32_t n, char*** cells) {
    if (n < 1) return true;
    *cells = static_cast<char**>(util::MemAlloc(sizeof(char*) * static_cast<size_t>(n)));
    if (!*cells) return false;
    std::memset(*cells, 0, sizeof(char*) * static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        std::string s;
        bool present = false;
        if (!r.Text(&s, &present, kTextLimit)) return false;
        if (present && !((*cells)[i] = CopyText(s))) return false;
    }
    return true;
}

bool ReadCaseWeights(BlockReader& r, DataMatrix& m) {
    if (!r.Optional(kCaseWeights)) return true;
    int16_t flag = 0;
    if (!r.Short(&flag) || r.Left() / 8 < m.rows) return false;
    for (int32_t row = 0; row < m.rows; ++row) {
        double w = 1.0;
        r.Double(&w);
        if (!Done(DataMatrix::SetCaseWeight(&m, row, w))) return false;
    }
    m.caseWeightStatus = flag;
    return true;
}

bool ReadCategories(BlockReader& r, DataMatrix& m) {
    if (!r.Optional(kCategories)) return true;
    const int32_t n = m.controlCategoryCount;
    if (n < 0 || r.Left() / kMinCategoryBytes < n) return false;
    if (n == 0) return true;
    m.categoryValues = static_cast<double*>(util::MemAlloc(sizeof(double) * static_cast<size_t>(n)));
    if (!m.categoryValues) return false;
    for (int32_t i = 0; i < n; ++i) r.Double(&m.categoryValues[i]);
    return ReadLabelArray(r, n, &m.categoryLabels);
}

bool ReadRowShorts(BlockReader& r, DataMatrix& m, int32_t tag,
                   int16_t (*set)(DataMatrix*, int32_t, int16_t, int16_t)) {
    if (!r.Optional(tag)) return true;
    if (r.Left() / 2 < m.rows) return false;
    for (int32_t row = 0; row < m.rows; ++row) {
        int16_t v = 0;
        r.Short(&v);
        if (!Done(set(&m, row, v, model::kKindRow))) return false;
    }
    return true;
}

bool ReadVariableList(BlockReader& r, DataMatrix& m, int16_t (*add)(DataMatrix*, int32_t)) {
    int32_t n = 0;
    if (!r.Long(&n) || n < 0 || r.Left() / 4 < n) return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t v = 0;
        r.Long(&v);
        if (!Done(add(&m, v))) return false;
    }
    return true;
}

// Groups, restored with an empty label where none was stored.
bool ReadGroups(BlockReader& r, DataMatrix& m) {
    if (!r.Optional(kGroups)) return true;
    int32_t n = 0;
    if (!r.Long(&n) || n < 0 || r.Left() / kMinGroupBytes < n) return false;
    if (n > 0 && !Done(DataMatrix::AllocGroups(&m, n))) return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t grpnum = 0;
        std::string label;
        bool present = false;
        if (!r.Long(&grpnum) || !r.Text(&label, &present, kLabelLimit)) return false;
        if (!Done(DataMatrix::SetGroupEntry(&m, i, grpnum, label.c_str()))) return false;
    }
    return true;
}

bool SkipGroupExtras(BlockReader& r, const DataMatrix& m) {
    if (!r.Optional(kGroupExtras)) return true;
    return r.Skip(kGroupExtraBytes * m.groupCount);
}

// Outliers, restored without a label where none was stored.
bool ReadOutliers(BlockReader& r, DataMatrix& m) {
    if (!r.Optional(kOutliers)) return true;
    int32_t n = 0;
    if (!r.Long(&n) || n < 0 || r.Left() / kMinOutlierBytes < n) return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t catnum = 0, grpnum = 0;
        int16_t flag = 0;
        double value = 0;
        std::string label;
        bool present = false;
        if (!r.Long(&catnum) || !r.Long(&grpnum) || !r.Short(&flag) || !r.Double(&value) ||
            !r.Text(&label, &present, kLabelLimit))
            return false;
        if (!Done(DataMatrix::AddOutlier(&m, catnum, grpnum, flag, value, present ? label.c_str() : nullptr)))
            return false;
    }
    return true;
}

bool ReadLists(BlockReader& r, DataMatrix& m) {
    if (!r.Expect(kLists) || !ReadTitle(r, kRowTitle, &m.rowTitle) || !ReadTitle(r, kColumnTitle, &m.columnTitle) ||
        !ReadTitle(r, kWeightLabel, &m.caseWeightLabel) || !ReadCaseWeights(r, m) || !ReadCategories(r, m))
        return false;
    if (r.Optional(kRowLabels) && !ReadLabelArray(r, m.rows, &m.rowLabels)) return false;
    if (!ReadRowShorts(r, m, kDisplayTypes, &DataMatrix::SetDisplayType) ||
        !ReadRowShorts(r, m, kAxisFlags, &DataMatrix::SetAxisFlag))
        return false;
    if (!r.Expect(kVariables) || !ReadVariableList(r, m, &DataMatrix::AddXVariable) ||
        !ReadVariableList(r, m, &DataMatrix::AddYVariable) || !ReadVariableList(r, m, &DataMatrix::AddZVariable))
        return false;
    return ReadGroups(r, m) && SkipGroupExtras(r, m) && ReadOutliers(r, m) && r.Expect(kListsEnd);
}

// The bytes of the file from its position to its end, or -1.
int64_t BytesLeft(FILE* file) {
    struct stat st {};
    const long at = std::ftell(file);
    if (at < 0 || fstat(fileno(file), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size) - at;
}

// The matrix of the block, or null.
DataMatrix* ReadBlock(FILE* file) {
    uint8_t header[kHeaderSize];
    const int64_t available = BytesLeft(file);
    if (std::fread(header, 1, kHeaderSize, file) != kHeaderSize) return nullptr;
    const int32_t length = LoadLong(header + 4);
    const int32_t rows = LoadLong(header + 12), columns = LoadLong(header + 16), categories = LoadLong(header + 20);
    if (LoadLong(header) != kMagic || length <= kHeaderSize || LoadLong(header + 8) != kMarker ||
        length > available || categories < 0)
        return nullptr;
    const int64_t body = length - kHeaderSize;
    if (rows < 1 || columns < 1 ||
        static_cast<int64_t>(columns) * (kMinColumnBytes + kMinRowBytes * static_cast<int64_t>(rows)) > body)
        return nullptr;
    Bytes bytes(static_cast<size_t>(body));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return nullptr;
    BlockReader r(std::move(bytes));
    double missing = 0;
    if (!r.Double(&missing)) return nullptr;
    DataMatrix* m = DataMatrix::Create(rows, columns);
    if (!m) return nullptr;
    m->controlCategoryCount = categories;
    m->systemMissing = missing;
    bool ok = true;
    for (int32_t c = 0; ok && c < columns; ++c) ok = ReadColumn(r, *m, c);
    int16_t transpose = m->transposeStatus;
    ok = ok && ReadMatrixInfo(r, *m, &transpose) && ReadLists(r, *m) && r.Expect(kBlockEnd);
    if (!ok) {
        DataMatrix::Destroy(m);
        return nullptr;
    }
    m->transposeStatus = transpose;
    if (m->rowLabelStatus == 2 && !m->rowLabels) m->rowLabelStatus = 0;
    return m;
}

}  // namespace

int16_t ChartDataBlockRead(FILE* file) {
    if (!file) return model::kStatusRefused;
    DataMatrix* m = ReadBlock(file);
    if (!m) return model::kStatusRefused;
    model::DmSetCurrentMatrix(m);
    return model::kStatusDone;
}

}  // namespace files

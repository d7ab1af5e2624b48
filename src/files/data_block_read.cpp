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
// The smallest row is a character cell with no text, which stores just its length of 0; a numeric
// cell takes 8 bytes.
constexpr int64_t kMinRowBytes = 4;
// Smallest entry of the category, group and outlier sections.
constexpr int64_t kMinCategoryBytes = 12;
// The group number and the length of its label, 4 bytes each.
constexpr int64_t kMinGroupBytes = 8;
// Two longs, a short, a double and the label's length: 4 + 4 + 2 + 8 + 4.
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
    // A wrong tag is consumed as well, so after a mismatch the position lies 4 bytes past where
    // that tag began.
    bool Expect(int32_t tag) {
        int32_t v = 0;
        return Long(&v) && v == tag;
    }
    bool Optional(int32_t tag) { return At(tag) && Skip(4); }
    // A text as n (length + 1, or 0 for none) and n bytes; n above `limit` fails. `present` is
    // false for n = 0.
    bool Text(std::string* text, bool* present, int32_t limit) {
        // The length is checked against the limit and the bytes left before any byte is used. At
        // most n - 1 bytes are searched for a zero, so a text of n = 6 gives up to 5 characters,
        // or fewer if a zero comes earlier. The position moves on by the full n either way, which
        // keeps the next field aligned.
        int32_t n = 0;
        if (!Long(&n) || n < 0 || n > limit || Left() < n) return false;
        *present = n > 0;
        const char* p = reinterpret_cast<const char*>(&bytes_[pos_]);
        text->assign(p, n > 0 ? strnlen(p, static_cast<size_t>(n - 1)) : 0);
        pos_ += static_cast<size_t>(n);
        return true;
    }
    int64_t Left() const { return static_cast<int64_t>(bytes_.size() - pos_); }
    // The part being read, for the words of a refusal.
    void Part(std::string part) { part_ = std::move(part); }
    const std::string& part() const { return part_; }
    size_t Position() const { return pos_; }
    // Whether a setter of the matrix took what was read (a refusal is remembered).
    bool Took(int16_t status) {
        // Once set, the flag stays set for the life of the reader; ReadProblem uses it to tell a
        // refused value from damaged bytes.
        refused_ = refused_ || status != model::kStatusDone;
        return status == model::kStatusDone;
    }
    // Whether an allocation for what was read succeeded (a failure is remembered alike).
    bool Took(const void* block) { return Took(block ? model::kStatusDone : model::kStatusRefused); }
    bool Refused() const { return refused_; }

private:
    template <class F>
    bool Take(int64_t n, F load) {
        // Nothing is loaded and the position stays put when fewer than n bytes are left, so the
        // caller's variable keeps the value it had.
        if (n < 0 || Left() < n) return false;
        load(&bytes_[pos_]);
        pos_ += static_cast<size_t>(n);
        return true;
    }
    Bytes bytes_;
    // Never passes the size of bytes_: Take and Text move it only after comparing with Left, so
    // Left cannot go below 0.
    size_t pos_ = 0;
    std::string part_;
    bool refused_ = false;
};

// Why the last block was refused.
std::string g_problem;

// A new engine-pool copy of the text, or null.
char* CopyText(const std::string& text) {
    char* p = static_cast<char*>(util::MemAlloc(text.size() + 1));
    if (p) std::memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

// Fills column c of a matrix that already has its rows and columns. The fields must come in the
// block's order: range, optional label, types, values, optional cell weights, end tag.
bool ReadColumn(BlockReader& r, DataMatrix& m, int32_t c) {
    model::ColumnRec& col = m.columnStore[c];
    r.Part("column " + std::to_string(c + 1));
    double minimum = 0, maximum = 0;
    if (!r.Expect(kColumn) || !r.Double(&minimum) || !r.Double(&maximum)) return false;
    if (r.Optional(kColumnLabel)) {
        std::string label;
        bool present = false;
        if (!r.Text(&label, &present, kLabelLimit)) return false;
        if (present && !r.Took(model::ColumnSetName(m.columnStore, static_cast<int16_t>(c), label.c_str()))) return false;
    }
    if (!r.Expect(kColumnTypes) || !r.Short(&col.dataType) || !r.Short(&col.displayType) || !r.Short(&col.axisFlag))
        return false;
    // The value tag must suit the data type just read. A numeric column followed by the strings
    // tag, or a type that is neither of the two, ends in the last branch and fails.
    if (col.dataType == model::kDataTypeNumeric && r.Optional(kNumbers)) {
        // One check covers the whole loop, so the result of each Double below can be ignored.
        // Dividing rounds down: 10 rows with 79 bytes left give 9, which is refused; 80 bytes
        // pass.
        if (r.Left() / 8 < m.rows) return false;
        for (int32_t row = 0; row < m.rows; ++row) {
            double v = 0;
            r.Double(&v);
            if (!r.Took(DataMatrix::SetValue(&m, &v, model::kDataTypeNumeric, row, c))) return false;
        }
    } else if (col.dataType == model::kDataTypeCharacter && r.Optional(kStrings)) {
        // This count is read to get past it; the loop runs over the rows given in the block's
        // header.
        int32_t storedRows = 0;
        if (!r.Long(&storedRows)) return false;
        for (int32_t row = 0; row < m.rows; ++row) {
            std::string s;
            bool present = false;
            if (!r.Text(&s, &present, kTextLimit)) return false;
            // A stored length of 0 calls no setter, so the cell stays as the new matrix had it; an
            // empty text with length 1 is set.
            if (present && !r.Took(DataMatrix::SetCharValue(&m, s.c_str(), row, c))) return false;
        }
    } else {
        return false;
    }
    if (r.Optional(kCellWeights)) {
        if (r.Left() / 8 < m.rows) return false;
        for (int32_t row = 0; row < m.rows; ++row) {
            double w = 1.0;
            r.Double(&w);
            if (!r.Took(DataMatrix::SetCellWeight(&m, w, row, c))) return false;
        }
    }
    // Assigned after all the cell setters have run, so the range stored in the block is what the
    // column ends up with.
    col.minimum = minimum;
    col.maximum = maximum;
    return r.Expect(kColumnEnd);
}

// The matrix section; the transpose status is handed out to be set after the lists, whose
// row setters refuse a transposed matrix.
bool ReadMatrixInfo(BlockReader& r, DataMatrix& m, int16_t* transpose) {
    // The section opens with the same tag as a column's numbers; only its place after the last
    // column tells them apart. The order of the calls is the stored layout, 20 bytes of fields and
    // then the reserved bytes.
    r.Part("the matrix section");
    return r.Expect(kNumbers) && r.Short(&m.rowLabelStatus) && r.Short(transpose) && r.Long(&m.controlVariable) &&
           r.Long(&m.nameVariable) && r.Short(&m.controlStatus) && r.Short(&m.nameStatus) && r.Short(&m.groupFlag) &&
           r.Short(&m.seriesPerGroup) && r.Skip(kReservedBytes) && r.Expect(kMatrixEnd);
}

// A missing tag is no failure and leaves the cell untouched. A tag with length 0 does release the
// old text and sets the cell to null.
bool ReadTitle(BlockReader& r, int32_t tag, const char* part, char** cell) {
    if (!r.Optional(tag)) return true;
    r.Part(part);
    std::string s;
    bool present = false;
    if (!r.Text(&s, &present, kTextLimit)) return false;
    util::MemFree(*cell);
    *cell = present ? CopyText(s) : nullptr;
    // A null cell here means that the copy could not be allocated, but only when a text was
    // present; otherwise null is the right result.
    return !present || r.Took(*cell);
}

// n labels into a new array of n cells (a stored length of 0 gives no label).
bool ReadLabelArray(BlockReader& r, int32_t n, char*** cells) {
    if (n < 1) return true;
    *cells = static_cast<char**>(util::MemAlloc(sizeof(char*) * static_cast<size_t>(n)));
    if (!r.Took(*cells)) return false;
    // Cleared before any label is read, so labels without a text are null, and so is the rest of
    // the array when reading stops halfway.
    std::memset(*cells, 0, sizeof(char*) * static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        std::string s;
        bool present = false;
        if (!r.Text(&s, &present, kTextLimit)) return false;
        if (present && !r.Took((*cells)[i] = CopyText(s))) return false;
    }
    return true;
}

bool ReadCaseWeights(BlockReader& r, DataMatrix& m) {
    if (!r.Optional(kCaseWeights)) return true;
    r.Part("the case weights");
    int16_t flag = 0;
    // The flag comes before the weights, and the bytes for all rows are checked at once so that
    // the loop cannot run short.
    if (!r.Short(&flag) || r.Left() / 8 < m.rows) return false;
    for (int32_t row = 0; row < m.rows; ++row) {
        double w = 1.0;
        r.Double(&w);
        if (!r.Took(DataMatrix::SetCaseWeight(&m, row, w))) return false;
    }
    // Set after the weights, so the stored flag is the final status whatever the setter calls left
    // there.
    m.caseWeightStatus = flag;
    return true;
}

bool ReadCategories(BlockReader& r, DataMatrix& m) {
    if (!r.Optional(kCategories)) return true;
    r.Part("the control categories");
    // The count comes from the block's header, which ReadBlock puts into the matrix before any
    // section is read; this section stores none of its own.
    const int32_t n = m.controlCategoryCount;
    if (n < 0 || r.Left() / kMinCategoryBytes < n) return false;
    if (n == 0) return true;
    m.categoryValues = static_cast<double*>(util::MemAlloc(sizeof(double) * static_cast<size_t>(n)));
    if (!r.Took(m.categoryValues)) return false;
    // All values come first and then all labels, not in pairs. Three categories need at least 36
    // bytes: 24 for the values and 4 for each label's length. The check above therefore covers
    // this loop, while ReadLabelArray checks each text itself.
    for (int32_t i = 0; i < n; ++i) r.Double(&m.categoryValues[i]);
    return ReadLabelArray(r, n, &m.categoryLabels);
}

// Shared by the two optional sections that hold one short per row; the setter passed in decides
// which row property is filled.
bool ReadRowShorts(BlockReader& r, DataMatrix& m, int32_t tag, const char* part,
                   int16_t (*set)(DataMatrix*, int32_t, int16_t, int16_t)) {
    if (!r.Optional(tag)) return true;
    r.Part(part);
    if (r.Left() / 2 < m.rows) return false;
    for (int32_t row = 0; row < m.rows; ++row) {
        int16_t v = 0;
        r.Short(&v);
        if (!r.Took(set(&m, row, v, model::kKindRow))) return false;
    }
    return true;
}

// The list has no tag of its own: a count and that many longs. The three lists follow each other
// behind a single tag, so each must be read to its end for the next to start in the right place.
bool ReadVariableList(BlockReader& r, DataMatrix& m, int16_t (*add)(DataMatrix*, int32_t)) {
    int32_t n = 0;
    if (!r.Long(&n) || n < 0 || r.Left() / 4 < n) return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t v = 0;
        r.Long(&v);
        if (!r.Took(add(&m, v))) return false;
    }
    return true;
}

// Groups, restored with an empty label where none was stored.
bool ReadGroups(BlockReader& r, DataMatrix& m) {
    if (!r.Optional(kGroups)) return true;
    r.Part("the groups");
    int32_t n = 0;
    // The count is held against the bytes left before AllocGroups is called, so a damaged count
    // cannot ask for a huge allocation. With 80 bytes left, at most 10 groups pass.
    if (!r.Long(&n) || n < 0 || r.Left() / kMinGroupBytes < n) return false;
    if (n > 0 && !r.Took(DataMatrix::AllocGroups(&m, n))) return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t grpnum = 0;
        std::string label;
        bool present = false;
        if (!r.Long(&grpnum) || !r.Text(&label, &present, kLabelLimit)) return false;
        if (!r.Took(DataMatrix::SetGroupEntry(&m, i, grpnum, label.c_str()))) return false;
    }
    return true;
}

// Must run after ReadGroups, since the number of bytes to pass over comes from the matrix's group
// count.
bool SkipGroupExtras(BlockReader& r, const DataMatrix& m) {
    if (!r.Optional(kGroupExtras)) return true;
    r.Part("the groups' extras");
    return r.Skip(kGroupExtraBytes * m.groupCount);
}

// Outliers, restored without a label where none was stored.
bool ReadOutliers(BlockReader& r, DataMatrix& m) {
    if (!r.Optional(kOutliers)) return true;
    r.Part("the outliers");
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
        // A null label marks an outlier stored without one, whereas a stored empty label is handed
        // over as an empty text.
        if (!r.Took(DataMatrix::AddOutlier(&m, catnum, grpnum, flag, value, present ? label.c_str() : nullptr)))
            return false;
    }
    return true;
}

// Optional sections are found only in this order. If the row title came after the column title,
// its tag would be left unread, no later optional section would match it, and the check for the
// variable lists' tag would fail.
bool ReadLists(BlockReader& r, DataMatrix& m) {
    r.Part("the lists");
    if (!r.Expect(kLists) || !ReadTitle(r, kRowTitle, "the row title", &m.rowTitle) ||
        !ReadTitle(r, kColumnTitle, "the column title", &m.columnTitle) ||
        !ReadTitle(r, kWeightLabel, "the case weight label", &m.caseWeightLabel) || !ReadCaseWeights(r, m) ||
        !ReadCategories(r, m))
        return false;
    if (r.Optional(kRowLabels)) {
        r.Part("the row labels");
        if (!ReadLabelArray(r, m.rows, &m.rowLabels)) return false;
    }
    if (!ReadRowShorts(r, m, kDisplayTypes, "the rows' display types", &DataMatrix::SetDisplayType) ||
        !ReadRowShorts(r, m, kAxisFlags, "the rows' axis flags", &DataMatrix::SetAxisFlag))
        return false;
    r.Part("the variable lists");
    if (!r.Expect(kVariables) || !ReadVariableList(r, m, &DataMatrix::AddXVariable) ||
        !ReadVariableList(r, m, &DataMatrix::AddYVariable) || !ReadVariableList(r, m, &DataMatrix::AddZVariable))
        return false;
    if (!ReadGroups(r, m) || !SkipGroupExtras(r, m) || !ReadOutliers(r, m)) return false;
    r.Part("the end of the lists");
    return r.Expect(kListsEnd);
}

// The bytes of the file from its position to its end, or -1.
int64_t BytesLeft(FILE* file) {
    // The size is taken from the open file itself and the position is left unchanged. A position
    // or size that cannot be had gives -1, which makes ReadBlock refuse every length.
    struct stat st {};
    const long at = std::ftell(file);
    if (at < 0 || fstat(fileno(file), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size) - at;
}

std::string Num(int64_t n) { return std::to_string(n); }

// Why the block `r` read up to its position is refused.
std::string ReadProblem(const BlockReader& r, int32_t length) {
    // The reader's position counts from behind the block's header, so the header's size is added:
    // position 321 is reported as byte 345.
    const std::string where = " in " + r.part() + " (at byte " + Num(kHeaderSize + static_cast<int64_t>(r.Position())) +
                              " of its " + Num(length) + ")";
    if (r.Refused()) return "its data block holds a value its data matrix does not take" + where;
    return "its data block is damaged" + where;
}

// The matrix of the block, or null with the problem told.
DataMatrix* ReadBlock(FILE* file) {
    uint8_t header[kHeaderSize];
    // Measured before the header is read, because the block's stored length includes the header's
    // 24 bytes.
    const int64_t available = BytesLeft(file);
    if (std::fread(header, 1, kHeaderSize, file) != kHeaderSize) {
        g_problem = "the file ends inside the header of its data block";
        return nullptr;
    }
    const int32_t length = LoadLong(header + 4);
    const int32_t rows = LoadLong(header + 12), columns = LoadLong(header + 16), categories = LoadLong(header + 20);
    if (LoadLong(header) != kMagic || LoadLong(header + 8) != kMarker) {
        g_problem = "its data block does not begin as one (" + Num(LoadLong(header)) + " and " + Num(LoadLong(header + 8)) +
                    " where " + Num(kMagic) + " and " + Num(kMarker) + " are due)";
        return nullptr;
    }
    // A length equal to the header's size is refused too, as it would leave no body.
    if (length <= kHeaderSize || length > available) {
        g_problem = "its data block's length " + Num(length) + " does not fit the " + Num(available) +
                    " bytes behind the file's header";
        return nullptr;
    }
    const int64_t body = length - kHeaderSize;
    // A lower bound on the size, worked out from the header alone before the body or the matrix is
    // allocated. With 10 rows and 3 columns the body needs at least 3 * (38 + 40) = 234 bytes.
    if (rows < 1 || columns < 1 || categories < 0 ||
        static_cast<int64_t>(columns) * (kMinColumnBytes + kMinRowBytes * static_cast<int64_t>(rows)) > body) {
        g_problem = "its data block's header gives rows " + Num(rows) + ", columns " + Num(columns) + " and categories " +
                    Num(categories) + ", which do not fit its " + Num(length) + " bytes";
        return nullptr;
    }
    // Each category holds a value at least: a count past the cells is damage (and would make the
    // charts' counts of categories and their legend overflow).
    if (categories > static_cast<int64_t>(rows) * columns) {
        g_problem = "its data block's header gives " + Num(categories) + " categories for " +
                    Num(static_cast<int64_t>(rows) * columns) + " cells of data";
        return nullptr;
    }
    Bytes bytes(static_cast<size_t>(body));
    // Taking the whole body at once leaves the file at the block's stated end, whatever the reader
    // then makes of the bytes.
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        g_problem = "the file ends inside its data block";
        return nullptr;
    }
    BlockReader r(std::move(bytes));
    double missing = 0;
    r.Double(&missing);  // there: the body holds a column at least
    DataMatrix* m = DataMatrix::Create(rows, columns);
    if (!m) {
        g_problem = "there is not enough memory for its " + Num(rows) + " rows and " + Num(columns) + " columns";
        return nullptr;
    }
    // Must be set before the lists are read, since ReadCategories takes its count from here.
    m->controlCategoryCount = categories;
    m->systemMissing = missing;
    bool ok = true;
    for (int32_t c = 0; ok && c < columns; ++c) ok = ReadColumn(r, *m, c);
    int16_t transpose = m->transposeStatus;
    ok = ok && ReadMatrixInfo(r, *m, &transpose) && ReadLists(r, *m);
    if (ok) r.Part("the end of the block");
    // The part is renamed only when everything before went well; after a failure it still names
    // the section that failed, which the message needs.
    if (!ok || !r.Expect(kBlockEnd)) {
        g_problem = ReadProblem(r, length);
        DataMatrix::Destroy(m);
        return nullptr;
    }
    m->transposeStatus = transpose;
    // Status 2 is kept only when the block brought an array of row labels; without one it becomes
    // 0.
    if (m->rowLabelStatus == 2 && !m->rowLabels) m->rowLabelStatus = 0;
    return m;
}

}  // namespace

int16_t ChartDataBlockRead(FILE* file) {
    g_problem.clear();
    if (!file) {
        g_problem = "there is no file";
        return model::kStatusRefused;
    }
    DataMatrix* m = ReadBlock(file);
    if (!m) return model::kStatusRefused;
    // Reached only with a matrix read to its end tag, so every failure above leaves the current
    // matrix as it was.
    model::DmSetCurrentMatrix(m);
    return model::kStatusDone;
}

// The reference is to the one shared text, which the next read clears; a caller that needs it
// longer must copy it.
const std::string& ChartDataBlockProblem() { return g_problem; }

}  // namespace files

// The data matrix's outliers, control and name variables, control categories and
// case weights.
#include <cstring>

#include "model/data_matrix.h"
#include "model/data_matrix_internal.h"
#include "model/model_memory_internal.h"
#include "util/memory.h"
#include "platform/hostsvc/label_text.h"

namespace model {

using detail::IsTransposed;
using detail::PoolCopyText;
using detail::InRange;

namespace {

// Holds the parts of a matrix that mark special points and variables: outliers, the control
// variable with its categories, the name variable, and case weights. Outliers and weights both
// live in block chains, but the outlier chain grows as entries are added, while the weight chain
// is made at full size on first use. The control status must be nonzero and the category count set
// before SetControlCategory can store anything. Text is kept as the matrix's own copy and handed
// out as another copy.
constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;


// The limit is the capacity, not the number of entries, which lets AddOutlier fill the next free
// slot through SetOutlier.
OutlierBlockRec* OutlierBlockOf(const DataMatrix& m, int32_t i) {
    return InRange(i, m.outlierCapacity) ? detail::ChainBlockAt(m.outlierBlocks, i, kOutliersPerBlock) : nullptr;
}

ValueBlockRec* CaseWeightBlockOf(const DataMatrix& m, int32_t row) {
    // Both limits matter: the capacity is rounded up to whole blocks and can exceed the rows, and
    // the chain may not cover a row at all.
    if (!InRange(row, m.rows) || !InRange(row, m.caseWeightCapacity)) return nullptr;
    return detail::ChainBlockAt(m.caseWeights, row, kValuesPerBlock, m.caseWeightCursor);
}

// Releases a text field first, then stores a copy; the field is left null when the
// copy fails.
int16_t ReplaceTextDroppingOld(char*& field, const char* text) {
    util::MemFree(field);
    field = PoolCopyText(text);
    return field ? Done : Refused;
}

}  // namespace

// ---- Outliers ----

int16_t DataMatrix::GrowOutliers(DataMatrix* matrix) {
    if (!matrix) return Refused;
    auto* block = static_cast<OutlierBlockRec*>(util::MemAlloc(sizeof(OutlierBlockRec)));
    if (!block) return Refused;
    // Every slot gets a value before the block is linked. The null labels matter most, because
    // SetOutlier frees the old label of any slot it writes.
    for (int32_t k = 0; k < kOutliersPerBlock; ++k) {
        block->catnum[k] = -1;
        block->grpnum[k] = -1;
        block->outflg[k] = -1;
        block->value[k] = 0.0;
        block->label[k] = nullptr;
    }
    block->next = nullptr;
    // Walking the links rather than the blocks lets an empty chain and a filled one be extended by
    // the same assignment.
    OutlierBlockRec** link = &matrix->outlierBlocks;
    while (*link) link = &(*link)->next;
    *link = block;
    matrix->outlierCapacity += kOutliersPerBlock;
    return Done;
}

// Overwrites a slot without touching the entry, outlier or extreme counts. The numbers are stored
// before the text, so when the label copy fails the call is refused with the new numbers in place
// and a null label.
int16_t DataMatrix::SetOutlier(DataMatrix* matrix, int32_t i, int32_t catnum, int32_t grpnum, int16_t outflg,
                               double value, const char* text) {
    if (!matrix) return Refused;
    OutlierBlockRec* block = OutlierBlockOf(*matrix, i);
    if (!block) return Refused;
    int32_t k = i % kOutliersPerBlock;
    block->catnum[k] = catnum;
    block->grpnum[k] = grpnum;
    block->outflg[k] = outflg;
    block->value[k] = value;
    if (!text) {
        util::MemFree(block->label[k]);
        block->label[k] = nullptr;
        return Done;
    }
    return ReplaceTextDroppingOld(block->label[k], text);
}

int16_t DataMatrix::AddOutlier(DataMatrix* matrix, int32_t catnum, int32_t grpnum, int16_t outflg, double value,
                               const char* text) {
    if (!matrix) return Refused;
    if (matrix->outlierEntryCount == matrix->outlierCapacity && GrowOutliers(matrix) != Done) return Refused;
    if (SetOutlier(matrix, matrix->outlierEntryCount, catnum, grpnum, outflg, value, text) != Done) return Refused;
    // Counted only after the slot is complete, so the next call reuses a slot whose label copy
    // failed.
    ++matrix->outlierEntryCount;
    // Each added entry raises exactly one of the two counters; any flag other than kOutlierExtreme
    // counts as an ordinary outlier.
    if (outflg == kOutlierExtreme)
        ++matrix->extremeCount;
    else
        ++matrix->outlierCount;
    return Done;
}

// Each output pointer may be null when the caller does not want that field. A label buffer must
// hold kLabelBufferSize bytes. A slot within capacity but not yet added is also answered, normally
// with the defaults set by GrowOutliers.
int16_t DataMatrix::GetOutlier(const DataMatrix* matrix, int32_t i, int32_t* catnum, int32_t* grpnum,
                               int16_t* outflg, double* value, char* label) {
    if (!matrix) return Refused;
    const OutlierBlockRec* block = OutlierBlockOf(*matrix, i);
    if (!block) return Refused;
    int32_t k = i % kOutliersPerBlock;
    if (catnum) *catnum = block->catnum[k];
    if (grpnum) *grpnum = block->grpnum[k];
    if (outflg) *outflg = block->outflg[k];
    if (value) *value = block->value[k];
    if (!label) return Done;
    const char* text = block->label[k];
    if (!text) {
        label[0] = '\0';
        return Done;
    }
    size_t length = std::strlen(text);
    // One byte is held back for the terminator: a text of exactly kLabelBufferSize characters
    // loses its last one.
    size_t kept = length < kLabelBufferSize - 1 ? length : kLabelBufferSize - 1;
    std::memcpy(label, text, kept);
    label[kept] = '\0';
    // Only a shortened label goes through the conversion; one that fits is returned as stored.
    if (length > kept) hostsvc::LabelTextConvert(label, kLabelBufferSize);
    return Done;
}

int32_t DataMatrix::OutlierCount(const DataMatrix* matrix) { return matrix ? matrix->outlierCount : -1; }
int32_t DataMatrix::ExtremeCount(const DataMatrix* matrix) { return matrix ? matrix->extremeCount : -1; }

// ---- Control and name variables ----

namespace {

// The limit follows the transpose status through VariableCount, so it is the row count for a
// transposed matrix. A status of 1 falls back to 0 when a variable is set, while 0 and 2 stay as
// they are.
int16_t SetRoleVariable(DataMatrix* matrix, int32_t v, int32_t& variable, int16_t& status) {
    if (!matrix || !InRange(v, DataMatrix::VariableCount(matrix))) return Refused;
    variable = v;
    if (status == 1) status = 0;
    return Done;
}

}  // namespace

int16_t DataMatrix::SetControlVariable(DataMatrix* matrix, int32_t v) {
    // The null test has to come here, because the arguments bind references to fields of the
    // matrix.
    return matrix ? SetRoleVariable(matrix, v, matrix->controlVariable, matrix->controlStatus) : Refused;
}

int16_t DataMatrix::SetNameVariable(DataMatrix* matrix, int32_t v) {
    return matrix ? SetRoleVariable(matrix, v, matrix->nameVariable, matrix->nameStatus) : Refused;
}

int32_t DataMatrix::GetControlVariable(const DataMatrix* matrix) { return matrix ? matrix->controlVariable : -1; }
int32_t DataMatrix::GetNameVariable(const DataMatrix* matrix) { return matrix ? matrix->nameVariable : -1; }

int16_t DataMatrix::SetControlStatus(DataMatrix* matrix, int16_t s) {
    if (!matrix || s < 0 || s > 2) return Refused;
    matrix->controlStatus = s;
    return Done;
}

int16_t DataMatrix::SetNameStatus(DataMatrix* matrix, int16_t s) {
    if (!matrix || s < 0 || s > 2) return Refused;
    matrix->nameStatus = s;
    return Done;
}

// ---- Control categories ----

int16_t DataMatrix::SetControlCategoryCount(DataMatrix* matrix, int32_t n) {
    if (!matrix || n < 0) return Refused;
    // The category arrays are sized by the count: it cannot change under them.
    if ((matrix->categoryValues || matrix->categoryLabels) && n != matrix->controlCategoryCount) return Refused;
    matrix->controlCategoryCount = n;
    return Done;
}

// Status 0 hides the count with -1, though the stored number is kept.
int32_t DataMatrix::GetControlCategoryCount(const DataMatrix* matrix) {
    if (!matrix || matrix->controlStatus == 0) return -1;
    return matrix->controlCategoryCount;
}

// The first call makes both arrays for the full count, which also fixes that count. If the label
// copy fails later on, the category is left with a null label and its earlier value.
int16_t DataMatrix::SetControlCategory(DataMatrix* matrix, int32_t i, double value, const char* text) {
    if (!matrix || matrix->controlStatus == 0 || !text) return Refused;
    DataMatrix& m = *matrix;
    if (!InRange(i, m.controlCategoryCount)) return Refused;
    if (!m.categoryValues) {  // both arrays are made together, on first use
        auto* values = detail::PoolAllocArray<double>(m.controlCategoryCount, detail::kDoubleWidth);
        auto* labels = detail::PoolAllocArray<char*>(m.controlCategoryCount, detail::kFarPointerWidth);
        if (!values || !labels) {
            // Either allocation may have failed alone, so both are released and the matrix keeps
            // no half-made pair.
            util::MemFree(values);
            util::MemFree(labels);
            return Refused;
        }
        for (int32_t k = 0; k < m.controlCategoryCount; ++k) {
            // A category not yet set has its own index as value: after setting only category 2 of
            // 4, the others hold 0, 1 and 3.
            values[k] = k;
            labels[k] = nullptr;
        }
        m.categoryValues = values;
        m.categoryLabels = labels;
    }
    if (ReplaceTextDroppingOld(m.categoryLabels[i], text) != Done) return Refused;
    m.categoryValues[i] = value;
    return Done;
}

// Replaces the text alone and, unlike SetControlCategory, neither creates the arrays nor looks at
// the control status.
int16_t DataMatrix::SetControlCategoryLabel(DataMatrix* matrix, int32_t i, const char* text) {
    if (!matrix || !matrix->categoryLabels || !text || !InRange(i, matrix->controlCategoryCount)) return Refused;
    return ReplaceTextDroppingOld(matrix->categoryLabels[i], text);
}

char* DataMatrix::GetControlCategoryLabel(const DataMatrix* matrix, int32_t i) {
    if (!matrix || matrix->controlStatus == 0 || !matrix->categoryLabels) return nullptr;
    if (!InRange(i, matrix->controlCategoryCount)) return nullptr;
    return PoolCopyText(matrix->categoryLabels[i]);
}

// ---- Case weights ----

int16_t DataMatrix::AllocCaseWeights(DataMatrix* matrix) {
    if (!matrix) return Refused;
    DataMatrix& m = *matrix;
    if (m.caseWeights) return Done;
    // The added block covers the remainder, and leaves a spare when the rows fill the blocks
    // exactly: 2 * kValuesPerBlock rows give 3 blocks, and 0 rows give 1.
    int32_t blocks = m.rows / kValuesPerBlock + 1;
    m.caseWeights = detail::MakeChain<ValueBlockRec>(blocks, [] {
        auto* block = static_cast<ValueBlockRec*>(util::MemAlloc(sizeof(ValueBlockRec)));
        if (!block) return block;
        // A row whose weight is not set reads as 1.0.
        for (double& w : block->values) w = 1.0;
        block->next = nullptr;
        return block;
    });
    m.caseWeightCursor = {};
    if (!m.caseWeights) return Refused;
    m.caseWeightCapacity = blocks * kValuesPerBlock;
    // Having weights rules out status 0, so it moves to 2; a status already set is kept.
    if (m.caseWeightStatus == 0) m.caseWeightStatus = 2;
    return Done;
}

bool detail::ReadStoredCaseWeight(const DataMatrix& matrix, int32_t row, double* out) {
    const ValueBlockRec* block = CaseWeightBlockOf(matrix, row);
    if (!block) return false;
    *out = block->values[row % kValuesPerBlock];
    return true;
}

bool detail::StoreCaseWeight(DataMatrix& matrix, int32_t row, double weight) {
    // Checked before allocating, so that a bad row does not create the weight chain as a side
    // effect.
    if (!InRange(row, matrix.rows)) return false;
    if (!matrix.caseWeights && DataMatrix::AllocCaseWeights(&matrix) != Done) return false;
    ValueBlockRec* block = CaseWeightBlockOf(matrix, row);
    if (!block) return false;
    block->values[row % kValuesPerBlock] = weight;
    return true;
}

int16_t DataMatrix::SetCaseWeight(DataMatrix* matrix, int32_t row, double w) {
    // Only the public pair refuses a transposed matrix; the detail functions beneath work in
    // either layout.
    if (!matrix || IsTransposed(*matrix)) return Refused;
    return detail::StoreCaseWeight(*matrix, row, w) ? Done : Refused;
}

int16_t DataMatrix::GetCaseWeight(const DataMatrix* matrix, int32_t row, double* out) {
    if (!matrix || !out || IsTransposed(*matrix)) return Refused;
    return detail::ReadStoredCaseWeight(*matrix, row, out) ? Done : Refused;
}

int16_t DataMatrix::GetCaseWeightStatus(const DataMatrix* matrix) { return matrix ? matrix->caseWeightStatus : -1; }

int16_t DataMatrix::SetCaseWeightStatus(DataMatrix* matrix, int16_t s) {
    if (!matrix) return Refused;
    bool hasWeights = matrix->caseWeights != nullptr;
    // Keeps status and storage in agreement: 0 only without weights, 2 to 4 only with them. A
    // value of 1 is refused in both cases.
    bool accepted = (s == 0 && !hasWeights) || (s >= 2 && s <= 4 && hasWeights);
    if (!accepted) return Refused;
    matrix->caseWeightStatus = s;
    return Done;
}

int16_t DataMatrix::SetCaseWeightLabel(DataMatrix* matrix, const char* text) {
    if (!matrix || !text) return Refused;
    return ReplaceTextDroppingOld(matrix->caseWeightLabel, text);
}

char* DataMatrix::GetCaseWeightLabel(const DataMatrix* matrix) {
    return matrix ? PoolCopyText(matrix->caseWeightLabel) : nullptr;
}

}  // namespace model

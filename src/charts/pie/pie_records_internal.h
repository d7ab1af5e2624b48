// The pie's type block: its defaults, the release of its arrays and segments, the code tables
// between the options dialog and the block, and the pie's codes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "render/type_block_records.h"
#include "util/code_tables.h"

namespace charts::pie {

using render::PieTypeBlockRec;

constexpr int32_t kPieColourMode = 16;    // the options' colour word a pie sets
constexpr int32_t kSlotWidth = 20;        // characters of one label slot

// Error codes of the builder (kept in the chart header).
constexpr int32_t kPieErrorNoMemory = 9;
constexpr int32_t kPieErrorNoData = 10;
// Codes handed to the chart error reporter only.
constexpr int32_t kPieReportUnknownPass = 8000;
constexpr int32_t kPieReportMixedSigns = 8085;
constexpr int32_t kPieReportBadLayout = 14012;
constexpr int32_t kPieReportNothingToDraw = 14014;
constexpr int32_t kPieReportSameAngle = 14018;
// Warnings (the header's notice code): nothing drawn for mixed signs (message 7181) or for no
// slice (7182); labels too tall for the plot (7183); too many slices for labels (7188).
constexpr int32_t kPieWarningMixedSigns = 4000;
constexpr int32_t kPieWarningNothingToDraw = 4001;
constexpr int32_t kPieWarningLabelsTooTall = 4002;
constexpr int32_t kPieWarningTooManySlices = 4003;
// The resource string of the combined slice's default name.
constexpr int32_t kPieCombinedNameString = 7209;
// From this many drawn slices on, no labels are laid out or drawn.
constexpr int32_t kPieLabelSliceLimit = 500;

// Label kinds, layouts and number formats as the block stores them.
enum PieLabelKind : int32_t { kLabelValue = 1, kLabelPercent = 2, kLabelValueAndPercent = 3, kLabelNone = 4 };
enum PieLabelLayout : int32_t { kLayoutColumns = 1, kLayoutInside = 2, kLayoutOutside = 3, kLayoutFit = 4,
                                kLayoutSplit = 5 };

// Dialog value -> stored code: the label kind from the value (4) and percent (8) flags, the label
// layout and the number format; each ended by {-1, -1}.
extern const util::CodePair kPieLabelKindCodes[];
extern const util::CodePair kPieLabelLayoutCodes[];
extern const util::CodePair kPieNumberFormatCodes[];

// The three text styles of the label groups to their starting values.
void PieRecordDefaults(PieTypeBlockRec& block);
// Every option and state word to the value a new computation starts from (the arrays stay).
void PieOptionDefaults(PieTypeBlockRec& block);

// Frees every array of the block and clears each pointer (counts stay); then the caller's two
// arrays when their counts are not 0, clearing both cells. Null cells are skipped.
void PieFreeArrays(PieTypeBlockRec& block, int32_t count1, int32_t** array1, int32_t count2, int32_t** array2);
// Deletes the segments of every slice key and of the label parts, clearing the cells (zero keys
// are skipped), and sets the part states to 1.
void PieReleaseSegments(PieTypeBlockRec& block);
// Deletes the segments of the slice keys (every allocated entry) and clears them.
void PieDeleteSliceSegments(PieTypeBlockRec& block);

// A zero-filled array of `count` elements counted as `countedSize` bytes each against the 65000-
// byte limit; null for a count below 1, over the limit or without memory.
void* PieBlockAlloc(int64_t count, int64_t countedSize, size_t nativeSize);
template <class T>
T* PieAllocArray(int64_t count, int64_t countedSize = sizeof(T)) {
    return static_cast<T*>(PieBlockAlloc(count, countedSize, sizeof(T)));
}
// Frees the array a cell holds and clears the cell.
void PieFreeBlock(void* block);
template <class T>
void PieFreeCell(T*& cell) {
    PieFreeBlock(cell);
    cell = nullptr;
}

}  // namespace charts::pie

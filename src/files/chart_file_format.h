// The numbers of the chart file: magic, header text, version, record tags and sizes, and the
// status codes that every reader and writer of chart files reports.
#pragma once

#include <cstddef>
#include <cstdint>

namespace files {

// Status codes of the chart-file readers and writers (one status long that the caller passes in).
// Any other value is the C library's error number after a failed open, read or write.
inline constexpr int32_t kFileOk = 0;
inline constexpr int32_t kFileEnded = 1;        // the file ended where a header or required record was due
inline constexpr int32_t kFileWrongTag = 2;     // section header not 1000, or a follower of the wrong tag
inline constexpr int32_t kFileBadVersion = 3;   // version outside 1..9
inline constexpr int32_t kFileBadMagic = 4;     // header magic not 1111
inline constexpr int32_t kFileTooLong = 9;      // a record, text or block past 65000 bytes, or damaged

// The header: magic, 81 bytes of blank-padded text, version, chart type.
inline constexpr int32_t kChartFileMagic = 1111;
inline constexpr const char* kChartFileHeaderText = "VORN template file";
inline constexpr size_t kHeaderTextSize = 81;
inline constexpr size_t kChartFileHeaderSize = 93;
inline constexpr size_t kHeaderVersionAt = 85;
inline constexpr size_t kHeaderChartTypeAt = 89;
inline constexpr int32_t kChartFileVersion = 9;

// The section header between the data-matrix block and the records: 1000, 0, 1.
inline constexpr int32_t kSectionTag = 1000;
inline constexpr size_t kSectionSize = 12;

// Record frame: total length (frame included), tag.
inline constexpr size_t kRecordFrameSize = 8;
inline constexpr int32_t kRecordLimit = 65000;

// Packed items inside a record's fixed part.
inline constexpr size_t kTextDescriptorSize = 72;
inline constexpr size_t kAttrItemSize = 24;
inline constexpr size_t kCountedBlockSize = 8;
// A descriptor's value where its part has none.
inline constexpr int32_t kUnreadValue = 1;
// Characters of one label slot of an axis's label array.
inline constexpr int32_t kLabelSlot = 20;

enum RecordTag : int32_t {
    kTagHeader = 100, kTagOptions = 101, kTagTextBlock = 102, kTagScaleAxis = 103, kTagScaleAxis2 = 104,
    kTagIntervalAxis = 105, kTagHistBlock = 106, kTagScatterBlock = 107, kTagCategoryBlock = 108,
    kTagCategoryAxis = 109, kTagMatrixBlock = 110, kTagAnnotations = 111, kTagLegend = 112,
    kTagScatter3dBlock = 113, kTagPopulation = 114, kTagSubgroup = 115, kTagLabel = 116, kTagPieBlock = 117,
    kTagPieSlice = 118, kTagBar3dBlock = 119, kTagBarFace = 120, kTagRefLine = 121,
};

// Fixed payload sizes (bytes after the frame, before the pool).
inline constexpr size_t kHeaderRecordSize = 1112;
inline constexpr size_t kOptionsRecordSize = 260;
inline constexpr size_t kTextBlockFixed = 360;
inline constexpr size_t kScaleAxisFixed = 414;
inline constexpr size_t kScaleAxis2Fixed = 362;
inline constexpr size_t kIntervalAxisFixed = 298;
inline constexpr size_t kCategoryAxisFixed = 325;
inline constexpr size_t kAnnotationsFixed = 2320;
inline constexpr size_t kLegendFixed = 152;        // and 16 per entry
inline constexpr size_t kLegendEntrySize = 16;
inline constexpr size_t kRefLineFixed = 36;
inline constexpr size_t kLabelFixed = 72;
inline constexpr size_t kFontEntrySize = 76;

}  // namespace files

// The chart file container: open, header, section, reading by version, writing the records.
#include "files/chart_file.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "files/axis_file_records_internal.h"
#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/chart_level_records_internal.h"
#include "files/old_version_reader_internal.h"
#include "files/type_block_table_internal.h"
#include "render/component_passes.h"
#include "util/file_io.h"

namespace files {

namespace {

// Reads and writes whole chart files around one record stream. Opening leaves the file's 93-byte
// header in the stream module, and the later read takes the version from there, so opening has to
// come first. Version 9 then goes record by record to a reader picked by tag, and a type block
// pulls the axis records behind it off the stream itself. Writing puts out the section header and
// the records in a fixed order that ends with the type's block. The streams, the last header and
// the two variables here are shared by the whole process, so two reads must not overlap.
OldVersionReadFn g_oldReader = ChartFileReadOldVersion;
// Whether the last version-9 read met the block of its chart type.
bool g_typeBlockRead = false;

bool HasComponent(int32_t component, render::ChartType type) { return render::ChartTypeHasComponent(type, component); }

// A required axis record of a block's sequence, read into the axis when it is present.
void ReadRequiredScaleAxis(render::ScaleAxisRec* axis, int32_t* status) {
    Bytes record;
    // The record is taken off the stream before the axis is tested, so an absent axis still uses
    // up its record and the next follower is found in its place.
    if (!ChartFileReadFollower(kTagScaleAxis, &record, status)) return;
    if (axis) ChartFileReadScaleAxis(*axis, record, status);
}

void ReadRequiredCategoryAxis(render::CategoryAxisRec* axis, int32_t* status) {
    Bytes record;
    if (!ChartFileReadFollower(kTagCategoryAxis, &record, status)) return;
    if (axis) ChartFileReadCategoryAxis(*axis, record, status);
}

// Null when the context has no extra axes; the readers above accept that and only consume the
// record.
render::ScaleAxisRec* ExtraAxis(render::ChartContextRec& c, int i) { return c.axes3d ? &c.axes3d[i] : nullptr; }

// The records that must follow a block record, by its tag.
void ReadBlockSequence(int32_t tag, render::ChartContextRec& c, int32_t* status) {
    switch (tag) {
        case kTagCategoryBlock: {
            // The chart type in the context decides whether an axis record is due behind record
            // 108. For other types nothing is read here, and the next record is left to the main
            // loop.
            if (!c.header || !render::IsCategoryLineType(c.header->chartType)) return;
            render::ScaleAxisRec* derived = ExtraAxis(c, 1);
            ReadRequiredScaleAxis(derived, status);
            // Set only after the follower was read without error, so that the new range state is
            // not overwritten by the read.
            if (*status == kFileOk && derived) derived->rangestate = render::kStateRecompute;
            return;
        }
        case kTagScatter3dBlock:
            // Fills axes 0, 1 and 2 in file order, the order in which WriteTypeBlock puts them
            // out.
            for (int i = 0; i < 3 && *status == kFileOk; ++i) ReadRequiredScaleAxis(ExtraAxis(c, i), status);
            return;
        case kTagBar3dBlock:
            // The bars use the context's main scale axis, so a record 103 behind the block lands
            // in the same place as one that arrives on its own. The two category axes have places
            // of their own, told apart only by their order.
            ReadRequiredScaleAxis(c.scaleAxis, status);
            if (*status == kFileOk) ReadRequiredCategoryAxis(c.categoryAxis8, status);
            if (*status == kFileOk) ReadRequiredCategoryAxis(c.categoryAxis9, status);
            return;
        default: return;
    }
}

// One record of the stream into the context record of its tag.
void DispatchRecord(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    // The tag is in bytes 4 to 7. ChartFileReadRecord refuses lengths below 8, so those bytes
    // exist even in a record without payload.
    const int32_t tag = LoadLong(record.data() + 4);
    if (ChartFileReadChartLevelRecord(c, tag, record, status)) return;
    switch (tag) {
        case kTagScaleAxis:
            if (c.scaleAxis) ChartFileReadScaleAxis(*c.scaleAxis, record, status);
            return;
        case kTagScaleAxis2:
            if (c.horizAxis) ChartFileReadScaleAxis2(*c.horizAxis, record, status);
            return;
        case kTagIntervalAxis:
            if (c.histAxis) ChartFileReadIntervalAxis(*c.histAxis, record, status);
            return;
        case kTagCategoryAxis:
            if (c.categoryAxis) ChartFileReadCategoryAxis(*c.categoryAxis, record, status);
            return;
        default: break;
    }
    // The status is still 0 from reading the record, so a tag skipped here lets the stream go on.
    if (!IsTypeBlockTag(tag)) return;
    const TypeBlockReadFn reader = TypeBlockReader(tag);
    if (reader && c.typeBlock) reader(c, record, status);
    // The axis records lie behind whatever the block reader takes from the stream. After a failure
    // in that reader the position is no longer known, so no follower is looked for.
    if (*status == kFileOk) ReadBlockSequence(tag, c, status);
}

// The block of the chart type with the axis records that follow it; nothing without a writer.
void WriteTypeBlock(const render::ChartContextRec& c, render::ChartType type, int32_t* status) {
    // A type may have no block writer. The status then stays 0 and only the interval axis can
    // still go out, since the other cases below ask for a writer.
    const TypeBlockWriteFn writer = TypeBlockWriter(type);
    if (writer) writer(c, status);
    if (*status != kFileOk) return;
    switch (render::TraitsOf(type).blockAxes) {
        case render::BlockAxes::None: return;
        case render::BlockAxes::IntervalAxis:
            // ReadBlockSequence demands no record for this axis; on reading, DispatchRecord takes
            // record 105 by its tag.
            if (c.histAxis) ChartFileWriteIntervalAxis(*c.histAxis, status);
            return;
        case render::BlockAxes::DerivedAxis:
            // Element 1 is the slot that ReadBlockSequence fills again for the category line
            // types.
            if (writer && c.axes3d) ChartFileWriteScaleAxis(c.axes3d[1], status);
            return;
        case render::BlockAxes::Bars3dAxes:
            if (!writer) return;
            if (c.scaleAxis) ChartFileWriteScaleAxis(*c.scaleAxis, status);
            if (*status == kFileOk && c.categoryAxis8) ChartFileWriteCategoryAxis(*c.categoryAxis8, status);
            if (*status == kFileOk && c.categoryAxis9) ChartFileWriteCategoryAxis(*c.categoryAxis9, status);
            return;
        case render::BlockAxes::Scatter3dAxes:
            if (!writer) return;
            for (int i = 0; i < 3 && *status == kFileOk && c.axes3d; ++i) ChartFileWriteScaleAxis(c.axes3d[i], status);
            return;
    }
}

}  // namespace

std::string ChartFileStatusText(int32_t status) {
    switch (status) {
        case kFileOk: return "read whole";
        case kFileEnded: return "the file ends where a record is due";
        case kFileWrongTag: return "a record of the wrong kind";
        case kFileBadVersion: return "a version other than 1 to 9";
        case kFileBadMagic: return "not a chart file";
        case kFileTooLong: return "a record longer than 65000 bytes, or damaged";
        default: return std::strerror(status);
    }
}

FILE* ChartFileOpenRead(const char* name, render::ChartType* chartType, int16_t* fromFile, int32_t* status) {
    *fromFile = 1;
    FILE* f = util::FileOpen(name, "rb");
    if (!f) return nullptr;
    ChartFileSetReadStream(f);
    uint8_t* header = ChartFileLastHeader();
    // Cleared so that a short file does not leave the previous file's numbers behind. A file of 50
    // bytes gives version 0, which ChartFileReadByVersion answers with status 3.
    std::memset(header, 0, kChartFileHeaderSize);
    *status = kFileOk;
    if (std::fread(header, 1, kChartFileHeaderSize, f) != kChartFileHeaderSize) {
        *status = kFileEnded;
    } else if (LoadLong(header) != kChartFileMagic) {
        *status = kFileBadMagic;
    } else {
        // A number that is no chart type leaves the caller's type unchanged and counts as damage,
        // status 9.
        const std::optional<render::ChartType> type = render::ChartTypeFromInt(LoadLong(header + kHeaderChartTypeAt));
        if (type) *chartType = *type;
        else *status = kFileTooLong;
    }
    return f;
}

void ChartFileCloseRead(FILE* file) {
    if (!file) return;
    // Another file may have become the read stream since this one was opened, and that one must
    // stay set. Forgetting the file before fclose keeps the stream module from holding a closed
    // file.
    if (ChartFileReadStream() == file) ChartFileSetReadStream(nullptr);
    std::fclose(file);
}

int16_t ChartFileCheckSection(int32_t* status) {
    *status = kFileOk;
    uint8_t section[kSectionSize];
    FILE* f = ChartFileReadStream();
    // A section header cut short counts as nothing read: the answer is 1 with status 0, which
    // ChartFileReadSection turns into status 1.
    if (!f || std::fread(section, 1, kSectionSize, f) != kSectionSize) return 1;
    // Only the first long is compared; the 0 and 1 that the writer puts behind it are read past.
    if (LoadLong(section) != kSectionTag) *status = kFileWrongTag;
    return 0;
}

void ChartFileReadSection(FILE* file, int32_t* status, const std::function<void(const Bytes& record)>& dispatch) {
    *status = kFileOk;
    // Setting the stream also clears the mark of a cut record, so ChartFileStoppedEarly judges
    // this read alone.
    ChartFileSetReadStream(file);
    if (ChartFileCheckSection(status) != 0) {
        *status = kFileEnded;
        return;
    }
    if (*status != kFileOk) return;
    // One buffer serves the whole loop and is overwritten by the next record, so `dispatch` must
    // not keep pointers into it.
    Bytes record;
    while (ChartFileReadRecord(&record, status) == 0) {
        dispatch(record);
        // Tested before the next read, because ChartFileReadRecord starts by setting the status to
        // 0 and would wipe out the error.
        if (*status != kFileOk) return;
    }
}

void ChartFileReadV9(FILE* file, render::ChartContextRec& c, int32_t* status) {
    // A flag left over from an earlier file would hide a missing block in this one.
    g_typeBlockRead = false;
    ChartFileReadSection(file, status, [&](const Bytes& record) {
        g_typeBlockRead = g_typeBlockRead || IsTypeBlockTag(LoadLong(record.data() + 4));
        DispatchRecord(c, record, status);
    });
}

bool ChartFileStoppedEarly(const render::ChartContextRec& c) {
    if (ChartFileRecordCut()) return true;
    // The writer ends the file of a type with a block with that block: records that stop before
    // it stopped early, even where the cut fell between two records.
    if (!c.header) return false;
    // Only the version-9 read keeps this flag, so in older files just a cut record counts. A type
    // without a block writer has no block to miss.
    return ChartFileHeaderVersion() == kChartFileVersion && !g_typeBlockRead && TypeBlockWriter(c.header->chartType) != nullptr;
}

void SetOldVersionReader(OldVersionReadFn fn) { g_oldReader = fn; }

void ChartFileReadByVersion(FILE* file, render::ChartContextRec& c, int32_t* status) {
    SetTypeBlockChartType(c.header ? std::optional(c.header->chartType) : std::nullopt);
    const int32_t version = ChartFileHeaderVersion();
    if (version == kChartFileVersion) return ChartFileReadV9(file, c, status);
    *status = kFileBadVersion;
    // Status 3 is already set, so versions such as 0 or 10, or a null reader, simply leave it. A
    // reader that does run has to set the status itself to report success.
    if (version >= 1 && version < kChartFileVersion && g_oldReader) g_oldReader(file, version, c, status);
}

void ChartFileWriteHeader(FILE* file, render::ChartType chartType, int32_t* status) {
    uint8_t header[kChartFileHeaderSize];
    StoreLong(header, kChartFileMagic);
    // Blanks fill all 81 bytes, then the 18 characters of the text replace the first ones without
    // a closing zero, which leaves 63 blanks.
    std::memset(header + 4, ' ', kHeaderTextSize);
    std::memcpy(header + 4, kChartFileHeaderText, std::strlen(kChartFileHeaderText));
    StoreLong(header + kHeaderVersionAt, kChartFileVersion);
    StoreLong(header + kHeaderChartTypeAt, render::ChartTypeToInt(chartType));
    errno = 0;
    // Success does not touch the status, so the caller has to start it at 0, as ChartFileCreate
    // does.
    if (std::fwrite(header, 1, sizeof header, file) != sizeof header) *status = ChartFileIoError();
}

FILE* ChartFileCreate(const char* name, render::ChartType chartType, int32_t* status) {
    *status = kFileOk;
    errno = 0;
    FILE* f = util::FileOpen(name, "wb");
    if (!f) {
        *status = ChartFileIoError();
        return nullptr;
    }
    ChartFileWriteHeader(f, chartType, status);
    return f;
}

void ChartFileWriteRecords(FILE* file, const render::ChartContextRec& c, int32_t* status) {
    *status = kFileOk;
    // The record writers take no file argument; they find the file through the stream module.
    ChartFileSetWriteStream(file);
    uint8_t section[kSectionSize];
    StoreLong(section, kSectionTag);
    StoreLong(section + 4, 0);
    StoreLong(section + 8, 1);
    Bytes sectionBytes(section, section + kSectionSize);
    // The section header has no record frame: 1000 stands where a length would be. The record
    // writer puts bytes out unchanged, so it can be used for this too.
    ChartFileWriteRecord(sectionBytes, status);
    if (*status != kFileOk) return;
    if (c.header) ChartFileWriteHeaderRecord(*c.header, status);
    if (*status == kFileOk && c.options) ChartFileWriteOptions(*c.options, status);
    // Without a header there is no chart type to choose the components by, so the records end with
    // the options.
    if (*status != kFileOk || !c.header) return;
    const render::ChartType type = c.header->chartType;
    // A context record that exists is still left out when the chart type has no such component.
    if (HasComponent(render::kComponentTitles, type) && c.textBlock) ChartFileWriteTextBlock(*c.textBlock, status);
    if (*status == kFileOk && HasComponent(render::kComponentScaleAxis, type) && c.scaleAxis)
        ChartFileWriteScaleAxis(*c.scaleAxis, status);
    if (*status == kFileOk && HasComponent(render::kComponentSecondAxis, type) && c.horizAxis)
        ChartFileWriteScaleAxis2(*c.horizAxis, status);
    if (*status == kFileOk && HasComponent(render::kComponentCategoryAxis, type) && c.categoryAxis)
        ChartFileWriteCategoryAxis(*c.categoryAxis, status);
    if (*status == kFileOk && HasComponent(render::kComponentLegend, type) && c.legend)
        ChartFileWriteLegend(*c.legend, status);
    if (*status == kFileOk && HasComponent(render::kComponentAnnotations, type) && c.annotations)
        ChartFileWriteTextItems(*c.annotations, status);
    // The block goes last: ChartFileStoppedEarly relies on it, and a record written behind it
    // could be lost to a cut between two records without being noticed.
    if (*status == kFileOk) WriteTypeBlock(c, type, status);
}

}  // namespace files

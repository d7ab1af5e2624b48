// Reading chart files of versions 1 to 8.
#include "files/old_version_reader_internal.h"

#include "files/chart_file.h"
#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/bar3d_block_file_internal.h"
#include "files/chart_level_records_internal.h"
#include "files/hist_block_file_internal.h"
#include "files/matrix_block_file_internal.h"
#include "files/old_axis_records_internal.h"
#include "files/old_category_block_internal.h"
#include "files/pie_block_file_internal.h"
#include "files/scatter_block_file_internal.h"
#include "files/type_block_table_internal.h"
#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "render/ref_line_list.h"

namespace files {

namespace {

// Drives the reading of an old file: each record of the stream goes to DispatchOld, which drops
// tags the version does not know, offers the rest to the chart-level reader and then picks the
// axis or type-block reader by tag. Blocks that bring further axes have these read at once by
// ReadFrameFollowers, in a fixed order. When the stream ends, the context is adjusted: first the
// projection switch for versions 1 to 3, then the single reference lines of versions 1 to 6, which
// the axis readers left in the axis fields. One status runs through all steps, and a null part of
// the context means its data is dropped.
render::ScaleAxisRec* ExtraAxis(render::ChartContextRec& c, int i) { return c.axes3d ? &c.axes3d[i] : nullptr; }

// A follower that must come next, read with the version's layout into the axis when it is there.
void ReadScaleFollower(render::ScaleAxisRec* axis, int32_t version, int32_t* status) {
    Bytes record;
    // The record is taken from the stream even when there is no axis to fill, so that the next
    // read starts at the right record. When it is missing, the status is already set.
    if (!ChartFileReadFollower(kTagScaleAxis, &record, status)) return;
    if (axis) ChartFileReadScaleAxisByVersion(*axis, record, version, status);
}

void ReadCategoryFollower(render::CategoryAxisRec* axis, int32_t version, int32_t* status) {
    Bytes record;
    if (!ChartFileReadFollower(kTagCategoryAxis, &record, status)) return;
    if (axis) ChartFileReadCategoryAxisByVersion(*axis, record, version, status);
}

// The followers the frame reads itself, by version.
void ReadFrameFollowers(int32_t tag, int32_t version, render::ChartContextRec& c, int32_t* status) {
    if (tag == kTagScatter3dBlock) {
        // These followers carry the same tag as the main scale axis. Left in the stream, they
        // would reach DispatchOld as records of their own and overwrite c.scaleAxis.
        for (int i = 0; i < 3 && *status == kFileOk; ++i) ReadScaleFollower(ExtraAxis(c, i), version, status);
    } else if (tag == kTagBar3dBlock) {
        // The order is the file's: scale axis first, then the two category axes. Each step depends
        // on the one before, because after a failure the stream position can no longer be relied
        // on.
        ReadScaleFollower(c.scaleAxis, version, status);
        if (*status == kFileOk) ReadCategoryFollower(c.categoryAxis8, version, status);
        if (*status == kFileOk) ReadCategoryFollower(c.categoryAxis9, version, status);
    } else if (tag == kTagCategoryBlock && version >= 6 && c.header && render::IsCategoryLineType(c.header->chartType)) {
        render::ScaleAxisRec* derived = ExtraAxis(c, 1);
        ReadScaleFollower(derived, version, status);
        // Marks the range for recomputing once the axis has been read; the mark comes last because
        // the read would overwrite it.
        if (*status == kFileOk && derived) derived->rangestate = render::kStateRecompute;
    }
}

void DispatchOld(render::ChartContextRec& c, int32_t version, const Bytes& record, int32_t* status) {
    const int32_t tag = LoadLong(record.data() + 4);
    // An unknown tag is skipped without an error, so the rest of the file is still read.
    if (!OldVersionKnowsTag(version, tag)) return;
    // A true answer means the record has been dealt with, whatever the status says.
    if (ChartFileReadChartLevelRecord(c, tag, record, status)) return;
    switch (tag) {
        case kTagScaleAxis:
            // The axis cases return at once, since the frame reads no followers for them. The
            // block cases break instead and go on to the follower step.
            if (c.scaleAxis) ChartFileReadScaleAxisByVersion(*c.scaleAxis, record, version, status);
            return;
        case kTagScaleAxis2:
            if (c.horizAxis) ChartFileReadScaleAxis2ByVersion(*c.horizAxis, record, version, status);
            return;
        case kTagIntervalAxis:
            if (c.histAxis) ChartFileReadIntervalAxisByVersion(*c.histAxis, record, version, status);
            return;
        case kTagCategoryAxis:
            if (c.categoryAxis) ChartFileReadCategoryAxisByVersion(*c.categoryAxis, record, version, status);
            return;
        case kTagCategoryBlock:
            // A block built for another chart type is not filled, but control still reaches the
            // followers below, which have to leave the stream either way.
            if (c.typeBlock && TypeBlockBuiltFor(kTagCategoryBlock))
                ChartFileReadCategoryBlockByVersion(c.typeBlock->category, record, version, status);
            break;
        case kTagScatterBlock:
            if (c.typeBlock && TypeBlockBuiltFor(kTagScatterBlock))
                ChartFileReadScatterBlockByVersion(c.typeBlock->scatter, record, version, status);
            break;
        case kTagScatter3dBlock:
            // Flat and 3-D scatter charts share the scatter member; what differs is the tag the
            // block must be built for, and the three axes that follow.
            if (c.typeBlock && TypeBlockBuiltFor(kTagScatter3dBlock))
                ChartFileReadScatterBlockByVersion(c.typeBlock->scatter, record, version, status);
            break;
        case kTagPieBlock:
            if (c.typeBlock && TypeBlockBuiltFor(kTagPieBlock))
                ChartFileReadPieBlockByVersion(c.typeBlock->pie, record, version, status);
            break;
        case kTagHistBlock:
            if (c.typeBlock && TypeBlockBuiltFor(kTagHistBlock))
                ChartFileReadHistogramBlockByVersion(c.typeBlock->hist, record, version, status);
            break;
        case kTagMatrixBlock:
            if (c.typeBlock && TypeBlockBuiltFor(kTagMatrixBlock))
                ChartFileReadMatrixBlockByVersion(c.typeBlock->smatrix, record, version, status);
            break;
        case kTagBar3dBlock:
            if (c.typeBlock && TypeBlockBuiltFor(kTagBar3dBlock))
                ChartFileReadBar3dBlockByVersion(c.typeBlock->bar3d, record, version, status);
            break;
        default: break;
    }
    if (*status == kFileOk) ReadFrameFollowers(tag, version, c, status);
}

template <class Axis>
void ConvertOne(Axis* a, double position, int32_t id, int32_t* status) {
    // A flag of -1 means the line is already in the list and 0 means there is none. A second run
    // therefore adds nothing twice.
    if (!a || a->refflag == -1 || a->refflag == 0) return;
    int32_t added = kFileOk;
    render::RefLineItemList::AddItem(&a->refhead, &a->refcount, a->refstyle, position, id, &added);
    if (added != kFileOk) {
        *status = kFileTooLong;
        return;
    }
    // Set after the entry has been added, so a failed add keeps the line in the axis fields.
    a->refflag = -1;
}

}  // namespace

bool OldVersionKnowsTag(int32_t version, int32_t tag) {
    // Relies on the tag numbers from header to 3-D scatter being one unbroken range. Pie and 3-D
    // bar lie outside this test and came with versions 3 and 4, so a pie block in a version 2 file
    // is skipped.
    if (tag >= kTagHeader && tag <= kTagScatter3dBlock) return true;
    if (tag == kTagPieBlock) return version >= 3;
    if (tag == kTagBar3dBlock) return version >= 4;
    return false;
}

void ChartFileReadOldVersion(FILE* file, int32_t version, render::ChartContextRec& c, int32_t* status) {
    ChartFileReadSection(file, status, [&](const Bytes& record) { DispatchOld(c, version, record, status); });
    // Both adjustments run even when the reading stopped with an error, on whatever had been read
    // by then.
    if (version <= 3) ChartFileFixProjection(c);
    if (version <= 6) ChartFileConvertRefLines(c, status);
}

void ChartFileFixProjection(render::ChartContextRec& c) {
    if (!c.header || !c.typeBlock || !render::IsCategoryLineType(c.header->chartType)) return;
    if (!TypeBlockBuiltFor(kTagCategoryBlock)) return;
    // The case count below belongs to the current matrix, so the chart's own is made current
    // first; it stays current afterwards. Without a handle the present one is used.
    if (c.dataMatrix != 0) model::DmSetCurrentMatrixHandle(c.dataMatrix);
    const int32_t categories = model::DmCaseCountB();
    render::CategoryTypeBlockRec& b = c.typeBlock->category;
    // With 12 categories, starts 0 to 11 switch the projection on; -1 or 12 leaves the block as it
    // is.
    if (b.projectionStart < 0 || b.projectionStart >= categories) return;
    b.projectionOn = 1;
    b.plotPartState7 = render::kStateRecompute;
}

void ChartFileConvertRefLines(render::ChartContextRec& c, int32_t* status) {
    // Collected apart from the reader's status. ConvertOne writes it just on failure, so an axis
    // that succeeds later does not hide an earlier one that failed, and each axis gets its turn.
    int32_t converted = kFileOk;
    if (c.scaleAxis) ConvertOne(c.scaleAxis, c.scaleAxis->manualvalue, 0, &converted);
    if (c.histAxis) ConvertOne(c.histAxis, c.histAxis->refvalue, 0, &converted);
    if (c.horizAxis) ConvertOne(c.horizAxis, c.horizAxis->manualvalue, 0, &converted);
    // A category line is placed by its category id and has position 0; the value axes above do the
    // reverse and pass id 0.
    if (c.categoryAxis) ConvertOne(c.categoryAxis, 0.0, c.categoryAxis->refcategory, &converted);
    if (*status == kFileOk) *status = converted;
}

}  // namespace files

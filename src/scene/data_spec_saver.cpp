// The data selection saver.
#include "scene/data_spec_saver.h"

namespace scene {

// Construction snapshots the selection, and the destructor writes it back only if the restore flag
// is non-zero by then, so the source must outlive the saver.
DataSpecSaver::DataSpecSaver(DataSource& source, int16_t restore) : source_(source), restore_(restore) {
    source_.ListRows(rows_);
    source_.ListColumns(columns_);
    source_.ListLayers(layers_);
    groupSize_ = source_.GetLayerCount();
}

DataSpecSaver::~DataSpecSaver() {
    if (restore_ == 0) return;
    source_.SetRowSelection(rows_);
    source_.SetColumnSelection(columns_);
    source_.SetLayerSelection(layers_);
    source_.SetGroupSize(static_cast<int16_t>(groupSize_));
}

}  // namespace scene

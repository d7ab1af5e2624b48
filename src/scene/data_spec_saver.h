// Keeps a chart's data selection (selected rows, columns and layers, and the series per group)
// while a conversion changes it, and puts it back when the conversion is refused: a saver is made
// at the start of a conversion and told to restore on the refusal path.
#pragma once

#include <cstdint>

#include "scene/data_source.h"

namespace scene {

class DataSpecSaver {
public:
    DataSpecSaver(DataSource& source, int16_t restore = 0);
    ~DataSpecSaver();
    DataSpecSaver(const DataSpecSaver&) = delete;
    DataSpecSaver& operator=(const DataSpecSaver&) = delete;

    void SetRestore(int16_t flag) { restore_ = flag; }
    int16_t GetRestore() const { return restore_; }

private:
    DataSource& source_;
    int16_t restore_;
    DataItemList rows_;
    DataItemList columns_;
    DataItemList layers_;
    int32_t groupSize_;  // -1: grouping off
};

}  // namespace scene

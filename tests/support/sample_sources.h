// The data sets of the sample host data file as chart sources: the file written into a folder and
// listed (which spools its data sets into the working directory), and the source name of each.
#pragma once

#include <string>
#include <vector>

#include "model/current_matrix.h"
#include "model/host_data_file.h"
#include "model/host_data_set_list.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"

namespace support {

// Writes the host data file into `path` and answers the source names of its data sets, in file
// order (empty when it cannot be listed). The caller ends the session with model::HdfCleanUp.
inline std::vector<std::string> ListedSources(const std::string& path, const Bytes& file) {
    WriteBytes(path, file);
    model::DataSetEntryRec* head = nullptr;
    std::vector<std::string> names;
    if (model::DataSetList::Load(path.c_str(), &head) == model::kHdfGood)
        for (const model::DataSetEntryRec* e = head; e; e = e->next) names.push_back(e->name);
    model::DataSetList::Free(head);
    return names;
}

// The same for the sample host data file.
inline std::vector<std::string> SampleSources(const std::string& path) {
    return ListedSources(path, SampleHostDataFile());
}

}  // namespace support

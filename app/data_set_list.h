// The data sets of a host data file, listed by the commands that read one.
#pragma once

#include <string>

#include "model/host_data_set_list.h"

namespace app {

// Lists the data sets of a host data file, printing "N: title" for each (N from 1); answers
// true with the list in *head (the caller frees it), or false after printing why to stderr.
bool ListDataSets(const std::string& command, const std::string& file, model::DataSetEntryRec** head);

}  // namespace app

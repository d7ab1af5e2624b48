// `chartengine list FILE`: the data sets of a host data file, one line each, "N: title".
#include <cstdio>
#include <string>
#include <vector>

#include "arguments.h"
#include "command.h"
#include "data_set_list.h"
#include "host/host_data_files.h"

namespace {

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        app::NoteArgumentProblem(args.empty() ? "no FILE: name a host data file" : args[1] + ": one FILE only");
        return app::UsageError("list", "usage: chartengine list FILE\n");
    }
    host::HostDataSession session;
    model::DataSetEntryRec* head = nullptr;
    bool listed = app::ListDataSets("list", args[0], &head);
    model::DataSetList::Free(head);
    return listed ? 0 : 1;
}

const bool registered = app::RegisterCommand(
    {"list", "list FILE", "list the data sets of a host data file, one line each (N: title)", &Run,
     "  FILE              a host data file (its format: docs/host-data-file.md)\n"});

}  // namespace

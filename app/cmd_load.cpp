// `chartengine load FILE [N]`: lists a host data file and loads its data set N (default 1);
// the chart settings start empty. With DATADMP set, the data dumps "datamtrx.dmp" and "datatemp.dmp" go to the current folder.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "arguments.h"
#include "command.h"
#include "data_set_list.h"
#include "host/host_data_files.h"
#include "model/current_matrix.h"
#include "platform/hostsvc/terminal_text.h"

namespace {

// Lists the file's data sets first, then walks that list to the wanted entry and loads it by the
// entry's name. The session object is created before the listing and lives until Run returns, so
// listing and loading happen within it. The exit status starts as failure and becomes 0 only after
// a load.
int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    int32_t wanted = 1;
    if (args.empty()) app::NoteArgumentProblem("no FILE: name a host data file");
    if (args.size() > 2) app::NoteArgumentProblem(args[2] + ": one FILE and one data set number at most");
    // The number is parsed only when there are exactly two arguments; otherwise the default 1
    // stays.
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !app::ParseDataSetNumber(args[1], &wanted)))
        return app::UsageError("load", "usage: chartengine load FILE [N]   (N counts the data sets from 1)\n");
    host::HostDataSession session;
    model::DataSetEntryRec* head = nullptr;
    bool listed = app::ListDataSets("load", args[0], &head);
    const model::DataSetEntryRec* entry = head;
    int count = 0;
    for (const model::DataSetEntryRec* e = head; e; e = e->next) ++count;
    // Number 3 takes two steps; in a list of two entries that ends at null. Zero or a negative
    // number takes no step and stays on the first entry, hence the separate test of wanted below.
    for (int i = 1; entry && i < wanted; ++i) entry = entry->next;
    int status = 1;
    if (!entry || wanted < 1) {
        if (listed) host::PrintNoDataSet("load", args[0], wanted, count);
    } else if (host::LoadDataSetNamed("load", args[0], wanted, entry->name)) {
        const model::DataMatrix* m = model::DmGetCurrentMatrix();
        std::printf("loaded data set %d: %s (%d rows, %d columns)\n", wanted, hostsvc::TerminalText(entry->title).c_str(), m->rows, m->columns);
        // An empty DATADMP counts as unset, while any other value, even "0", turns the dumps on.
        if (const char* dump = std::getenv("DATADMP"); dump && *dump) {
            model::DmDumpAll();
            std::printf("wrote datamtrx.dmp and datatemp.dmp\n");
        }
        status = 0;
    }
    // Frees from head, as entry may have moved on or be null, and only after the title was
    // printed.
    model::DataSetList::Free(head);
    return status;
}

const bool registered = app::RegisterCommand(
    {"load", "load FILE [N]", "list a host data file and load its data set N (default 1)", &Run,
     "  FILE              a host data file (its format: docs/host-data-file.md)\n"
     "  N                 the data set to load, counted from 1 (default 1)\n"
     "                    (with DATADMP=1 in the environment: writes datamtrx.dmp and datatemp.dmp)\n"});

}  // namespace

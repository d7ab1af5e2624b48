// `chartengine load FILE [N]`: lists a host data file and loads its data set N (default 1);
// the chart settings start empty. With DATADMP set, the data dumps "datamtrx.dmp" and "datatemp.dmp" go to the current folder.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command.h"
#include "data_sets.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_loader.h"

namespace {

// The 1-based number of a data set, or 0 when the text is not one.
int Number(const std::string& text) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(text.c_str());
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    int wanted = args.size() == 2 ? Number(args[1]) : 1;
    if (args.empty() || args.size() > 2 || wanted < 1) {
        std::fprintf(stderr, "usage: chartengine load FILE [N]   (N counts the data sets from 1)\n");
        return 2;
    }
    app::HostDataSession session;
    model::DataSetEntryRec* head = nullptr;
    bool listed = app::ListDataSets("load", args[0], &head);
    const model::DataSetEntryRec* entry = head;
    int count = 0;
    for (const model::DataSetEntryRec* e = head; e; e = e->next) ++count;
    for (int i = 1; entry && i < wanted; ++i) entry = entry->next;
    int status = 1;
    if (!entry) {
        if (listed) std::fprintf(stderr, "chartengine load: '%s' has no data set %d (it has %d)\n", args[0].c_str(), wanted, count);
    } else if (model::DtCreate() != model::kStatusDone || model::HdfLoadDataSet(entry->name) != model::kHdfGood) {
        std::fprintf(stderr, "chartengine load: data set %d of '%s' could not be loaded: %s\n", wanted,
                     args[0].c_str(), app::ReaderErrorText().c_str());
    } else {
        const model::DataMatrix* m = model::DmGetCurrentMatrix();
        std::printf("loaded data set %d: %s (%d rows, %d columns)\n", wanted, entry->title, m->rows, m->columns);
        if (const char* dump = std::getenv("DATADMP"); dump && *dump) {
            model::DmDumpAll();
            std::printf("wrote datamtrx.dmp and datatemp.dmp\n");
        }
        status = 0;
    }
    model::DataSetList::Free(head);
    return status;
}

const bool registered = app::RegisterCommand(
    {"load", "load FILE [N]", "list a host data file and load its data set N (default 1)", &Run});

}  // namespace

// The data sets of a host data file, listed.
#include "data_set_list.h"

#include <cstdio>

#include "host/host_data_files.h"
#include "model/host_data_file.h"
#include "platform/hostsvc/terminal_text.h"

namespace app {

// Loads a file's data-set list, prints it numbered from 1, and turns the load status into true or
// a message on stderr.
bool ListDataSets(const std::string& command, const std::string& file, model::DataSetEntryRec** head) {
    int16_t status = model::DataSetList::Load(file.c_str(), head);
    int n = 0;
    // Runs before the status is checked, so *head must be null or a valid list even after a failed
    // load.
    for (const model::DataSetEntryRec* e = *head; e; e = e->next) std::printf("%d: %s\n", ++n, hostsvc::TerminalText(e->title).c_str());
    if (status == model::kHdfGood) {
        if (n == 0) std::printf("no data sets\n");
        return true;
    }
    std::fprintf(stderr, "chartengine %s: %s\n", command.c_str(), hostsvc::TerminalName(host::SourceProblem(file, false)).c_str());
    return false;
}

}  // namespace app

// Subcommands of the stand-in host program: each file registers its own.
#pragma once

#include <string>
#include <vector>

namespace app {

struct Options {
    std::string settingsDir;   // --settings DIR, CHARTENGINE_HOME or ~/.config/chartengine
    std::string workDir;       // --workdir DIR ("" = a private temporary folder)
};

// A subcommand: its arguments after the name; answers the exit status.
using CommandFn = int (*)(const Options& options, const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage;     // e.g. "list FILE"
    const char* summary;   // one line for --help
    CommandFn run;
};

// Registers a command at static-initialisation time; answers true.
bool RegisterCommand(const Command& command);

const std::vector<Command>& Commands();

}  // namespace app

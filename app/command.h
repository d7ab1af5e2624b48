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
    // The command's arguments and options for `COMMAND --help`, one or more lines each:
    // "  --size WxH        the picture's size in pixels (default 1000x600)\n".
    const char* options = "";
    // Prints what follows the options in `COMMAND --help` (the gallery of `change`); may be null.
    void (*moreHelp)() = nullptr;
    // True when --help after the first argument is the command's own (`dialog ID --help`).
    bool ownHelpAfterFirst = false;
};

// Registers a command at static-initialisation time; answers true.
bool RegisterCommand(const Command& command);

const std::vector<Command>& Commands();

// True when `COMMAND ARGS` asks for the command's help: --help or -h among the arguments (only as
// the first one for a command with a --help of its own after it).
bool AsksForHelp(const Command& command, const std::vector<std::string>& args);
// Prints "usage: chartengine USAGE", the summary, the options and the further help on stdout.
void PrintCommandHelp(const Command& command);

}  // namespace app

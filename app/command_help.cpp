// The help each command gives for `chartengine COMMAND --help` (or -h).
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"

namespace app {

// Recognises a request for a command's help and prints it, working from the fields of the Command
// record alone.
bool AsksForHelp(const Command& command, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--help" && args[i] != "-h") continue;
        // With ownHelpAfterFirst set, `dialog --help` is answered here, while `dialog 7126 --help`
        // has its flag at i = 1 and goes on to the command.
        if (i == 0 || !command.ownHelpAfterFirst) return true;
    }
    return false;
}

void PrintCommandHelp(const Command& command) {
    std::printf("usage: chartengine %s\n\n%s.\n", command.usage, command.summary);
    if (command.options && *command.options) std::printf("\narguments and options:\n%s", command.options);
    std::printf("  -h, --help        show this text\n");
    if (command.moreHelp) command.moreHelp();
}

}  // namespace app

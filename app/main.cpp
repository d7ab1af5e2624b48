// The stand-in host program: parses the global options and runs a subcommand (the engine
// installs its own services when a command starts it).
#include "command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "host/heap_pages.h"
#include "host_setup.h"
#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/terminal_text.h"
#include "util/memory.h"

namespace app {

namespace {
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

bool RegisterCommand(const Command& command) {
    Registry().push_back(command);
    return true;
}

const std::vector<Command>& Commands() { return Registry(); }

}  // namespace app

namespace {

void PrintHelp() {
    std::printf(
        "usage: chartengine [--settings DIR] [--workdir DIR] [--answer ID=N] [COMMAND [ARGS...]]\n"
        "\n"
        "The stand-in host of the chart engine: it draws the data sets of host data files as charts.\n"
        "Without a command it runs demo.\n"
        "\n"
        "options:\n"
        "  -h, --help        show this text\n"
        "  --version         show the version\n"
        "  --settings DIR    settings folder (default $CHARTENGINE_HOME or ~/.config/chartengine)\n"
        "  --workdir DIR     folder for temporary files (default: a private temporary folder)\n"
        "  --answer ID=N     answer N to the message box or question ID (may be given again)\n");
    if (app::Commands().empty()) return;
    std::printf("\ncommands:\n");
    std::vector<const app::Command*> sorted;
    for (const app::Command& c : app::Commands()) sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](const app::Command* a, const app::Command* b) { return std::strcmp(a->name, b->name) < 0; });
    for (const app::Command* c : sorted) std::printf("  %-14s %s\n", c->name, c->summary);
    std::printf("\n`chartengine COMMAND --help` describes a command's arguments and options.\n");
}

// With TRACKMEM set, the engine's memory report is written into the current directory at exit.
int Finish(int status) {
    if (util::MemTrackingOn()) util::MemReport();
    return status;
}

// Why the folder named by --workdir cannot hold the engine's temporary files, or "" when it can
// (or none was named: the private default is made on first use).
std::string WorkDirProblem(const std::string& folder) {
    if (folder.empty()) return "";
    struct stat st {};
    std::string reason;
    if (::stat(folder.c_str(), &st) != 0)
        reason = std::strerror(errno);
    else if (!S_ISDIR(st.st_mode))
        reason = "it is a file, not a folder";
    else if (::access(folder.c_str(), W_OK | X_OK) != 0)
        reason = std::strerror(errno);
    if (reason.empty()) return "";
    return "the working folder '" + folder + "' cannot be used: " + reason + "; choose another with --workdir DIR";
}

}  // namespace

// Before any static object allocates: the heap's growth is arranged while it is still empty
// (blocks taken first would leave room at its top that the arrangement cannot see past).
[[gnu::constructor(101)]] static void ArrangeTheHeapFirst() { host::UseHugeHeapPages(); }

int main(int argc, char** argv) {
    app::Options options;
    options.settingsDir = hostsvc::DefaultSettingsFolder();
    int i = 1;
    for (; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            PrintHelp();
            return 0;
        }
        if (std::strcmp(a, "--version") == 0) {
            std::printf("chartengine %s\n", CE_VERSION);
            return 0;
        }
        if ((std::strcmp(a, "--settings") == 0 || std::strcmp(a, "--workdir") == 0) && i + 1 < argc) {
            (a[2] == 's' ? options.settingsDir : options.workDir) = argv[++i];
            continue;
        }
        if (std::strcmp(a, "--answer") == 0 && i + 1 < argc) {
            int32_t id = 0;
            int16_t answer = 0;
            if (!hostsvc::ParseAnswer(argv[++i], &id, &answer)) {
                std::fprintf(stderr, "chartengine: --answer takes ID=N, not '%s'\n", hostsvc::TerminalName(argv[i]).c_str());
                return 2;
            }
            hostsvc::SetAnswer(id, answer);
            continue;
        }
        if (std::strcmp(a, "--") == 0) {
            ++i;
            break;
        }
        if (a[0] == '-' && a[1] == '-') {
            std::fprintf(stderr, "chartengine: unknown option '%s' (see --help)\n", hostsvc::TerminalName(a).c_str());
            return 2;
        }
        break;
    }
    if (const std::string problem = WorkDirProblem(options.workDir); !problem.empty()) {
        std::fprintf(stderr, "chartengine: %s\n", problem.c_str());
        return 1;
    }
    std::string name = i < argc ? argv[i++] : "demo";
    std::vector<std::string> args(argv + i, argv + argc);
    for (const app::Command& c : app::Commands())
        if (name == c.name && app::AsksForHelp(c, args)) {
            app::PrintCommandHelp(c);
            return 0;
        }
    app::SetUpHost(options);
    for (const app::Command& c : app::Commands())
        if (name == c.name) {
            try {
                return Finish(c.run(options, args));
            } catch (const std::bad_alloc&) {
                // Memory ran out outside every guarded entry of the engine: the command fails.
                std::fprintf(stderr, "chartengine %s: out of memory\n", c.name);
                return 1;
            }
        }
    std::fprintf(stderr, "chartengine: unknown command '%s' (see --help)\n", hostsvc::TerminalName(name).c_str());
    return 2;
}

// The headless program's `view`, `carousel` and `dialog`: each runs the display program beside it
// with this process's own arguments, so that only those commands map the GTK libraries.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command.h"
#include "display_commands.h"
#include "platform/hostsvc/terminal_text.h"

namespace {

// This program's arguments as it was started, from /proc/self/cmdline; empty when unreadable.
std::vector<std::string> OwnArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\0', at);
        const size_t stop = end == std::string::npos ? all.size() : end;
        args.push_back(all.substr(at, stop - at));
        at = stop + 1;
    }
    return args;
}

// The display program's path: the folder of this program's executable and its file name.
std::string DisplayProgramPath() {
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) return app::kDisplayProgram;
    self.resize(static_cast<size_t>(n));
    const size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + app::kDisplayProgram;
}

// Replaces this process with the display program; answers 1 only when it cannot be run.
int RunDisplayProgram(const app::Options&, const std::vector<std::string>&) {
    std::vector<std::string> args = OwnArguments();
    const std::string program = DisplayProgramPath();
    if (args.empty()) {
        std::fprintf(stderr, "chartengine: cannot read this program's arguments\n");
        return 1;
    }
    args[0] = program;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    execv(program.c_str(), argv.data());
    std::fprintf(stderr, "chartengine: cannot run %s: %s\n", hostsvc::TerminalName(program).c_str(), std::strerror(errno));
    return 1;
}

const bool registered = app::RegisterDisplayCommand(app::kViewCommand, &RunDisplayProgram) &&
                        app::RegisterDisplayCommand(app::kCarouselCommand, &RunDisplayProgram) &&
                        app::RegisterDisplayCommand(app::kDialogCommand, &RunDisplayProgram);

}  // namespace

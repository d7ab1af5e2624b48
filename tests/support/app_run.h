// Runs the stand-in host program as a user would and collects what it printed.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace support {

struct AppRun {
    int status;       // the exit status, -1 when the program did not exit normally
    std::string out;  // standard output and standard error together
};

// `prefix` goes in front of the program, e.g. "cd DIR && NAME=VALUE ".
inline AppRun RunApp(const std::string& program, const std::string& args, const std::string& prefix = "") {
    std::string cmd = prefix + program + " " + args + " 2>&1";
    AppRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace support

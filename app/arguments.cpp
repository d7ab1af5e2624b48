// Numbers and sizes on the command line of the stand-in host, and what is wrong with them.
#include "arguments.h"

#include "platform/hostsvc/terminal_text.h"

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Holds the one problem text that the whole command line shares. NoteArgumentProblem fills it and
// UsageError reads it; an empty string means that nothing has been noted.
std::string& Problem() {
    static std::string problem;
    return problem;
}

constexpr int32_t kMostDataSets = 9999;

}  // namespace

bool ParseWhole(const std::string& text, int32_t least, int32_t most, int32_t* out) {
    // The length limit keeps atoi in range: six characters give at most 999999, or -99999 with the
    // sign, and both fit an int32_t.
    if (text.empty() || text.size() > 6) return false;
    const size_t start = text[0] == '-' ? 1 : 0;
    // A lone "-" leaves no digits after start and is refused. A second sign, as in "--5", fails
    // the digit search, as do "+5", " 5" and "5px".
    if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos) return false;
    const int32_t n = std::atoi(text.c_str());
    if (n < least || n > most) return false;
    *out = n;
    return true;
}

bool ParsePictureSize(const std::string& text, int32_t* width, int32_t* height) {
    const size_t x = text.find_first_of("xX");
    int32_t w = 0, h = 0;
    // The text is cut at the first x only, so "10x20x30" leaves "20x30" as the height and is
    // refused. Both sides go into locals first, so a good width with a bad height changes neither
    // output.
    if (x == std::string::npos || !ParseWhole(text.substr(0, x), 1, kMaxPictureSide, &w) ||
        !ParseWhole(text.substr(x + 1), 1, kMaxPictureSide, &h))
        return false;
    *width = w;
    *height = h;
    return true;
}

bool ParseWholeOption(const std::string& option, const std::string& text, int32_t least, int32_t most, int32_t* out) {
    if (ParseWhole(text, least, most, out)) return true;
    return NoteArgumentProblem(option + " " + text + ": a whole number from " + std::to_string(least) + " to " +
                               std::to_string(most));
}

bool ParseSizeOption(const std::string& text, int32_t* width, int32_t* height) {
    if (ParsePictureSize(text, width, height)) return true;
    const std::string side = std::to_string(kMaxPictureSide);
    return NoteArgumentProblem("--size " + text + ": the size must be from 1x1 to " + side + "x" + side +
                               " (width x height in pixels)");
}

bool ParseClickOption(const std::string& text, int32_t* x, int32_t* y) {
    const size_t comma = text.find(',');
    // The X part is stored before Y is read: for "5,abc" the answer is false although *x is
    // already 5. Callers may use the pair only after true.
    if (comma != std::string::npos && ParseWhole(text.substr(0, comma), 0, kMaxPictureSide, x) &&
        ParseWhole(text.substr(comma + 1), 0, kMaxPictureSide, y))
        return true;
    return NoteArgumentProblem("--click " + text + ": X,Y, two whole pixels from 0 to " + std::to_string(kMaxPictureSide));
}

bool EndOfOptions(const std::vector<std::string>& args, size_t* i, std::vector<std::string>* positional) {
    if (args[*i] != "--") return false;
    // When "--" is the last argument the range is empty and nothing is added.
    positional->insert(positional->end(), args.begin() + static_cast<std::ptrdiff_t>(*i) + 1, args.end());
    *i = args.size();
    return true;
}

bool ParseDataSetNumber(const std::string& text, int32_t* out) {
    if (ParseWhole(text, 0, kMostDataSets, out)) return true;
    return NoteArgumentProblem(text + ": not a data set number (data sets count from 1)");
}

bool NoteArgumentProblem(const std::string& text) {
    // Later problems are dropped, so the message names the argument that failed first even if a
    // caller notes another on the way out.
    if (Problem().empty()) Problem() = text;
    return false;
}

bool NoteUnknownOption(const std::string& option) {
    return NoteArgumentProblem(option + ": unknown option, or one without its value");
}

int UsageError(const std::string& command, const std::string& usage) {
    if (!Problem().empty()) std::fprintf(stderr, "chartengine %s: %s\n", command.c_str(), hostsvc::TerminalName(Problem()).c_str());
    std::fputs(usage.c_str(), stderr);
    return 2;
}

}  // namespace app

// What the render, save and print commands share: their arguments, their drawing.
#include "chart_args.h"

#include <cstdio>

#include "arguments.h"
#include "output_file.h"
#include "platform/hostsvc/terminal_text.h"

namespace app {

namespace {

// "DX,DY,DZ": three whole angles in degrees, -360 to 360.
bool ParseTurn(const std::string& text, int32_t* out) {
    size_t start = 0;
    for (int k = 0; k < 3; ++k) {
        // The third part runs to the end of the text, so a further comma stays inside it and
        // ParseWhole refuses it: "1,2,3,4" leaves "3,4". For "10,-20,30" the cuts fall at 2 and 6,
        // giving 10, -20 and 30.
        const size_t comma = k < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return false;
        const std::string part = text.substr(start, comma - start);
        const bool negative = !part.empty() && part[0] == '-';
        int32_t v = 0;
        // The sign is taken off here and the rest must lie in 0 to 360. So "--5" arrives as "-5"
        // and fails the lower bound, and "-" arrives empty and fails too.
        if (!ParseWhole(negative ? part.substr(1) : part, 0, 360, &v)) return false;
        // Angles are stored as they are read, so a bad third part leaves the first two already
        // written.
        out[k] = negative ? -v : v;
        start = comma + 1;
    }
    return true;
}

}  // namespace

bool ParseChartArgs(const std::vector<std::string>& args, host::RenderRequest* request) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        // This test comes before the option tests, because "--" would otherwise be reported as an
        // unknown option by the leading "-" branch.
        if (EndOfOptions(args, &i, &positional)) break;
        const std::string& a = args[i];
        // A valued option in last place matches none of the valued branches and falls to the
        // unknown-option branch, whose message covers a missing value too.
        const bool valued = i + 1 < args.size();
        if ((a == "-o" || a == "--output") && valued) {
            request->output = args[++i];
        } else if (a == "--size" && valued) {
            if (!ParseSizeOption(args[++i], &request->width, &request->height)) return false;
        } else if (a == "--turn" && valued) {
            // The index has already moved, so args[i] in the message is the value, not the option.
            if (!ParseTurn(args[++i], request->turnBy))
                return NoteArgumentProblem("--turn " + args[i] + ": three whole angles DX,DY,DZ from -360 to 360");
            request->turn = true;
        } else if (a == "--rotating") {
            request->rotating = true;
        } else if (a == "--template" && valued) {
            request->templateFile = args[++i];
        } else if (a == "--template-texts") {
            request->templateTexts = true;
        } else if (!a.empty() && a[0] == '-') {
            return NoteUnknownOption(a);
        } else {
            positional.push_back(a);
        }
    }
    if (positional.empty()) return NoteArgumentProblem("no SOURCE: name a host data file or a chart file");
    if (positional.size() > 2) return NoteArgumentProblem(positional[2] + ": one SOURCE and one data set number at most");
    if (request->output.empty()) return NoteArgumentProblem("no output: give it with -o");
    // Checked after the loop, so --template may stand before or after --template-texts.
    if (request->templateTexts && request->templateFile.empty())
        return NoteArgumentProblem("--template-texts: only with --template T.cht");
    request->file = positional[0];
    // Without a second positional the request's own data set number stays as the caller set it.
    return positional.size() == 1 || ParseDataSetNumber(positional[1], &request->dataSet);
}

int DrawIntoFile(const host::RenderRequest& request, const std::string& file, const std::string& command,
                 const char* done) {
    const int status = WithOutputFiles({file}, command, [&] { return host::RenderDataSet(request, command); });
    if (status == 0) std::printf("%s %s\n", done, hostsvc::TerminalName(file).c_str());
    return status;
}

}  // namespace app

// `chartengine fonts [--printer]`: the faces of the screen's or the printer's font list, one a line.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "host/font_list.h"
#include "platform/graphics/font_families.h"

namespace {

// Checks the arguments before it touches the fonts, then prints a linked list of faces in list
// order and frees it.
int Run(const app::Options&, const std::vector<std::string>& args) {
    bool printer = args.size() == 1 && args[0] == "--printer";
    // The last argument is the one reported: `--printer x` names x, and a single `x` names itself.
    if (args.size() > 1 || (args.size() == 1 && !printer)) {
        std::fprintf(stderr, "chartengine fonts: %s: unknown argument\nchartengine: usage: fonts [--printer]\n",
                     args.back().c_str());
        return 2;
    }
    gfx::InstallWinFontFamilies();
    host::FontListNodeRec* list = host::GetKQFontList(printer ? 1 : 0);
    for (host::FontListNodeRec* n = list; n != nullptr; n = n->next) std::printf("%s\n", n->face);
    // Freed only after the loop, which reads each node's next pointer.
    host::FreeKQFontList(list);
    return 0;
}

// Initialising this constant does the registering; Run is reached only through the pointer given
// here.
const bool registered = app::RegisterCommand(
    {"fonts", "fonts [--printer]", "list the font faces of the screen or of the printer, one a line", &Run,
     "  --printer         the faces of the PDF printer stand-in instead of the screen's\n"});

}  // namespace

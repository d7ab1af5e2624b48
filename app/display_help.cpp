// What `view --help` lists after its options: the buttons --press can press.
#include <cstdio>

#include "display_commands.h"
#include "host/chart_tool_bar.h"
#include "host/rotation_tool_window.h"

namespace app {

void PrintViewButtons() {
    std::printf("\nbuttons of the tool strip for --press:\n");
    for (const host::StripCommand& c : host::ChartToolBarCommands()) std::printf("  %d  %s\n", c.id, c.name);
    std::printf("\nin rotation mode (after --press %d), the rotation strip's:\n", host::kToolRotationMode);
    for (const host::StripCommand& c : host::RotationStripCommands()) std::printf("  %d  %s\n", c.id, c.name);
}

}  // namespace app

// The stand-in host's own set-up before a command runs.
#pragma once

#include "command.h"

namespace app {

// Installs the host's message handler (printing to stderr and answering the --answer ids), then
// the settings folder, the host's option defaults (charts in colour, 96 pixels an inch), the
// working directory, the texts and menus of the resources folder (the built-in ones without it)
// and the number characters of WIN.INI.
void SetUpHost(const Options& options);

}  // namespace app

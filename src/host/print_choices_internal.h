// The print dialog's choices as a print job takes them.
#pragma once

#include <cstdint>
#include <string>

#include "host/chart_print_internal.h"
#include "platform/toolkit/window_base.h"

namespace host {

// Runs the print dialog (variant 1: the carousel's, with the which-charts group) over the
// document name and takes its choices: the copies, the colour mode (1 for choice 113, 2 for 114),
// the use-defaults switch as the picture kind and the fixed aspect 1.25 for choice 111. False
// when the dialog was cancelled (nothing is changed then).
bool AskPrintChoices(toolkit::WindowBase* parent, const std::string& documentName, int16_t variant, int16_t* copies,
                     PrintOptionsRec* options);

}  // namespace host

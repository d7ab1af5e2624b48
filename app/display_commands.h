// The commands that show something on a display. They run in the display program
// (chartengine-display, which links the GTK presenter); the headless program, which every other
// command runs in and which maps no GTK library, hands these over to it with the same arguments.
#pragma once

#include "command.h"

namespace app {

// The display program's file name, beside the headless one.
inline constexpr const char* kDisplayProgram = "chartengine-display";

// Name, usage and summary of each display command; `run` is filled in where it is registered.
inline constexpr Command kViewCommand = {
    "view",
    "view FILE [N] [--screenshot OUT] [--click X,Y] [--press ID]... [--whole] [--capture OUT] [--size WxH] [--quit]",
    "show data set N (default 1) of a host data file, or a chart file, in a window; a click selects a part, a press "
    "presses a tool strip's button",
    nullptr};
inline constexpr Command kCarouselCommand = {
    "carousel",
    "carousel FILE... [--prod NAME [--pictures]] [--batch DIR] [--save-all DIR [--prefix P]] [--print OUT.pdf] "
    "[--click X,Y] [--screenshot OUT.png] [--size WxH] [--quit]",
    "show the charts of host data files in the carousel; save, print or keep them", nullptr};
inline constexpr Command kDialogCommand = {
    "dialog", "dialog ID [--open N=V] [--script F]", "open a dialog by resource id, scripted or on the screen",
    nullptr};

// Registers the command with its runner; answers true.
inline bool RegisterDisplayCommand(const Command& command, CommandFn run) {
    Command c = command;
    c.run = run;
    return RegisterCommand(c);
}

}  // namespace app

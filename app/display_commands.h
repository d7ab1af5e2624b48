// The commands that show something on a display. They run in the display program
// (chartengine-display, which links the GTK presenter); the headless program, which every other
// command runs in and which maps no GTK library, hands these over to it with the same arguments.
#pragma once

#include <optional>

#include "command.h"
#include "platform/hostsvc/messages.h"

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

// With --screenshot or --quit nobody is there to answer a box on the screen: while this lives
// (made once the presenter runs) each box is printed and answered as headless (OK, or its
// --answer), so that the command ends; without them the screen's boxes ask the person.
class UnattendedAnswers {
public:
    explicit UnattendedAnswers(bool unattended) {
        if (unattended) scope_.emplace(answers_);
    }
    // The handler before goes back (before the presenter stops, whose own handler it holds).
    void End() { scope_.reset(); }

private:
    hostsvc::StderrMessageHandler answers_;
    std::optional<hostsvc::ScopedMessageHandler> scope_;
};

// Registers the command with its runner; answers true.
inline bool RegisterDisplayCommand(const Command& command, CommandFn run) {
    Command c = command;
    c.run = run;
    return RegisterCommand(c);
}

}  // namespace app

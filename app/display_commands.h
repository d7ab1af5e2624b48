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

// Prints the buttons `view --press` can press: the tool strip's, and the rotation strip's.
void PrintViewButtons();

// Name, usage, summary and help of each display command; `run` is filled in where it is registered.
inline constexpr Command kViewCommand = {
    "view",
    "view FILE [N] [--screenshot OUT] [--click X,Y] [--press ID]... [--whole] [--capture OUT] [--size WxH] [--quit]",
    "show data set N (default 1) of a host data file, or a chart file, in a window; a click selects a part, a press "
    "presses a tool strip's button",
    nullptr,
    "  FILE              a host data file (its format: docs/host-data-file.md) or a chart file\n"
    "  N                 the data set of a host data file, counted from 1 (default 1)\n"
    "  --screenshot OUT.png  write the view's picture once the chart is drawn (and clicked), and exit\n"
    "  --click X,Y       click once at pixel (X, Y) of the view when the chart is drawn\n"
    "  --press ID        press the tool strip's button of that id, after the click (may be given again)\n"
    "  --whole           make the screenshot the window's client area: strip, view and the palettes\n"
    "                    or dialogs over it\n"
    "  --capture OUT.png on a display, with --screenshot: also write what the X server shows there\n"
    "  --size WxH        the window's client size in pixels\n"
    "  --quit            quit the application once the chart is drawn, as File, Quit (Ctrl+Q) does\n",
    &PrintViewButtons};
inline constexpr Command kCarouselCommand = {
    "carousel",
    "carousel FILE... [--prod NAME [--pictures]] [--batch DIR] [--save-all DIR [--prefix P]] [--print OUT.pdf] "
    "[--click X,Y] [--screenshot OUT.png] [--size WxH] [--quit]",
    "show the charts of host data files in the carousel; save, print or keep them", nullptr,
    "  FILE...           host data files (their format: docs/host-data-file.md), one chart each\n"
    "  --prod NAME       production mode: closing saves the charts as NAME1.cht, NAME2.cht, ...\n"
    "  --pictures        with --prod: first write each chart's picture as NAMEn.svg and NAMEn.png\n"
    "  --batch DIR       save the charts' data one by one as DIR/1.cht, DIR/2.cht, ...: each chart's\n"
    "                    data set as a host data file of its own, not a chart file (the batch mode)\n"
    "  --save-all DIR    answer the close question with save, giving chart files DIR/P1.cht, ...\n"
    "  --prefix P        with --save-all: the names' prefix P (default chart)\n"
    "  --print OUT.pdf   print every chart, one a page\n"
    "  --click X,Y       click at pixel (X, Y) of the window's client area (the next arrow is at 290,15)\n"
    "  --screenshot OUT.png  write the client area as the screen stacks it, once drawn\n"
    "  --size WxH        the window's client size in pixels\n"
    "  --quit            keep the waiting charts as the next free chfilN.cht in the current folder, and quit\n"};
inline constexpr Command kDialogCommand = {
    "dialog",
    "dialog ID [--open N=V] [--script F] | --list",
    "open a dialog by resource id, scripted or on the screen",
    nullptr,
    "  --list            list the dialogs that can be opened, id and title\n"
    "  ID                the dialog's resource id (`dialog --list` lists them)\n"
    "  ID --help         list the values dialog ID opens with, for --open\n"
    "  --open NAME=VALUE open the dialog with that value (may be given again)\n"
    "  --script FILE     answer the dialog with the user actions of FILE (DIALOG ID, then lines such as\n"
    "                    type 300 \"40\", click 1, select 120 2, dblclick 110, focus 300, menu 901, close)\n"
    "  --screenshot OUT.png  on a display: show the scripted dialog and write its picture before the last action\n"
    "  --no-active       drop a palette's events, as with no chart window\n",
    nullptr,
    true};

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

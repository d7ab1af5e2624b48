// The carousel window's host requests, its pictures for the host and the clipboard, and printing.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "dialogs/print_settings.h"
#include "host/carousel_options_internal.h"
#include "host/carousel_strip_internal.h"
#include "host/carousel_window.h"
#include "host/chart_failure.h"
#include "host/chart_view.h"
#include "host/chart_view_copies.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/print_choices_internal.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/toolkit/window_model.h"
#include "platform/win/metafile.h"

namespace host {

namespace {

// Answers host requests by writing results into the request's own data, and draws charts to
// metafiles, the clipboard and the printer. HostRequest receives the events that OnAppEvent does
// not handle itself and picks the action by message id. Drawing and printing work through the
// window's one view, so they return 0 without it. Print gathers the options and then prints either
// the view's chart or, through PrintAll, the model's whole list.
constexpr int32_t kTitlesName = 7092, kShownChartName = 7076;
constexpr int16_t kCarouselKind = 6;
constexpr size_t kPrintTitleMax = 100;

// Writes nothing unless both bytes fit: offset 2 needs a length of at least 4. The copy is
// bytewise, so the data need not be aligned.
void PutShort(toolkit::EventMessage& m, uint16_t offset, int16_t value) {
    if (!m.Data() || m.Length() < offset + 2) return;
    std::memcpy(static_cast<uint8_t*>(m.Data()) + offset, &value, 2);
}

// Compares without regard to case. An empty resource string matches nothing, not even an empty
// name. The unsigned char casts matter because tolower is undefined for negative values other than
// EOF.
bool SameText(const char* text, const std::string& other) {
    if (!text || other.empty()) return false;
    const size_t n = std::strlen(text);
    if (n != other.size()) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

// Every title in list order, each ended by a line feed, then a zero; null without memory.
char* TitlesBlock(CarouselEntryList& entries) {
    std::string text;
    CarouselEntryListIter it(entries);
    for (CarouselEntryRec* e = it.First(); e != nullptr; e = it.Next()) {
        text += e->title;
        text += '\n';
    }
    // The extra zeroed byte is the terminator: titles "A" and "B" give 5 bytes, A, line feed, B,
    // line feed, zero. An empty list gives a single zero byte, not null.
    char* block = static_cast<char*>(std::calloc(text.size() + 1, 1));
    if (block) std::memcpy(block, text.data(), text.size());
    return block;
}

}  // namespace

void CarouselWindow::DataRequest(toolkit::EventMessage& m) {
    if (!m.Data() || m.Length() < sizeof(CarouselDataRequestRec)) return;
    CarouselDataRequestRec request;
    // Works on a copy, which is written back at the end so that the sender finds the result in its
    // own message.
    std::memcpy(&request, m.Data(), sizeof request);
    // Cleared first, so an unknown format or name is answered with 0.
    request.result = 0;
    if (request.format == kDataFormatTitles && SameText(request.name, toolkit::ResStringText(kTitlesName))) {
        char* block = TitlesBlock(model_.entries());
        request.result = block ? 1 : 0;
        // The callback is called on failure too, with a null block here or picture 0 below, and
        // has to allow for that.
        if (request.callback) {
            request.callback(request.context, request.format, 0, block);
        } else {
            std::free(block);
        }
    } else if (request.format == kPictureFormatMetafile) {
        int32_t picture = 0;
        // The shown chart's name is tested first and leaves the carousel as it is. Another name
        // goes to ShowChart, which changes the current chart before the picture is made.
        if (SameText(request.name, toolkit::ResStringText(kShownChartName)) || ShowChart(request.name))
            picture = RenderForRequest();
        request.result = picture != 0 ? 1 : 0;
        if (request.callback) {
            request.callback(request.context, request.format, picture, nullptr);
        } else if (picture) {
            win::FreeMetafilePict(picture);
        }
    }
    std::memcpy(m.Data(), &request, sizeof request);
}

void CarouselWindow::HostRequest(toolkit::EventMessage& m) {
    switch (m.Id()) {
        case kRequestData: DataRequest(m); return;
        case kRequestPrint: PutShort(m, 0, Print(0, 0) ? 1 : 0); return;
        case kRequestPrint2: PutShort(m, 0, Print(0, 1) ? 1 : 0); return;
        case kRequestState:
            // The kind takes bytes 0 and 1, the view flag bytes 2 and 3. A shorter message gets
            // neither, rather than half an answer.
            if (m.Length() < 4) return;
            PutShort(m, 0, kCarouselKind);
            PutShort(m, 2, view_ ? 1 : 0);
            return;
        case kRequestAppClosing:
            // Done before the window is detached, so KeptChartFiles has the names when the request
            // returns.
            RenameFiles();
            SetNoDestroyOnCleanup();
            DetachFromToolkitWindow();
            return;
        case kRequestSettings:
            LoadChartAspectRatio();
            // Changed options rebuild the chart, which covers a new ratio too. Otherwise a ratio
            // different from windowAspect_ only refits the view, and an equal one does nothing.
            if (CarouselLoadOptions()) {
                // New text styles: the chart is made again.
                windowAspect_ = GetChartAspectRatio();
                if (view_) view_->ShowSourceAgain();
            } else if (GetChartAspectRatio() != windowAspect_) {
                windowAspect_ = GetChartAspectRatio();
                if (view_) view_->RefitAspect();
            }
            return;
        case kRequestMenus:
            CheckMenuItem(kCommandToolBar, stripShown_ != 0);
            EnableMenuItem(kCommandToolBar, true);
            return;
        case kRequestCloseDropDown:
            if (strip_) strip_->CloseDropDown();
            return;
        default: return;
    }
}

int32_t CarouselWindow::RenderForRequest() {
    if (!view_) return 0;
    // A chart that could not be drawn has no picture to hand over.
    view_->ReloadIfPending();
    // Tested after the pending reload, so the failure read is that of the chart about to be drawn.
    if (ChartFailure(view_->GetChart()) != 0) return 0;
    return ChartToMetafile(*view_, 0).picture;
}

int16_t CarouselWindow::CopyToClipboard() {
    if (!view_) return 0;
    return ChartCopyToClipboard(*view_).picture != 0 ? 1 : 0;
}

std::string CarouselWindow::PrintTitle() const {
    std::string title = toolkit::GetWindowTitle(GetXvtWindow());
    if (title.size() > kPrintTitleMax) title.resize(kPrintTitleMax);
    return title;
}

int16_t CarouselWindow::Print(int16_t ask, int16_t all) {
    // Cleared before the checks, so even a print that is refused or cancelled leaves no titles
    // from the one before.
    unprinted_.clear();
    if (!view_ || !CheckResourcesForPrint()) return 0;
    const std::string title = PrintTitle();
    PrintOptionsRec options;
    int16_t copies = 1;
    options.aspect = GetChartAspectRatio();
    if (ask) {
        if (!AskPrintChoices(this, title, 1, &copies, &options)) return 0;
        // The dialog can widen a print of one chart to all of them, but cannot narrow a call made
        // with `all`.
        if (dialogs::PrintDlgOption116(1)) all = 1;
    }
    if (all) return PrintAll(title.c_str(), copies, &options);
    return PrintPending(*view_, title.c_str(), copies, &options);
}

int16_t CarouselWindow::PrintAll(const char* title, int16_t copies, PrintOptionsRec* options) {
    if (!view_ || model_.count() <= 0) return 0;
    std::vector<UnbuiltChart> unbuilt;
    const int32_t pages = ChartPrintList(*view_, title, options, copies, model_.entries(), CarouselOptions(), &unbuilt);
    // Each failure names its chart by list index, which is looked up for the title; an index
    // without an entry is skipped.
    for (const UnbuiltChart& u : unbuilt)
        if (const CarouselEntryRec* entry = model_.entries().At(u.index)) unprinted_.push_back({entry->title, u.error});
    // One page is enough for 1, so a successful print can still leave titles in unprinted_.
    return pages > 0 ? 1 : 0;
}

}  // namespace host

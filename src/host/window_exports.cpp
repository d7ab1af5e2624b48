// The chart and carousel window exports.
#include "host/window_exports.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/carousel_ops_internal.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/tagged_window_internal.h"
#include "platform/hostsvc/host_services.h"
#include "platform/toolkit/mdi_manager.h"
#include "util/error_frame.h"

namespace host {

namespace {

// Builds chart and carousel windows and later finds, shows and operates them through the shared
// engine state. Both builders refuse until the graphics are ready, then construct inside an error
// frame, so a window that did not come about stays null and is answered as 0. There is one
// carousel at a time: charts asked for while it is being built wait in a queue and are added once
// it exists. What the carousel does goes through a table of operations, and each entry is tested
// for null before it is called.
toolkit::WinRect DefaultRect() {
    int16_t l, t, r, b;
    MdiChildDefaultRect(&l, &t, &r, &b);
    return {l, t, r, b};
}

// Text without a leading number gives 0, and larger numbers are cut to 16 bits.
int16_t Leading16(const char* text) { return static_cast<int16_t>(std::atoi(text)); }

// The window's tag agrees with the key: the same leading number and the same characters over
// the shorter length. An empty tag agrees with nothing.
bool TagMatches(const std::string& tag, const char* key) {
    if (tag.empty()) return false;
    // Comparing characters over the shorter length alone would let tag "1" agree with key
    // "12:Sales"; the numbers 1 and 12 keep them apart.
    if (Leading16(tag.c_str()) != Leading16(key)) return false;
    const size_t n = std::min(tag.size(), std::strlen(key));
    return std::strncmp(tag.c_str(), key, n) == 0;
}

void RestoreOrFront(toolkit::WindowBase* w) {
    auto* mdi = dynamic_cast<toolkit::MdiWindow*>(w);
    if (mdi && mdi->IsIconic()) {
        mdi->Restore();
    } else {
        w->BringToFront();
    }
}

}  // namespace

toolkit::WindowId _BUILD_CHART_WINDOW(const char* name, const char* title, int16_t /*left*/, int16_t /*top*/,
                                      int16_t /*right*/, int16_t /*bottom*/) {
    if (!Engine().ready) {
        ReportGraphicsNotReady();
        return 0;
    }
    if (!CheckResourcesForWindow()) return 0;
    const toolkit::WinRect rect = DefaultRect();
    const PictureWindowRequest* picture = TakeNextPictureWindow();
    ChartWindow* window = nullptr;
    util::RunInErrorFrame([&] { window = new ChartWindow(0, 0, title, name ? name : "", 0, rect, nullptr, nullptr, picture); });
    return window ? window->GetXvtWindow() : 0;
}

toolkit::WindowId _BUILD_CAROUSEL_WINDOW(const char* name, int16_t /*left*/, int16_t /*top*/, int16_t /*right*/,
                                         int16_t /*bottom*/, int16_t hidden) {
    EngineState& s = Engine();
    const CarouselOps& ops = GetCarouselOps();
    // Creating the carousel can lead back into this function; such a call only leaves its name in
    // the queue and answers 0.
    if (s.carouselBuilding) {
        s.carouselQueue.push_back(name ? name : "");
        return 0;
    }
    if (!s.ready) {
        ReportGraphicsNotReady();
        return 0;
    }
    // The name goes to create for a new carousel and to addChart for an existing one, so it is
    // added once either way.
    if (!s.carousel && CheckResourcesForWindow()) {
        s.carouselBuilding = 1;
        const toolkit::WinRect rect = DefaultRect();
        util::RunInErrorFrame([&] {
            if (ops.create) s.carousel = ops.create(name, rect, hidden);
        });
    } else if (s.carousel && ops.addChart) {
        ops.addChart(s.carousel, name);
    }
    // Queued charts follow the first one in the order they were asked for. If no carousel came
    // about, the queue is kept for a later call that has one.
    if (s.carousel && ops.addChart) {
        for (const std::string& queued : s.carouselQueue) ops.addChart(s.carousel, queued.c_str());
        s.carouselQueue.clear();
    }
    s.carouselBuilding = 0;
    return s.carousel ? s.carousel->GetXvtWindow() : 0;
}

int16_t _DISPLAYCHART(const char* tag) {
    // A null tag becomes empty, has no colon and so ends in the message below.
    if (!tag) tag = "";
    const char* colon = std::strchr(tag, ':');
    if (!colon) {
        toolkit::ManagerMessageBox(7130, 0, tag);
        return 0;
    }
    // The key starts at the digits just before the colon: "@12:Sales" gives "12:Sales". The tag's
    // first character is never taken into the key.
    const char* key = colon;
    while (key - 1 > tag && std::isdigit(static_cast<unsigned char>(key[-1]))) --key;
    EngineState& s = Engine();
    toolkit::WindowBase* found = nullptr;
    for (const WindowTableSlotRec& slot : s.windowTable) {
        if (!slot.inUse || !slot.window) continue;
        // The carousel is tested first because it looks for the key among its own charts; other
        // windows are compared by their tag.
        if (slot.window == s.carousel) {
            const CarouselOps& ops = GetCarouselOps();
            if (ops.showChart && ops.showChart(s.carousel, key)) found = s.carousel;
        } else if (auto* chart = dynamic_cast<TaggedMdiWindow*>(slot.window); chart && TagMatches(chart->Tag(), key)) {
            chart->SetActive();
            found = chart;
        }
        if (found) break;
    }
    if (!found) {
        toolkit::ManagerMessageBox(7130, 0, tag);
        return 0;
    }
    RestoreOrFront(found);
    return 1;
}

int16_t _DISPLAYCHARTOUTPUT(const char* name) {
    // A leading '@' is not part of the item's name: "@Chart" asks for "Chart". Without a name the
    // output editor is not called and the answer is 0.
    const char* item = name && name[0] == '@' ? name + 1 : name;
    const int16_t answer = item ? hostsvc::OutputEditorShow(item) : 0;
    if (answer == 0) toolkit::ManagerMessageBox(7161, 0, item);
    return answer;
}

void _ACTIVATECAROUSEL(int16_t restore) {
    toolkit::WindowBase* c = Engine().carousel;
    if (!c) return;
    auto* mdi = dynamic_cast<toolkit::MdiWindow*>(c);
    // Unlike RestoreOrFront, this restores an iconic carousel only when the caller asks for it;
    // otherwise it is just brought to the front.
    if (restore && mdi && mdi->IsIconic()) {
        mdi->Restore();
    } else {
        c->BringToFront();
    }
}

int16_t _GETCHARTNAME(char* buffer) {
    const CarouselOps& ops = GetCarouselOps();
    toolkit::WindowBase* c = Engine().carousel;
    return c && ops.getChartName ? ops.getChartName(c, buffer) : 0;
}

int16_t _SAVECHARTAS(const char* fileName) {
    const CarouselOps& ops = GetCarouselOps();
    toolkit::WindowBase* c = Engine().carousel;
    return c && ops.saveChartAs ? ops.saveChartAs(c, fileName) : 0;
}

// The answer is 0 whether or not there was a carousel to discard from, so callers cannot tell the
// two apart.
int16_t _DISCARDCHART() {
    const CarouselOps& ops = GetCarouselOps();
    toolkit::WindowBase* c = Engine().carousel;
    if (c && ops.discardChart) ops.discardChart(c);
    return 0;
}

}  // namespace host

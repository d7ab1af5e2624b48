// Driver records of bound windows, updates, pending messages and text scales.
#include "host/window_binding_internal.h"

#include <cstdio>
#include <new>
#include <vector>

#include "host/engine_state.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/option_string.h"
#include "platform/graphics/profile_options.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/messages.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/toolkit/note.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/toolkit/window_model.h"
#include "platform/win/system_metrics.h"
#include "render/text_primitives.h"
#include "render/window_text_scale.h"
#include "util/memory.h"

namespace host {

namespace {

// The picture size whose lines and markers keep their drawn weights.
constexpr int32_t kReferenceWidth = 1000, kReferenceHeight = 600;

// Head of the record list. A released window's record stays linked with window -1, and records
// leave the list only all together in FreeRecords; the numbering of paths in WinDriverAlloc relies
// on that.
HoopsDriverRec* head = nullptr;
// True until the first bind has run WinHoopsStartUp, and again after WinDriverFreeAll.
bool optionsPending = true;
std::vector<std::string> visibilityOptions;
int16_t resolutionX = 0, resolutionY = 0;  // 0 until read

constexpr const char* kVisibilityTexts[] = {"markers=off", "markers=on", "@",       "markers=black",
                                            "faces=off",   "faces=on",   "text=on", "text=off",
                                            "everything=on", "everything=off"};

// The memory comes from the graphics allocator, so the record is constructed in place. FreeRecords
// must therefore call the destructor itself and hand the block to the matching free function; a
// plain delete would not fit.
HoopsDriverRec* NewRecord() {
    void* block = ::_HOOPSALLOC(sizeof(HoopsDriverRec));
    return block ? new (block) HoopsDriverRec : nullptr;
}

void FreeRecords() {
    while (head) {
        // Read before the record is destroyed, as the link lives inside it.
        HoopsDriverRec* next = head->next;
        head->~HoopsDriverRec();
        ::_HOOPSFREE(head);
        head = next;
    }
}

bool WinHoopsStartUp() {
    gfx::SetDriverOptionsOf("?driver", "no update interrupts");
    visibilityOptions.assign(std::begin(kVisibilityTexts), std::end(kVisibilityTexts));
    optionsPending = false;
    gfx::SetSystemOptions("no message limit, no errors, no fatal errors");
    return true;
}

std::string PicturePath() {
    std::string path = gfx::ExpandPath("?picture");
    return path.empty() ? "/driver/image/picture" : path;
}

// Marks the first segment left open under the window's driver segment.
void MarkOpenSegment(const std::string& driverPath) {
    // Opened and closed at once just to get the segment's key, which the owner walk below compares
    // against.
    const gfx::Key driver = gfx::OpenSegment(driverPath);
    gfx::CloseSegment();
    gfx::BeginOpenSegmentSearch();
    std::string path;
    while (gfx::FindOpenSegment(&path)) {
        const gfx::Key key = gfx::KeyOfSegment(path);
        bool under = false;
        // Climbs from the open segment through its owners until it meets the driver's key or runs
        // out, so the driver segment itself counts as under it too.
        for (gfx::Key k = key; k != gfx::kNoKey && !under; k = gfx::OwnerOf(k)) under = k == driver;
        if (!under) continue;
        std::string name;
        gfx::ParseStringField(path, '/', -1, &name);
        toolkit::ShowNote("open segment '%s'", name.c_str());
        gfx::OpenSegment(path + "/markers");
        gfx::SetVisibility("markers=on");
        gfx::SetColor("markers=blue");
        gfx::CloseSegment();
        break;
    }
    gfx::EndOpenSegmentSearch();
}

// The open segment's text size, when it carries one of its own.
void ApplyScaleHere(float scale) {
    // Only a value set on this segment itself counts; an inherited one would give a size to
    // segments that have none of their own. The size is worked out from the stored points and not
    // from the present size, so repeated scaling does not add up: 12 points at scale 1.5 give 18,
    // and at scale 2 afterwards 24, not 36.
    int64_t points = 0;
    if (gfx::IsSetLocally("user value") && gfx::ShowUserValue(&points))
        render::TextSetSizeTolerance(static_cast<int32_t>(points), scale);
}

// The open segment's text size and those of every segment below.
void ApplyScaleHereAndBelow(float scale) {
    ApplyScaleHere(scale);
    gfx::BeginSegmentSearch("*");
    // The names are gathered and the search ended before going down, because each level of the
    // recursion begins a search of its own.
    std::vector<std::string> children;
    std::string child;
    while (gfx::FindSegmentMatch(&child)) children.push_back(child);
    gfx::EndSegmentSearch();
    for (const std::string& c : children) {
        gfx::OpenSegment(c);
        ApplyScaleHereAndBelow(scale);
        gfx::CloseSegment();
    }
}

}  // namespace

// Window 0 is a valid key here, the printer's record. Do not pass -1: it would match a free
// record.
HoopsDriverRec* WinDriverFind(int32_t window) {
    for (HoopsDriverRec* r = head; r; r = r->next)
        if (r->window == window) return r;
    return nullptr;
}

// Does not check whether the window already has a record, so callers look with WinDriverFind
// first. A reused record gets its update flag and message back to their defaults.
HoopsDriverRec* WinDriverAlloc(int32_t window) {
    int32_t before = 0;
    for (HoopsDriverRec* r = head; r; r = r->next, ++before) {
        if (r->window != -1) continue;
        r->window = window;
        r->update = 1;
        r->pendingMessage = 0;
        return r;
    }
    HoopsDriverRec* r = NewRecord();
    if (!r) return nullptr;
    r->window = window;
    r->path = window == 0 ? kPrinterDriverPath : PicturePath();
    // When no free record was found, the loop has counted the whole list, the printer's record
    // included. With two records present the new path ends in "+2"; since single records are never
    // unlinked, the number is not given twice.
    if (window != 0 && before > 0) r->path += "+" + std::to_string(before);
    r->next = head;
    head = r;
    return r;
}

// The start-up options come before the record, because PicturePath expands a graphics path. If no
// record can be made, no segment is created either.
void WinBindDriver(int32_t window) {
    if (optionsPending && !WinHoopsStartUp()) return;
    HoopsDriverRec* r = WinDriverAlloc(window);
    if (!r) return;
    gfx::CreateSegment(r->path);
    gfx::SetDriverOptionsOf(r->path, "use window ID = " + std::to_string(WinNativeHandle(window)) +
                                         ", disable input, debug = 144");
    gfx::SetDriverOptionsOf(r->path, "selection proximity = 1, no gamma correction, no update interrupts");
    gfx::OpenSegment(r->path);
    gfx::SetHeuristics("no hidden surfaces");
    gfx::SetDriverOptions("subscreen stretching");
    gfx::SetSelectability("geometry = v");
    gfx::CloseSegment();
}

// Looks a second time after binding, since WinBindDriver does not report whether it succeeded.
std::string WinGetDriverPath(int32_t window) {
    if (!WinDriverFind(window)) WinBindDriver(window);
    const HoopsDriverRec* r = WinDriverFind(window);
    return r ? r->path : std::string();
}

void WinReleaseDriver(int32_t window) {
    HoopsDriverRec* r = WinDriverFind(window);
    if (!r) return;
    gfx::DeleteSegment(r->path);
    // The record is only marked free, so a later window can take it over with its path.
    r->window = -1;
    if (WinAnyDriverInUse()) return;
    FreeRecords();
    gfx::ResetSystem();
    gfx::SetMemoryHooks(Engine().allocHook, Engine().freeHook);
    // The reset forgot the picture driver of the settings: the next window gets the same path.
    gfx::ReadProfileOptions("HOOPS", hostsvc::kApplicationIni);
    // optionsPending stays false here, so the next bind will not run WinHoopsStartUp; options
    // needed after the reset have to be set at this point.
    gfx::SetSystemOptions("no message limit");
    gfx::SetDriverOptionsOf("?driver", "no update interrupts");
}

void WinUpdate(int32_t window) {
    hostsvc::BusyEnter();
    HoopsDriverRec* r = WinDriverFind(window);
    if (r && r->update) gfx::UpdateDisplay();
    if (r && r->pendingMessage != 0) {
        const int32_t id = r->pendingMessage;
        // Cleared before the message is shown, so that an update running while the box is open
        // does not show it again.
        r->pendingMessage = 0;
        WinShowMessage(window, id);
    }
    if (r) {
        // A cleared update flag skips the display for one call only; each call sets it again.
        r->update = 1;
        MarkOpenSegment(r->path);
    }
    hostsvc::BusyLeave();
}

void WinSetPendingMessage(int32_t window, int32_t messageId) {
    if (HoopsDriverRec* r = WinDriverFind(window)) r->pendingMessage = messageId;
}

void WinShowMessage(int32_t window, int32_t messageId) {
    // WinUpdate has already cleared the pending message by now, so production mode drops it
    // instead of keeping it for later.
    if (_INPRODMODE()) return;
    const toolkit::WindowState* w = toolkit::FindWindow(window);
    std::string title = w ? toolkit::GetWindowTitle(w->parent) : std::string();
    if (title.size() > 255) title.resize(255);
    hostsvc::ShowMessageBox(messageId, title.c_str(), toolkit::ResStringText(messageId).c_str());
}

void WinSetScale(int32_t window, float scale, float plotTextShare) {
    HoopsDriverRec* r = WinDriverFind(window);
    if (!r) return;
    r->scale = scale;
    WinApplyScale(r->path, scale, plotTextShare);
}

void WinSetWeightScale(int32_t window, float scale, float chartAspect, int32_t heightPixels) {
    const HoopsDriverRec* r = WinDriverFind(window);
    const float reference = render::WindowTextScale(kReferenceWidth, kReferenceHeight, chartAspect);
    // The negated comparisons also turn away NaN, which a test for <= 0 would let through.
    if (!r || !gfx::SegmentExists(r->path) || !(reference > 0) || !(scale > 0) || heightPixels <= 0) return;
    const double weight = scale / reference;
    // A marker is sized as a share of its window's height: the share is taken of the reference
    // height instead, so that the marker follows the text scale whatever the picture's height.
    const double marker = weight * kReferenceHeight / heightPixels;
    char option[96];
    std::snprintf(option, sizeof option, "weight scale = %.4f, marker scale = %.4f, legible lines", weight, marker);
    gfx::SetDriverOptionsOf(r->path, option);
}

float WinGetScale(int32_t window) {
    const HoopsDriverRec* r = WinDriverFind(window);
    return r ? r->scale : 1.0f;
}

// Works in two passes: every text gets the plain scale, then the chart's own text, its plot and
// its right column are set again with the share. The second pass replaces the first, as both start
// from the stored points: 10 points at scale 1.5 and share 0.8 end at 12, not 18.
void WinApplyScale(const std::string& path, float scale, float plotTextShare) {
    if (!gfx::SegmentExists(path)) return;
    gfx::OpenSegment(path);
    ApplyScaleHereAndBelow(scale);
    gfx::CloseSegment();
    if (plotTextShare == 1.0f) return;
    // The path is a chart segment or a driver segment holding one. The chart's own text font is
    // the one its plot's texts measure and inherit; its right column holds the legend.
    const std::string chart = gfx::SegmentExists(path + "/chart") ? path + "/chart" : path;
    if (!gfx::SegmentExists(chart + "/plot")) return;
    gfx::OpenSegment(chart);
    ApplyScaleHere(scale * plotTextShare);
    for (const char* part : {"plot", "Right"}) {
        if (!gfx::SegmentExists(part)) continue;
        gfx::OpenSegment(part);
        ApplyScaleHereAndBelow(scale * plotTextShare);
        gfx::CloseSegment();
    }
    gfx::CloseSegment();
}

void WinPixelSize(int32_t /*window*/, float* width, float* height, int16_t widthPixels, int16_t heightPixels) {
    if (resolutionX == 0 || resolutionY == 0) {
        resolutionX = win::GetScreenDeviceCaps(win::LOGPIXELSX);
        resolutionY = win::GetScreenDeviceCaps(win::LOGPIXELSY);
        const int16_t screenX = win::GetScreenDeviceCaps(win::HORZRES);
        const int16_t screenY = win::GetScreenDeviceCaps(win::VERTRES);
        if (resolutionX == 96 && resolutionY == 96 && screenX > 640 &&
            hostsvc::OptionGetIntByName(100, "NoAdjustSVGA", 0) == 0) {
            // A 1024 x 768 screen gives 96 * 1024 / 640 = 153 and 96 * 768 / 480 = 153, fractions
            // dropped, so 306 pixels count as 2 inches.
            resolutionX = static_cast<int16_t>(96 * screenX / 640);
            resolutionY = static_cast<int16_t>(96 * screenY / 480);
        }
        // Keeps the divisions below from dividing by zero or by a negative resolution.
        if (resolutionX <= 0) resolutionX = 96;
        if (resolutionY <= 0) resolutionY = 96;
    }
    if (width) *width = static_cast<float>(widthPixels) / resolutionX;
    if (height) *height = static_cast<float>(heightPixels) / resolutionY;
}

// Uses the one record of window 0, made on first need, so a further call changes the options of
// the same segment. Answers "" when no record can be made.
std::string WinBindSecondWindow(uint16_t secondWindow) {
    HoopsDriverRec* r = WinDriverFind(0);
    if (!r) r = WinDriverAlloc(0);
    if (!r) return std::string();
    gfx::OpenSegment(r->path);
    gfx::SetDriverOptions("use window ID 2 = " + std::to_string(secondWindow) +
                          ", disable input, debug=176, subscreen stretching");
    gfx::CloseSegment();
    return r->path;
}

void WinDriverFreeAll() {
    // The next WinBindDriver runs WinHoopsStartUp again, which refills this list.
    FreeRecords();
    visibilityOptions.clear();
    optionsPending = true;
}

// A list that is not empty proves nothing, as released records stay in it with window -1.
bool WinAnyDriverInUse() {
    for (const HoopsDriverRec* r = head; r; r = r->next)
        if (r->window != -1) return true;
    return false;
}

int32_t WinNativeHandle(int32_t window) { return toolkit::GetValue(toolkit::V_NATIVE_WINDOW, window); }

const HoopsDriverRec* WinDriverList() { return head; }

void WinResetPixelResolution() { resolutionX = resolutionY = 0; }

}  // namespace host

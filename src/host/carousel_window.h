// The carousel window: the one top-level MDI child (kind 6, resources 7100) in which the charts
// that the host's procedures produce wait for the user. It keeps their temporary chart files in
// a CarouselModel, shows the current one in its chart view below the control strip, answers the
// host's requests and the batch calls, asks what to do with unsaved charts when it closes, saves
// (one, numbered, all), prints and copies them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/carousel_model_internal.h"
#include "platform/toolkit/window_base.h"
#include "platform/win/window_procs.h"

namespace host {

class CarouselStrip;
class ChartView;
struct PrintOptionsRec;

// Application events of the carousel.
inline constexpr int16_t kEventAddCharts = 1015, kEventCloseCarousel = 1018;
// The strip's drop-down list closes (sent by the subclass procedure when a child activates).
inline constexpr int16_t kRequestCloseDropDown = 73;
// The carousel's commands besides the chart window's.
inline constexpr int32_t kCommandOpenInWindow = 3004, kCommandSetAside = 3005, kCommandRedraw = 3114;
// The message the subclass procedure sends when a child window of the carousel activates.
inline constexpr uint16_t WM_CHILDACTIVATE = 0x0022;

// Host request 41: the titles of the waiting charts (format 1, the name resource string 7092)
// or a chart's picture (format 3, the name resource string 7076 for the shown chart or a chart's
// tag). The answer goes to the callback: format 1 a block of the titles, each ended by a line
// feed, then a zero (the callback's to free with std::free); format 3 a METAFILEPICT block
// (the callback's to free with win::FreeMetafilePict). Without a callback the answer is freed.
struct CarouselDataRequestRec {
    int32_t reserved = 0;
    const char* name = nullptr;
    int16_t format = 0;
    int16_t result = 0;  // 1 when answered
    void (*callback)(void* context, int16_t format, int32_t picture, char* text) = nullptr;
    void* context = nullptr;
};

inline constexpr int16_t kDataFormatTitles = 1;

class CarouselWindow : public toolkit::MdiWindow {
public:
    // Shows its title, makes the strip, replaces the native window's procedure and posts event
    // 1014 (the view); the charts come with AddChart.
    CarouselWindow(const char* name, const toolkit::WinRect& rect, int16_t hidden);
    // Deletes the remaining entries' files (the held one's too).
    ~CarouselWindow() override;

    // Posts event 1015 with the host data file.
    void AddChart(const char* name);
    void ShowAt(int16_t index) { model_.ShowAt(index); }
    void ShowNext() { model_.ShowNext(); }
    void ShowPrevious() { model_.ShowPrevious(); }
    int16_t ShowChart(const char* key) { return model_.ShowChart(key); }
    void GoTo();
    int16_t GetChartName(char* buffer) const { return model_.GetChartName(buffer); }
    int16_t SaveChartAs(const char* fileName) { return model_.SaveChartAs(fileName); }
    void DiscardChart() { model_.DiscardChart(); }
    void RemoveCurrent(int16_t hold) { model_.RemoveCurrent(hold); }
    void RestoreHeld() { model_.RestoreHeld(); }
    void OpenInChartWindow();
    void ShowOutput();
    // The chart shown saved through the file chooser; 1 when saved.
    int16_t SaveShown();
    int16_t SaveAll() { return model_.SaveAll(); }
    int16_t SaveNumbered(const std::string& prefix) { return model_.SaveNumbered(prefix); }
    // The waiting files kept as chfilN.cht in the current folder (the application closes); the
    // names are noted in KeptChartFiles.
    void RenameFiles();
    // Prints the shown chart, or every chart when `all` (or when the dialog says so); with the
    // print dialog when `ask`. 1 when printing went ahead; the titles of the charts that could
    // not be drawn for it (their pages print empty), with the chart error of each (-1 when no
    // chart came), are kept until the next print.
    int16_t Print(int16_t ask, int16_t all);
    struct UnprintedChart {
        std::string title;
        int32_t error;
    };
    const std::vector<UnprintedChart>& UnprintedCharts() const { return unprinted_; }
    int32_t RenderForRequest();
    int16_t CopyToClipboard();
    void ShowStrip(int16_t on);
    int16_t GetWord18() const { return model_.GetWord18(); }

    void OnCommand(int32_t id) override;
    int32_t OnCloseQuery() override;
    void OnClose() override;
    void OnSize(int32_t width, int32_t height) override;
    void OnFocusGained() override;
    void OnAppEvent(toolkit::EventMessage& message) override;

    CarouselModel& Model() { return model_; }
    const CarouselModel& Model() const { return model_; }
    ChartView* View() const { return view_; }
    CarouselStrip* Strip() const { return strip_; }
    int16_t StripShown() const { return stripShown_; }
    int16_t StripHeight() const { return stripHeight_; }
    int16_t ChartShown() const { return chartShown_; }
    float WindowAspect() const { return windowAspect_; }
    // The document name a print job takes: the window title, at most 100 bytes.
    std::string PrintTitle() const;
    win::WindowProc PreviousProc() const { return previousProc_; }

private:
    static CarouselSeams MakeSeams(CarouselWindow* window);
    void MakeView();
    void MakeStrip();
    void ShowFile(const toolkit::EventMessage& message);
    void HostRequest(toolkit::EventMessage& message);
    void DataRequest(toolkit::EventMessage& message);
    int16_t OpenEntryInChartWindow(const CarouselEntryRec& entry);
    int16_t PrintAll(const char* title, int16_t copies, PrintOptionsRec* options);

    CarouselStrip* strip_ = nullptr;
    ChartView* view_ = nullptr;
    std::vector<UnprintedChart> unprinted_;
    int32_t colors_[16] = {};
    int16_t stripHeight_ = 0;
    int16_t stripShown_ = 1;
    float windowAspect_ = 0;
    int16_t chartShown_ = 0;
    win::WindowProc previousProc_ = nullptr;
    CarouselModel model_;
};

// The subclass procedure of the carousel's native window: a child window that activates closes
// the strip's drop-down list (request 73); every message then goes to the procedure it replaced.
int32_t CAROUSELSUBCLASSPROC(int32_t hwnd, uint16_t message, uint16_t wParam, int32_t lParam);

// 1 while event 1014 makes the carousel's view.
int16_t CarouselViewUnderConstruction();

// The names the files of the last RenameFiles were kept under (for the host to tell the user).
const std::vector<std::string>& KeptChartFiles();

// Fills the carousel operations of the exports with the carousel window's.
void InstallCarouselWindow();

}  // namespace host

// Chart windows on the sample's data sets: the engine started (with its services, the chart
// files' save among them), the data sets spooled into the working directory, 96 pixels an inch; windows opened through
// _BUILD_CHART_WINDOW with their events delivered.
#pragma once

#include <string>
#include <vector>

#include "host/app_quit.h"
#include "host/chart_palettes_internal.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/window_exports.h"
#include "host_fixture.h"
#include "model/host_data_file.h"
#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/window_class.h"
#include "platform/toolkit/window_model.h"
#include "scene/chart.h"
#include "scene/chart_window_hooks.h"
#include "support/sample_sources.h"

namespace hosttest {

class ChartWindowTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        hostsvc::SetHostOptionDefaultByName(100, "NoAdjustSVGA", "1");
        sources_ = support::SampleSources(scratch_.File("sample.hdf"));
        ASSERT_FALSE(sources_.empty());
        host::_INIT_GRAPHICS();
    }
    void TearDown() override {
        host::_CLEANUP_GRAPHICS();
        model::HdfCleanUp();
        HostTest::TearDown();
    }
    // Opens the source in a chart window (null title: untitled) and delivers its events.
    host::ChartWindow* Open(const std::string& source, const char* title = nullptr) {
        const toolkit::WindowId w = host::_BUILD_CHART_WINDOW(source.c_str(), title, 0, 0, 0, 0);
        toolkit::DispatchPendingEvents();
        return dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(w));
    }
    // Sends the application event with its data to the window.
    static void Send(host::ChartWindow& w, int16_t id, const void* data, uint16_t length) {
        toolkit::EventMessage m(id, data, length);
        w.OnAppEvent(m);
    }
    std::vector<std::string> sources_;
};

// Chart windows with the dialogs and bitmaps of the resources.
class ResourceChartWindowTest : public ChartWindowTest {
protected:
    void SetUp() override {
        ChartWindowTest::SetUp();
        toolkit::SetDialogTemplateFolder(std::string(CE_SOURCE_DIR) + "/resources/dialogs");
        toolkit::SetBitmapFolder(std::string(CE_SOURCE_DIR) + "/resources/bitmaps");
    }
    // The strip's button of the control id (a bitmap button or a push button).
    static toolkit::WindowId Button(const toolkit::WindowBase& strip, int16_t id) {
        const toolkit::WindowState* s = toolkit::FindWindow(strip.GetXvtWindow());
        if (!s) return 0;
        for (toolkit::WindowId c : s->children)
            if (toolkit::GetControlId(c) == id) return c;
        return 0;
    }
};

// Such windows that may quit the application: the palettes are closed, the quit's windows
// dropped and the quit forgotten after each test.
class QuitChartWindowTest : public ResourceChartWindowTest {
protected:
    void SetUp() override {
        ResourceChartWindowTest::SetUp();
        host::ForgetQuit();
    }
    void TearDown() override {
        host::CloseAllPalettes();
        host::DropQuitWindows();
        host::ForgetQuit();
        ResourceChartWindowTest::TearDown();
    }
};

}  // namespace hosttest

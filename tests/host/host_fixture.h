// A fresh engine for each test: a scratch settings folder, the manager's frame, recorded
// messages, plenty of resources and a 1024 x 768 screen; the engine is stopped afterwards.
#pragma once

#include <gtest/gtest.h>

#include "host/engine_lifecycle_internal.h"
#include "host/engine_state.h"
#include "host/tagged_window_internal.h"
#include "host/window_binding_internal.h"
#include "model/attr_hooks.h"
#include "platform/graphics/drivers.h"
#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/messages.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/window_base.h"
#include "platform/win/system_metrics.h"
#include "render/window_hooks.h"
#include "support/scratch_folder.h"
#include "util/hooks.h"
#include "util/memory.h"
#include "util/number_locale.h"

namespace hosttest {

// Puts the process-wide state behind the engine back to a known start before each test and again
// afterwards, so tests can run in any order. SetUp prepares the settings, the resources and the
// window model but does not start the engine; a test that needs it running calls _INIT_GRAPHICS
// itself. TearDown stops the engine first and only then resets what it used. Messages go to a
// recorder for the whole life of the fixture, and a counting window lets a test see when the
// engine destroys an object.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetSettingsFolder(scratch_.Path());
        hostsvc::ClearHostOptionDefaults();
        hostsvc::BusyResetForTesting();
        win::ResetFreeResources();
        win::ResetScreenMetrics();
        host::WinResetPixelResolution();
        // The window model is emptied before the manager starts, because the reset would otherwise
        // take the new frame away again.
        toolkit::ResetWindowModel();
        toolkit::ManagerStart();
        host::ResetEngineForTesting();
        gfx::ResetSystem();
    }
    void TearDown() override {
        // Skipped when the test has already cleaned up. It must come before the resets below,
        // which clear the count it reads and the window model its windows belong to.
        if (host::Engine().cleanupCount == 0) host::_CLEANUP_GRAPHICS();
        host::WinDriverFreeAll();
        util::MemResetForTesting();
        host::ResetEngineForTesting();
        toolkit::ResetWindowModel();
        gfx::ResetSystem();
        // The hooks outlive the engine, so they are emptied here; otherwise the next test's
        // windows could call into an engine that has not been started.
        render::SetWindowHooks({});
        toolkit::SetWindowBaseHooks({});
        util::SetGraphicsShutDownOnErrorHook(nullptr);
        model::SetWinGetDriverPathHook(nullptr);
        model::SetStringPromptHook(nullptr);
        // A test may have set a decimal comma, either directly or through the intl profile at a
        // start.
        util::NumberLocaleSet('.', ',');
        host::WinResetPixelResolution();
        win::ResetScreenMetrics();
        win::ResetFreeResources();
    }
    // Ids of the message boxes shown so far.
    std::vector<int32_t> MessageIds() const {
        std::vector<int32_t> ids;
        for (const hostsvc::Message& m : messages_.messages) ids.push_back(m.id);
        return ids;
    }
    support::ScratchFolder scratch_;
    hostsvc::RecordingMessageHandler messages_;
    // Declared after messages_, so it is built after the recorder and destroyed before it, and the
    // installed handler never refers to a recorder that is gone.
    hostsvc::ScopedMessageHandler scope_{messages_};
};

// A top-level window that counts its destructions.
struct CountingWindow : toolkit::MdiWindow {
    // Constructing one after the engine has started is enough to enter it in the window table.
    explicit CountingWindow(int* destroyed)
        : MdiWindow(5, "counting", "", 7101, 7101, nullptr, false), destroyed_(destroyed) {}
    ~CountingWindow() override { ++*destroyed_; }
    int* destroyed_;
};

}  // namespace hosttest

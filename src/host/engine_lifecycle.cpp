// _INIT_GRAPHICS, _CLEANUP_GRAPHICS and the graphics start-up and shut-down.
#include "host/engine_lifecycle_internal.h"

#include <cstring>

#include "controls/controls_lifecycle.h"
#include "host/engine_services_internal.h"
#include "host/engine_state.h"
#include "host/picture_output.h"
#include "host/window_binding_internal.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/gfx_memory.h"
#include "platform/graphics/profile_options.h"
#include "platform/graphics/window_driver.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/toolkit/window_base.h"
#include "platform/win/profile.h"
#include "util/error_frame.h"
#include "util/memory.h"
#include "util/number_locale.h"

namespace host {

namespace {

// Starts and stops the graphics around the shared engine state. The start makes sure of the
// picture setting, marks the engine ready, installs the services and then, inside an error frame,
// hands the graphics their memory hooks and empties the window table. The stop shuts the graphics
// down first, then deletes or forgets the windows, and cleans up the controls last.
// HoopsStopEngine is also the shutdown after a caught error, and leaves the window table alone.
constexpr const char* kHoopsSection = "HOOPS";
constexpr const char* kPictureKey = "HOOPS_PICTURE";
constexpr const char* kPictureDefault = "msw/vorn51";

bool EnsureHoopsPictureSetting() {
    char value[80];
    win::GetPrivateProfileString(kHoopsSection, kPictureKey, "???", value, sizeof value, hostsvc::kApplicationIni);
    if (std::strcmp(value, "???") != 0) return true;
    return win::WritePrivateProfileString(kHoopsSection, kPictureKey, kPictureDefault, hostsvc::kApplicationIni) != 0;
}

void ClearWindowTable() {
    for (WindowTableSlotRec& slot : Engine().windowTable) slot = WindowTableSlotRec{};
}

}  // namespace

int16_t _INIT_GRAPHICS() {
    EngineState& s = Engine();
    const int16_t taken = s.initNesting++;
    if (taken != 0) return taken;
    util::NumberLocaleLoad();
    controls::ControlsStartUp();
    LoadChartAspectRatio();
    if (EnsureHoopsPictureSetting()) {
        s.ready = 1;
        InstallEngineServices();
        util::RunInErrorFrame([&] {
            HoopsStartEngine();
            ClearWindowTable();
        });
    }
    --s.initNesting;
    return 0;
}

int16_t _CLEANUP_GRAPHICS() {
    EngineState& s = Engine();
    if (s.cleanupCount++ != 0) return 0;
    HoopsStopEngine();
    s.carousel = nullptr;
    for (WindowTableSlotRec& slot : s.windowTable) {
        // The test is on the pointer and not on the in-use mark, so the objects of windows already
        // closed are deleted here too.
        if (slot.window && !s.noDestroyOnCleanup) delete slot.window;
        slot = WindowTableSlotRec{};
    }
    controls::ControlsCleanUp();
    return 0;
}

void HoopsStartEngine() {
    EngineState& s = Engine();
    s.allocHook = &::_HOOPSALLOC;
    s.freeHook = &::_HOOPSFREE;
    // The hooks go in before the options are read, so that the graphics already have them during
    // that step.
    gfx::SetMemoryHooks(s.allocHook, s.freeHook);
    gfx::ReadProfileOptions(kHoopsSection, hostsvc::kApplicationIni);
}

void HoopsStopEngine() {
    EngineState& s = Engine();
    util::MemDeactivate();
    // The tree is rebuilt empty on malloc, so that nothing of the pool "HOOPS" outlives it.
    s.allocHook = nullptr;
    s.freeHook = nullptr;
    gfx::SetMemoryHooks(nullptr, nullptr);
    gfx::ResetSystem();
    WinDriverFreeAll();
    // The pool goes last, after the system reset and the driver release, so that neither step
    // meets memory already destroyed with it.
    util::MemDestroyHoopsPool();
}

void GraphicsShutDownOnError() { HoopsStopEngine(); }

}  // namespace host

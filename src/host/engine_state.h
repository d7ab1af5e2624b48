// The engine's process-wide state between start and stop: the ready flag, the table of open
// top-level windows, production mode, the no-destroy flag, the chart aspect ratio, and the guards
// and helpers that the exported entries share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/gfx_memory.h"

namespace toolkit {
class WindowBase;
}

namespace host {

inline constexpr int16_t kWindowTableSize = 100;
inline constexpr float kDefaultAspectRatio = 1.6666666f;
inline constexpr int32_t kProdNameSize = 100;

// A slot of the window table: a closed window keeps its object (in-use 0) until the slot is
// given to another window or the engine cleans up.
struct WindowTableSlotRec {
    toolkit::WindowBase* window = nullptr;
    int16_t inUse = 0;
};

struct EngineState {
    float aspectRatio = kDefaultAspectRatio;
    int16_t ready = 0;  // never cleared once set
    toolkit::WindowBase* carousel = nullptr;
    int16_t openCount = 0;
    WindowTableSlotRec windowTable[kWindowTableSize];
    char prodName[kProdNameSize] = {};
    int16_t prodMode = 0;
    int16_t noDestroyOnCleanup = 0;
    gfx::AllocHook allocHook = nullptr;
    gfx::FreeHook freeHook = nullptr;
    int16_t carouselBuilding = 0;
    int16_t initNesting = 0;
    int16_t cleanupCount = 0;
    std::vector<std::string> carouselQueue;  // names that came while the carousel was being built
};

EngineState& Engine();
// Back to the state at load: for tests (windows in the table are forgotten, not destroyed).
void ResetEngineForTesting();

// Puts a top-level window into the first free slot (destroying the closed window whose object
// the slot still holds); 0 when all 100 slots are in use.
int16_t WinTableRegister(toolkit::WindowBase* window);
// Frees the window's slot (the object stays); forgets the carousel when it is that window.
void WinTableUnregister(toolkit::WindowBase* window);

// Message 7100.
void ReportGraphicsNotReady();
// 1 when at least these percentages of the USER and GDI heaps are free.
int16_t FreeResourcesAtLeast(uint16_t userPercent, uint16_t gdiPercent);
// 25% (message 7132), 15% (7180), 15% (7218): 1 when enough is free, else the message and 0.
int16_t CheckResourcesForWindow();
int16_t CheckResourcesForPalette();
int16_t CheckResourcesForPrint();

// The rectangle of a new top-level window: the MDI client area less the sizing frame and the
// caption, or (10, 10, 510, 310) when the client is minimised or at most 50 pixels wide or high.
void MdiChildDefaultRect(int16_t* left, int16_t* top, int16_t* right, int16_t* bottom);

// A float as the shortest plain decimal text in the user's notation ("2.5", "3", "0"); values
// beyond 1e15 in magnitude, infinities and NaN as "%g" gives them. The text is at most 47 bytes.
std::string FloatToLocaleText(float value);

// Reads application option 100/164 into the aspect ratio: 0, empty, not a number or NaN give
// 1.6666666; below 0.5 gives 0.5; above 2.0 gives 2.0.
void LoadChartAspectRatio();
float GetChartAspectRatio();
void SetNoDestroyOnCleanup();

// Production mode.
int16_t _ENABLEPRODMODE(const char* name);
int16_t _INPRODMODE();
// Copies the production name with its terminator into a buffer of at least 100 bytes.
int16_t _GETPRODNAME(char* buffer);

}  // namespace host

// The carousel's operations that the exports call. The carousel window fills them when it is
// built; until then they are a fake: no carousel is made and nothing is found.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_base.h"

namespace host {

struct CarouselOps {
    // Constructs the carousel with its first chart; null when it cannot be made.
    toolkit::WindowBase* (*create)(const char* name, const toolkit::WinRect& rect, int16_t hidden) = nullptr;
    void (*addChart)(toolkit::WindowBase* carousel, const char* name) = nullptr;
    // 1 when an entry's tag agrees with the key and the entry was shown.
    int16_t (*showChart)(toolkit::WindowBase* carousel, const char* key) = nullptr;
    // 1 with the current chart's title copied (72 bytes), 0 past the last chart.
    int16_t (*getChartName)(toolkit::WindowBase* carousel, char* buffer) = nullptr;
    int16_t (*saveChartAs)(toolkit::WindowBase* carousel, const char* fileName) = nullptr;
    void (*discardChart)(toolkit::WindowBase* carousel) = nullptr;
};

void SetCarouselOps(const CarouselOps& ops);
const CarouselOps& GetCarouselOps();

}  // namespace host

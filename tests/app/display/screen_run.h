// The program run on the screen and headless from one scratch folder (settings in "settings",
// the working folder the scratch folder itself), and the pixel difference of two pictures.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace display {

// The pixels of rows `top` and below that differ by more than 16 in a channel.
inline int64_t CountDifferent(const gfx::RgbImage& a, const gfx::RgbImage& b, int top = 0) {
    int64_t n = 0;
    for (int y = top; y < a.height && y < b.height; ++y) {
        for (int x = 0; x < a.width && x < b.width; ++x) {
            const gfx::RgbPixel p = a.At(x, y), q = b.At(x, y);
            n += std::abs(p.r - q.r) > 16 || std::abs(p.g - q.g) > 16 || std::abs(p.b - q.b) > 16;
        }
    }
    return n;
}

struct ScreenRun {
    ScreenRun() { std::filesystem::create_directories(here.File("settings")); }
    // On the display the test runs on.
    support::AppRun OnScreen(const std::string& args) const { return support::RunApp(program, args, cd()); }
    // Without a display: the windows' own pictures.
    support::AppRun Headless(const std::string& args) const {
        return support::RunApp(program, args, cd() + "env -u DISPLAY ");
    }
    std::string cd() const { return "cd '" + here.Path() + "' && "; }

    support::ScratchFolder here;
    const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine --settings settings --workdir . ";
};

}  // namespace display

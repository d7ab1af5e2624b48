// Services of higher subsystems that the attribute set calls: the window's driver path and the
// colour-map writer (for ApplyColorTable) and the toolkit's string prompt (for the mask dump).
// The rendering core's functions have the shapes of the first two hooks and install as they are
// (model::SetWinGetDriverPathHook(&render::WinGetDriverPath),
// model::SetColorMapWriteHook(&render::ColorMapWrite)); the toolkit's string prompt fills the
// third; tests install fakes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// The path of the window's graphics driver segment, "" when it has none. Without a hook: "".
using WinGetDriverPathFn = std::string (*)(int32_t window);
void SetWinGetDriverPathHook(WinGetDriverPathFn fn);
std::string WinGetDriverPath(int32_t window);

// Writes 16 colour longs as the colour map of the segment at the path. Without a hook:
// nothing is written.
using ColorMapWriteFn = void (*)(std::string_view path, const int32_t* table);
void SetColorMapWriteHook(ColorMapWriteFn fn);
void ColorMapWrite(std::string_view path, const int32_t* table);

// Asks the user for a text with the prompt; answers 1 and fills the buffer (at most size - 1
// characters and a NUL) when one was given, 0 when the user gave none. Without a hook: 0.
using StringPromptFn = int16_t (*)(const char* prompt, char* buffer, size_t size);
void SetStringPromptHook(StringPromptFn fn);
int16_t GetStrResponse(const char* prompt, char* buffer, size_t size);

}  // namespace model

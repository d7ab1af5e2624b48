// The attribute set's hook cells and their harmless defaults.
#include "model/attr_hooks.h"

namespace model {

namespace {
// Each cell holds one callback, null until its setter runs; the calling function beside it then
// gives an empty or zero result or does nothing.
WinGetDriverPathFn driverPathHook = nullptr;
ColorMapWriteFn colorMapHook = nullptr;
StringPromptFn promptHook = nullptr;
}  // namespace

void SetWinGetDriverPathHook(WinGetDriverPathFn fn) { driverPathHook = fn; }

std::string WinGetDriverPath(int32_t window) {
    return driverPathHook ? driverPathHook(window) : std::string();
}

void SetColorMapWriteHook(ColorMapWriteFn fn) { colorMapHook = fn; }

void ColorMapWrite(std::string_view path, const int32_t* table) {
    if (colorMapHook && table) colorMapHook(path, table);
}

void SetStringPromptHook(StringPromptFn fn) { promptHook = fn; }

int16_t GetStrResponse(const char* prompt, char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    // Cleared before the hook test, so a caller without a hook reads an empty text.
    buffer[0] = '\0';
    if (!promptHook) return 0;
    const int16_t given = promptHook(prompt, buffer, size);
    // Ends the text even if the hook filled all size bytes.
    buffer[size - 1] = '\0';
    return given;
}

}  // namespace model

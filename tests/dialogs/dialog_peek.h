// Looks at a scripted dialog before its last action: the lines of a list, the text and the
// enabled state of a control, as the user would see them then.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/window_model.h"

namespace support {

struct DialogPeek {
    std::vector<int16_t> controls;  // what to look at
    // Filled before the last action of the next scripted run, one entry per control.
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> texts;
    std::vector<bool> enabled, visible, checked;
    bool taken = false;

    explicit DialogPeek(std::initializer_list<int16_t> ids) : controls(ids) {
        current = this;
        toolkit::SetScriptActionHook(&Hook);
    }
    ~DialogPeek() {
        toolkit::SetScriptActionHook(nullptr);
        current = nullptr;
    }
    DialogPeek(const DialogPeek&) = delete;
    DialogPeek& operator=(const DialogPeek&) = delete;

private:
    static inline DialogPeek* current = nullptr;
    static void Hook(toolkit::WindowId dialog, size_t remaining) {
        if (!current || current->taken || remaining != 1) return;
        current->taken = true;
        for (int16_t id : current->controls) {
            const toolkit::WindowId w = toolkit::GetControlWindow(dialog, id);
            std::vector<std::string> items;
            char text[128];
            for (int32_t i = 0; i < toolkit::ListCountAll(w); ++i)
                if (toolkit::ListGetElt(w, i, text, sizeof text)) items.push_back(text);
            current->lines.push_back(items);
            current->texts.push_back(toolkit::GetWindowTitle(w));
            const toolkit::WindowState* state = toolkit::FindWindow(w);
            current->enabled.push_back(state && state->enabled);
            current->visible.push_back(state && state->visible);
            current->checked.push_back(state && state->control && state->control->check != 0);
        }
    }
};

}  // namespace support

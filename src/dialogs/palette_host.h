// What the palettes need of the chart windows: the palette table's closing mark, the resource
// check before a palette opens, the colour chooser, the default colour table and its saving, the
// font lists and whether a printer is there. The chart windows install it; tests and the
// stand-in host's dialog command install a recorder. Each entry has a default when unset. The
// palettes' events go to the active chart window through controls::SendEventToActive.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_model.h"

namespace dialogs {

// 16 colours in the engine's order (red in bits 16 to 23).
struct ColorTableRec {
    int32_t colors[16] = {};
};

// One face of a font list: the face, its attribute (character set in the high byte, pitch and
// family in the low byte) and the next node.
struct FontListNodeRec {
    char face[32] = {};
    int16_t attribute = 0;
    FontListNodeRec* next = nullptr;
};

struct PaletteHost {
    // Marks the palette of the resource id closed in the palette table. Default: nothing.
    void (*paletteClosed)(int16_t resourceId) = nullptr;
    // 1 when enough system resources are free to open a palette. Default: 1.
    int16_t (*checkResources)() = nullptr;
    // The colour chooser on a colour (in and out); 0 when cancelled. Default: cancelled.
    int16_t (*chooseColor)(toolkit::WindowId parent, int32_t* color) = nullptr;
    // The default colour table. Default: the engine's built-in table.
    void (*defaultColorTable)(ColorTableRec* table) = nullptr;
    // Makes the table the default and saves it. Default: nothing.
    void (*saveColorTable)(const ColorTableRec& table) = nullptr;
    // The sorted faces of the screen (0) or the printer (1), null for none; and its release.
    // Default: none.
    FontListNodeRec* (*getFontList)(int16_t printer) = nullptr;
    void (*freeFontList)(FontListNodeRec* list) = nullptr;
    // Whether the current printer gives a device context. Default: no printer.
    bool (*printerAvailable)() = nullptr;
};

void SetPaletteHost(const PaletteHost& host);
const PaletteHost& GetPaletteHost();

// The calls with their defaults.
void DlgPaletteClosed(int16_t resourceId);
int16_t CheckResourcesForPalette();
int16_t ChooseChartColor(toolkit::WindowId parent, int32_t* color);
void ColorTableGetDefault(ColorTableRec* table);
void ColorTableSave(const ColorTableRec& table);
FontListNodeRec* GetFontList(int16_t printer);
void FreeFontList(FontListNodeRec* list);
bool PrinterAvailable();

}  // namespace dialogs

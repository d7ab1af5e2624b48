// The application's default colour table, read once from the settings and saved back when the
// colour palette changes it; and the colour chooser with its 16 custom colours kept in the
// settings from one run to the next.
#pragma once

#include <cstdint>

#include "dialogs/palette_host.h"
#include "platform/win/choose_color.h"

namespace host {

using dialogs::ColorTableRec;

// The settings of the tables: the default table in section 100, the custom colours in 265, each
// colour under its key as "R G B".
inline constexpr int16_t kColorTableSection = 100;
inline constexpr int16_t kCustomColorSection = 265;
int16_t ColorTableKey(int index);

// Fills the table from the default colour table (read from the settings on the first call of the
// process; a missing entry is black). Null: a new table (the caller deletes it), null when there
// is no memory.
ColorTableRec* ColorTableLoad(ColorTableRec* table);
void ColorTableGetDefault(ColorTableRec* table);
void ColorTableCopy(ColorTableRec* target, const ColorTableRec& source);
ColorTableRec* ColorTableCopyNew(ColorTableRec* target, const ColorTableRec& source);
// Makes the table the default colour table and writes its 16 entries to the settings.
void ColorTableSave(const ColorTableRec& table);

// The 16 custom colours, re-read from the settings ("255 255 255", white, when missing).
void LoadCustomColors(int32_t colors[16]);

// The colour chooser owned by the window, starting at the colour (engine form, red in bits 16
// to 23): 1 and the chosen colour when the user chose one (changed custom colours are saved),
// 0 and nothing changed when cancelled.
int16_t ChooseChartColor(int32_t window, int32_t* color);
// The chooser's hook: its title (string 7065) and OK text (7066) at the start; the help button
// and control 5400 open help topic 7103.
int16_t ColorDialogHook(win::ColorDialogRec* dialog, uint16_t message, uint16_t wParam, int32_t lParam);

// Forgets that the default table was read (tests).
void ResetColorTablesForTesting();

}  // namespace host

// The host's application options: integers and texts by (section, key) in the application's INI.
#pragma once

#include <cstdint>

namespace hostsvc {

// The options of section s lie in the INI section "[Options s]" of the application's INI
// (kApplicationIni), one "key=value" line per option.

// The integer option, or the default when it is missing (from the INI and the host's defaults) or not a 16-bit decimal number.
int16_t OptionGetInt(int16_t section, int16_t key, int16_t defaultValue);
// Copies the text option (or the default when it is missing; the empty text for a null default)
// into the buffer, cut to size - 1 characters, and answers the length copied. A null buffer or a
// size below 1 copies nothing and answers 0.
int16_t OptionGetText(int16_t section, int16_t key, char* buffer, int16_t size, const char* defaultText);

// The integer option of the section by its key name ("NoAdjustSVGA"), or the default as above.
int16_t OptionGetIntByName(int16_t section, const char* name, int16_t defaultValue);

// Store an option; false when the INI could not be written. A null text removes the option.
bool OptionSetInt(int16_t section, int16_t key, int16_t value);
bool OptionSetText(int16_t section, int16_t key, const char* text);

// The host application's own defaults: an option missing from the INI takes the host's default
// before the caller's. The stand-in host installs them at start-up; tests run without them. A
// null text removes one.
void SetHostOptionDefault(int16_t section, int16_t key, const char* text);
void ClearHostOptionDefaults();
void SetHostOptionDefaultByName(int16_t section, const char* name, const char* text);

}  // namespace hostsvc

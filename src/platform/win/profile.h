// Profile files: the application's INI and the WIN.INI stand-in, read and written by section and key.
#pragma once

#include <cstdint>

namespace win {

// The stand-in of the system's WIN.INI, in the settings folder.
inline constexpr const char* kWinIni = "WIN.INI";

// A bare file name lies in the settings folder (hostsvc::SettingsPath); a missing or unreadable
// file reads as empty, so every lookup gives its default.

// Copies the value of the key (or the default; the empty text for a null default) into the
// buffer, cut to size - 1 characters, and answers the count copied. With a null key: the names
// of the section's keys; with a null section: the names of every section; each name ends with a
// NUL and the list with a second NUL, cut to fit. A null buffer or a size below 1 copies nothing.
int16_t GetPrivateProfileString(const char* section, const char* key, const char* defaultText, char* buffer,
                                int16_t size, const char* file);
// The key's value read as an unsigned decimal number (leading blanks skipped, reading stops at the
// first character that is not a digit, 0 when there is none or the value is negative, at most
// 65535); the default when the key is missing.
int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t defaultValue, const char* file);
// Sets the key to the value; a null value removes the key, a null key the whole section.
// Answers 1 when the file was written, 0 otherwise.
int16_t WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

// The same on the WIN.INI stand-in.
int16_t GetProfileString(const char* section, const char* key, const char* defaultText, char* buffer, int16_t size);
int32_t GetProfileInt(const char* section, const char* key, int32_t defaultValue);
int16_t WriteProfileString(const char* section, const char* key, const char* value);

}  // namespace win

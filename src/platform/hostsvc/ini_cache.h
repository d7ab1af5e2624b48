// Settings files read once per change: a lookup parses the file again only when it changed on
// the disk, and remembers why a file that cannot be used was refused.
#pragma once

#include <memory>
#include <string>

#include "platform/hostsvc/ini_file_internal.h"

namespace hostsvc {

// The file as it is now, parsed at most once per change of its identity, size or times; null
// when it cannot be read (the cause then in IniRefusal). A missing file reads as empty.
std::shared_ptr<const IniFile> ReadIniCached(const std::string& path);

// Writes the file (IniFile::Save) and keeps what was written as the file's parsed state; on a
// failure the cause goes into IniRefusal.
bool SaveIniCached(const IniFile& ini, const std::string& path);

// Keeps the settings of this run in memory only, for a settings folder that cannot be made or
// written: a save answers true and is kept for the later reads of this run, nothing is written, and
// a file that cannot be read reads as empty (the defaults) rather than refused.
void KeepIniInMemory();
bool IniInMemory();

// The last settings file that could not be read or written and why, as one text ("FILE: CAUSE");
// empty when there was none.
const std::string& IniRefusal();

}  // namespace hostsvc

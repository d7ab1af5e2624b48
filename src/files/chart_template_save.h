// Saving a chart as a chart file without ever losing the file it replaces, and the ".bak"
// backup of the file saved over.
#pragma once

#include <cstdint>
#include <string>

#include "render/chart_context.h"

namespace files {

// Results of ChartTemplateSave; the callers show message 7178 for 1 and 7177 for 2.
inline constexpr int32_t kSaveDone = 0;
inline constexpr int32_t kSaveNotCreated = 1;
inline constexpr int32_t kSaveFailed = 2;

// Writes header, the data-matrix block of the current matrix and the records of the context
// into a new file in the folder of the file the name stands for (the name, or the file a
// symbolic link names), a file that gets a name only when it is whole; then makes the backup of
// the file it replaces (ChartBackupName; none when the name is its own backup name) and renames
// the new file over the name. 1 when the file cannot be created (the folder is not writable, no
// name, a name too long) or the name is refused (a folder, a device, a FIFO, a file the user
// may not write); 2 when a write, the data block (also for no current matrix), the backup or the
// rename fails, or the backup name is a folder or another file that is not a regular one (found
// before anything is written). On 1 and 2 nothing new is left behind and the file is as it was; its backup is
// as it was or holds the file's present bytes. A new file gets 0666 less the umask; a replaced
// one keeps its mode.
int32_t ChartTemplateSave(const char* name, const render::ChartContextRec& context);

// Makes the backup of an existing file now (through a symbolic link, of the file it names): an
// older backup is replaced by a hard link to the file (a copy where links fail) in one step. 0
// when there is nothing to back up (no file, or the name is its own backup name) or the backup
// was made; else the C library's error number.
int32_t ChartTemplateBackup(const char* name);

// The backup name: in the part after the last "/", the last "." and what follows become
// ".bak"; a part without a dot gets ".bak" appended; a part that would pass the 255 bytes a
// folder takes is cut before ".bak" (at the start of a UTF-8 character).
std::string ChartBackupName(const std::string& name);

// Why the last ChartTemplateSave failed, in words for its message ("" after a save that worked):
// the name and the system's error text or the kind of target, and for 2 whether the earlier file
// is kept.
const std::string& ChartTemplateSaveProblem();
// The argument of message 7177 or 7178 for a save of `name` that failed: the problem of the
// last save, or the name quoted when that save gave none.
std::string ChartSaveFailureText(const std::string& name);

}  // namespace files

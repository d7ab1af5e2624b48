// Replacing a file whole: the new bytes go into a file without a name in the target's folder,
// which gets its name only when it is complete, so that a failed or killed save never leaves a
// half-written file under the target's name, and the file it replaces becomes the backup first.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace util {

// The file a save of `name` writes: the name itself, or, for a symbolic link, the file the link
// names (through chains of links; a relative link is read against its own folder). Empty with
// errno ELOOP when the links go round.
std::string ReplaceTargetOf(const std::string& name);

// Whether the user may write the file as its mode bits say: the owner's, the group's or the
// others' write bit, whichever class the user is in; any write bit for the superuser, who may
// write anything, so that a file made read-only for everyone stays protected.
bool UserMayWriteMode(const struct stat& st);

// 0 when `target` may be created or saved over: absent, or a regular file the user may write.
// EISDIR for a folder, EINVAL for a device, a FIFO or a socket, EACCES for a read-only file.
int32_t ReplaceRefusal(const std::string& target);

// The folder part of a name ("." when it has none).
std::string FolderOfName(const std::string& name);

// A file being made to replace `target`. Open makes it in the target's folder, without a name
// where the file system allows (else a hidden name that the next replacement of that target
// removes once its maker has gone); Commit names it, puts the backup in place and renames it
// over the target; whatever is not committed is removed by the destructor.
class ReplacementFile {
public:
    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    // Makes the file with the mode (no umask), and with the owner and group of the target when it
    // exists, as far as the system allows them (else this user's); false with errno when it
    // cannot be made.
    bool Open(const std::string& target, mode_t mode);
    // A stream over the file, to be written and closed by the caller before Commit.
    FILE* Stream();
    // Names the file, makes `backup` (when not empty and the target exists) a second name for
    // the target's present bytes, and renames the file over the target. 0, or the error number
    // of the step that failed: then the target and the backup are as they were before, or the
    // backup already holds the target's present bytes.
    int32_t Commit(const std::string& backup);

private:
    int fd_ = -1;
    std::string target_, named_;
};

// Makes `backup` a second name for the present bytes of `file` (a hard link, or a copy where
// links fail), replacing an older backup in one step. 0 or the error number, nothing left over.
int32_t ReplaceBackup(const std::string& file, const std::string& backup);

// The start of the hidden names that replacements of `target` use in its folder ("." and a hash
// of the target's own name), each followed by the id of the process that made it.
std::string ReplacementTempStem(const std::string& target);

// Tests: the writes of replacement files fail with ENOSPC once `bytes` were written in this
// process (a negative count switches the fault off).
void SetReplacementWriteFault(int64_t bytes);

}  // namespace util

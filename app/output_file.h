// A file that a command writes: its target checked before the work starts, and the file checked
// after it, so that a command says it wrote a file only when the file is there.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace app {

class OutputFile {
public:
    // Notes the engine's memory messages so far: a file checked after the work without
    // CheckTarget is checked against them too.
    explicit OutputFile(std::string path);
    const std::string& path() const { return path_; }

    // Before the work: whether the file can be written (its folder exists and takes new files,
    // the name is no folder, a file of that name opens for writing). Nothing is created or
    // changed. False after printing "chartengine COMMAND: cannot write 'FILE': REASON" with the
    // system's reason.
    bool CheckTarget(const std::string& command);
    // After the work: the file is there, a regular file holding bytes, written since CheckTarget
    // (a file that was there before has changed), and the engine showed no memory message
    // meanwhile. False after printing why; a file that the work left part-written is removed
    // when it was not there before.
    bool CheckWritten(const std::string& command) const;
    // Whether memory ran out since the target was checked: the engine's memory message, a block
    // the system refused, or a memory failure of the graphics layer.
    bool MemoryRanOut() const;

private:
    std::string path_;
    bool existed_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    off_t size_ = 0;
    timespec modified_{};
    int64_t memoryReports_ = 0;  // MemoryFailuresSoFar() when checked
};

// Whether a folder that a command writes files into exists and takes new files; false after
// printing "chartengine COMMAND: cannot write into 'FOLDER': REASON".
bool CheckFolder(const std::string& folder, const std::string& command);

// Runs the command's work between the checks of the files it writes: the work's status (0 for
// success), or 1 when a target cannot be written (the work does not run) or a file was not
// written; every refusal is said on stderr.
int WithOutputFiles(const std::vector<std::string>& paths, const std::string& command,
                    const std::function<int()>& work);

// The memory failures of the process so far: the engine's memory messages, the blocks the system
// refused, the graphics layer's failures.
int64_t MemoryFailuresSoFar();

// The system's reason of the last failed call (strerror of errno).
std::string SystemReason();

}  // namespace app

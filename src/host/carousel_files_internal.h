// The carousel's file work: copying a chart file safely, the save-all names and prefix, the
// names of the files kept when the application quits.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Copies the chart file `from` to `to`. When both name the same file (the same path, or the same
// device and inode) nothing is copied and the answer is 1: the chart is there already. Otherwise
// the bytes go into a temporary file beside the target, which is renamed over the target only
// when complete, so a failure never leaves a partial target nor harms an old one. Messages: 7142
// no buffer, 7138 the source cannot be opened, 7139 (target name) the copy cannot be created or
// put in place, 7140 a read error (a retry question; answer 1 gives up), 7177 a short write.
// Answers 1 when copied.
int16_t CarouselCopyFile(const char* from, const char* to);

// Whether two names reach the same file (path, or device and inode).
bool SameFile(const char* a, const char* b);

// Faults for tests: buffers that cannot be had, read errors before a retry succeeds, a short
// write, a temporary file that cannot be made.
struct CarouselCopyFaults {
    bool noBuffer = false;
    int32_t readErrors = 0;
    bool shortWrite = false;
    bool noTemporary = false;
};
void SetCarouselCopyFaults(const CarouselCopyFaults& faults);

// The save-all prefix as typed, filtered: no character below '!', no '/', ':' or '.', and at most
// 5 characters (the rest is cut without a drop); `dropped` gets the 1-based position of the last dropped character (0 when none).
// Every other character, '%' included, stays as it is: the names are joined as strings.
std::string FilterSaveAllPrefix(const std::string& typed, int32_t* dropped);
// directory + "/" (unless it ends with one) + prefix + n + ".cht".
std::string SaveAllFileName(const std::string& directory, const std::string& prefix, int32_t n);
// Whether the directory holds a file "prefix*.cht", the prefix matched literally.
bool SaveAllNamesTaken(const std::string& directory, const std::string& prefix);
// The directory as it fits a field of `width` pixels measured by `measure`: the first folder
// after the root becomes "...", then further leading folders go, while it is too wide.
std::string ElideDirectory(const std::string& directory, int32_t width, int32_t (*measure)(const std::string&));

// Keeps the file as the next free "chfilN.cht" in the folder (N from *counter on, skipping names
// that exist; an existing file is never replaced) and answers the name, "" when it could not be
// kept (the file then stays where it is).
std::string KeepAsNextFreeName(const char* file, const std::string& folder, int32_t* counter);

}  // namespace host

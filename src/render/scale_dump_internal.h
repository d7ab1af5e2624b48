// The scaling debug dump: blocks appended to "scal.dmp" while SCALDMP is set.
#pragma once

#include <cstdio>

namespace render {

// One block of the scaling dump. When the environment variable "SCALDMP" is
// set (to any value) the constructor opens "scal.dmp" in the current directory
// for appending and the destructor closes it; when the variable is unset or the
// file cannot be opened, every Line does nothing.
class ScaleDumpBlock {
public:
    ScaleDumpBlock();
    ~ScaleDumpBlock();
    ScaleDumpBlock(const ScaleDumpBlock&) = delete;
    ScaleDumpBlock& operator=(const ScaleDumpBlock&) = delete;

    explicit operator bool() const { return file_ != nullptr; }

    // Writes one printf-formatted line (the format carries its own "\n").
    void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::FILE* file_ = nullptr;
};

// True when "SCALDMP" is set; the scaling functions skip building a block
// when it is not.
bool ScaleDumpEnabled();

}  // namespace render

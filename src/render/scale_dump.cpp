// The scaling debug dump: blocks appended to "scal.dmp" while SCALDMP is set.
#include "render/scale_dump_internal.h"

#include <cstdarg>
#include <cstdlib>

#include "util/file_io.h"

namespace render {

namespace {
constexpr const char* kScaleDumpVariable = "SCALDMP";
constexpr const char* kScaleDumpFile = "scal.dmp";
}  // namespace

bool ScaleDumpEnabled() { return std::getenv(kScaleDumpVariable) != nullptr; }

ScaleDumpBlock::ScaleDumpBlock() {
    if (ScaleDumpEnabled()) file_ = util::FileOpen(kScaleDumpFile, "a");
}

ScaleDumpBlock::~ScaleDumpBlock() {
    if (file_) std::fclose(file_);
}

void ScaleDumpBlock::Line(const char* format, ...) {
    if (!file_) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(file_, format, args);
    va_end(args);
}

}  // namespace render

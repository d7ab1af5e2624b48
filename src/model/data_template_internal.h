// Helpers that the data template's own files share (internal to src/model).
#pragma once

#include <cstdint>

#include "model/data_template.h"

namespace model::detail {

// Texts of the template are kept only below 65000 bytes with their NUL.
inline constexpr int64_t kTemplateTextLimitWithNul = 64999;

// The template, created first when there is none; null without memory.
DataTemplateRec* DtEnsure();

}  // namespace model::detail

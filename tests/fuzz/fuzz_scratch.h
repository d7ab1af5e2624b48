// Scratch files of the fuzz entries: one per purpose and process, removed when the process ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The path of the scratch file made for `stem` (in $TMPDIR, else /tmp); the same path for every
// call with that stem.
const std::string& ScratchPath(const std::string& stem);
// Writes the bytes over the scratch file of the stem; false when they could not be written.
bool WriteScratch(const std::string& stem, const uint8_t* data, size_t size);

}  // namespace fuzz

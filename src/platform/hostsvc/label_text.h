// The host manager's value-label conversion of a label text, done in place.
#pragma once

#include <cstdint>

namespace hostsvc {

// Converts the first `length` bytes of `text` in place for display and answers `text`.
// The engine's text is single-byte already, so nothing changes; a null text or a
// length of 0 or less is answered unchanged.
char* LabelTextConvert(char* text, int32_t length);

}  // namespace hostsvc

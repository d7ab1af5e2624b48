// Older record layouts read through the readers of today's: the fields of an old payload are
// moved to the places today's layout gives them, and the string pool follows unchanged (its
// references are offsets from the pool's start, so they stay valid).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "files/record_codec.h"

namespace files {

// `size` payload bytes that lie at `from` in the old layout and at `to` in today's.
struct FieldMove {
    size_t from, to, size;
};

// A record of the tag in today's layout (a fixed part of `fixed` zero bytes with the moved fields,
// then the old record's bytes from `oldFixed` on). False when the old record does not hold its
// fixed part of `oldFixed` bytes (the caller sets status 9).
bool RemapRecord(const Bytes& old, size_t oldFixed, size_t fixed, std::initializer_list<FieldMove> moves,
                 Bytes* out);

}  // namespace files

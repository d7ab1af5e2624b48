// The structure-aware side of the chart file fuzz loop: a well-formed chart file with one field of
// one record set to an edge value, the field chosen from the record's layout as the chart file
// fixture knows it (counts, lengths and pool offsets of texts and counted blocks, the longs,
// floats, doubles and bytes of each record's fixed part) and every other aligned long of it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_seeds.h"

namespace fuzz {

// One field set: where, of which kind, and to what (for the name of a kept failure).
struct FieldEdit {
    size_t at = 0;          // byte offset of the field in the file
    int32_t tag = 0;        // the record's tag
    int32_t offset = 0;     // the field's offset in the record's payload
    char kind = 'l';        // l long, f float, d double, b byte
    std::string value;      // the value as text
};

// The file with one field of one of its records set to one edge value of its kind: a long to 0,
// 1, -1, 2, 12, 13, 99, 100, 255, 256, 1000, 16250, 65000, 65001, 1090519040 (a field of NULs
// replaced by "@"), 2^31-1 or -2^31; a float to 0, 1, -1, 1e-30, 1e30, the largest float, NaN
// or an infinity; a double likewise; a byte to 0, 1 or 255. The file as it was (and no edit)
// when it holds no record.
Bytes WithFieldAtEdge(const Bytes& file, std::mt19937& random, FieldEdit* edit);

}  // namespace fuzz

// The structure-aware side of the chart file fuzz loop: a well-formed chart file with one field of
// one record set to an edge value, the field chosen from the record's layout as the chart file
// fixture knows it (counts, lengths and pool offsets of texts and counted blocks, the longs,
// floats, doubles and bytes of each record's fixed part) and every other aligned long of it; or
// one field of the data-matrix block before the records (its header, tags, counts, text lengths,
// values, weights, groups and outliers, and the section header behind it).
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
    bool block = false;     // a field of the data-matrix block (or of the section header)
    int32_t tag = 0;        // the record's tag; the block item's (1111 its header, 1000 the section header)
    int32_t offset = 0;     // the field's offset in the record's payload; from the block item's start
    char kind = 'l';        // l long, s short, f float, d double, b byte
    std::string value;      // the value as text
    std::string part;       // which field, in words: "record 107 +204", "data block: column 1 (2000) maximum"
};

// The file with one field set to one edge value of its kind, a field of one of its records two
// times in three and a field of its data-matrix block otherwise (always the one or the other when
// the file has only that): a long to 0, 1, -1, 2, 12, 13, 99, 100, 255, 256, 511, 512, 513, 1000,
// 16250, 65000, 65001, 1090519040 (a field of NULs replaced by "@"), 2^31-1 or -2^31; a short to
// 0, 1, -1, 2, 3, 4, 12, 255, 256, 1000, 2^15-1 or -2^15; a float to 0, 1, -1, 1e-30, 1e30, the
// largest float, NaN or an infinity; a double likewise; a byte to 0, 1 or 255. The file as it
// was (and no edit) when it holds neither.
Bytes WithFieldAtEdge(const Bytes& file, std::mt19937& random, FieldEdit* edit);

}  // namespace fuzz

// The fields of a chart file's data-matrix block (between the file header and the section header
// 1000, 0, 1), walked from the format as the block's reader takes them, so that the field fuzz can
// set one of them to an edge value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_seeds.h"

namespace fuzz {

// One field: where it is in the file, of which kind, and which it is, in words.
struct BlockField {
    size_t at = 0;
    char kind = 'l';   // l long, s short, d double, b byte (of a text)
    std::string name;  // "minimum", "length of the label", "count", "row 2" ...
};

// One item of the block: the block header (tag 1111, its magic), a tagged section (2000 to 4040)
// or the section header behind the block (tag 1000), with the fields it holds, its tag among them.
struct BlockItem {
    int32_t tag = 0;
    size_t at = 0;     // where the item's first field is in the file
    std::string part;  // which item, in words: "column 2's numbers (2050)", "groups (4000)" ... (from 1)
    std::vector<BlockField> fields;
};

// The items of the file's block in the order the reader takes them, then the section header;
// the walk ends at the first item that does not fit the file or breaks the format, so a damaged
// block gives the items up to there. Long runs (the values of a column, the labels of the rows)
// give their first eight elements and their last.
std::vector<BlockItem> DataBlockItems(const Bytes& file);

// The file with the optional items of the block's lists that its block lacks and the saved
// charts seldom hold put in their places, with the values a host gives them: the case weight
// label (4020, "weight"), case weights (2090, every row 1), the rows' display types (3070, bar)
// and axis flags (3060, the first axis) and, behind groups, their extras (4040, zeros); the
// block's length follows. The file as it is when its block does not walk to its end.
Bytes WithEveryListItem(const Bytes& file);

}  // namespace fuzz

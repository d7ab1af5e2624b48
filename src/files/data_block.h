// The data-matrix block of a chart file: the chart's data matrix between the file header and
// the section header. Both calls answer 6 (done) or 5 (failed).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace files {

// Reads the block at the file's position, builds a new matrix from it and makes it current.
// The block is taken in one transfer after its header: a length that the file cannot hold, a
// short read, a wrong tag, magic or marker, a count that the block's length cannot hold
// (checked before anything is allocated), more control categories than the rows and columns
// have cells, a text past its limit (a column, group or outlier
// label over 512 bytes with its zero, any other text over 65000) or a setter refusing gives
// 5; the matrix built so far is released and the current matrix stays the one before.
int16_t ChartDataBlockRead(FILE* file);
// Why the last ChartDataBlockRead refused its block, in words for a message ("its data block is
// damaged in column 2 (at byte 345 of its 724)"); empty after a block that read.
const std::string& ChartDataBlockProblem();
// Writes the block of the current matrix in one transfer: 5 for no file, no current matrix, a
// column of an unknown data type, a text the reader would refuse that cannot be cut (titles,
// cell strings and category and row labels over 64999 characters) or a write that does not
// complete. Column, group and outlier labels are cut to 511 characters so the block always reads.
int16_t ChartDataBlockWrite(FILE* file);

}  // namespace files

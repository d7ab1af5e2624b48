// The seed inputs of the host data fuzz loop (the sample host data file whole, each of its data
// sets alone, three of them interleaved, and the inputs that once failed) and the damage the loop does to them.
#pragma once

#include <random>
#include <vector>

#include "fuzz/fuzz_seeds.h"

namespace fuzz {

std::vector<Seed> HostDataSeeds();

// The record frames of a host data file: the offset of each record header after the file header,
// the trailer's included (a length that does not fit ends the walk).
std::vector<size_t> HostRecordOffsets(const Bytes& file);
// The data sets the file titles (the distinct data-set numbers of its title records).
size_t HostDataSetCount(const Bytes& file);

// Every systematic damage of the file: a cut at every record boundary (and one byte into each
// record), and the length and first payload longs of the first and the last record of each tag
// set to 0, -1, 0x7fff, 0xffff and 2^31-1 in turn.
std::vector<Bytes> HostDataEdgeCases(const Bytes& file);

// One to three random damages chosen by the generator: byte flips, a long of a record set to an
// edge value, a record's tag changed to another tag the reader knows, a record dropped or doubled,
// a cut anywhere.
Bytes MutateHostData(const Bytes& input, std::mt19937& random);

}  // namespace fuzz

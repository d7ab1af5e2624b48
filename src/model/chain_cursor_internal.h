// The cursor that remembers where the last walk along a chain of blocks ended.
#pragma once

#include <cstdint>

namespace model {

// Where the last access of one block chain ended: the block reached and its number in the
// chain (0 the first). An access at or after it steps on from there, so that access in row
// order takes constant time; an earlier row starts again from the chain's head. Reset whenever
// its chain is made or released; it is no part of the data (dumps and copies leave it out).
template <class Block>
struct ChainCursor {
    Block* block = nullptr;
    int32_t number = 0;
};

}  // namespace model

// The "pools" command: allocates through the engine's pools and frees all but the last few.
#include "command.h"

#include "util/memory.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Each block is stored with the release function of the pool it came from, so blocks of three
// pools can sit in one list and be freed by one loop. Run checks the counts, fills the list
// through Take, frees from the front and reports what is left.
struct Block {
    void* block;
    void (*release)(void*);
};

// One round takes a block of each pool in turn: "KQ", "KQCPP", "HOOPS".
Block Take(int i) {
    // Sizes grow by 8 bytes a block: 16 for block 0, 24 for block 1, 56 for block 5.
    size_t size = 16 + static_cast<size_t>(i) * 8;
    switch (i % 3) {
        case 0: return {util::MemAlloc(size), &util::MemFree};
        case 1: return {util::MemAllocCpp(size), &util::MemFreeCpp};
        default: return {_HOOPSALLOC(size), &_HOOPSFREE};
    }
}

// The whole text must be a number: "12x" stops at the x and is refused. Empty text needs its own
// test, as strtol would give 0 with nothing left over. On failure the target keeps its value.
bool ParseCount(const std::string& text, int* out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 0 || v > 10000) return false;
    *out = static_cast<int>(v);
    return true;
}

int Run(const app::Options&, const std::vector<std::string>& args) {
    int count = 6, keep = 0;
    // The argument that is wrong and why, before the usage.
    size_t bad = args.size() > 2 ? 2 : args.size();
    // The index stays at args.size() when nothing is wrong. A wrong COUNT is reported ahead of a
    // surplus argument.
    if (args.size() >= 1 && !ParseCount(args[0], &count)) bad = 0;
    else if (args.size() == 2 && !ParseCount(args[1], &keep)) bad = 1;
    if (bad < args.size()) {
        std::fprintf(stderr, "chartengine pools: %s: %s\nchartengine: usage: pools [COUNT [KEEP]] (0 to 10000 each)\n",
                     args[bad].c_str(), bad == 2 ? "one COUNT and one KEEP at most" : "a whole number from 0 to 10000");
        return 2;
    }
    if (keep > count) keep = count;
    std::vector<Block> blocks;
    for (int i = 0; i < count; ++i) {
        Block b = Take(i);
        // The failed block is not stored, so the blocks taken so far are still freed and counted
        // below.
        if (!b.block) {
            std::fprintf(stderr, "chartengine: out of memory after %d blocks\n", i);
            break;
        }
        blocks.push_back(b);
    }
    // After a failed allocation there may be fewer blocks than keep, and the unsigned subtraction
    // would wrap. With 6 blocks and keep 2, the first 4 are freed and 2 stay live.
    size_t freeCount = blocks.size() > static_cast<size_t>(keep) ? blocks.size() - keep : 0;
    for (size_t i = 0; i < freeCount; ++i) blocks[i].release(blocks[i].block);
    std::printf("allocated %zu blocks, freed %zu, %zu live\n", blocks.size(), freeCount,
                blocks.size() - freeCount);
    return 0;
}

const bool registered = app::RegisterCommand(
    {"pools", "pools [COUNT [KEEP]]",
     "allocate COUNT blocks through the engine pools, free all but the last KEEP", &Run,
     "  COUNT             the blocks to allocate, 0 to 10000\n"
     "  KEEP              the blocks left allocated at the end, 0 to 10000\n"
     "                    (with TRACKMEM=1 in the environment: writes the memory report memory.rpt)\n"});

}  // namespace

// Pool allocation with and without tracking, list insertion and removal, string growth.
#include "util/dyn_string.h"
#include "util/list_internal.h"
#include "util/memory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// Allocates a batch of blocks and frees them, newest first or in allocation order.
void PoolAllocFree(benchmark::State& state, const char* track, bool oldestFirst) {
    // The pool is reset and the variable set before the first block is allocated, so the run
    // starts with no blocks from an earlier benchmark.
    util::MemResetForTesting();
    setenv(util::kTrackMemVariable, track, 1);
    // The pointer array is sized once outside the loop, leaving only pool calls and the walk over
    // the array in the timing.
    std::vector<void*> blocks(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        for (void*& b : blocks) b = util::MemAlloc(64);
        if (oldestFirst) {
            for (void* b : blocks) util::MemFree(b);
        } else {
            // Newest first is the reverse of allocation order: with 1000 blocks, the one at index
            // 999 goes first.
            for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) util::MemFree(*it);
        }
    }
    // One item is an allocation together with its free.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    util::MemResetForTesting();
    unsetenv(util::kTrackMemVariable);
}

void BM_PoolUntracked(benchmark::State& state) { PoolAllocFree(state, "0", false); }
void BM_PoolTracked(benchmark::State& state) { PoolAllocFree(state, "1", false); }
void BM_PoolTrackedOldestFirst(benchmark::State& state) { PoolAllocFree(state, "1", true); }
BENCHMARK(BM_PoolUntracked)->Arg(1000)->Arg(100000);
BENCHMARK(BM_PoolTracked)->Arg(1000)->Arg(100000);
BENCHMARK(BM_PoolTrackedOldestFirst)->Arg(1000)->Arg(100000);

void BM_ListInsertRemove(benchmark::State& state) {
    // Every node refers to this same object, so no element is allocated and the timing covers the
    // list's own work.
    static int element;
    for (auto _ : state) {
        util::List list;
        util::ListIter it(list);
        for (int64_t i = 0; i < state.range(0); ++i) it.InsertAfter(&element);
        // Removal has to start from the front, wherever the insertions left the iterator. The loop
        // below has no step of its own and relies on Remove to bring it to the end.
        it.First();
        while (!it.AtEnd()) it.Remove();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListInsertRemove)->Arg(1000)->Arg(100000);

void BM_DynStringAppendChar(benchmark::State& state) {
    for (auto _ : state) {
        // A new string each iteration, so growth from empty is measured every time.
        util::DynString s;
        for (int64_t i = 0; i < state.range(0); ++i) s.AppendChar('x');
        benchmark::DoNotOptimize(s.GetText());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DynStringAppendChar)->Arg(1000)->Arg(65000);

}  // namespace

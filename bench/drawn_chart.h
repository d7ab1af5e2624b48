// Benchmarks time only charts that were drawn: a chart drawn through the host's direct path
// counts when the path answers success and the engine showed no memory message, and its picture
// is there and inks its plot. A chart that was not drawn stops the benchmark with an error, also
// said on stderr.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/chart_render.h"
#include "platform/hostsvc/heap.h"
#include "support/picture_ink.h"

namespace bench {

inline bool Refuse(benchmark::State& state, const std::string& why) {
    std::fprintf(stderr, "benchmark failed: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
    return false;
}

// One drawing of the request; false after stopping the benchmark.
inline bool DrawChart(benchmark::State& state, const host::RenderRequest& request) {
    const int32_t reports = hostsvc::HeapOutOfMemoryReports();
    if (host::RenderDataSet(request, "bench") != 0) return Refuse(state, "the chart was not drawn");
    if (hostsvc::HeapOutOfMemoryReports() != reports)
        return Refuse(state, "the engine ran out of memory while drawing the chart");
    return true;
}

// After the timed drawings: the picture they wrote is there and inks its plot.
inline bool PictureDrawn(benchmark::State& state, const std::string& picture) {
    const double ink = support::PlotInkShareOf(picture);
    if (ink < 0) return Refuse(state, "no picture at " + picture);
    if (ink < 0.005) return Refuse(state, "the picture " + picture + " shows no chart");
    return true;
}

// Removes an old picture so that only the benchmark's own drawing can pass PictureDrawn.
inline void ForgetPicture(const std::string& picture) {
    std::error_code ignored;
    std::filesystem::remove(picture, ignored);
}

}  // namespace bench

// The corpus folders of the fuzz tests: files read back, the seeds written into them on request.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_seeds.h"

namespace fuzz {

inline Bytes ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files of the folder in name order (sorted, so that every run mutates the same inputs).
inline std::vector<Seed> ReadCorpus(const std::filesystem::path& folder) {
    std::vector<Seed> out;
    if (std::filesystem::is_directory(folder))
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.is_regular_file()) out.push_back({e.path().filename().string(), ReadAll(e.path())});
    std::sort(out.begin(), out.end(), [](const Seed& a, const Seed& b) { return a.name < b.name; });
    return out;
}

// Each seed is its file "<name><extension>" of the folder. CE_WRITE_FUZZ_CORPUS=1 writes the
// seeds first (the files are kept in git).
inline void ExpectCorpusHoldsSeeds(const std::filesystem::path& folder, const std::vector<Seed>& seeds,
                                   const std::string& extension) {
    if (const char* write = std::getenv("CE_WRITE_FUZZ_CORPUS"); write && *write) {
        std::filesystem::create_directories(folder);
        for (const Seed& s : seeds) std::ofstream(folder / (s.name + extension), std::ios::binary)
            .write(reinterpret_cast<const char*>(s.bytes.data()), static_cast<std::streamsize>(s.bytes.size()));
    }
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(ReadAll(folder / (s.name + extension)), s.bytes) << "the corpus differs from the seeds";
    }
}

}  // namespace fuzz

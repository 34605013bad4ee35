// SPDX-License-Identifier: MIT
// Reading the sample ring set: from its file, as the game does at start, and from its bytes alone.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "RingSet.h"

namespace {

// The sample file in the source tree; LoadRingSet only reads it.
const char* const kSampleRingSet = TORNELA_SAMPLE_RING_SET;

void BM_LoadSampleRingSet(benchmark::State& state) {
    for (auto _ : state) {
        auto rings = tornela::LoadRingSet(kSampleRingSet);
        benchmark::DoNotOptimize(rings);
    }
}
BENCHMARK(BM_LoadSampleRingSet);

void BM_ReadSampleRingSetBytes(benchmark::State& state) {
    std::ifstream file(kSampleRingSet, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
        state.SkipWithError("cannot read the sample ring set");
        return;
    }
    for (auto _ : state) {
        std::istringstream stream(bytes);
        auto rings = tornela::ReadRingSet(stream);
        benchmark::DoNotOptimize(rings);
    }
}
BENCHMARK(BM_ReadSampleRingSetBytes);

}  // namespace

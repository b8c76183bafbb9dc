/*
 * Times encoding a full player record to bytes and decoding it again, in memory with no file
 * access. The read case encodes once before its loop and decodes that same buffer on every pass.
 * Both report throughput in encoded bytes.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "../tests/game/core/save/SaveSamples.h"
#include "game/core/SaveCodec.h"

// Saving and loading a player's whole record: 25 residents, every list
// filled (the full sample record, the same one bench/save-vs-formatter.sh
// gives the platform's serializer).

namespace {

using ravel::game::SaveData;
namespace SaveCodec = ravel::game::SaveCodec;

void BM_SaveWriteFullRecord(benchmark::State& state) {
    const SaveData record = ravel::game::save_samples::Full();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> file = SaveCodec::Write(record);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveWriteFullRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveReadFullRecord(benchmark::State& state) {
    const std::vector<uint8_t> file = SaveCodec::Write(ravel::game::save_samples::Full());
    for (auto _ : state) {
        // A new record each pass, so no decode starts from lists that an earlier one filled.
        SaveData record;
        // A failed read marks the run as an error, so its time cannot pass for a valid result.
        if (!SaveCodec::Read(file, record, nullptr)) state.SkipWithError("the full record does not read");
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_SaveReadFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

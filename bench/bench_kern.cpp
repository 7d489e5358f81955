// Candidate bookkeeping timings.
// Run by hand: build/bin/sudoku-bench --benchmark_filter=Kern

#include "core/kandidaten.h"

#include <benchmark/benchmark.h>

namespace
{
// A typical puzzle state: 30 givens.
constexpr const char* Raetsel =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
} // namespace

static void BM_Kern_BerechneKandidaten(benchmark::State& state)
{
    TFeld feld = FeldAusText(Raetsel);
    for (auto _ : state) {
        BerechneKandidaten(feld);
        benchmark::DoNotOptimize(feld);
    }
}
BENCHMARK(BM_Kern_BerechneKandidaten);

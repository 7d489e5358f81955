// Generator timings: the permutation table and complete grids for random first columns.
// Run by hand: build/bin/sudoku-bench --benchmark_filter=Gitter

#include "generator/permutationen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
const TGitterbau& Tafel()
{
    static const TGitterbau tafel = [] {
        TGitterbau t;
        t.BauePermutationen();
        return t;
    }();
    return tafel;
}

// Median and slowest of single timings, in milliseconds, as benchmark counters.
void MeldeVerteilung(benchmark::State& state, std::vector<double> ms)
{
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["slowest_ms"] = ms.back();
    state.counters["samples"] = static_cast<double>(ms.size());
}
} // namespace

static void BM_Gitter_BauePermutationen(benchmark::State& state)
{
    for (auto _ : state) {
        TGitterbau t;
        t.BauePermutationen();
        benchmark::DoNotOptimize(t.Permutationen.data());
    }
}
BENCHMARK(BM_Gitter_BauePermutationen)->Unit(benchmark::kMillisecond);

// One complete grid per iteration, first column drawn from a fixed seed.
static void BM_Gitter_ErzeugeLoesung(benchmark::State& state)
{
    TGitterbau t = Tafel();
    TZufall zufall(12345);
    TFeld feld;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        t.ErzeugeLoesung(feld, zufall);
        const auto ende = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(feld);
        ms.push_back(std::chrono::duration<double, std::milli>(ende - start).count());
    }
    MeldeVerteilung(state, std::move(ms));
}
BENCHMARK(BM_Gitter_ErzeugeLoesung)->Unit(benchmark::kMicrosecond)->Iterations(3000);

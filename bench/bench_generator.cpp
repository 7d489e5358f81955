// Generator timings: the permutation table, complete grids for random first columns, and whole
// generations per level.
// Run by hand: build/bin/sudoku-bench --benchmark_filter=Gitter

#include "core/kandidaten.h"
#include "generator/aufgabe.h"
#include "generator/permutationen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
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

// Thread CPU time in milliseconds. Single runs are timed by CPU time so that other work on a
// shared machine does not show up as slow runs.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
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
        const double start = CpuMs();
        t.ErzeugeLoesung(feld, zufall);
        ms.push_back(CpuMs() - start);
        benchmark::DoNotOptimize(feld);
    }
    MeldeVerteilung(state, std::move(ms));
}
BENCHMARK(BM_Gitter_ErzeugeLoesung)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// One generation as the generate command makes it (complete grid, then clue removal with the
// uniqueness check) per iteration, each with its own seed; median and slowest per level.
static void BM_Gitter_Generieren(benchmark::State& state)
{
    const auto grad = static_cast<TSchwierigkeitsgrad>(state.range(0));
    state.SetLabel(std::string(GradAngaben(grad).Name));
    TGitterbau gitter = Tafel();
    TAufgabenbau bau;
    TSuche suche;
    std::vector<double> ms;
    std::vector<double> vorgaben;
    std::uint64_t saat = 0;
    for (auto _ : state) {
        TZufall zufall(++saat);
        TFeld feld;
        const double start = CpuMs();
        gitter.ErzeugeLoesung(feld, zufall);
        bau.ErzeugeAufgabe(feld, grad, true, zufall, suche);
        ms.push_back(CpuMs() - start);
        benchmark::DoNotOptimize(feld);
        vorgaben.push_back(ZaehleFelder(feld));
    }
    std::sort(vorgaben.begin(), vorgaben.end());
    state.counters["median_givens"] = vorgaben[vorgaben.size() / 2];
    MeldeVerteilung(state, std::move(ms));
}
BENCHMARK(BM_Gitter_Generieren)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(500);

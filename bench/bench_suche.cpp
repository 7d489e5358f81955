// Timings of the two searches on the public puzzle sets.

#include "core/kandidaten.h"
#include "search/suche.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
std::vector<TFeld> LadeSatz(const std::string& name)
{
    std::ifstream datei(std::string(SUDOKU_PUZZLES) + "/" + name);
    std::vector<TFeld> felder;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.size() >= 81) {
            TFeld feld = FeldAusText(zeile);
            BerechneKandidaten(feld);
            felder.push_back(feld);
        }
    }
    return felder;
}

// Runs `suche` once per puzzle of a set, going round the set.
void LaufeUeberSatz(benchmark::State& state, const std::string& satz, void (*suche)(TFeld, TSuche&))
{
    const auto felder = LadeSatz(satz);
    if (felder.empty()) {
        state.SkipWithError("puzzle set not found");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        TSuche zustand;
        suche(felder[i], zustand);
        benchmark::DoNotOptimize(zustand.Loesungen);
        i = (i + 1) % felder.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// Counting as the generator uses it: none, one or several, per puzzle of a set.
void BM_ZaehleLoesungen(benchmark::State& state, const std::string& satz)
{
    LaufeUeberSatz(state, satz, ZaehleLoesungen);
}
BENCHMARK_CAPTURE(BM_ZaehleLoesungen, top95, std::string("top95.txt"));
BENCHMARK_CAPTURE(BM_ZaehleLoesungen, hardest11, std::string("hardest11.txt"));
BENCHMARK_CAPTURE(BM_ZaehleLoesungen, forum_hardest_1106, std::string("forum_hardest_1106.txt"));
BENCHMARK_CAPTURE(BM_ZaehleLoesungen, top1465, std::string("magictour_top1465.txt"));
BENCHMARK_CAPTURE(BM_ZaehleLoesungen, nosolution_500, std::string("nosolution_500.txt"));
BENCHMARK_CAPTURE(BM_ZaehleLoesungen, serg_benchmark, std::string("serg_benchmark.txt"));

// The solve command's search to the end (every solution, in reading order).
void BM_SucheLoesungen(benchmark::State& state, const std::string& satz)
{
    LaufeUeberSatz(state, satz, SucheLoesungen);
}
BENCHMARK_CAPTURE(BM_SucheLoesungen, top95, std::string("top95.txt"));
BENCHMARK_CAPTURE(BM_SucheLoesungen, hardest11, std::string("hardest11.txt"));
} // namespace

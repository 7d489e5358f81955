// Timings of the two searches on the public puzzle sets.

#include "bench/saetze.h"
#include "search/suche.h"
#include "search/zaehler.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Runs `suche` once per puzzle of a set, going round the set.
void LaufeUeberSatz(benchmark::State& state, const std::string& satz, void (*suche)(TFeld, TSuche&))
{
    const auto felder = SatzFelder(satz);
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

// The counter itself, one version pinned, on the digits of a whole set per iteration (as
// `zaehlen --liste` counts); items are puzzles, so items/s is puzzles per second.
void BM_ZaehleZiffern(benchmark::State& state, TZaehlWeg weg, const std::string& satz)
{
    std::vector<std::array<std::uint8_t, 81>> raetsel;
    for (const std::string& zeile : SatzZeilen(satz)) {
        std::array<std::uint8_t, 81> ziffern{};
        for (std::size_t i = 0; i < 81; ++i) {
            const char z = zeile[i];
            ziffern[i] = z >= '1' && z <= '9' ? static_cast<std::uint8_t>(z - '0') : 0;
        }
        raetsel.push_back(ziffern);
    }
    if (raetsel.empty()) {
        state.SkipWithError("puzzle set not found");
        return;
    }
    const TZaehlWeg vorher = AktuellerZaehlWeg();
    if (!WaehleZaehlWeg(weg)) {
        state.SkipWithError("this processor cannot run this version");
        return;
    }
    for (auto _ : state) {
        for (const auto& ziffern : raetsel) {
            TSuche zustand;
            ZaehleZiffern(reinterpret_cast<const std::uint8_t(&)[81]>(*ziffern.data()), zustand);
            benchmark::DoNotOptimize(zustand.Loesungen);
        }
    }
    WaehleZaehlWeg(vorher);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(raetsel.size()));
    state.SetLabel(ZaehlWegName(weg));
}

// Every version on each of the five sets the counter is compared on.
const int ZaehlWegeAngemeldet = [] {
    const std::pair<const char*, const char*> saetze[] = {
        {"top95", "top95.txt"},
        {"top1465", "magictour_top1465.txt"},
        {"17clue", "17clue_sample2000.txt"},
        {"forum_hardest_1106", "forum_hardest_1106.txt"},
        {"serg_benchmark", "serg_benchmark.txt"}};
    for (const auto& [kurz, datei] : saetze) {
        for (TZaehlWeg weg : AlleZaehlWege) {
            benchmark::RegisterBenchmark(
                (std::string("BM_ZaehleZiffern/") + kurz + "/" + ZaehlWegName(weg)).c_str(),
                BM_ZaehleZiffern,
                weg,
                std::string(datei));
        }
    }
    return 0;
}();

// The solve command's search to the end (every solution, in reading order).
void BM_SucheLoesungen(benchmark::State& state, const std::string& satz)
{
    LaufeUeberSatz(state, satz, SucheLoesungen);
}
BENCHMARK_CAPTURE(BM_SucheLoesungen, top95, std::string("top95.txt"));
BENCHMARK_CAPTURE(BM_SucheLoesungen, hardest11, std::string("hardest11.txt"));
} // namespace

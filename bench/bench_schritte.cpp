// Timings of the step solver and of the plain deduction searches.
//
// NaechsterSchritt is measured on every grid state met while stepping the simple and easy
// qqwing sets to their end (each iteration copies one state and takes one step), and separately
// on stalled grids, where all eight stages scan the whole grid and find nothing (the slowest
// call). The plain counting search is timed per puzzle set.

#include "bench/saetze.h"
#include "search/folgere.h"
#include "stepsolver/schritt.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
// Every grid before a step that took effect, and the stalled grids where the stepping ended.
struct TZustaende
{
    std::vector<TFeld> VorSchritt;
    std::vector<TFeld> Festgefahren;
};

TZustaende SammleZustaende()
{
    TZustaende z;
    for (const char* name :
         {"qqwing_simple_rot180_200.txt", "qqwing_easy_rot180_200.txt", "top95.txt"}) {
        for (TFeld feld : SatzFelder(name)) {
            while (true) {
                const TFeld vorher = feld;
                const TSchritt s = NaechsterSchritt(feld);
                if (s.Art == TSchrittArt::KeinHinweis) {
                    z.Festgefahren.push_back(vorher);
                    break;
                }
                if (s.Art == TSchrittArt::NichtsZuLoesen) {
                    break;
                }
                z.VorSchritt.push_back(vorher);
            }
        }
    }
    return z;
}

const TZustaende& Zustaende()
{
    static const TZustaende z = SammleZustaende();
    return z;
}

void BM_NaechsterSchritt(benchmark::State& state, bool festgefahren)
{
    const auto& felder = festgefahren ? Zustaende().Festgefahren : Zustaende().VorSchritt;
    if (felder.empty()) {
        state.SkipWithError("keine Rätseldaten");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        TFeld feld = felder[i];
        benchmark::DoNotOptimize(NaechsterSchritt(feld));
        benchmark::DoNotOptimize(feld);
        i = i + 1 == felder.size() ? 0 : i + 1;
    }
    state.counters["Zustaende"] = static_cast<double>(felder.size());
}
BENCHMARK_CAPTURE(BM_NaechsterSchritt, AlleSchritte, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NaechsterSchritt, Festgefahren, true)->Unit(benchmark::kMicrosecond);

void BM_ZaehleLoesungenMitFolgere(benchmark::State& state, const char* satz)
{
    const std::vector<TFeld> felder = SatzFelder(satz);
    for (auto _ : state) {
        for (const TFeld& feld : felder) {
            TSuche suche;
            ZaehleLoesungenMitFolgere(feld, suche);
            benchmark::DoNotOptimize(suche.Loesungen);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(felder.size()));
}
BENCHMARK_CAPTURE(BM_ZaehleLoesungenMitFolgere, easy50, "easy50.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZaehleLoesungenMitFolgere, top95, "top95.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZaehleLoesungenMitFolgere, hardest11, "hardest11.txt")
    ->Unit(benchmark::kMillisecond);
} // namespace

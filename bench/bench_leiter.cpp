// Timings of the solving ladder.
//
// A hint is NaechsterLeiterSchritt on a grid a player meets: every grid on the ladder's own way
// through each puzzle of a set, from the puzzle to its last empty cell (the check of the
// solutions included). BM_LeiterTipp goes round these grids; BM_LeiterTippVerteilung times each
// of them once and reports the median, the 99th percentile and the slowest in milliseconds.
// BM_BewerteSatz rates a whole set (the whole way of every puzzle, without texts) and reports
// the peak resident memory after it, which stays the same however often the set is rated.

#include "bench/saetze.h"
#include "leiter/leiter.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace
{
std::vector<TLage> LadeRaetsel(const std::string& name)
{
    std::vector<TLage> lagen;
    for (const std::string& zeile : SatzZeilen(name)) {
        lagen.push_back(LageAusText(zeile));
    }
    return lagen;
}

// Every grid on the ladder's way through every puzzle of the set, kept once per set.
const std::vector<TLage>& WegLagen(const std::string& satz)
{
    static std::map<std::string, std::vector<TLage>> speicher;
    auto& lagen = speicher[satz];
    if (!lagen.empty()) {
        return lagen;
    }
    for (const TLage& start : LadeRaetsel(satz)) {
        const TLoesungsweg weg = Loesungsweg(start, TLeiterOptionen{true}, false);
        TLage lage = start;
        for (const TLeiterSchritt& s : weg.Schritte) {
            lagen.push_back(lage);
            WendeBefundAn(lage, s.Befund);
        }
    }
    return lagen;
}

long SpitzenSpeicherKb()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

void BM_LeiterTipp(benchmark::State& state, const char* satz)
{
    const auto& lagen = WegLagen(satz);
    if (lagen.empty()) {
        state.SkipWithError("puzzle set not found");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NaechsterLeiterSchritt(lagen[i], TLeiterOptionen{true}));
        i = i + 1 == lagen.size() ? 0 : i + 1;
    }
    state.counters["Lagen"] = static_cast<double>(lagen.size());
}
BENCHMARK_CAPTURE(BM_LeiterTipp, top1465, "magictour_top1465.txt")->Unit(benchmark::kMillisecond);

void BM_LeiterTippVerteilung(benchmark::State& state, const char* satz)
{
    const auto& lagen = WegLagen(satz);
    if (lagen.empty()) {
        state.SkipWithError("puzzle set not found");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const TLage& lage : lagen) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(NaechsterLeiterSchritt(lage, TLeiterOptionen{true}));
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["Lagen"] = static_cast<double>(ms.size());
    state.counters["Median_ms"] = ms[ms.size() / 2];
    state.counters["P99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["Max_ms"] = ms.back();
}
BENCHMARK_CAPTURE(BM_LeiterTippVerteilung, top1465, "magictour_top1465.txt")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_LeiterTippVerteilung, forum_hardest_1106, "forum_hardest_1106.txt")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_BewerteSatz(benchmark::State& state, const char* satz)
{
    const auto raetsel = LadeRaetsel(satz);
    if (raetsel.empty()) {
        state.SkipWithError("puzzle set not found");
        return;
    }
    int geloest = 0;
    for (auto _ : state) {
        geloest = 0;
        for (const TLage& lage : raetsel) {
            geloest +=
                BewerteLeiter(lage, TLeiterOptionen{true}).Status == TLeiterStatus::Geloest ? 1 : 0;
        }
    }
    state.counters["Raetsel"] = static_cast<double>(raetsel.size());
    state.counters["Geloest"] = geloest;
    state.counters["SpitzeKB"] = static_cast<double>(SpitzenSpeicherKb());
}
BENCHMARK_CAPTURE(BM_BewerteSatz, top1465, "magictour_top1465.txt")
    ->Unit(benchmark::kSecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BewerteSatz, forum_hardest_1106, "forum_hardest_1106.txt")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_BewerteSatz, qqwing_expert, "qqwing_expert_nosym_200.txt")
    ->Unit(benchmark::kMillisecond);
} // namespace

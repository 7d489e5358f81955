// Puzzle file timings: reading the plain and the framed layout, writing the 99-byte form; the
// rules-text reader on 4 MiB of hostile input.
// Run by hand: build/bin/sudoku-bench --benchmark_filter="Datei|Rtf"

#include "files/rtfleser.h"
#include "files/ssdatei.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
const std::string Einfach = "53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n"
                            "7...2...6\r\n.6....28.\r\n...419..5\r\n....8..79\r\n";
const std::string Gerahmt = "*-----------*\r\n|53.|.7.|...|\r\n|6..|195|...|\r\n|.98|...|.6.|\r\n"
                            "|---+---+---|\r\n|8..|.6.|..3|\r\n|4..|8.3|..1|\r\n|7..|.2.|..6|\r\n"
                            "|---+---+---|\r\n|.6.|...|28.|\r\n|...|419|..5|\r\n|...|.8.|.79|\r\n"
                            "*-----------*\r\n";

void LeseText(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        TLeseErgebnis ergebnis = LeseSudokuText(text);
        benchmark::DoNotOptimize(ergebnis);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
} // namespace

static void BM_Datei_LesenEinfach(benchmark::State& state)
{
    LeseText(state, Einfach);
}
BENCHMARK(BM_Datei_LesenEinfach);

static void BM_Datei_LesenGerahmt(benchmark::State& state)
{
    LeseText(state, Gerahmt);
}
BENCHMARK(BM_Datei_LesenGerahmt);

// Opening as the window does: read, take over into a grid, recompute the candidates.
static void BM_Datei_Oeffnen(benchmark::State& state)
{
    TFeld feld;
    for (auto _ : state) {
        UebernimmGelesenes(LeseSudokuText(Einfach), feld);
        benchmark::DoNotOptimize(feld);
    }
}
BENCHMARK(BM_Datei_Oeffnen);

static void BM_Datei_Schreiben(benchmark::State& state)
{
    TFeld feld;
    UebernimmGelesenes(LeseSudokuText(Einfach), feld);
    for (auto _ : state) {
        std::string text = SchreibeSudokuText(feld);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Datei_Schreiben);

// The rules-text reader on hostile input of the largest size the rules dialog reads (4 MiB):
// paragraphs, format changes, plain lines. The work stops at the document's limits.
static void BM_Rtf_Lesen4MiB(benchmark::State& state)
{
    static const char* const teile[] = {"\\par", "\\b x\\b0 y", "\n"};
    const std::string teil = teile[state.range(0)];
    std::string daten = state.range(0) < 2 ? "{\\rtf1 " : "";
    while (daten.size() < 4 * 1024 * 1024) {
        daten += teil;
    }
    for (auto _ : state) {
        TRtfDokument dokument = LiesRtf(daten);
        benchmark::DoNotOptimize(dokument);
    }
}
BENCHMARK(BM_Rtf_Lesen4MiB)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Long runs: each version of the counting search on the five public benchmark sets whole
// (bench/data/puzzles) gives every puzzle the set's count; a version this processor cannot run
// is skipped with the features it lacks.

#include "tests/search/zaehlweg_hilfen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> GanzerSatz(const std::string& name)
{
    const std::string pfad = std::string(SUDOKU_GANZE_SAETZE) + "/" + name;
    std::ifstream datei(pfad);
    if (!datei) {
        ADD_FAILURE() << "puzzle set missing: " << pfad;
    }
    std::vector<std::string> puzzles;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.size() >= 81) {
            puzzles.push_back(zeile.substr(0, 81));
        }
    }
    return puzzles;
}

struct TSatz
{
    const char* Name;
    std::int32_t Erwartet;
};

void PrintTo(const TSatz& satz, std::ostream* aus)
{
    *aus << satz.Name;
}

using TSatzUndWeg = std::tuple<TSatz, TZaehlWeg>;

class ZaehlWegeGanzeSaetze : public testing::TestWithParam<TSatzUndWeg>
{
};

TEST_P(ZaehlWegeGanzeSaetze, EveryPuzzleGetsTheSetsCount)
{
    const auto& [satz, weg] = GetParam();
    UEBERSPRINGE_OHNE_ZAEHLWEG(weg);
    PruefeZaehlWeg(GanzerSatz(satz.Name), satz.Erwartet, weg);
}

INSTANTIATE_TEST_SUITE_P(Saetze,
                         ZaehlWegeGanzeSaetze,
                         testing::Combine(testing::Values(TSatz{"top95.txt", 1},
                                                          TSatz{"magictour_top1465.txt", 1},
                                                          TSatz{"17clue_sample2000.txt", 1},
                                                          TSatz{"forum_hardest_1106.txt", 1},
                                                          TSatz{"serg_benchmark.txt", 2},
                                                          TSatz{"nosolution_500.txt", 0}),
                                          testing::ValuesIn(AlleZaehlWege)),
                         SatzUndWeg<TSatzUndWeg>);
} // namespace

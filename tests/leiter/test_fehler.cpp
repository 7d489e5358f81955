// Mistakes in the grid: wrong digits against the givens' only solution, digits twice in a unit,
// empty cells without a candidate, and the hint's three levels of text on them.

#include "leiter/fehler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// One solution: 483921657 967345821 ... (row 1 starts 4 8 3 9 2 1); r1c1 may take 4 or 5.
constexpr const char* Einfach =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// Only the 3 in r1c3: far from one solution.
constexpr const char* NurEineDrei =
    "..3..............................................................................";
// Two 3s in row 1, both given.
constexpr const char* ZweiDreien =
    "3.3..............................................................................";

struct TFall
{
    const char* Name;
    const char* Vorgaben;                     // the givens, locked unless Gesperrt is false
    bool Gesperrt;                            // false: no cell is locked
    std::vector<std::pair<int, int>> Spieler; // (cell, digit) the player placed
    std::vector<int> OhneKandidat;            // empty cells whose candidates are all struck
    std::vector<TGitterFehler> Erwartet;
};

TLage Baue(const TFall& fall)
{
    TLage lage = LageAusText(fall.Vorgaben);
    if (!fall.Gesperrt) {
        lage.Vorgabe = {};
    }
    for (const auto& [feld, ziffer] : fall.Spieler) {
        lage.Wert[static_cast<std::size_t>(feld)] = static_cast<std::uint8_t>(ziffer);
        lage.Kand[static_cast<std::size_t>(feld)] = 0;
    }
    for (const int feld : fall.OhneKandidat) {
        lage.Kand[static_cast<std::size_t>(feld)] = 0;
    }
    return lage;
}

using F = TFehlerArt;

// clang-format off
const TFall Faelle[] = {
    {"RightDigitIsNoMistake", Einfach, true, {{0, 4}}, {}, {}},
    {"WrongDigitAgainstTheGivens", Einfach, true, {{0, 5}}, {},
     {{F::FalscheZiffer, 0, 5, 0}}},
    {"WrongDigitsInScanOrder", Einfach, true, {{80, 1}, {0, 5}}, {},
     {{F::FalscheZiffer, 0, 5, 0}, {F::FalscheZiffer, 80, 1, 8}}},
    // Without locked cells nothing says which digits are the puzzle's.
    {"UnlockedWrongDigitGoesUnseen", Einfach, false, {{0, 5}}, {}, {}},
    {"UnlockedDigitTwiceInARow", Einfach, false, {{0, 3}}, {},
     {{F::Doppelt, 2, 3, 0}}},
    {"UnlockedDigitTwiceInAColumn", Einfach, false, {{45, 9}}, {},
     {{F::Doppelt, 45, 9, 9}}},
    // The givens have many solutions: no wrong digit, but the clash; the given is not blamed.
    {"TwiceWithAGivenPointsAtThePlayersDigit", NurEineDrei, true, {{1, 3}}, {},
     {{F::Doppelt, 1, 3, 0}}},
    {"ClashingGivensAreNotAMistake", ZweiDreien, true, {}, {}, {}},
    {"EmptyCellWithoutCandidate", Einfach, true, {}, {1},
     {{F::KeinKandidat, 1, 0, 0}}},
    {"WrongDigitBeforeEmptyCell", Einfach, true, {{0, 5}}, {79},
     {{F::FalscheZiffer, 0, 5, 0}, {F::KeinKandidat, 79, 0, 8}}},
    // A wrong digit that also clashes is named once, as wrong.
    {"WrongAndTwiceIsNamedOnce", Einfach, true, {{0, 3}}, {},
     {{F::FalscheZiffer, 0, 3, 0}}},
};
// clang-format on

class FehlerFaelle : public testing::TestWithParam<TFall>
{
};

TEST_P(FehlerFaelle, FindsTheMistakesInOrder)
{
    const TLage lage = Baue(GetParam());
    EXPECT_EQ(FindeFehler(lage), GetParam().Erwartet);
    const TGitterFehler erster = ErsterFehler(lage);
    if (GetParam().Erwartet.empty()) {
        EXPECT_FALSE(erster.Gefunden());
        EXPECT_EQ(FehlerText(erster, 3), "");
    } else {
        EXPECT_EQ(erster, GetParam().Erwartet.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Gitter,
                         FehlerFaelle,
                         testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<TFall>& fall) {
                             return std::string(fall.param.Name);
                         });

struct TTextFall
{
    TGitterFehler Fehler;
    const char* Stufe2;
    const char* Stufe3;
};

// Level 1 never says where; level 2 names the unit, level 3 the cell and what is wrong there.
TEST(FehlerText, LevelsNameUnitThenCell)
{
    // clang-format off
    const TTextFall faelle[] = {
        {{F::FalscheZiffer, 22, 7, 2},
         "Im Gitter steht ein Fehler, in Zeile 3.",
         "Im Gitter steht ein Fehler, in Zeile 3, Spalte 5: die 7 gehört nicht dorthin."},
        {{F::KeinKandidat, 22, 0, 2},
         "Im Gitter steht ein Fehler, in Zeile 3.",
         "Im Gitter steht ein Fehler, in Zeile 3, Spalte 5: das Kästchen hat keinen Kandidaten "
         "mehr."},
        {{F::Doppelt, 22, 4, 13},
         "Im Gitter steht ein Fehler, in Spalte 5.",
         "Im Gitter steht ein Fehler, in Zeile 3, Spalte 5: die 4 steht in Spalte 5 zweimal."},
    };
    // clang-format on
    for (const TTextFall& f : faelle) {
        EXPECT_EQ(FehlerText(f.Fehler, 1), "Im Gitter steht ein Fehler.");
        EXPECT_EQ(FehlerText(f.Fehler, 2), f.Stufe2);
        EXPECT_EQ(FehlerText(f.Fehler, 3), f.Stufe3);
    }
}
} // namespace

#include "stepsolver/stufen.h"
#include "tests/stepsolver/stufenfall.h"

namespace
{
// clang-format off
const TStufenFall Faelle[] = {
    {"NakedSingleTopRowBeatsLeftColumnOfNextRow", SichtbaresEinzelfeld,
     TStufe::SichtbaresEinzelfeld,
     {{8, 0, "5"}, {0, 1, "7"}, {3, 0, "56"}, {8, 5, "45"}, {6, 2, "35"}, {7, 2, "5", 4}},
     {{8, 0, "5", 5}, {3, 0, "6"}, {8, 5, "4"}, {6, 2, "3"}},
     {8, 0}, 5},
    {"OfTwoNakedSinglesInOneRowTheLeftOneIsPlaced", SichtbaresEinzelfeld,
     TStufe::SichtbaresEinzelfeld,
     {{6, 3, "2"}, {2, 3, "9"}},
     {{2, 3, "9", 9}},
     {2, 3}, 9},
    {"CellWithoutCandidatesAndFilledCellAreNoNakedSingles", SichtbaresEinzelfeld,
     TStufe::SichtbaresEinzelfeld,
     {{0, 0, ""}, {1, 0, "3", 3}, {4, 4, "8"}},
     {{4, 4, "8", 8}},
     {4, 4}, 8},
    {"NoNakedSingleAnywhere", SichtbaresEinzelfeld, TStufe::Keine,
     {{0, 0, "12"}, {5, 5, "4", 4}}},
    {"TwoHiddenSinglesInOneBoxPlaceTheSmallerDigit", VerstecktesEinzelfeld,
     TStufe::VerstecktesEinzelfeld,
     {{0, 0, "59"}, {2, 1, "39"}, {2, 7, "36"}, {5, 1, "38"}},
     {{2, 1, "39", 3}, {2, 7, "6"}, {5, 1, "8"}},
     {2, 1}, 3},
    {"BottomLeftBoxComesBeforeTopCentreBox", VerstecktesEinzelfeld,
     TStufe::VerstecktesEinzelfeld,
     {{4, 1, "12"}, {1, 7, "89"}},
     {{1, 7, "89", 8}},
     {1, 7}, 8},
    {"DigitUniqueInRowButNotInBoxIsNoHiddenSingle", VerstecktesEinzelfeld, TStufe::Keine,
     {{0, 0, "56"}, {1, 1, "56"}, {4, 0, "78"}, {4, 1, "78"}}},
    {"FilledCellHoldingTheDigitDoesNotCountNorLoseIt", VerstecktesEinzelfeld,
     TStufe::VerstecktesEinzelfeld,
     {{0, 0, "45", 7}, {1, 1, "45"}},
     {{1, 1, "45", 4}},
     {1, 1}, 4},
};
// clang-format on

class Einzelfelder : public testing::TestWithParam<TStufenFall>
{
};

// Each placement stage places exactly the digit its scan order finds first, strikes it from the
// empty peers only and touches no mark, whether marking is on or off.
TEST_P(Einzelfelder, PlaceTheFirstFindingAndStrikeItFromEmptyPeers)
{
    PruefeFall(GetParam(), TMarkierung::An);
    PruefeFall(GetParam(), TMarkierung::Aus);
}

INSTANTIATE_TEST_SUITE_P(Stufen, Einzelfelder, testing::ValuesIn(Faelle), FallName);
} // namespace

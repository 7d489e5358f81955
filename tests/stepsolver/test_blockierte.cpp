#include "stepsolver/stufen.h"
#include "tests/stepsolver/stufenfall.h"

namespace
{
constexpr auto Stufe3 = TStufe::BlockierteMoeglichkeiten;

// clang-format off
const TStufenFall Faelle[] = {
    {"RowPairStrikesTheDigitFromEmptyCellsOfTheRowOnly", BlockierteMoeglichkeiten, Stufe3,
     {{0, 1, "48"}, {2, 1, "49"}, {4, 1, "45"}, {7, 1, "45"}, {5, 1, "4", 3}, {0, 5, "46"}},
     {{4, 1, "5"}, {7, 1, "5"}},
     {0, 1}, 0, {{4, 1}, {7, 1}}, ZeileOrte(1)},
    {"ColumnPairStrikesTheDigitFromTheColumnAndSelectsTheUpperCell", BlockierteMoeglichkeiten,
     Stufe3,
     {{1, 0, "6"}, {1, 2, "67"}, {1, 5, "16"}, {5, 0, "6"}},
     {{1, 5, "1"}},
     {1, 0}, 0, {{1, 5}}, SpalteOrte(1)},
    {"DigitWithThreePlacesInTheBoxIsNotUsed", BlockierteMoeglichkeiten, TStufe::Keine,
     {{0, 1, "4"}, {1, 1, "4"}, {2, 1, "4"}, {7, 1, "4"}}},
    {"PairWithoutFurtherEmptyHolderIsPassedOverForTheNextBox", BlockierteMoeglichkeiten, Stufe3,
     {{0, 1, "4"}, {2, 1, "4"}, {5, 1, "4", 2}, {0, 3, "7"}, {2, 3, "7"}, {8, 3, "7"}},
     {{8, 3, ""}},
     {0, 3}, 0, {{8, 3}}, ZeileOrte(3)},
    {"OfTwoUsableDigitsInOneBoxTheSmallerIsUsed", BlockierteMoeglichkeiten, Stufe3,
     {{0, 0, "5"}, {1, 0, "5"}, {6, 0, "5"}, {0, 1, "3"}, {0, 2, "3"}, {0, 7, "3"}},
     {{0, 7, ""}},
     {0, 1}, 0, {{0, 7}}, SpalteOrte(0)},
    {"BottomLeftBoxIsUsedBeforeTopCentreBoxEvenWithALargerDigit", BlockierteMoeglichkeiten,
     Stufe3,
     {{3, 0, "2"}, {4, 0, "2"}, {8, 0, "2"}, {0, 6, "8"}, {1, 6, "8"}, {5, 6, "8"}},
     {{5, 6, ""}},
     {0, 6}, 0, {{5, 6}}, ZeileOrte(6)},
};
// clang-format on

class Blockierte : public testing::TestWithParam<TStufenFall>
{
};

// Locked candidates use only digits with exactly two places in a box, lying in one row or
// column, in box order and digit order, and strike the digit from the rest of that line.
TEST_P(Blockierte, StrikeTheFirstLockedDigitFromItsLine)
{
    PruefeFall(GetParam(), TMarkierung::An);
    PruefeFall(GetParam(), TMarkierung::Aus);
}

INSTANTIATE_TEST_SUITE_P(Stufen, Blockierte, testing::ValuesIn(Faelle), FallName);
} // namespace

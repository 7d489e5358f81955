#include "stepsolver/stufen.h"
#include "tests/stepsolver/stufenfall.h"

namespace
{
constexpr auto Stufe4 = TStufe::SichtbarePaerchenZeilen;
constexpr auto Stufe6 = TStufe::UnsichtbaresPaerchenZeilen;
constexpr auto Stufe8 = TStufe::UnsichtbarePaerchenBloecke;

// Row cases of stages 4 and 6; each also runs mirrored as a column case of stage 5 or 7.
// clang-format off
const TStufenFall Zeilenfaelle[] = {
    {"NakedPairStrikesBothDigitsFromOtherEmptyCells", SichtbarePaerchenZeilen, Stufe4,
     {{1, 2, "37"}, {6, 2, "37"}, {0, 2, "1347"}, {4, 2, "378"}, {8, 2, "37", 5}, {1, 5, "37"}},
     {{0, 2, "14"}, {4, 2, "8"}},
     {1, 2}, 0, {{0, 2}, {4, 2}}, ZeileOrte(2)},
    {"ThreeBiValueCellsSkipTheLine", SichtbarePaerchenZeilen, TStufe::Keine,
     {{0, 0, "12"}, {1, 0, "12"}, {2, 0, "34"}, {5, 0, "125"}}},
    {"TwoBiValueCellsWithDifferentDigitsSkipTheLine", SichtbarePaerchenZeilen, TStufe::Keine,
     {{0, 0, "12"}, {4, 0, "13"}, {6, 0, "123"}}},
    {"NakedPairStrikingNothingPassesToTheNextLine", SichtbarePaerchenZeilen, Stufe4,
     {{0, 0, "12"}, {4, 0, "12"}, {6, 0, "345"}, {2, 4, "89"}, {3, 4, "89"}, {8, 4, "189"}},
     {{8, 4, "1"}},
     {2, 4}, 0, {{8, 4}}, ZeileOrte(4)},
    {"PairInABoxButNotInALineIsNoNakedPair", SichtbarePaerchenZeilen, TStufe::Keine,
     {{0, 0, "12"}, {1, 1, "12"}, {2, 0, "123"}, {2, 1, "123"}}},
    {"HiddenPairWhereOnlyTheSecondCellLosesSelectsTheFirst", UnsichtbaresPaerchenZeilen, Stufe6,
     {{3, 0, "12"}, {7, 0, "125"}},
     {{7, 0, "12"}},
     {3, 0}, 0, {{7, 0}}, ZeileOrte(0)},
    {"HiddenPairWhereOnlyTheFirstCellLosesSelectsTheSecond", UnsichtbaresPaerchenZeilen, Stufe6,
     {{3, 0, "129"}, {7, 0, "12"}},
     {{3, 0, "12"}},
     {7, 0}, 0, {{3, 0}}, ZeileOrte(0)},
    {"HiddenPairWhereOnlyTheFirstCellLosesInLineZeroSelectsTheFirst", UnsichtbaresPaerchenZeilen,
     Stufe6,
     {{0, 0, "129"}, {4, 0, "12"}},
     {{0, 0, "12"}},
     {0, 0}, 0, {{0, 0}}, ZeileOrte(0)},
    {"HiddenPairWhereBothCellsLoseSelectsTheFirst", UnsichtbaresPaerchenZeilen, Stufe6,
     {{3, 6, "1269"}, {7, 6, "128"}},
     {{3, 6, "12"}, {7, 6, "12"}},
     {3, 6}, 0, {{3, 6}, {7, 6}}, ZeileOrte(6)},
    {"ThreeDigitsWithTwoPlacesSkipTheLine", UnsichtbaresPaerchenZeilen, TStufe::Keine,
     {{3, 0, "1234"}, {7, 0, "123"}}},
    {"HiddenPairHoldingOnlyThePairPassesToTheNextLine", UnsichtbaresPaerchenZeilen, Stufe6,
     {{3, 0, "12"}, {7, 0, "12"}, {2, 5, "459"}, {6, 5, "45"}},
     {{2, 5, "45"}},
     {6, 5}, 0, {{2, 5}}, ZeileOrte(5)},
    {"DigitsWithTwoPlacesInDifferentCellsAreNoHiddenPair", UnsichtbaresPaerchenZeilen,
     TStufe::Keine,
     {{3, 0, "12"}, {7, 0, "13"}, {5, 0, "24"}}},
};

const TStufenFall Blockfaelle[] = {
    {"BoxPairWhereOnlyTheSecondCellLosesMarksOnlyIt", UnsichtbarePaerchenBloecke, Stufe8,
     {{0, 0, "12"}, {1, 1, "125"}},
     {{1, 1, "12"}},
     {0, 0}, 0, {{1, 1}}, {{0, 0}, {1, 1}}},
    {"BoxPairWhereOnlyTheFirstCellLosesMarksBoth", UnsichtbarePaerchenBloecke, Stufe8,
     {{0, 0, "129"}, {1, 1, "12"}},
     {{0, 0, "12"}},
     {0, 0}, 0, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
    {"BoxPairCellsInOneRowAreStrippedLikeAnyOther", UnsichtbarePaerchenBloecke, Stufe8,
     {{6, 4, "3478"}, {8, 4, "78"}, {7, 3, "34"}, {7, 5, "34"}},
     {{6, 4, "78"}},
     {6, 4}, 0, {{6, 4}, {8, 4}}, {{6, 4}, {8, 4}}},
    // (0, 1) comes before (1, 0) column by column, after it row by row.
    {"BoxCellsAreTakenColumnByColumnSoTheLowerLeftCellIsTheFirst", UnsichtbarePaerchenBloecke,
     Stufe8,
     {{1, 0, "129"}, {0, 1, "125"}},
     {{1, 0, "12"}, {0, 1, "12"}},
     {0, 1}, 0, {{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}},
    {"ThreeDigitsWithTwoPlacesSkipTheBox", UnsichtbarePaerchenBloecke, TStufe::Keine,
     {{0, 0, "123"}, {1, 1, "1234"}}},
    {"PairDigitsSharingOnlyOneCellSkipTheBox", UnsichtbarePaerchenBloecke, TStufe::Keine,
     {{0, 0, "13"}, {1, 1, "12"}, {2, 2, "24"}}},
    {"BoxPairHoldingOnlyThePairPassesToTheNextBoxInBoxOrder", UnsichtbarePaerchenBloecke,
     Stufe8,
     {{0, 0, "12"}, {1, 1, "12"}, {4, 1, "56"}, {5, 2, "567"}, {0, 3, "78"}, {1, 4, "789"}},
     {{1, 4, "78"}},
     {0, 3}, 0, {{1, 4}}, {{0, 3}, {1, 4}}},
};
// clang-format on

class PaerchenZeilen : public testing::TestWithParam<TStufenFall>
{
};

// Naked and hidden pairs in rows strike exactly what the rule names and select the cell the
// selection rule gives; the same fixtures mirrored give the column stages' results.
TEST_P(PaerchenZeilen, ActOnTheFirstPairThatStrikesSomethingInRowsAndColumns)
{
    const TStufenFall& f = GetParam();
    PruefeFall(f, TMarkierung::An);
    PruefeFall(f, TMarkierung::Aus);
    const bool nackt = f.Routine == SichtbarePaerchenZeilen;
    const TStufenRoutine spalten = nackt ? SichtbarePaerchenSpalten : UnsichtbaresPaerchenSpalten;
    const TStufe stufe =
        nackt ? TStufe::SichtbarePaerchenSpalten : TStufe::UnsichtbaresPaerchenSpalten;
    PruefeFall(f, TMarkierung::An, true, spalten, stufe);
    PruefeFall(f, TMarkierung::Aus, true, spalten, stufe);
}

// The row stages do not look at columns: a column pair is not found by them, and vice versa.
TEST_P(PaerchenZeilen, RowStagesIgnoreColumnsAndColumnStagesIgnoreRows)
{
    const TStufenFall& f = GetParam();
    const bool nackt = f.Routine == SichtbarePaerchenZeilen;
    TFeld zeilen = Raster(f.Vorher);
    TFeld spalten = Gespiegelt(zeilen);
    const TFeld vorher = spalten;
    EXPECT_FALSE(f.Routine(spalten, TMarkierung::An).Gewirkt());
    EXPECT_EQ(Unterschiede(spalten, vorher), "");
    const TStufenRoutine spaltenRoutine =
        nackt ? SichtbarePaerchenSpalten : UnsichtbaresPaerchenSpalten;
    const TFeld zeilenVorher = zeilen;
    EXPECT_FALSE(spaltenRoutine(zeilen, TMarkierung::An).Gewirkt());
    EXPECT_EQ(Unterschiede(zeilen, zeilenVorher), "");
}

INSTANTIATE_TEST_SUITE_P(Stufen, PaerchenZeilen, testing::ValuesIn(Zeilenfaelle), FallName);

class PaerchenBloecke : public testing::TestWithParam<TStufenFall>
{
};

// Box hidden pairs strip both cells, mark P only when P lost something and Q whenever the stage
// acts, select P and clear the marks of P and Q only.
TEST_P(PaerchenBloecke, StripTheFirstBoxPairThatHoldsMoreThanThePair)
{
    PruefeFall(GetParam(), TMarkierung::An);
    PruefeFall(GetParam(), TMarkierung::Aus);
}

INSTANTIATE_TEST_SUITE_P(Stufen, PaerchenBloecke, testing::ValuesIn(Blockfaelle), FallName);
} // namespace

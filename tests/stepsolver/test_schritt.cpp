#include "core/kandidaten.h"
#include "stepsolver/schritt.h"
#include "tests/hilfen/puzzles.h"
#include "tests/stepsolver/stufenfall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
bool IrgendeineMarke(const TFeld& feld)
{
    for (const auto& spalte : feld.Zellen) {
        for (const auto& zelle : spalte) {
            if (zelle.Markiert) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// A full grid is answered with "Es gibt nicht mehr zu lösen!" and left exactly as it was, even
// one that breaks a rule.
TEST(NaechsterSchritt, FullGridChangesNothing)
{
    std::string doppelt(Loesung);
    doppelt[1] = doppelt[0];
    for (const std::string_view text : {Loesung, std::string_view(doppelt)}) {
        TFeld feld = FeldAusText(text);
        feld[3][3].Kandidaten.Leer();
        const TFeld vorher = feld;
        const TSchritt s = NaechsterSchritt(feld);
        EXPECT_EQ(s.Art, TSchrittArt::NichtsZuLoesen);
        EXPECT_EQ(s.Text, "Es gibt nicht mehr zu lösen!");
        EXPECT_EQ(Unterschiede(feld, vorher), "");
    }
}

// When no stage applies the answer is "Kein Hinweis möglich" and the grid is unchanged; a
// naked pair of a box that lies in no common line is not a stage.
TEST(NaechsterSchritt, NoStageGivesKeinHinweisAndNoChange)
{
    TFeld leer;
    TFeld boxpaar = Raster({{0, 0, "12"}, {1, 1, "12"}, {2, 2, "13"}, {2, 0, "23"}});
    for (TFeld* feld : {&leer, &boxpaar}) {
        const TFeld vorher = *feld;
        const TSchritt s = NaechsterSchritt(*feld);
        EXPECT_EQ(s.Art, TSchrittArt::KeinHinweis);
        EXPECT_EQ(s.Stufe, TStufe::Keine);
        EXPECT_EQ(s.Text, "Kein Hinweis möglich");
        EXPECT_EQ(Unterschiede(*feld, vorher), "");
    }
}

// A placement reports stage, text, cell and digit, writes the digit, strikes it from the empty
// peers and leaves every mark alone; filling the last cell leaves a full grid.
TEST(NaechsterSchritt, PlacementWritesDigitAndStrikesPeers)
{
    TFeld feld = FeldAusText(Loesung);
    feld[4][4].Wert = 0;
    feld[7][4].Wert = 0;
    BerechneKandidaten(feld);
    feld[0][0].Markiert = true;
    const TSchritt s = NaechsterSchritt(feld);
    EXPECT_EQ(s.Art, TSchrittArt::Platzierung);
    EXPECT_EQ(s.Stufe, TStufe::SichtbaresEinzelfeld);
    EXPECT_EQ(s.Text, "sichtbares Einzelfeld (Naked Single)");
    EXPECT_EQ(s.Auswahl, (TOrt{4, 4}));
    EXPECT_EQ(s.Ziffer, Loesung[4 * 9 + 4] - '0');
    EXPECT_EQ(s.Markierte.Anzahl, 0);
    EXPECT_EQ(s.Entmarkiert.Anzahl, 0);
    EXPECT_EQ(feld[4][4].Wert, s.Ziffer);
    EXPECT_TRUE(feld[0][0].Markiert);

    const TSchritt letzter = NaechsterSchritt(feld);
    EXPECT_EQ(letzter.Auswahl, (TOrt{7, 4}));
    EXPECT_EQ(ZaehleFelder(feld), 81);
    EXPECT_EQ(FeldAlsText(feld), Loesung);
    EXPECT_EQ(NaechsterSchritt(feld).Art, TSchrittArt::NichtsZuLoesen);
}

// An elimination reports the struck cells as marked, then clears the marks the stage names, so
// the grid holds the strikes and no mark; no digit is placed.
TEST(NaechsterSchritt, EliminationReportsMarksAndLeavesThemCleared)
{
    struct TFall
    {
        TFeld Feld;
        TStufe Stufe;
        std::string_view Text;
        std::vector<TOrt> Markierte;
        std::vector<TOrt> Entmarkiert;
    };
    const TFall faelle[] = {
        {Raster({{0, 1, "48"}, {2, 1, "49"}, {1, 0, "89"}, {7, 1, "45"}, {6, 0, "45"}}),
         TStufe::BlockierteMoeglichkeiten,
         "Ausschluss möglich: blockierte Möglichkeiten1 (Locked Candidates 1)",
         {{7, 1}},
         ZeileOrte(1)},
        {Raster({{0, 0, "12"}, {1, 1, "129"}, {2, 0, "39"}, {2, 1, "39"}, {2, 2, "39"}}),
         TStufe::UnsichtbarePaerchenBloecke,
         "Ausschluss möglich: unsichtbare Pärchen (Hidden Pairs)",
         {{1, 1}},
         {{0, 0}, {1, 1}}},
    };
    for (TFall f : faelle) {
        const int gefuellt = ZaehleFelder(f.Feld);
        const TSchritt s = NaechsterSchritt(f.Feld);
        EXPECT_EQ(s.Art, TSchrittArt::Ausschluss);
        EXPECT_EQ(s.Stufe, f.Stufe);
        EXPECT_EQ(s.Text, f.Text);
        EXPECT_EQ(s.Ziffer, 0);
        EXPECT_EQ(AlsVektor(s.Markierte), f.Markierte);
        EXPECT_EQ(AlsVektor(s.Entmarkiert), f.Entmarkiert);
        EXPECT_FALSE(IrgendeineMarke(f.Feld));
        EXPECT_EQ(ZaehleFelder(f.Feld), gefuellt);
    }
}

namespace
{
// The eight stages in their order, each with the fixture of its neighbour below.
struct TReihenfolgeFall
{
    const char* Name;
    TStufenRoutine Frueher;
    TStufe FruehereStufe;
    TStufenRoutine Spaeter;
    std::vector<TZellAngabe> Zellen;
};

// Each grid lets both neighbouring stages act and no stage before the earlier one: every digit of
// a box has no place or at least two, and every digit with two places in a box has them in
// different rows and columns unless the case is about that.
// clang-format off
const TReihenfolgeFall Reihenfolgefaelle[] = {
    {"NakedSingleBeforeHiddenSingle",
     SichtbaresEinzelfeld, TStufe::SichtbaresEinzelfeld, VerstecktesEinzelfeld,
     {{1, 1, "12"}, {8, 8, "5"}}},
    {"HiddenSingleBeforeLockedCandidates",
     VerstecktesEinzelfeld, TStufe::VerstecktesEinzelfeld, BlockierteMoeglichkeiten,
     {{0, 0, "34"}, {1, 0, "34"}, {5, 0, "35"}, {4, 1, "35"}, {8, 8, "12"}}},
    {"LockedCandidatesBeforeNakedPairsInRows",
     BlockierteMoeglichkeiten, TStufe::BlockierteMoeglichkeiten, SichtbarePaerchenZeilen,
     {{0, 0, "45"}, {1, 0, "45"}, {5, 0, "45"}, {4, 1, "45"},
      {0, 4, "12"}, {1, 3, "12"}, {3, 4, "12"}, {4, 5, "12"}, {6, 4, "123"}, {7, 5, "123"}}},
    {"NakedPairsInRowsBeforeNakedPairsInColumns",
     SichtbarePaerchenZeilen, TStufe::SichtbarePaerchenZeilen, SichtbarePaerchenSpalten,
     {{0, 0, "12"}, {1, 1, "12"}, {4, 0, "12"}, {5, 2, "12"}, {8, 0, "123"}, {7, 1, "123"},
      {3, 3, "56"}, {4, 4, "56"}, {3, 6, "56"}, {3, 8, "567"}, {4, 7, "567"}}},
    {"NakedPairsInColumnsBeforeHiddenPairsInRows",
     SichtbarePaerchenSpalten, TStufe::SichtbarePaerchenSpalten, UnsichtbaresPaerchenZeilen,
     {{0, 0, "129"}, {1, 1, "129"}, {4, 0, "12"}, {5, 2, "12"},
      {3, 3, "56"}, {4, 4, "56"}, {3, 6, "56"}, {3, 8, "567"}, {4, 7, "567"}}},
    {"HiddenPairsInRowsBeforeHiddenPairsInColumns",
     UnsichtbaresPaerchenZeilen, TStufe::UnsichtbaresPaerchenZeilen, UnsichtbaresPaerchenSpalten,
     {{0, 0, "129"}, {1, 1, "129"}, {4, 0, "12"}, {5, 2, "12"},
      {8, 3, "347"}, {7, 4, "347"}, {8, 7, "34"}, {7, 8, "34"}}},
    {"HiddenPairsInColumnsBeforeHiddenPairsInBoxes",
     UnsichtbaresPaerchenSpalten, TStufe::UnsichtbaresPaerchenSpalten, UnsichtbarePaerchenBloecke,
     {{0, 0, "129"}, {1, 1, "12"}, {2, 0, "39"}, {2, 1, "39"}, {2, 2, "39"},
      {8, 3, "347"}, {7, 4, "347"}, {8, 7, "34"}, {7, 8, "34"}}},
};
// clang-format on

std::ostream& operator<<(std::ostream& s, const TReihenfolgeFall& f)
{
    return s << f.Name;
}
} // namespace

class Stufenreihenfolge : public testing::TestWithParam<TReihenfolgeFall>
{
};

// Rule: the stages are tried in their fixed order, so of two stages that both could act the
// earlier one makes the step, wherever the later one's finding lies.
TEST_P(Stufenreihenfolge, EarlierOfTwoApplicableStagesMakesTheStep)
{
    const TReihenfolgeFall& f = GetParam();
    const TFeld raster = Raster(f.Zellen);
    TFeld frueher = raster;
    TFeld spaeter = raster;
    ASSERT_TRUE(f.Frueher(frueher, TMarkierung::An).Gewirkt()) << "earlier stage finds nothing";
    ASSERT_TRUE(f.Spaeter(spaeter, TMarkierung::An).Gewirkt()) << "later stage finds nothing";

    TFeld feld = raster;
    const TSchritt s = NaechsterSchritt(feld);
    EXPECT_EQ(s.Stufe, f.FruehereStufe);
    EXPECT_EQ(s.Text, StufenText(f.FruehereStufe));
    TFeld sweep = raster;
    EXPECT_EQ(WendeErsteStufeAn(sweep, TMarkierung::Aus).Stufe, f.FruehereStufe);
}

INSTANTIATE_TEST_SUITE_P(Stufen,
                         Stufenreihenfolge,
                         testing::ValuesIn(Reihenfolgefaelle),
                         [](const auto& fall) { return std::string(fall.param.Name); });

// Singles are enough for the simplest puzzles: stepping each to the end fills it without a
// conflict, and no step leaves a mark behind.
TEST(NaechsterSchritt, SteppingEasyPuzzlesEndsInValidSolutions)
{
    const std::vector<std::string> puzzles = LiesPuzzles("qqwing_simple_rot180_200.txt");
    ASSERT_EQ(puzzles.size(), 200u);
    int geloest = 0;
    for (const std::string& zeile : puzzles) {
        TFeld feld = FeldAusText(zeile);
        BerechneKandidaten(feld);
        for (int schritt = 0; schritt < 1000; ++schritt) {
            const TSchritt s = NaechsterSchritt(feld);
            ASSERT_FALSE(IrgendeineMarke(feld)) << zeile;
            ASSERT_TRUE(OhneKonflikt(feld)) << zeile;
            if (s.Art == TSchrittArt::NichtsZuLoesen || s.Art == TSchrittArt::KeinHinweis) {
                break;
            }
        }
        geloest += ZaehleFelder(feld) == 81 ? 1 : 0;
    }
    EXPECT_EQ(geloest, 200);
}

// Each stage announces itself with its own status text; the pair stages share theirs by
// technique, singular for rows and columns, plural for boxes.
TEST(StufenText, EveryStageHasItsStatusText)
{
    const std::pair<TStufe, std::string_view> texte[] = {
        {TStufe::SichtbaresEinzelfeld, "sichtbares Einzelfeld (Naked Single)"},
        {TStufe::VerstecktesEinzelfeld, "verstecktes Einzelfeld (Hidden Single)"},
        {TStufe::BlockierteMoeglichkeiten,
         "Ausschluss möglich: blockierte Möglichkeiten1 (Locked Candidates 1)"},
        {TStufe::SichtbarePaerchenZeilen, "Ausschluss möglich: sichtbare Pärchen (Naked Pairs)"},
        {TStufe::SichtbarePaerchenSpalten, "Ausschluss möglich: sichtbare Pärchen (Naked Pairs)"},
        {TStufe::UnsichtbaresPaerchenZeilen,
         "Ausschluss möglich: unsichtbares Pärchen (Hidden Pair)"},
        {TStufe::UnsichtbaresPaerchenSpalten,
         "Ausschluss möglich: unsichtbares Pärchen (Hidden Pair)"},
        {TStufe::UnsichtbarePaerchenBloecke,
         "Ausschluss möglich: unsichtbare Pärchen (Hidden Pairs)"},
        {TStufe::Keine, ""},
    };
    for (const auto& [stufe, text] : texte) {
        EXPECT_EQ(StufenText(stufe), text) << static_cast<int>(stufe);
    }
}

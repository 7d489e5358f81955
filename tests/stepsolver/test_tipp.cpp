// Graded hints and explanations: what the hint reveals at each level, that it is the very step
// the next-step command takes, and the sentences that explain each stage's step.

#include "core/kandidaten.h"
#include "stepsolver/erklaerung.h"
#include "stepsolver/tipp.h"
#include "tests/hilfen/puzzles.h"
#include "tests/stepsolver/raster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Opening a puzzle: digits, locked givens, fresh candidates.
TFeld Geoeffnet(std::string_view text81)
{
    TFeld feld = FeldAusText(text81);
    for (auto& spalte : feld.Zellen) {
        for (auto& zelle : spalte) {
            zelle.Gesperrt = zelle.Wert != 0;
        }
    }
    BerechneKandidaten(feld);
    return feld;
}

struct TTippFall
{
    const char* Name;
    const char* Raetsel;
    TStufe Stufe;           // the stage whose first step the case looks at
    int SchritteDavor;      // next-step commands run before that step is the next one
    const char* Texte[3];   // hint texts at levels 1..3
    const char* Erklaerung; // the explanation of that step
};

// Per stage a public puzzle that needs exactly that stage as its hardest; the case is the first
// step of that stage on the way through it.
const TTippFall TippFaelle[] = {
    // clang-format off
    {"SichtbaresEinzelfeld",
     "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
     TStufe::SichtbaresEinzelfeld,
     0,
     {"Tipp: Sichtbares Einzelfeld (Naked Single) in Zeile 5.",
      "Tipp: Sichtbares Einzelfeld (Naked Single) in Zeile 5. Kästchen: Zeile 5, Spalte "
         "6.",
      "Tipp: Sichtbares Einzelfeld (Naked Single) in Zeile 5. Kästchen: Zeile 5, Spalte "
         "6. Ziffer: 4."},
     "Sichtbares Einzelfeld (Naked Single) in Zeile 5. Im Kästchen Zeile 5, Spalte 6 "
         "ist nur noch die 4 möglich. Die 7 und 8 stehen schon in Zeile 5, die 2, 3, 5, 6 "
         "und 9 stehen schon in Spalte 6 und die 1 steht schon im Block Mitte. Also gehört "
         "die 4 in dieses Kästchen."},
    {"VerstecktesEinzelfeld",
     "................12....34...........3..5..6....612........5...6.3..7..4..8.2......",
     TStufe::VerstecktesEinzelfeld,
     0,
     {"Tipp: Verstecktes Einzelfeld (Hidden Single) im Block links Mitte.",
      "Tipp: Verstecktes Einzelfeld (Hidden Single) im Block links Mitte. Kästchen: "
         "Zeile 5, Spalte 2.",
      "Tipp: Verstecktes Einzelfeld (Hidden Single) im Block links Mitte. Kästchen: "
         "Zeile 5, Spalte 2. Ziffer: 3."},
     "Verstecktes Einzelfeld (Hidden Single) im Block links Mitte. Im Block links "
         "Mitte kann die 3 nur noch in das Kästchen Zeile 5, Spalte 2. Die 3 steht schon "
         "in Zeile 4, Spalte 9 (Vorgabe); darum scheiden die Kästchen Zeile 4, Spalte 1, 2 "
         "und 3 aus. Die 3 steht schon in Zeile 8, Spalte 1 (Vorgabe); darum scheiden die "
         "Kästchen Spalte 1, Zeile 5 und 6 aus. Die übrigen Kästchen des Blocks sind schon "
         "ausgefüllt. Also gehört die 3 in das Kästchen Zeile 5, Spalte 2, auch wenn dort "
         "noch andere Ziffern möglich wären."},
    {"BlockierteMoeglichkeiten",
     ".................1....23.4......452...6.......718........1....724...9...3........",
     TStufe::BlockierteMoeglichkeiten,
     7,
     {"Tipp: Blockierte Möglichkeiten (Locked Candidates) im Block links Mitte.",
      "Tipp: Blockierte Möglichkeiten (Locked Candidates) im Block links Mitte. "
         "Kästchen: Zeile 4, Spalte 2 und 3.",
      "Tipp: Blockierte Möglichkeiten (Locked Candidates) im Block links Mitte. "
         "Kästchen: Zeile 4, Spalte 2 und 3. Ziffer: 3."},
     "Blockierte Möglichkeiten (Locked Candidates) im Block links Mitte. Im Block "
         "links Mitte kann die 3 nur in den Kästchen Zeile 4, Spalte 2 und 3 stehen; beide "
         "liegen in Zeile 4. Die 3 steht schon in Zeile 9, Spalte 1 (Vorgabe); darum "
         "scheiden die Kästchen Spalte 1, Zeile 4, 5 und 6 aus. Eines der beiden Kästchen "
         "bekommt also die 3, und in Zeile 4 kann sie außerhalb dieses Blocks nirgends "
         "mehr stehen. Gestrichen wird darum: die 3 in Zeile 4, Spalte 4; die 3 in Zeile "
         "4, Spalte 5; die 3 in Zeile 4, Spalte 9."},
    {"SichtbarePaerchenZeilen",
     ".................1....23..........2...14....536.....7....8.......415.....7....36.",
     TStufe::SichtbarePaerchenZeilen,
     40,
     {"Tipp: Sichtbares Pärchen (Naked Pair) in Zeile 4.",
      "Tipp: Sichtbares Pärchen (Naked Pair) in Zeile 4. Kästchen: Zeile 4, Spalte 3 "
         "und 6.",
      "Tipp: Sichtbares Pärchen (Naked Pair) in Zeile 4. Kästchen: Zeile 4, Spalte 3 "
         "und 6. Ziffern: 8 und 9."},
     "Sichtbares Pärchen (Naked Pair) in Zeile 4. In Zeile 4 haben die Kästchen Zeile "
         "4, Spalte 3 und 6 beide nur noch die Möglichkeiten 8 und 9. Diese zwei Ziffern "
         "verteilen sich also auf diese zwei Kästchen und können in keinem anderen "
         "Kästchen der Zeile stehen. Gestrichen wird darum: die 9 in Zeile 4, Spalte 1; "
         "die 8 und 9 in Zeile 4, Spalte 2."},
    {"SichtbarePaerchenSpalten",
     ".................1..2..3.4.......25.....1.....6..7.3.....46...82....5...37.......",
     TStufe::SichtbarePaerchenSpalten,
     31,
     {"Tipp: Sichtbares Pärchen (Naked Pair) in Spalte 5.",
      "Tipp: Sichtbares Pärchen (Naked Pair) in Spalte 5. Kästchen: Spalte 5, Zeile 3 "
         "und 9.",
      "Tipp: Sichtbares Pärchen (Naked Pair) in Spalte 5. Kästchen: Spalte 5, Zeile 3 "
         "und 9. Ziffern: 8 und 9."},
     "Sichtbares Pärchen (Naked Pair) in Spalte 5. In Spalte 5 haben die Kästchen "
         "Spalte 5, Zeile 3 und 9 beide nur noch die Möglichkeiten 8 und 9. Diese zwei "
         "Ziffern verteilen sich also auf diese zwei Kästchen und können in keinem anderen "
         "Kästchen der Spalte stehen. Gestrichen wird darum: die 8 und 9 in Zeile 1, "
         "Spalte 5; die 8 und 9 in Zeile 2, Spalte 5; die 8 und 9 in Zeile 4, Spalte 5."},
    {"UnsichtbaresPaerchenZeilen",
     ".................1..2..3........425..1...6...7............1..8...48...9..6..7...3",
     TStufe::UnsichtbaresPaerchenZeilen,
     21,
     {"Tipp: Unsichtbares Pärchen (Hidden Pair) in Zeile 7.",
      "Tipp: Unsichtbares Pärchen (Hidden Pair) in Zeile 7. Kästchen: Zeile 7, Spalte 4 "
         "und 9.",
      "Tipp: Unsichtbares Pärchen (Hidden Pair) in Zeile 7. Kästchen: Zeile 7, Spalte 4 "
         "und 9. Ziffern: 4 und 6."},
     "Unsichtbares Pärchen (Hidden Pair) in Zeile 7. In Zeile 7 können die 4 und 6 nur "
         "in den Kästchen Zeile 7, Spalte 4 und 9 stehen. Diese zwei Kästchen müssen also "
         "die 4 und 6 aufnehmen; für andere Ziffern bleibt dort kein Platz. Gestrichen "
         "wird darum: die 2, 3, 5 und 9 in Zeile 7, Spalte 4; die 2 und 5 in Zeile 7, "
         "Spalte 9."},
    {"UnsichtbaresPaerchenSpalten",
     ".................1..2..3.4......2.5..1.....6.784..........1........8.7....9...32.",
     TStufe::UnsichtbaresPaerchenSpalten,
     39,
     {"Tipp: Unsichtbares Pärchen (Hidden Pair) in Spalte 4.",
      "Tipp: Unsichtbares Pärchen (Hidden Pair) in Spalte 4. Kästchen: Spalte 4, Zeile "
         "7 und 8.",
      "Tipp: Unsichtbares Pärchen (Hidden Pair) in Spalte 4. Kästchen: Spalte 4, Zeile "
         "7 und 8. Ziffern: 2 und 3."},
     "Unsichtbares Pärchen (Hidden Pair) in Spalte 4. In Spalte 4 können die 2 und 3 "
         "nur in den Kästchen Spalte 4, Zeile 7 und 8 stehen. Diese zwei Kästchen müssen "
         "also die 2 und 3 aufnehmen; für andere Ziffern bleibt dort kein Platz. "
         "Gestrichen wird darum: die 5, 6 und 7 in Zeile 7, Spalte 4; die 4, 5, 6 und 9 in "
         "Zeile 8, Spalte 4."},
    {"UnsichtbarePaerchenBloecke",
     ".................1..2..3.4......5..6.3...2...17......8....1.7......8...4..5...2..",
     TStufe::UnsichtbarePaerchenBloecke,
     22,
     {"Tipp: Unsichtbares Pärchen (Hidden Pair) im Block Mitte unten.",
      "Tipp: Unsichtbares Pärchen (Hidden Pair) im Block Mitte unten. Kästchen: Spalte "
         "4, Zeile 7 und 8.",
      "Tipp: Unsichtbares Pärchen (Hidden Pair) im Block Mitte unten. Kästchen: Spalte "
         "4, Zeile 7 und 8. Ziffern: 2 und 5."},
     "Unsichtbares Pärchen (Hidden Pair) im Block Mitte unten. Im Block Mitte unten "
         "können die 2 und 5 nur in den Kästchen Spalte 4, Zeile 7 und 8 stehen. Diese "
         "zwei Kästchen müssen also die 2 und 5 aufnehmen; für andere Ziffern bleibt dort "
         "kein Platz. Gestrichen wird darum: die 3, 4, 6 und 9 in Zeile 7, Spalte 4; die "
         "3, 7 und 9 in Zeile 8, Spalte 4."},
    // clang-format on
};

void PrintTo(const TTippFall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class TippJeStufe : public testing::TestWithParam<TTippFall>
{
};

// Rule: each reveal level adds to the last (technique and unit, then cells, then digits), the
// hint leaves the grid alone, and the explanation names unit, digits, cells, causes and strikes.
TEST_P(TippJeStufe, RevealsTechniqueCellsAndDigitAndExplainsTheStep)
{
    const TTippFall& fall = GetParam();
    TFeld feld = Geoeffnet(fall.Raetsel);
    for (int i = 0; i < fall.SchritteDavor; ++i) {
        ASSERT_NE(NaechsterSchritt(feld).Stufe, TStufe::Keine);
    }
    const TFeld vorher = feld;
    const TTipp tipp = SucheTipp(feld);
    EXPECT_EQ(feld, vorher) << "a hint must not change the grid";
    ASSERT_EQ(tipp.Schritt.Stufe, fall.Stufe);
    for (int stufe = 1; stufe <= TippStufen; ++stufe) {
        EXPECT_EQ(TippText(tipp, stufe), fall.Texte[stufe - 1]) << "level " << stufe;
    }
    EXPECT_EQ(ErklaereSchritt(tipp.Vorher, tipp.Schritt.Befund), fall.Erklaerung);

    // Level 1 highlights the whole unit, which holds the cells named from level 2 on.
    const std::vector<TOrt> einheit = TippFelder(tipp, 1);
    const std::vector<TOrt> zellen = TippFelder(tipp, 2);
    EXPECT_EQ(einheit.size(), 9u);
    EXPECT_EQ(zellen, AlsVektor(tipp.Schritt.Befund.Muster));
    for (const TOrt ort : zellen) {
        EXPECT_NE(std::find(einheit.begin(), einheit.end(), ort), einheit.end());
    }

    // The step the hint leads to is the next-step command's step.
    const TSchritt schritt = NaechsterSchritt(feld);
    EXPECT_EQ(schritt.Stufe, tipp.Schritt.Stufe);
    EXPECT_EQ(schritt.Auswahl, tipp.Schritt.Auswahl);
    EXPECT_EQ(schritt.Ziffer, tipp.Schritt.Ziffer);
}

INSTANTIATE_TEST_SUITE_P(Stufen, TippJeStufe, testing::ValuesIn(TippFaelle), [](const auto& fall) {
    return std::string(fall.param.Name);
});

// Rule: the explanation of a hidden single blames each other cell of the box on the placed
// digit that sees it (row before column; givens called "Vorgabe") or, when none does, on an
// earlier step.
TEST(Erklaerung, HiddenSingleNamesGivensPlacedDigitsAndEarlierSteps)
{
    TFeld feld = Raster({
        {0, 0, "58"},
        {1, 0, "8"},
        {2, 0, "89"},
        {0, 1, "9"},
        {1, 1, "", 4},
        {2, 1, "89"},
        {6, 0, "", 5},
        {2, 5, "", 5},
    });
    feld[6][0].Gesperrt = true;
    const TFeld vorher = feld;
    const TStufenErgebnis b = VerstecktesEinzelfeld(feld, TMarkierung::Aus);
    ASSERT_EQ(b.Stufe, TStufe::VerstecktesEinzelfeld);
    EXPECT_EQ(ErklaereSchritt(vorher, b),
              "Verstecktes Einzelfeld (Hidden Single) im Block links oben. Im Block links oben "
              "kann die 5 nur noch in das Kästchen Zeile 1, Spalte 1. Die 5 steht schon in Zeile "
              "1, Spalte 7 (Vorgabe); darum scheiden die Kästchen Zeile 1, Spalte 2 und 3 aus. "
              "Die 5 steht schon in Zeile 6, Spalte 3; darum scheiden die Kästchen Spalte 3, "
              "Zeile 2 und 3 aus. In den Kästchen Zeile 2, Spalte 1; Zeile 3, Spalte 1 und Zeile "
              "3, Spalte 2 wurde die 5 schon durch einen früheren Schritt gestrichen. Die übrigen "
              "Kästchen des Blocks sind schon ausgefüllt. Also gehört die 5 in das Kästchen Zeile "
              "1, Spalte 1, auch wenn dort noch andere Ziffern möglich wären.");
}

// Rule: without a step the hint says what the next-step command would say, at every level,
// and highlights nothing.
TEST(Tipp, FullOrStalledGridGivesTheCommandsOwnText)
{
    const TTipp voll = SucheTipp(Geoeffnet(Loesung));
    const TTipp leer = SucheTipp(Geoeffnet(std::string(81, '.')));
    for (int stufe = 1; stufe <= TippStufen; ++stufe) {
        EXPECT_EQ(TippText(voll, stufe), "Es gibt nicht mehr zu lösen!");
        EXPECT_EQ(TippText(leer, stufe), "Kein Hinweis möglich");
        EXPECT_TRUE(TippFelder(voll, stufe).empty());
        EXPECT_TRUE(TippFelder(leer, stufe).empty());
    }
    EXPECT_FALSE(voll.HatSchritt());
    EXPECT_FALSE(leer.HatSchritt());
}

// Rule: on every grid along the way, the hint's final step is exactly the next-step command's
// step: same stage, cell, digit, marks and resulting grid.
TEST(Tipp, FinalStepEqualsTheNextStepCommandOnAPublicSet)
{
    for (const char* satz : {"qqwing_expert_nosym_200_every2.txt", "top95.txt"}) {
        const std::vector<std::string> raetsel = LiesPuzzles(satz);
        ASSERT_GT(raetsel.size(), 90u) << satz;
        int schritte = 0;
        for (const std::string& text : raetsel) {
            TFeld feld = Geoeffnet(text);
            while (true) {
                const TTipp tipp = SucheTipp(feld);
                TFeld nachTipp = tipp.Vorher;
                NaechsterSchritt(nachTipp);
                const TSchritt schritt = NaechsterSchritt(feld);
                ASSERT_EQ(tipp.Schritt.Art, schritt.Art) << text;
                ASSERT_EQ(tipp.Schritt.Stufe, schritt.Stufe) << text;
                ASSERT_EQ(tipp.Schritt.Auswahl, schritt.Auswahl) << text;
                ASSERT_EQ(tipp.Schritt.Ziffer, schritt.Ziffer) << text;
                ASSERT_EQ(nachTipp, feld) << text;
                if (!tipp.HatSchritt()) {
                    break;
                }
                ++schritte;
            }
        }
        EXPECT_GT(schritte, 1000) << satz;
    }
}
} // namespace

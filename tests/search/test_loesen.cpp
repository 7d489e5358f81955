#include "search/loesen.h"

#include "core/kandidaten.h"
#include "tests/hilfen/gitter.h"
#include "tests/hilfen/puzzles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string Voll = "123456789456789123789123456214365897365897214"
                         "897214365531642978642978531978531642";

// Cells (0,0) (1,0) (0,3) (1,3) hold 1 2 / 2 1: emptied, the grid has exactly two solutions.
const std::string Zwei = MitLeeren(Voll, {0, 1, 27, 28});
// The same with 2 and 1 swapped in row 0: the lexicographically larger solution.
const std::string ZweiteLoesung = "21" + Voll.substr(2, 25) + "12" + Voll.substr(29);

TFeld Geoeffnet(const std::string& text)
{
    TFeld feld = FeldAusText(text);
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            feld[c][r].Gesperrt = feld[c][r].Wert != 0;
        }
    }
    BerechneKandidaten(feld);
    return feld;
}

std::vector<std::string> Texte(const TLoesenErgebnis& e)
{
    std::vector<std::string> t;
    for (const auto& m : e.Meldungen) {
        t.push_back(m.Text);
    }
    return t;
}

// A full or an empty grid gets only its warning: no search, grid and counters untouched.
TEST(LoeseSudokuTest, FullOrEmptyGridOnlyWarns)
{
    TFeld voll = Geoeffnet(Voll);
    voll[4][4].Kandidaten.Leer();                    // not recomputed
    TFeld falsch = Geoeffnet("11" + Voll.substr(2)); // full, though it breaks a rule
    const TFeld leer = Geoeffnet(std::string(81, '.'));
    struct Fall
    {
        TFeld Feld;
        TLoesenArt Art;
        const char* Text;
    };
    for (const Fall& f : {Fall{voll, TLoesenArt::SchonGeloest, "Das Rätsel ist schon gelöst!"},
                          Fall{falsch, TLoesenArt::SchonGeloest, "Das Rätsel ist schon gelöst!"},
                          Fall{leer, TLoesenArt::NichtsZuLoesen, "Es gibt NICHTS zu lösen!"}}) {
        TSuche suche;
        suche.Loesungen = 5;
        const TLoesenErgebnis e = LoeseSudoku(f.Feld, suche);
        EXPECT_EQ(e.Art, f.Art);
        ASSERT_EQ(e.Meldungen.size(), 1u);
        EXPECT_EQ(e.Meldungen[0].Art, TMeldungsArt::Warnung);
        EXPECT_EQ(e.Meldungen[0].Text, f.Text);
        EXPECT_EQ(e.Feld, f.Feld);
        EXPECT_FALSE(e.LoesungGefunden);
        EXPECT_EQ(suche.Loesungen, 5);
    }
}

// One solution: it replaces the grid (givens stay locked), no message, a history entry is due.
TEST(LoeseSudokuTest, UniquePuzzleLeavesItsSolutionWithoutMessage)
{
    const TFeld feld = Geoeffnet(MitLeeren(Voll, {0, 10, 20, 30, 40, 50, 60, 70, 80}));
    TSuche suche;
    suche.Loesungen = 9;  // cleared by the command
    suche.Abbruch = true; // cleared by the command
    suche.LoesungGefunden = true;
    std::vector<std::string> nummern;
    suche.BeiLoesung = [&](const TFeld&) { nummern.push_back(LoesungsNummer(suche.Loesungen)); };
    const TLoesenErgebnis e = LoeseSudoku(feld, suche);
    EXPECT_EQ(e.Art, TLoesenArt::Gesucht);
    EXPECT_EQ(FeldAlsText(e.Feld), Voll);
    EXPECT_EQ(e.Loesungen, 1);
    EXPECT_TRUE(e.LoesungGefunden);
    EXPECT_TRUE(e.Meldungen.empty());
    EXPECT_FALSE(e.Konflikt);
    EXPECT_EQ(nummern, std::vector<std::string>{"1-te Lösung"});
    EXPECT_TRUE(e.Feld[1][0].Gesperrt);
    EXPECT_FALSE(e.Feld[0][0].Gesperrt);
    EXPECT_EQ(e.Feld[0][0].Kandidaten.Text(), "123456789");
}

// Several solutions: the last one in reading order stays, and the count is reported.
TEST(LoeseSudokuTest, SeveralSolutionsLeaveTheLastAndReportTheCount)
{
    TSuche suche;
    const TLoesenErgebnis e = LoeseSudoku(Geoeffnet(Zwei), suche);
    EXPECT_EQ(FeldAlsText(e.Feld), ZweiteLoesung);
    EXPECT_EQ(e.Loesungen, 2);
    EXPECT_TRUE(e.LoesungGefunden);
    EXPECT_EQ(Texte(e), std::vector<std::string>{"Keine eindeutige Lösung, 2 Möglichkeiten!"});
    EXPECT_EQ(e.Meldungen[0].Art, TMeldungsArt::Fehler);
}

// Stopped at the first solution, the command keeps that one and reports no ambiguity.
TEST(LoeseSudokuTest, AbortFromTheSolutionHookKeepsWhatWasFound)
{
    TSuche suche;
    suche.BeiLoesung = [&](const TFeld&) { suche.Abbruch = true; };
    const TLoesenErgebnis e = LoeseSudoku(Geoeffnet(Zwei), suche);
    EXPECT_EQ(e.Loesungen, 1);
    EXPECT_EQ(FeldAlsText(e.Feld), Voll);
    EXPECT_TRUE(e.Meldungen.empty());
}

// No solution: digits unchanged with fresh candidates, an error, no history entry; givens that
// break a rule are named.
TEST(LoeseSudokuTest, NoSolutionKeepsThePuzzleAndNamesAConflict)
{
    const std::string unloesbar = LiesPuzzles("nosolution_500.txt", 1, 1).at(0);
    const std::string konflikt = "5" + std::string(71, '.') + "5" + std::string(8, '.');
    for (const std::string& text : {unloesbar, konflikt}) {
        TFeld feld = Geoeffnet(text);
        feld[8][8].Kandidaten.Leer(); // recomputed by the command
        TSuche suche;
        const TLoesenErgebnis e = LoeseSudoku(feld, suche);
        EXPECT_EQ(e.Feld, Geoeffnet(text));
        EXPECT_EQ(e.Loesungen, 0);
        EXPECT_FALSE(e.LoesungGefunden);
        EXPECT_EQ(Texte(e), std::vector<std::string>{"Keine Lösung gefunden!"});
    }
    TSuche suche;
    const TLoesenErgebnis e = LoeseSudoku(Geoeffnet(konflikt), suche);
    ASSERT_TRUE(e.Konflikt);
    EXPECT_EQ(*e.Konflikt, (TKonflikt{5, TEinheit::Spalte, 0}));
    EXPECT_EQ(KonfliktText(*e.Konflikt), "Die Ziffer 5 steht zweimal in Spalte 1.");
}
} // namespace

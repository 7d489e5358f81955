#include "search/suche.h"

#include "core/kandidaten.h"
#include "tests/search/such_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// A complete valid grid; cells (0,0) (1,0) (0,3) (1,3) hold 1 2 / 2 1, a swappable rectangle.
const std::string Voll = "123456789"
                         "456789123"
                         "789123456"
                         "214365897"
                         "365897214"
                         "897214365"
                         "531642978"
                         "642978531"
                         "978531642";

std::string MitLeeren(std::string text, std::initializer_list<int> zellen)
{
    for (int z : zellen) {
        text[static_cast<std::size_t>(z)] = '.';
    }
    return text;
}

const std::string Eindeutig =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// The rectangle emptied: the two ways to fill it are both solutions.
const std::string ZweiLoesungen = MitLeeren(Voll, {0, 1, 27, 28});
// Consistent-looking givens without a solution (first line of the no-solution set).
const std::string Unloesbar =
    "...............6.1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

int Zaehle(const TFeld& feld, std::int32_t start = 0)
{
    TSuche suche;
    suche.Loesungen = start;
    ZaehleLoesungen(feld, suche);
    return suche.Loesungen - start;
}

struct TZaehlFall
{
    const char* Name;
    std::string Text;
    int Erwartet;
};

class ZaehlenTest : public testing::TestWithParam<TZaehlFall>
{
};

// The count grows by 0, 1 or 2 for none, one or several solutions, from any start value.
TEST_P(ZaehlenTest, CountGrowsByNoneOneOrTwo)
{
    const auto& fall = GetParam();
    const TFeld feld = RaetselMitKandidaten(fall.Text);
    EXPECT_EQ(Zaehle(feld), fall.Erwartet);
    EXPECT_EQ(Zaehle(feld, 7), fall.Erwartet);
    if (fall.Text.find('.') != std::string::npos && !SucheKonflikt(feld)) {
        EXPECT_EQ(static_cast<int>(ReferenzLoesungen(fall.Text, 2).size()), fall.Erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures,
    ZaehlenTest,
    testing::Values(
        TZaehlFall{"unique", Eindeutig, 1},
        TZaehlFall{"one_cell_missing", MitLeeren(Voll, {40}), 1},
        TZaehlFall{"rectangle", ZweiLoesungen, 2},
        TZaehlFall{"many", MitLeeren(Voll, {0, 1, 27, 28, 60, 61, 62, 70, 71, 80}), 2},
        TZaehlFall{"empty_grid", std::string(81, '.'), 2},
        TZaehlFall{"no_solution", Unloesbar, 0},
        TZaehlFall{"full_grid_counts_nothing", Voll, 0},
        // Both grids could be completed around the clash if the givens were not checked.
        TZaehlFall{"conflict_in_row", "11" + std::string(79, '.'), 0},
        TZaehlFall{
            "conflict_in_column", "5" + std::string(71, '.') + "5" + std::string(8, '.'), 0}),
    [](const auto& fall) { return std::string(fall.param.Name); });

// Only the first empty cell's candidate string is read: a struck digit there is not tried.
TEST(ZaehleLoesungenTest, StruckDigitsOfTheFirstEmptyCellAreNotTried)
{
    TFeld feld = RaetselMitKandidaten(ZweiLoesungen);
    feld[0][0].Kandidaten[0] = Gestrichen; // 1 no longer tried at the first empty cell
    EXPECT_EQ(Zaehle(feld), 1);
    feld[0][0].Kandidaten.Leer();
    EXPECT_EQ(Zaehle(feld), 0);
    // Strikes elsewhere are ignored: the digits decide.
    TFeld andere = RaetselMitKandidaten(ZweiLoesungen);
    andere[1][0].Kandidaten.Leer();
    EXPECT_EQ(Zaehle(andere), 2);
}

// NachVersuch runs after every trial, and Abbruch from it stops the count at once.
TEST(ZaehleLoesungenTest, AbortFromTheTrialHookStopsTheCount)
{
    const TFeld feld = RaetselMitKandidaten(std::string(81, '.'));
    TSuche suche;
    int versuche = 0;
    suche.NachVersuch = [&] {
        if (++versuche == 3) {
            suche.Abbruch = true;
        }
    };
    ZaehleLoesungen(feld, suche);
    EXPECT_EQ(versuche, 3);

    TSuche vorher;
    vorher.Abbruch = true;
    int n = 0;
    vorher.NachVersuch = [&] { ++n; };
    ZaehleLoesungen(feld, vorher);
    EXPECT_EQ(n, 1);
}

// Solutions come in the order of the grid read row by row, each once; the last one is final.
TEST(SucheLoesungenTest, FindsEverySolutionInReadingOrder)
{
    // The complete grid with rows 0 and 3 and three cells of row 6 emptied: 12 solutions.
    const std::string text = MitLeeren(
        Voll, {0, 1, 2, 3, 4, 5, 6, 7, 8, 27, 28, 29, 30, 31, 32, 33, 34, 35, 54, 55, 56});
    const auto erwartet = ReferenzLoesungen(text, 10000);
    ASSERT_GT(erwartet.size(), 2u);
    ASSERT_LT(erwartet.size(), 10000u);

    TFeld feld = RaetselMitKandidaten(text);
    feld[0][1].Gesperrt = true;
    TSuche suche;
    std::vector<std::string> gefunden;
    TFeld letzte;
    suche.BeiLoesung = [&](const TFeld& f) {
        gefunden.push_back(FeldAlsText(f));
        letzte = f;
    };
    SucheLoesungen(feld, suche);
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_EQ(suche.Loesungen, static_cast<int>(erwartet.size()));
    EXPECT_TRUE(suche.LoesungGefunden);
    // The grid handed over keeps the flags and has sensible candidate strings.
    EXPECT_TRUE(letzte[0][1].Gesperrt);
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            EXPECT_EQ(letzte[c][r].Kandidaten.Text(), "123456789");
        }
    }
}

// No solution, a broken rule and a full grid announce nothing.
TEST(SucheLoesungenTest, AnnouncesNothingWithoutASolution)
{
    for (const std::string& text : {Unloesbar, "11" + std::string(79, '.'), Voll}) {
        TSuche suche;
        int angekuendigt = 0;
        suche.BeiLoesung = [&](const TFeld&) { ++angekuendigt; };
        SucheLoesungen(RaetselMitKandidaten(text), suche);
        EXPECT_EQ(angekuendigt, 0) << text;
        EXPECT_EQ(suche.Loesungen, 0) << text;
        EXPECT_FALSE(suche.LoesungGefunden) << text;
    }
}

// The first conflict names its digit and unit; a grid that breaks no rule has none.
TEST(SucheKonfliktTest, NamesTheFirstBrokenRule)
{
    EXPECT_FALSE(SucheKonflikt(FeldAusText(Voll)));
    EXPECT_FALSE(SucheKonflikt(FeldAusText(Eindeutig)));

    std::string zeile(81, '.');
    zeile[9 * 4 + 2] = '7';
    zeile[9 * 4 + 8] = '7';
    EXPECT_EQ(SucheKonflikt(FeldAusText(zeile)), (TKonflikt{7, TEinheit::Zeile, 4}));

    std::string spalte(81, '.');
    spalte[9 * 1 + 5] = '3';
    spalte[9 * 7 + 5] = '3';
    EXPECT_EQ(SucheKonflikt(FeldAusText(spalte)), (TKonflikt{3, TEinheit::Spalte, 5}));

    std::string block(81, '.');
    block[9 * 6 + 3] = '9';
    block[9 * 8 + 5] = '9';
    const auto k = SucheKonflikt(FeldAusText(block));
    EXPECT_EQ(k, (TKonflikt{9, TEinheit::Block, 7}));
    EXPECT_EQ(KonfliktText(*k), "Die Ziffer 9 steht zweimal in Block 8.");
}
} // namespace

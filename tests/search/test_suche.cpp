#include "search/suche.h"

#include "core/kandidaten.h"
#include "search/folgere.h"
#include "tests/hilfen/gitter.h"
#include "tests/hilfen/referenz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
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

// The two searches of the engine: the fast one the program uses and the plain one built on
// Folgere, which the fast one must agree with.
struct TSuchart
{
    const char* Name;
    void (*Zaehlen)(TFeld, TSuche&);
    void (*Suchen)(TFeld, TSuche&);
    // The count grows by at most 2 from any start value; the plain search stops once the
    // counter itself reaches 2 or more, so it is checked from 0 and "2" means "2 or more".
    bool ZaehltBisZwei;
};

void PrintTo(const TSuchart& art, std::ostream* aus)
{
    *aus << art.Name;
}
const TSuchart Sucharten[] = {
    {"Schnell", ZaehleLoesungen, SucheLoesungen, true},
    {"MitFolgere", ZaehleLoesungenMitFolgere, SucheLoesungenMitFolgere, false},
};

struct TZaehlFall
{
    const char* Name;
    std::string Text;
    int Erwartet; // 0, 1, or 2 for several
};

void PrintTo(const TZaehlFall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

// clang-format off
const TZaehlFall Zaehlfaelle[] = {
    {"unique", Eindeutig, 1},
    {"one_cell_missing", MitLeeren(Voll, {40}), 1},
    {"rectangle", ZweiLoesungen, 2},
    {"rectangle_of_the_other_grid", MitLeeren(std::string(Loesung), {3, 4, 30, 31}), 2},
    {"many", MitLeeren(Voll, {0, 1, 27, 28, 60, 61, 62, 70, 71, 80}), 2},
    {"empty_grid", std::string(81, '.'), 2},
    {"no_solution", Unloesbar, 0},
    {"full_grid_counts_nothing", Voll, 0},
};

// Givens that clash: the fast search checks them first; the plain one does not, and would
// search almost empty grids for a very long time.
const TZaehlFall Konfliktfaelle[] = {
    // Both grids could be completed around the clash if the givens were not checked.
    {"conflict_in_row", "11" + std::string(79, '.'), 0},
    {"conflict_in_column", "5" + std::string(71, '.') + "5" + std::string(8, '.'), 0},
};
// clang-format on

class Zaehlen : public testing::TestWithParam<std::tuple<TZaehlFall, TSuchart>>
{
};

// Rule: the count grows by 0, 1 or 2 (2 or more for the plain search) for none, one or several
// solutions, as the reference search finds; the fast search does so from any start value.
TEST_P(Zaehlen, CountGrowsByNoneOneOrSeveral)
{
    const auto& [fall, art] = GetParam();
    const TFeld feld = MitKandidaten(fall.Text);
    const std::vector<std::int32_t> starts =
        art.ZaehltBisZwei ? std::vector<std::int32_t>{0, 7} : std::vector<std::int32_t>{0};
    for (const std::int32_t start : starts) {
        TSuche suche;
        suche.Loesungen = start;
        art.Zaehlen(feld, suche);
        const int zuwachs = suche.Loesungen - start;
        EXPECT_EQ(art.ZaehltBisZwei ? zuwachs : std::min(zuwachs, 2), fall.Erwartet) << start;
    }
    if (fall.Text.find('.') != std::string::npos) {
        EXPECT_EQ(ReferenzAnzahl(fall.Text), fall.Erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures,
                         Zaehlen,
                         testing::Combine(testing::ValuesIn(Zaehlfaelle),
                                          testing::ValuesIn(Sucharten)),
                         [](const auto& probe) {
                             return std::string(std::get<0>(probe.param).Name) + "_" +
                                    std::get<1>(probe.param).Name;
                         });

INSTANTIATE_TEST_SUITE_P(Konflikte,
                         Zaehlen,
                         testing::Combine(testing::ValuesIn(Konfliktfaelle),
                                          testing::Values(Sucharten[0])),
                         [](const auto& probe) {
                             return std::string(std::get<0>(probe.param).Name) + "_" +
                                    std::get<1>(probe.param).Name;
                         });

// Only the first empty cell's candidate string is read: a struck digit there is not tried.
TEST(ZaehleLoesungenTest, StruckDigitsOfTheFirstEmptyCellAreNotTried)
{
    TFeld feld = MitKandidaten(ZweiLoesungen);
    feld[0][0].Kandidaten[0] = Gestrichen; // 1 no longer tried at the first empty cell
    EXPECT_EQ(Zaehle(feld), 1);
    feld[0][0].Kandidaten.Leer();
    EXPECT_EQ(Zaehle(feld), 0);
    // Strikes elsewhere are ignored: the digits decide.
    TFeld andere = MitKandidaten(ZweiLoesungen);
    andere[1][0].Kandidaten.Leer();
    EXPECT_EQ(Zaehle(andere), 2);
}

// NachVersuch runs after every trial, and Abbruch from it stops the count at once.
TEST(ZaehleLoesungenTest, AbortFromTheTrialHookStopsTheCount)
{
    const TFeld feld = MitKandidaten(std::string(81, '.'));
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

struct TAlleFall
{
    const char* Name;
    std::string Text;
};

void PrintTo(const TAlleFall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

// clang-format off
const TAlleFall Allefaelle[] = {
    {"rectangle", MitLeeren(std::string(Loesung), {3, 4, 30, 31})},
    {"two_rectangles", MitLeeren(std::string(Loesung), {3, 4, 30, 31, 57, 62, 66, 71})},
    {"top_band_empty", std::string(27, '.') + std::string(Loesung.substr(27))},
    // Rows 0 and 3 and three cells of row 6 emptied: 12 solutions.
    {"two_rows_and_three_cells",
     MitLeeren(Voll, {0, 1, 2, 3, 4, 5, 6, 7, 8, 27, 28, 29, 30, 31, 32, 33, 34, 35, 54, 55, 56})},
};
// clang-format on

class AlleLoesungen : public testing::TestWithParam<std::tuple<TAlleFall, TSuchart>>
{
};

// Rule: the solve searches announce every solution once, in the order of the grid read row by
// row, and count them.
TEST_P(AlleLoesungen, AnnouncedInReadingOrderEachOnce)
{
    const auto& [fall, art] = GetParam();
    const auto erwartet = ReferenzLoesungen(fall.Text, 10000);
    ASSERT_GE(erwartet.size(), 2u);
    ASSERT_LT(erwartet.size(), 10000u);

    TSuche suche;
    std::vector<std::string> gefunden;
    suche.BeiLoesung = [&](const TFeld& f) { gefunden.push_back(FeldAlsText(f)); };
    art.Suchen(MitKandidaten(fall.Text), suche);
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_EQ(suche.Loesungen, static_cast<int>(erwartet.size()));
    EXPECT_TRUE(suche.LoesungGefunden);
}

INSTANTIATE_TEST_SUITE_P(Fixtures,
                         AlleLoesungen,
                         testing::Combine(testing::ValuesIn(Allefaelle),
                                          testing::ValuesIn(Sucharten)),
                         [](const auto& probe) {
                             return std::string(std::get<0>(probe.param).Name) + "_" +
                                    std::get<1>(probe.param).Name;
                         });

// The grid handed to each announcement keeps the flags and has full candidate strings.
TEST(SucheLoesungenTest, AnnouncedGridsKeepTheFlags)
{
    TFeld feld = MitKandidaten(ZweiLoesungen);
    feld[0][1].Gesperrt = true;
    TSuche suche;
    int angekuendigt = 0;
    suche.BeiLoesung = [&](const TFeld& f) {
        ++angekuendigt;
        EXPECT_TRUE(f[0][1].Gesperrt);
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                EXPECT_EQ(f[c][r].Kandidaten.Text(), "123456789");
            }
        }
    };
    SucheLoesungen(feld, suche);
    EXPECT_GE(angekuendigt, 2);
}

// No solution, a broken rule and a full grid announce nothing.
TEST(SucheLoesungenTest, AnnouncesNothingWithoutASolution)
{
    for (const std::string& text : {Unloesbar, "11" + std::string(79, '.'), Voll}) {
        TSuche suche;
        int angekuendigt = 0;
        suche.BeiLoesung = [&](const TFeld&) { ++angekuendigt; };
        SucheLoesungen(MitKandidaten(text), suche);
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

#include "core/kandidaten.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const std::string Voll = "123456789";

TFeld Leer()
{
    return TFeld{};
}

// A complete, valid grid (row by row).
constexpr const char* Loesung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
} // namespace

// A fresh grid and a full grid both hold "123456789" everywhere after a recomputation.
TEST(BerechneKandidaten, EmptyAndFullGridsKeepAllNineDigits)
{
    for (TFeld feld : {Leer(), FeldAusText(Loesung)}) {
        BerechneKandidaten(feld);
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                EXPECT_EQ(feld[c][r].Kandidaten.Text(), Voll) << c << "," << r;
            }
        }
    }
}

// An empty cell holds exactly the digits no peer holds, each at its own position.
TEST(BerechneKandidaten, EmptyCellLosesRowColumnAndBoxDigitsInPlace)
{
    TFeld feld;
    feld[8][4].Wert = 1; // same row as (4,4)
    feld[4][0].Wert = 5; // same column
    feld[3][3].Wert = 9; // same box
    feld[0][0].Wert = 7; // unrelated
    feld[5][5].Wert = 1; // same box, digit already struck by the row
    BerechneKandidaten(feld);
    EXPECT_EQ(feld[4][4].Kandidaten.Text(), " 234 678 ");
    EXPECT_EQ(feld[4][4].Kandidaten.Kompakt(), "234678");
    EXPECT_EQ(feld[8][4].Kandidaten.Text(), Voll) << "filled cells keep the full string";
}

// A cell whose peers hold all nine digits ends with nine blanks, and no digit is a candidate;
// with one digit missing around it, exactly that digit is left.
TEST(BerechneKandidaten, CellWithAllDigitsAroundHasNineBlanks)
{
    TFeld eins = FeldAusText(Loesung);
    eins[4][4].Wert = 0;
    BerechneKandidaten(eins);
    EXPECT_EQ(eins[4][4].Kandidaten.Kompakt(), std::string(1, Loesung[4 * 9 + 4]));

    const std::string text = std::string("12345678.") + "........9" + std::string(63, '.');
    TFeld tot = FeldAusText(text);
    BerechneKandidaten(tot);
    EXPECT_EQ(tot[8][0].Kandidaten.Text(), std::string(9, ' '));
    for (int d = 1; d <= 9; ++d) {
        EXPECT_FALSE(tot[8][0].Kandidaten.Enthaelt(d));
    }
}

// Recomputation throws away eliminations that did not come from placed digits.
TEST(BerechneKandidaten, DiscardsStepEliminations)
{
    TFeld feld;
    feld[0][0].Wert = 3;
    BerechneKandidaten(feld);
    feld[5][5].Kandidaten[6] = ' ';
    BerechneKandidaten(feld);
    EXPECT_EQ(feld[5][5].Kandidaten.Text(), Voll);
}

// StreicheKandidat blanks the digit in empty peers of row, column and box, and nowhere else.
TEST(StreicheKandidat, StrikesEmptyPeersOnly)
{
    TFeld feld;
    feld[2][2].Wert = 4; // filled peer in the box: must not be touched
    feld[7][1].Wert = 6; // filled peer in the row
    feld[1][1].Wert = 4;
    StreicheKandidat(feld, 4, 1, 1);
    EXPECT_EQ(feld[8][1].Kandidaten.Text(), "123 56789") << "row";
    EXPECT_EQ(feld[1][8].Kandidaten.Text(), "123 56789") << "column";
    EXPECT_EQ(feld[0][2].Kandidaten.Text(), "123 56789") << "box";
    EXPECT_EQ(feld[2][2].Kandidaten.Text(), Voll) << "filled box peer untouched";
    EXPECT_EQ(feld[7][1].Kandidaten.Text(), Voll) << "filled row peer untouched";
    EXPECT_EQ(feld[1][1].Kandidaten.Text(), Voll) << "the placed cell itself";
    EXPECT_EQ(feld[4][4].Kandidaten.Text(), Voll) << "not a peer";
    EXPECT_EQ(feld[3][3].Kandidaten.Text(), Voll) << "diagonal neighbour box";
}

// Striking a digit that no peer holds any more leaves the grid exactly as it was.
TEST(StreicheKandidat, DigitAlreadyStruckChangesNothing)
{
    TFeld feld;
    feld[0][0].Wert = 8;
    BerechneKandidaten(feld);
    const TFeld vorher = feld;
    StreicheKandidat(feld, 8, 0, 0);
    EXPECT_EQ(feld, vorher);
}

// ZaehleFelder counts cells by Wert only.
TEST(ZaehleFelder, CountsFilledCellsByValue)
{
    EXPECT_EQ(ZaehleFelder(Leer()), 0);
    EXPECT_EQ(ZaehleFelder(FeldAusText(Loesung)), 81);
    TFeld feld;
    feld[3][7].Wert = 2;
    feld[3][7].Kandidaten.Leer();
    EXPECT_EQ(ZaehleFelder(feld), 1);
}

// Grids are values: a copy owns its candidates and flags.
TEST(TFeld, CopiesAreIndependent)
{
    TFeld a;
    a[1][2].Wert = 5;
    a[1][2].Gesperrt = true;
    a[1][2].Markiert = true;
    TFeld b = a;
    b[0][0].Kandidaten[0] = ' ';
    EXPECT_EQ(a[0][0].Kandidaten.Text(), Voll);
    EXPECT_TRUE(b[1][2].Gesperrt);
    EXPECT_TRUE(b[1][2].Markiert);
    EXPECT_EQ(FeldAlsText(FeldAusText(Loesung)), Loesung);
}

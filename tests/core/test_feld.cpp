#include "core/feld.h"

#include <gtest/gtest.h>

#include <cstring>

// A grid is a value: a copy taken right after a flag was set holds that flag. (gcc 12 at -O2
// with strict aliasing moved the flag's store behind the copy; the build turns that off.)
TEST(TFeld, CopyTakenRightAfterAStoreHoldsIt)
{
    TFeld feld = FeldAusText("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....4"
                             "19..5....8..79");
    feld[1][1].Gesperrt = true;
    feld[7][3].Markiert = true;
    const TFeld kopie = feld;
    EXPECT_EQ(std::memcmp(&kopie, &feld, sizeof(TFeld)), 0);
    EXPECT_EQ(kopie, feld);
}

// Notes are a per-cell set of nine bits: toggling a digit twice leaves the set as it was, and
// each digit has its own bit.
TEST(TZelle, NoteTogglesOnlyItsOwnDigit)
{
    TZelle zelle;
    zelle.SchalteNotiz(3);
    zelle.SchalteNotiz(9);
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(zelle.HatNotiz(d), d == 3 || d == 9) << d;
    }
    EXPECT_EQ(zelle.Notizen, (1U << 2) | (1U << 8));
    zelle.SchalteNotiz(3);
    EXPECT_FALSE(zelle.HatNotiz(3));
    EXPECT_TRUE(zelle.HatNotiz(9));
}

// Notes travel with a copy of the grid (the history keeps them) but are no part of the puzzle:
// two grids that differ only in their notes are equal, and a difference elsewhere still counts.
TEST(TZelle, NotesAreCopiedButLeftOutOfEquality)
{
    TFeld feld = FeldAusText("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....4"
                             "19..5....8..79");
    feld[2][0].SchalteNotiz(4);
    const TFeld kopie = feld;
    EXPECT_TRUE(kopie[2][0].HatNotiz(4));

    TFeld ohne = feld;
    LoescheNotizen(ohne);
    EXPECT_EQ(ohne[2][0].Notizen, 0);
    EXPECT_EQ(ohne, feld);
    ohne[2][0].Markiert = true;
    EXPECT_NE(ohne, feld);
}

// A note struck at (4, 4) leaves the cell's own note and every cell outside its row, column
// and box; within them it goes, and other digits' notes stay.
TEST(TFeld, StrikingANoteReachesExactlyThePeers)
{
    TFeld feld;
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            feld[c][r].SchalteNotiz(6);
            feld[c][r].SchalteNotiz(2);
        }
    }
    EXPECT_EQ(StreicheNotiz(feld, 6, 4, 4), 20);
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            const bool nachbar =
                (c == 4 || r == 4 || (c / 3 == 1 && r / 3 == 1)) && !(c == 4 && r == 4);
            EXPECT_EQ(feld[c][r].HatNotiz(6), !nachbar) << c << ", " << r;
            EXPECT_TRUE(feld[c][r].HatNotiz(2)) << c << ", " << r;
        }
    }
    // Nothing left to strike: the count says so.
    EXPECT_EQ(StreicheNotiz(feld, 6, 4, 4), 0);
    // A corner cell: its box is the top-left one.
    EXPECT_EQ(StreicheNotiz(feld, 2, 0, 0), 20);
    EXPECT_TRUE(feld[0][0].HatNotiz(2));
    EXPECT_FALSE(feld[2][2].HatNotiz(2));
    EXPECT_TRUE(feld[3][3].HatNotiz(2));
}

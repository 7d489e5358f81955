#include "core/historie.h"

#include <gtest/gtest.h>

namespace
{

// A grid that carries the number n (0..999) in the first three cells of row 0, one decimal
// digit per cell, so that snapshots can be told apart; 0 is the empty grid.
TFeld MitZiffern(int n)
{
    TFeld feld;
    for (int c = 0; c < 3; ++c, n /= 10) {
        feld[c][0].Wert = static_cast<std::uint8_t>(n % 10);
    }
    return feld;
}

int Ziffern(const TFeld& feld)
{
    return feld[0][0].Wert + 10 * feld[1][0].Wert + 100 * feld[2][0].Wert;
}

// A history restarted from a grid with `start` digits, then `zuege` recorded changes, each
// adding one digit.
struct Verlauf : ::testing::Test
{
    THistorie historie;

    void Spiele(int start, int zuege)
    {
        StarteHistorie(historie, MitZiffern(start));
        for (int i = 1; i <= zuege; ++i) {
            MerkeStand(historie, MitZiffern(start + i), i % 9, 0);
        }
    }
    int AktuelleZiffern() const { return Ziffern(historie[historie.HistPos].Feld); }
};

} // namespace

// A restart puts the grid at entry 0 with the centre cell and turns both buttons off.
TEST_F(Verlauf, RestartRecordsTheGridWithTheCentreCellAndDisablesBothButtons)
{
    Spiele(0, 3);
    const THistErgebnis e = StarteHistorie(historie, MitZiffern(5));
    EXPECT_EQ(historie.HistPos, 0);
    EXPECT_EQ(AktuelleZiffern(), 5);
    EXPECT_EQ(historie[0].Spalte, 4);
    EXPECT_EQ(historie[0].Zeile, 4);
    EXPECT_EQ(e.Rueckgaengig, TSchaltung::Aus);
    EXPECT_EQ(e.Widerrufen, TSchaltung::Aus);
}

// Two moves, two undos, two redos: each step lands on the right snapshot with the right
// button changes; reaching entry 0 leaves undo on, a further undo turns it off.
TEST_F(Verlauf, UndoAndRedoWalkTheRecordedMovesWithTheirButtonChanges)
{
    Spiele(10, 2);
    struct Fall
    {
        THistErgebnis (*Befehl)(THistorie&);
        bool bewegt;
        int ziffern;
        TSchaltung rueckgaengig;
        TSchaltung widerrufen;
    };
    const Fall faelle[] = {
        {Zurueck, true, 11, TSchaltung::Bleibt, TSchaltung::Ein},
        {Zurueck, true, 10, TSchaltung::Bleibt, TSchaltung::Ein},
        {Zurueck, false, 10, TSchaltung::Aus, TSchaltung::Bleibt},
        {Vor, true, 11, TSchaltung::Bleibt, TSchaltung::Bleibt}, // starts at 0: undo unchanged
        {Vor, true, 12, TSchaltung::Ein, TSchaltung::Bleibt},
        {Vor, false, 12, TSchaltung::Bleibt, TSchaltung::Aus},
    };
    int schritt = 0;
    for (const Fall& f : faelle) {
        const THistErgebnis e = f.Befehl(historie);
        EXPECT_EQ(e.Bewegt, f.bewegt) << "step " << schritt;
        EXPECT_EQ(AktuelleZiffern(), f.ziffern) << "step " << schritt;
        EXPECT_EQ(e.Rueckgaengig, f.rueckgaengig) << "step " << schritt;
        EXPECT_EQ(e.Widerrufen, f.widerrufen) << "step " << schritt;
        ++schritt;
    }
}

// Recording turns undo on and leaves redo alone.
TEST_F(Verlauf, RecordingEnablesUndoOnly)
{
    StarteHistorie(historie, MitZiffern(0));
    const THistErgebnis e = MerkeStand(historie, MitZiffern(1), 2, 3);
    EXPECT_EQ(historie.HistPos, 1);
    EXPECT_EQ(historie[1].Spalte, 2);
    EXPECT_EQ(historie[1].Zeile, 3);
    EXPECT_EQ(e.Rueckgaengig, TSchaltung::Ein);
    EXPECT_EQ(e.Widerrufen, TSchaltung::Bleibt);
}

// Redo never brings back a grid from before the last restart.
TEST_F(Verlauf, RedoStopsAtTheNewestEntrySinceTheRestart)
{
    Spiele(0, 5);
    StarteHistorie(historie, MitZiffern(20));
    const THistErgebnis e = Vor(historie);
    EXPECT_FALSE(e.Bewegt);
    EXPECT_EQ(e.Widerrufen, TSchaltung::Aus);
    EXPECT_EQ(historie.HistPos, 0);
    EXPECT_EQ(AktuelleZiffern(), 20);
}

// A change after an undo abandons the undone branch: redo has nothing left to bring back.
TEST_F(Verlauf, RedoDoesNotReturnToAnAbandonedBranch)
{
    Spiele(0, 3);
    Zurueck(historie);
    Zurueck(historie);
    MerkeStand(historie, MitZiffern(40), 0, 0);
    EXPECT_EQ(historie.HistPos, 2);
    EXPECT_FALSE(Vor(historie).Bewegt);
    EXPECT_EQ(AktuelleZiffern(), 40);
}

// Undoing the first move of an empty puzzle can be redone (the current entry being an empty
// grid is no reason to refuse).
TEST_F(Verlauf, RedoWorksFromAnEmptyGridWhenAMoveWasRecorded)
{
    Spiele(0, 1);
    Zurueck(historie);
    EXPECT_EQ(AktuelleZiffern(), 0);
    EXPECT_TRUE(Vor(historie).Bewegt);
    EXPECT_EQ(AktuelleZiffern(), 1);
}

// Without any restart, the first undo returns to the start-up entry: empty grid, cell (0, 0).
TEST_F(Verlauf, FirstUndoWithoutRestartGivesTheEmptyStartUpEntry)
{
    MerkeStand(historie, MitZiffern(1), 4, 4);
    EXPECT_TRUE(Zurueck(historie).Bewegt);
    EXPECT_EQ(AktuelleZiffern(), 0);
    EXPECT_EQ(historie[0].Spalte, 0);
    EXPECT_EQ(historie[0].Zeile, 0);
}

// At the top of the array a change drops the oldest entry: HistPos stays 160, the newest move
// is undoable, and every entry moved down one place.
TEST_F(Verlauf, ChangeAtTheTopDropsTheOldestEntry)
{
    Spiele(0, HistMax);
    ASSERT_EQ(historie.HistPos, HistMax);
    ASSERT_EQ(Ziffern(historie[0].Feld), 0);

    MerkeStand(historie, MitZiffern(HistMax + 1), 0, 0);
    EXPECT_EQ(historie.HistPos, HistMax);
    EXPECT_EQ(AktuelleZiffern(), HistMax + 1);
    EXPECT_EQ(Ziffern(historie[0].Feld), 1) << "the oldest entry is gone";
    EXPECT_FALSE(Vor(historie).Bewegt);

    EXPECT_TRUE(Zurueck(historie).Bewegt);
    EXPECT_EQ(AktuelleZiffern(), HistMax) << "the move before the newest is still there";
}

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

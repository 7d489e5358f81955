#pragma once

// What the sheet and print tests share: the grid they draw and where its cells lie in the
// exported bitmap.

#include "core/feld.h"
#include "tests/hilfen/gitter.h"
#include "ui/blatt/blatt.h"

#include <QRect>

// A grid with digits in a few cells and fresh candidates elsewhere.
inline TFeld BeispielFeld()
{
    return MitKandidaten("53..7...."
                         "6..195..."
                         ".98....6."
                         "8...6...3"
                         "4..8.3..1"
                         "7...2...6"
                         ".6....28."
                         "...419..5"
                         "....8..79");
}

// The inside of cell (c, r) of the bitmap, clear of the grid lines.
inline QRect BildZelle(int c, int r)
{
    return QRect(BildMasse.X0 + c * BildMasse.Zelle + 4,
                 BildMasse.Y0 + r * BildMasse.Zelle + 4,
                 BildMasse.Zelle - 8,
                 BildMasse.Zelle - 8);
}

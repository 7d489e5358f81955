#pragma once

// Helpers shared by the window tests.

#include "core/feld.h"
#include "core/kandidaten.h"
#include "ui/fenster/sudoku.h"

#include <string>
#include <string_view>

// Puts a puzzle (row by row, '.' empty; a shorter text leaves the remaining cells empty) into
// the window as opening a file would: digits and fresh candidates; with `sperren` the digits are
// locked as by "Sperren", else the history starts over. Selects the centre cell.
inline void LadeInsFenster(TSG& fenster, std::string_view text81, bool sperren = false)
{
    std::string text(text81);
    text.resize(81, '.');
    fenster.Feld = FeldAusText(text);
    BerechneKandidaten(fenster.Feld);
    if (sperren) {
        fenster.LockClick();
    } else {
        fenster.StarteHistorie();
    }
    fenster.WaehleFeld(4, 4);
}

#pragma once

// Candidate bookkeeping: keeps the candidate strings of a grid in step with its digits.
// Nothing here draws or reports; all three take the grid they are given.

#include "core/feld.h"

// Recomputes every candidate string from the placed digits alone: every cell first gets
// "123456789", then each empty cell loses the digits of its row, column and box. Filled cells
// keep "123456789". Discards every elimination the step solver made.
void BerechneKandidaten(TFeld& feld);

// Called right after `ziffer` was placed at (spalte, zeile): blanks the digit in the empty cells
// of the row, the column and the box. Filled cells, the placed one included, are not touched.
void StreicheKandidat(TFeld& feld, int ziffer, int spalte, int zeile);

// Number of cells whose Wert is not 0 (reads Wert only).
int ZaehleFelder(const TFeld& feld);

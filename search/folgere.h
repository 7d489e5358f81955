#pragma once

// The deduction sweep and what the searches build from it, as the program's rules state them.
//
// Folgere applies the first of the eight step-solver stages that changes the grid, silently:
// no selection, no Markiert flag, no text. FolgereBisFest repeats it until the grid is full or
// stalls. ZaehleLoesungenMitFolgere and SucheLoesungenMitFolgere are the plain searches built on
// them (first empty cell in row order, digits ascending, candidates recomputed on every trial).
// They are the reference the fast searches of search/suche.h are checked against; they do not
// test the givens for conflicts.

#include "core/feld.h"
#include "search/suche.h"
#include "stepsolver/stufen.h"

// One deduction: the first stage in order that changes the grid is applied (one placement, or
// the strikes of one finding) and named in the result; Keine when none applies, the grid then
// being unchanged. Takes the candidate strings as they stand; changes Wert of at most one cell
// and the candidates of empty cells; never reads or writes Markiert or Gesperrt.
TStufe Folgere(TFeld& feld);

// Calls Folgere until the grid is full, or 81 calls in a row placed no digit, or a call changed
// nothing at all (later calls would find the very same grid, so stopping there gives the same
// grid as running the 81 calls out). Returns the number of calls of Folgere made: 1 on a full
// grid and on a grid where nothing applies.
int FolgereBisFest(TFeld& feld);

// True when all 81 cells hold a digit; conflicts are not looked for.
bool IstGeloest(const TFeld& feld);

// The counting search: adds the solutions of `feld` to suche.Loesungen, stopping after the
// trial that takes the count past 1 or sets Abbruch (one more trial per level with untried
// digits as it winds down, so the count may end at 3 or more). The candidate strings of `feld`
// must be exact (BerechneKandidaten) and Loesungen set by the caller. NachVersuch, when set, is
// called after every trial.
void ZaehleLoesungenMitFolgere(TFeld feld, TSuche& suche);

// The solve search: as above but without the stop on the count; every completed trial adds 1
// to Loesungen, sets LoesungGefunden and is passed to BeiLoesung. Stops only on Abbruch (read
// after NachVersuch). Solutions come in the lexicographic order of the grid read row by row.
void SucheLoesungenMitFolgere(TFeld feld, TSuche& suche);

#pragma once

// The puzzles of a puzzle booklet: each with its solution for the answer key, the level it was
// generated at and its rating (search/bewertung.h). Drawing the pages is the front ends' business.

#include "core/feld.h"
#include "core/zufall.h"
#include "generator/aufgabe.h"
#include "generator/permutationen.h"
#include "generator/schwierigkeit.h"
#include "search/suche.h"

#include <string>

struct THeftRaetsel
{
    TFeld Aufgabe;        // the givens, locked
    TFeld Loesung;        // the solution (valid only with HatLoesung)
    bool HatLoesung = false;
    std::string Stufe;     // the level's name; empty for a puzzle that was not generated here
    std::string Bewertung; // TBewertung::Kurztext of the puzzle; empty when none is known
};

// One puzzle at `grad` as the generate command makes it (uniquely solvable), with the complete
// grid it was cut from as its solution. A run without success (attempts used up) starts again
// from a new grid; a run stopped through suche.Abbruch returns false and leaves `raetsel` alone.
// `gitterbau` must have built its permutation table.
bool ErzeugeHeftRaetsel(TGitterbau& gitterbau,
                        TSchwierigkeitsgrad grad,
                        TZufall& zufall,
                        TSuche& suche,
                        THeftRaetsel& raetsel);

// A given puzzle for the booklet: its digits as locked givens and its first solution in the
// solve command's order (none when it has none, or when suche.Abbruch stops the search).
THeftRaetsel HeftRaetselAus(const TFeld& feld, TSuche& suche);

// Whether `loesung` is full, breaks no rule and keeps every digit of `aufgabe`.
bool LoestAufgabe(const TFeld& aufgabe, const TFeld& loesung);

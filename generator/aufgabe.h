#pragma once

// Clue removal: turns a complete grid into a puzzle by taking out point-symmetric pairs, the
// cell (c, r) and its mirror (8 - c, 8 - r); the centre cell is its own mirror.
//
// With the uniqueness option every removal is followed by a solution count, and only removals
// that keep exactly one solution stand. The removal is then a randomised depth-first search:
// level a of the recursion takes out the a-th pair and makes at most a trials; a level whose
// trials are used up lowers the target Streichungen by one before it returns, so the run ends
// below the level's target when it gets stuck ("Wahnsinn" always does: no grid with fewer than
// 17 givens has a unique solution). Without the option the target number of pairs is removed
// at random with no count.
//
// Cells are drawn column first, then row (each Zufallszahl(zufall, 9)), again until the cell
// holds a digit; since all removals are symmetric, its mirror holds one too.

#include "core/feld.h"
#include "core/zufall.h"
#include "generator/schwierigkeit.h"
#include "search/suche.h"

#include <cstdint>
#include <optional>

// The clue removal and the state it reports through (the window keeps these as its fields).
class TAufgabenbau
{
  public:
    // Target number of pairs: set from the level, lowered by the removal when it gets stuck.
    // After a successful run with the uniqueness option, the number of pairs actually removed.
    std::int32_t Streichungen = 0;
    // The removal has produced a puzzle. Kept until the next run changes it.
    bool Erfolg = false;

    // `feld` holds a complete grid. Sets Streichungen from `grad`; without a level it stays 0
    // and nothing else happens (`feld` and Erfolg unchanged: the caller reports that no level
    // is chosen). Otherwise clears suche.Abbruch and removes pairs. On success `feld` holds the
    // puzzle with fresh candidates and Erfolg is set; without success (attempts used up, or
    // suche.Abbruch set from outside or from suche.NachVersuch during a count) `feld` still
    // holds the complete grid and Erfolg is false. suche.Loesungen is used for the counts.
    void ErzeugeAufgabe(TFeld& feld,
                        std::optional<TSchwierigkeitsgrad> grad,
                        bool eindeutig,
                        TZufall& zufall,
                        TSuche& suche);

  private:
    // Level `tiefe` of the removal with uniqueness on; works on its own copy of `g`. Results
    // only through Erfolg, the run's grid and Streichungen.
    void StreicheFelder(TFeld g, std::int32_t tiefe);

    // The run in progress (set by ErzeugeAufgabe for its duration).
    TFeld* Ziel = nullptr;
    TZufall* Zufall = nullptr;
    TSuche* Suche = nullptr;
};

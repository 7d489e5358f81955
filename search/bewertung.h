#pragma once

// The rating of a puzzle: how far the eight stages of the step solver get on their own.
//
// Bewerte starts from the puzzle's digits (candidates recomputed, earlier eliminations
// discarded) and applies the stages exactly as the next-step command does, one step after
// another, until the grid is full or no stage applies. The rating is the hardest stage that
// was needed (the latest in the stage order) and how many steps of each stage it took; when the
// stages stall, the puzzle "braucht Probieren", and the rating says how many trials a search
// needs to reach the solution from there.

#include "core/feld.h"
#include "stepsolver/stufen.h"

#include <array>
#include <string>

enum class TUrteil : std::uint8_t
{
    OhneProbieren,    // the stages alone fill the grid (also: a grid that is already full)
    BrauchtProbieren, // the stages stall; exactly one solution
    MehrereLoesungen, // the stages stall; more than one solution
    KeineLoesung,     // no solution (the digits may already break a rule)
};

// Number of the rating on one scale, for ranges: 0 an already full grid, 1..8 the hardest stage
// needed (stage number in the stage order), 9 for every puzzle the stages cannot finish.
constexpr int BewertungProbieren = 9;

struct TBewertung
{
    TUrteil Urteil = TUrteil::OhneProbieren;
    TStufe SchwersteStufe = TStufe::Keine; // hardest stage used; Keine when none was
    // Steps taken per stage, indexed by the stage's number (1..8); index 0 is unused.
    std::array<int, 9> Schritte{};
    // BrauchtProbieren and MehrereLoesungen: trials (a digit tried in a cell) that a search
    // needs, from the grid where the stages stalled, until it reaches the first solution.
    // The search branches on the first empty cell in row order with the fewest candidates,
    // tries digits ascending and applies the stages to their end after every trial.
    // KeineLoesung: 0 (no search is made). OhneProbieren: 0.
    int Probierzweige = 0;

    int SchritteGesamt() const;
    // 0..9 as described at BewertungProbieren.
    int Zahl() const;
    // One line for lists and printed booklets, e.g.
    // "ohne Probieren lösbar, schwerste Stufe: blockierte Möglichkeiten (3 von 8)" or
    // "braucht Probieren (4 Probierzweige)".
    std::string Text() const;
    // A few words for a caption, e.g. in a printed booklet: the hardest stage's name
    // ("blockierte Möglichkeiten"), "braucht Probieren", "mehrere Lösungen", "keine Lösung" or
    // "schon gelöst".
    std::string Kurztext() const;
    // Several lines: the short text, then the number of steps and the steps of each stage used.
    std::string Bericht() const;
};

// Rates the puzzle given by the digits of `feld` (candidate strings and flags are not read).
TBewertung Bewerte(const TFeld& feld);

#pragma once

// Graded hints: the step the next-step command would take, revealed bit by bit.
//
// SucheTipp runs the next-step command on a copy of the grid, so the hint always points at the
// very step that command takes (same stages, same order, same scan orders) and the grid itself
// stays untouched. The reveal levels:
//   1  the technique and the unit where it applies
//   2  and the cell(s) that carry the finding
//   3  and the digit(s)
// A fourth request is the step itself; the window then runs the next-step command.

#include "stepsolver/schritt.h"

#include <string>
#include <vector>

constexpr int TippStufen = 3;

struct TTipp
{
    // What the next-step command would do: NichtsZuLoesen, KeinHinweis, Platzierung or
    // Ausschluss; the step's own result is Schritt.Befund.
    TSchritt Schritt;
    // The grid as it stands, before the step (the explanation names the causes from it).
    TFeld Vorher;

    bool HatSchritt() const
    {
        return Schritt.Art == TSchrittArt::Platzierung || Schritt.Art == TSchrittArt::Ausschluss;
    }
};

// The hint for `feld` as it stands (its candidate strings are trusted, as the next-step command
// trusts them). `feld` is not changed.
TTipp SucheTipp(const TFeld& feld);

// The hint's text at reveal level 1..TippStufen, e.g. at level 3:
// "Tipp: Verstecktes Einzelfeld (Hidden Single) im Block links oben. Kästchen: Zeile 2,
// Spalte 3. Ziffer: 7." Without a step it is the next-step command's own text
// ("Es gibt nicht mehr zu lösen!" or "Kein Hinweis möglich") at every level.
std::string TippText(const TTipp& tipp, int stufe);

// The cells to highlight at reveal level 1..TippStufen: the unit's nine cells at level 1, the
// cells that carry the finding from level 2 on; none without a step.
std::vector<TOrt> TippFelder(const TTipp& tipp, int stufe);

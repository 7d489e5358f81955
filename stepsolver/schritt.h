#pragma once

// The next-step command as an engine operation: one human-style step on the grid as it stands.
//
// NaechsterSchritt works on the candidate strings exactly as they are (it never recomputes
// them). It does what the command does to the grid and reports what the window has to show;
// the window adds the selection, the repaint, the pause after a placement and the history entry.

#include "stepsolver/stufen.h"

#include <string_view>

enum class TSchrittArt : std::uint8_t
{
    NichtsZuLoesen, // all 81 cells were filled: nothing changed
    KeinHinweis,    // no stage applies: nothing changed
    Platzierung,    // a naked or hidden single was placed
    Ausschluss,     // candidates were struck
};

struct TSchritt
{
    TSchrittArt Art = TSchrittArt::KeinHinweis;
    TStufe Stufe = TStufe::Keine;
    // For a full grid: "Es gibt nicht mehr zu lösen!" (shown in a message box, the status text
    // stays); with no stage: "Kein Hinweis möglich"; otherwise the stage's status text.
    std::string_view Text;
    TOrt Auswahl;   // the cell to select (placement and elimination only)
    int Ziffer = 0; // the placed digit, 0 for an elimination
    // Elimination only: the cells whose Markiert the strikes set. The window draws these
    // highlighted once, before the announcement's clearing takes effect on screen.
    TOrtListe Markierte;
    // Elimination only: the cells whose Markiert the announcement cleared.
    TOrtListe Entmarkiert;
    // The stage's own result (unit, pattern cells and digits, every strike); empty unless a
    // stage took effect. Hints and explanations are built from it.
    TStufenErgebnis Befund;
};

constexpr std::string_view TextNichtsZuLoesen = "Es gibt nicht mehr zu lösen!";
constexpr std::string_view TextKeinHinweis = "Kein Hinweis möglich";

// One step on `feld`:
// - 81 filled cells: NichtsZuLoesen, the grid is unchanged.
// - otherwise the first stage in order that takes effect is applied. A placement writes the
//   digit and strikes it from the empty peers (StreicheKandidat); the placed cell keeps its own
//   candidates and no mark is touched. An elimination strikes the candidates, setting Markiert
//   on the cells the stage names, and then clears Markiert on the cells the announcement names,
//   so the grid is left as it stands after the announcement.
// - no stage applies: KeinHinweis, the grid is unchanged.
TSchritt NaechsterSchritt(TFeld& feld);

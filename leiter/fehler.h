#pragma once

// Mistakes in the grid, looked for before any step: a hint names a mistake first, since no step
// helps on a grid that is already wrong, and "Fehler zeigen" shows them.
//
// The givens are the locked cells (TLage::Vorgabe). When they have exactly one solution, every
// other digit is checked against it. Without locked cells, or when the givens have no or
// several solutions, there is nothing to check a digit against, and only what is wrong on its
// face counts: a digit twice in a unit, an empty cell without a candidate.

#include "leiter/lage.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TFehlerArt : std::uint8_t
{
    Keiner,
    FalscheZiffer, // a placed digit is not the one the givens' only solution has there
    Doppelt,       // a digit stands twice in a unit
    KeinKandidat,  // an empty cell has no candidate left
};

struct TGitterFehler
{
    TFehlerArt Art = TFehlerArt::Keiner;
    // The cell to point at. Doppelt: the later of the two cells in the unit's order, or the
    // earlier when the later is a given.
    int Feld = -1;
    int Ziffer = 0;   // FalscheZiffer, Doppelt: the digit in Feld
    int Einheit = -1; // the unit the mistake is named in: Doppelt that unit, else Feld's row

    bool Gefunden() const { return Art != TFehlerArt::Keiner; }
    bool operator==(const TGitterFehler&) const = default;
};

// Every mistake of the grid: the wrong digits in scan order, then the digits standing twice
// (one entry per unit and digit, rows, then columns, then boxes; two givens that clash are the
// puzzle's fault, not a mistake, and are left out), then the empty cells without a candidate in
// scan order. A cell is listed once. Empty when the grid has none.
std::vector<TGitterFehler> FindeFehler(const TLage& lage);
// The first of them, or a TGitterFehler without Art.
TGitterFehler ErsterFehler(const TLage& lage);

// The hint on a mistake, in the hint's levels (1..3):
//   1  "Im Gitter steht ein Fehler."
//   2  "Im Gitter steht ein Fehler, in Zeile 3."
//   3  "Im Gitter steht ein Fehler, in Zeile 3, Spalte 5: die 7 gehört nicht dorthin."
// Empty for a TGitterFehler without Art.
std::string FehlerText(const TGitterFehler& fehler, int stufe);

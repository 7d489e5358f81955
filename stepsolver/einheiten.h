#pragma once

// Scratch shared by the stage files: the units in their scan order, the occurrence table
// Vorkommen, and the strike and mark helpers. Internal to the step solver.

#include "stepsolver/stufen.h"

// The nine cells of a unit in the unit's scan order.
using TEinheit = std::array<TOrt, Groesse>;

TEinheit ZellenDerZeile(int zeile);       // columns 0..8
TEinheit ZellenDerSpalte(int spalte);     // rows 0..8
TEinheit ZellenDesBlocks(int bx, int by); // column-major from the box's top-left cell

inline TZelle& ZelleBei(TFeld& feld, TOrt ort)
{
    return feld[ort.Spalte][ort.Zeile];
}
inline const TZelle& ZelleBei(const TFeld& feld, TOrt ort)
{
    return feld[ort.Spalte][ort.Zeile];
}

// Occurrences of one digit in one unit: how many empty cells hold it and which, in the unit's
// scan order. Orte[0] is the first such cell.
struct TVorkommenEintrag
{
    int Anzahl = 0;
    std::array<TOrt, Groesse> Orte{};
};

// Vorkommen of one unit, indexed by digit 1..9 (entry 0 unused). Built from the empty cells
// only, reading each candidate string from its first character to its last; filled cells
// contribute nothing whatever their strings hold.
struct TVorkommen
{
    std::array<TVorkommenEintrag, Groesse + 1> Ziffern{};

    const TVorkommenEintrag& operator[](int ziffer) const
    {
        return Ziffern[static_cast<std::size_t>(ziffer)];
    }
};

TVorkommen BaueVorkommen(const TFeld& feld, const TEinheit& einheit);

// The candidate test of the program: does d's character stand in the cell's string?
inline bool HaeltZiffer(const TZelle& zelle, int ziffer)
{
    return zelle.Kandidaten.Enthaelt(ziffer);
}

// Number of candidates of a cell: the length of its compacted string.
int AnzahlKandidaten(const TZelle& zelle);

// Blanks the position at which d's character stands. Returns whether a candidate was struck.
// Touches neither Wert nor Markiert; callers strike only in empty cells.
bool StreicheZiffer(TZelle& zelle, int ziffer);

// Records that the step marks `ort` (once in the list) and, with TMarkierung::An, sets its
// Markiert flag.
void Markiere(TFeld& feld, TOrt ort, TMarkierung markierung, TStufenErgebnis& ergebnis);

// Strikes d from the cell at `ort` and, if that struck something, counts it and marks the cell.
bool StreicheUndMarkiere(
    TFeld& feld, TOrt ort, int ziffer, TMarkierung markierung, TStufenErgebnis& ergebnis);

// All nine cells of the unit, for the announcement's list of marks to clear.
TOrtListe AlsListe(const TEinheit& einheit);

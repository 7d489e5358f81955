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

// Vorkommen of one unit: for each digit, how many empty cells of the unit hold it and which,
// in the unit's scan order. Filled cells contribute nothing, whatever their strings hold.
//
// Layout: per cell of the unit (scan order) the set of digits its string holds, as bits 1..9;
// and over the unit the digits held at least once, twice and three times. The stages only ever
// ask which digits have exactly one or exactly two places and where the first two places are,
// so that is what the table answers cheaply; a grid on which every stage scans every unit and
// finds nothing depends on this being quick.
struct TVorkommen
{
    TEinheit Zellen{};
    std::array<std::uint16_t, Groesse> Ziffern{}; // per cell, bit d set: the cell holds d
    std::uint16_t Einmal = 0;                     // digits with at least one place
    std::uint16_t Zweimal = 0;                    // at least two
    std::uint16_t Dreimal = 0;                    // at least three

    // Digits (bits 1..9) with exactly one place / exactly two places in the unit.
    unsigned GenauEinmal() const { return Einmal & ~Zweimal & 0xFFFFu; }
    unsigned GenauZweimal() const { return Zweimal & ~Dreimal & 0xFFFFu; }
    // The n-th place of digit d (n = 0 the first) in the unit's scan order; d must have more
    // than n places.
    TOrt Ort(int ziffer, int n) const;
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

// Strikes d from the cell at `ort` and, if that struck something, counts and records it and
// marks the cell.
bool StreicheUndMarkiere(
    TFeld& feld, TOrt ort, int ziffer, TMarkierung markierung, TStufenErgebnis& ergebnis);

// The box that holds `ort`.
TEinheitsOrt BlockVon(TOrt ort);

// All nine cells of the unit, for the announcement's list of marks to clear.
TOrtListe AlsListe(const TEinheit& einheit);

#pragma once

// The eight deduction stages of the step solver, written once and shared by the next-step
// command (schritt.h) and the deduction sweep Folgere (search/folgere.h).
//
// Every stage takes the grid by reference, trusts its candidate strings as they stand (it never
// recomputes them, see core/feld.h for the candidate invariant), looks for its first finding in
// its fixed scan order and, when that finding changes the grid, applies it and reports what it
// did. A finding that would change nothing is passed over and the scan goes on. Only empty cells
// take part; filled cells are never read for candidates nor written.
//
// Scan orders shared by all stages (the first finding in these orders wins):
//   whole grid     rows 0..8, within a row columns 0..8
//   row            columns 0..8          column         rows 0..8
//   boxes          column band bx = 0..2 outer, row band by = 0..2 inner
//   cells of a box column-major: the box's left column top to bottom, then the next column
//   digits         1..9
//
// Marks: a strike may set the struck cell's Markiert flag (the next-step command shows the
// touched cells highlighted). That is an option of the call, TMarkierung::An; with
// TMarkierung::Aus (the sweep) Markiert is neither read nor changed. Either way the result lists
// the cells the strikes mark and the cells whose marks the step's announcement clears.

#include "core/feld.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

enum class TStufe : std::uint8_t
{
    Keine, // no stage took effect
    SichtbaresEinzelfeld,
    VerstecktesEinzelfeld,
    BlockierteMoeglichkeiten,
    SichtbarePaerchenZeilen,
    SichtbarePaerchenSpalten,
    UnsichtbaresPaerchenZeilen,
    UnsichtbaresPaerchenSpalten,
    UnsichtbarePaerchenBloecke,
};

enum class TMarkierung : std::uint8_t
{
    Aus, // strikes leave Markiert alone (the sweep)
    An,  // strikes set Markiert on the cells the stage's rule names (the next-step command)
};

// One cell, as (column, row).
struct TOrt
{
    int Spalte = 0;
    int Zeile = 0;
    bool operator==(const TOrt&) const = default;
};

// At most nine cells, kept in the order they were added; no allocation.
struct TOrtListe
{
    std::array<TOrt, Groesse> Orte{};
    int Anzahl = 0;

    void Anhaengen(TOrt ort) { Orte[static_cast<std::size_t>(Anzahl++)] = ort; }
    bool Enthaelt(TOrt ort) const
    {
        for (int i = 0; i < Anzahl; ++i) {
            if (Orte[static_cast<std::size_t>(i)] == ort) {
                return true;
            }
        }
        return false;
    }
    const TOrt* begin() const { return Orte.data(); }
    const TOrt* end() const { return Orte.data() + Anzahl; }
    const TOrt& operator[](int i) const { return Orte[static_cast<std::size_t>(i)]; }
};

// A unit of the grid: a row (Index 0..8 from the top), a column (0..8 from the left) or a box
// (Index = by * 3 + bx, so the boxes counted row by row from the top left).
enum class TEinheitsArt : std::uint8_t
{
    Keine,
    Zeile,
    Spalte,
    Block,
};

struct TEinheitsOrt
{
    TEinheitsArt Art = TEinheitsArt::Keine;
    int Index = 0;
    bool operator==(const TEinheitsOrt&) const = default;
};

// Digits as a set: bit d stands for digit d (1..9).
using TZiffernMenge = std::uint16_t;

// The candidates one finding struck, per cell in the order the cells were first struck.
struct TStreichListe
{
    struct TEintrag
    {
        TOrt Ort;
        TZiffernMenge Ziffern = 0;
    };
    std::array<TEintrag, Groesse> Eintraege{};
    int Anzahl = 0;

    void Hinzu(TOrt ort, int ziffer)
    {
        for (int i = 0; i < Anzahl; ++i) {
            if (Eintraege[static_cast<std::size_t>(i)].Ort == ort) {
                Eintraege[static_cast<std::size_t>(i)].Ziffern |=
                    static_cast<TZiffernMenge>(1u << ziffer);
                return;
            }
        }
        Eintraege[static_cast<std::size_t>(Anzahl++)] = {ort,
                                                         static_cast<TZiffernMenge>(1u << ziffer)};
    }
    const TEintrag* begin() const { return Eintraege.data(); }
    const TEintrag* end() const { return Eintraege.data() + Anzahl; }
};

// What a stage did. Stufe is Keine when it found nothing that changes the grid; the grid is
// then untouched and the other fields are empty.
//
// Besides what the announcement needs, the result keeps the finding itself, so that a hint and
// an explanation can be built from it without looking at the grid again:
//   stage           Einheit                     Muster               MusterZiffern
//   1 naked single  the cell's row              the placed cell      the placed digit
//   2 hidden single the box                     the placed cell      the placed digit
//   3 locked        the box                     A, B                 the locked digit
//   4, 5 naked pair the row / the column        P, Q                 the pair's two digits
//   6, 7, 8 hidden  the row / column / box      P, Q                 the pair's two digits
struct TStufenErgebnis
{
    TStufe Stufe = TStufe::Keine;
    TOrt Auswahl;             // the cell the step selects (placed cell, or per stage rule)
    int Ziffer = 0;           // the digit placed (stages 1 and 2), 0 for an elimination
    int AnzahlGestrichen = 0; // candidates struck by an elimination
    TOrtListe Markierte;      // cells whose Markiert the strikes set, in the order set
    TOrtListe Entmarkieren;   // cells whose Markiert the announcement clears
    TEinheitsOrt Einheit;     // where the finding lies (table above)
    TOrtListe Muster;         // the cells that carry the finding (table above)
    TZiffernMenge MusterZiffern = 0;
    TStreichListe Streichungen; // every candidate struck, per cell

    bool Gewirkt() const { return Stufe != TStufe::Keine; }
    bool IstPlatzierung() const
    {
        return Stufe == TStufe::SichtbaresEinzelfeld || Stufe == TStufe::VerstecktesEinzelfeld;
    }
};

// Stage 1 (einzelfelder.cpp): first empty cell in grid order with exactly one candidate.
TStufenErgebnis SichtbaresEinzelfeld(TFeld& feld, TMarkierung markierung);
// Stage 2 (einzelfelder.cpp): a digit with exactly one place in a box; boxes only.
TStufenErgebnis VerstecktesEinzelfeld(TFeld& feld, TMarkierung markierung);
// Stage 3 (blockierte.cpp): a digit with exactly two places in a box, both in one row/column.
TStufenErgebnis BlockierteMoeglichkeiten(TFeld& feld, TMarkierung markierung);
// Stages 4 to 8 (paerchen.cpp): naked pairs in rows and columns, hidden pairs in rows,
// columns and boxes.
TStufenErgebnis SichtbarePaerchenZeilen(TFeld& feld, TMarkierung markierung);
TStufenErgebnis SichtbarePaerchenSpalten(TFeld& feld, TMarkierung markierung);
TStufenErgebnis UnsichtbaresPaerchenZeilen(TFeld& feld, TMarkierung markierung);
TStufenErgebnis UnsichtbaresPaerchenSpalten(TFeld& feld, TMarkierung markierung);
TStufenErgebnis UnsichtbarePaerchenBloecke(TFeld& feld, TMarkierung markierung);

// Tries the eight stages in their order and stops at the first that takes effect; returns its
// result, or an empty result (Stufe Keine, grid unchanged) when none applies. Does not look at
// whether the grid is full: on a full grid no stage applies.
TStufenErgebnis WendeErsteStufeAn(TFeld& feld, TMarkierung markierung);

// The status text that names a stage ("sichtbares Einzelfeld (Naked Single)" ...); empty for
// Keine.
std::string_view StufenText(TStufe stufe);

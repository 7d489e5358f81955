#pragma once

// The two exhaustive searches: counting (for uniqueness) and solving (for the solve command).
// Both take the grid by value and report through a small state object.

#include "core/feld.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct TSuche
{
    std::int32_t Loesungen = 0;   // solutions counted or found; callers set it to 0 first
    bool LoesungGefunden = false; // SucheLoesungen found at least one solution
    bool Abbruch = false;         // read by the searches; may be set from either hook

    // Called after every trial (the window processes pending events here, throttled by time).
    std::function<void()> NachVersuch;
    // SucheLoesungen only: called with each solution found, in search order.
    std::function<void(const TFeld&)> BeiLoesung;
};

// Counts the solutions of `feld` into suche.Loesungen: afterwards it has grown by 0 (none),
// 1 (exactly one) or 2 (several): the count stops as soon as a second solution is known.
// NachVersuch runs after every trial; when Abbruch is set (before or during the call) the count
// stops after the current trial and covers only the part searched.
//
// The digits decide; candidate strings are read only at the first empty cell in row order,
// whose struck digits are not tried (the caller normally makes them exact with
// BerechneKandidaten first). A grid without an empty cell counts nothing, and a grid whose
// digits already break a rule (see SucheKonflikt) counts 0 without a search.
void ZaehleLoesungen(TFeld feld, TSuche& suche);

// ZaehleLoesungen on digits alone (row by row, 0 = empty, else 1..9; anything above 9 counts
// nothing), as for a grid whose candidate strings are exact: the same count without a TFeld.
// Lists of thousands of puzzles are counted this way.
void ZaehleZiffern(const std::uint8_t (&ziffern)[81], TSuche& suche);

// Finds every solution of `feld` in the order of the grid read row by row: the order of a search
// that branches on the first empty cell in row order and tries its digits ascending, which is
// exactly how this search branches (it only prunes dead branches by sound propagation in
// between). For each solution: Loesungen + 1, LoesungGefunden = true, BeiLoesung with the solved
// grid (the flags of `feld`, every candidate string "123456789"). NachVersuch runs after every
// trial.
//
// Stops only on Abbruch, set before the call, by a hook or from outside, and then winds down:
// the level whose trial saw the flag returns, and every level above it that still has untried
// digits makes one more trial (place the digit, propagate, announce the grid if that completed
// it) before it returns too. Levels are this search's branching cells, so the extra trials
// follow its tree. Candidate strings, an already full grid and a grid whose digits break a rule
// are handled as in ZaehleLoesungen.
void SucheLoesungen(TFeld feld, TSuche& suche);

enum class TEinheit
{
    Zeile,
    Spalte,
    Block
};

// A rule the digits of a grid already break: Ziffer stands twice in one unit.
struct TKonflikt
{
    int Ziffer = 0; // 1..9
    TEinheit Einheit = TEinheit::Zeile;
    int Index = 0; // 0..8: row from the top, column from the left, box row by row
    bool operator==(const TKonflikt&) const = default;
};

// The first conflict of the grid's digits: rows top to bottom, then columns left to right, then
// boxes row by row; within a unit the smallest digit. Empty when no rule is broken.
std::optional<TKonflikt> SucheKonflikt(const TFeld& feld);

// The conflict for the status bar, e.g. "Die Ziffer 5 steht zweimal in Zeile 3." (counted from 1).
std::string KonfliktText(const TKonflikt& konflikt);

#pragma once

// The move history: a fixed array of whole-grid snapshots with a cursor.
//
// Historie[HistPos] is the grid after the most recent recorded change, or after the last
// restart. Entries HistPos + 1 .. Neueste are the states redo can bring back. Neueste is the
// newest entry recorded since the last restart: redo never goes past it, so it can bring back
// neither a grid from before the restart nor one from a branch abandoned by a new change.
//
// The functions here only move the cursor and copy snapshots; the window copies the chosen
// snapshot back into its grid, recomputes the candidates and applies the button changes they
// report.

#include "core/feld.h"

#include <array>
#include <cstdint>

constexpr int HistMax = 160; // highest index: the array holds 161 entries

struct THistorie
{
    // At start-up every entry is an empty grid with selection (0, 0) and nothing is recorded.
    std::array<TStand, HistMax + 1> Staende{};
    std::int32_t HistPos = 0;
    std::int32_t Neueste = 0;

    TStand& operator[](int i) { return Staende[static_cast<std::size_t>(i)]; }
    const TStand& operator[](int i) const { return Staende[static_cast<std::size_t>(i)]; }
};

// What an operation does to the enabled state of a tool button.
enum class TSchaltung
{
    Bleibt,
    Ein,
    Aus
};

// The outcome of a history operation: whether HistPos moved (the window then restores
// Historie[HistPos]) and what happens to the undo and the redo tool button.
struct THistErgebnis
{
    bool Bewegt = false;
    TSchaltung Rueckgaengig = TSchaltung::Bleibt;
    TSchaltung Widerrufen = TSchaltung::Bleibt;
};

// Restart from `feld`: HistPos 0, entry 0 = (feld, 4, 4), nothing to redo. Both buttons go off.
// The caller sets its selection to (4, 4).
THistErgebnis StarteHistorie(THistorie& historie, const TFeld& feld);

// Records the grid after a change as the entry above HistPos, which becomes the newest; what
// lay above is dropped from redo. At HistPos 160 the oldest entry is dropped instead and the
// others move down one place, so the newest move stays undoable. Turns the undo button on.
THistErgebnis MerkeStand(THistorie& historie, const TFeld& feld, int spalte, int zeile);

// Undo: at entry 0 only turns the undo button off; otherwise steps back one entry and turns
// the redo button on (reaching entry 0 leaves the undo button on).
THistErgebnis Zurueck(THistorie& historie);

// Redo: refused (redo button off) when no newer entry has been recorded since the last
// restart; otherwise steps forward one entry and turns the undo button on if it started
// above entry 0 (a redo from entry 0 leaves it as it is).
THistErgebnis Vor(THistorie& historie);

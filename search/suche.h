#pragma once

// The two exhaustive searches: counting (for uniqueness) and solving (for the solve command).
// Both take the grid by value and report through a small state object.

#include "core/feld.h"

#include <cstdint>
#include <functional>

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
// 1 (exactly one) or 2 and more (several; the figure above 1 means nothing). Stops early at a
// second solution or when Abbruch is set. A grid whose digits already break a rule counts 0.
void ZaehleLoesungen(TFeld feld, TSuche& suche);

// Finds every solution of `feld` in the order of the grid read row by row (the order of a
// search branching on the first empty cell in row order, digits ascending), adding 1 to
// Loesungen, setting LoesungGefunden and calling BeiLoesung for each. Stops only on Abbruch.
// A grid whose digits already break a rule has no solution.
void SucheLoesungen(TFeld feld, TSuche& suche);

#pragma once

// The small chooser that opens when a file holds a collection of puzzles: one row per puzzle
// with its number and its first characters, and below the table the rating of the chosen one;
// the chosen puzzle opens like a file.

#include "files/ssdatei.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

// The first characters of a puzzle as the chooser shows them, "." for empty cells.
QString RaetselAnfang(const std::array<std::uint8_t, 81>& ziffern, int zeichen = 27);

// The rating of puzzle `nummer` (from 0) of a collection by the solving ladder, as "bewerten"
// gives it: "Schwierigkeit 4,2 – XY-Flügel (XY-Wing), mittel", or "mehrere Lösungen" and the
// like for a puzzle without a value.
std::string RaetselBewertung(const TLeseErgebnis& ergebnis, std::size_t nummer);

// Shows the chooser for the collection `ergebnis` read from the file `name`; returns the index
// (from 0) of the chosen puzzle, or -1 when the player cancelled. Replaceable so that tests can
// answer it; the program keeps the default, the modal dialog.
extern std::function<int(QWidget*, const QString&, const TLeseErgebnis&)> WaehleAusSammlung;

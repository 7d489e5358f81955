#pragma once

// The status line's sentence for a ladder step the hint has just taken, short enough for one
// line: "Sichtbares Einzelfeld (Naked Single): die 4 in Zeile 5, Spalte 6." or "Zeiger
// (Pointing): gestrichen wird die 9 in Zeile 4, Spalte 1, 2 und 3." The explanation window
// gives the reasons (ErklaereBefund).

#include "leiter/befund.h"

#include <string>

std::string LeiterSchrittMeldung(const TBefund& befund);

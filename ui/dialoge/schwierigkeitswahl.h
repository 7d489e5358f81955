#pragma once

// The small dialog of "Rätsel nach Schwierigkeit …": the bands of the solving ladder's rating
// (leiter/leiter.h, Baender) in their order, each with its range of values; the player picks one
// and the window generates until a puzzle rates in it.

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

// The values of band `index` (from 0) in tenths, both ends included; the last band has no upper
// bound (Bis is then the largest int), the first starts at 0.
struct TBandBereich
{
    int Von;
    int Bis;
};
TBandBereich BandBereich(std::size_t index);

// The band as the dialog lists it: "einfach (bis 2,5)", "mittel (2,6 bis 3,9)",
// "unmenschlich (ab 9,5)".
QString BandEintrag(std::size_t index);

// Shows the dialog; returns the index (from 0) of the chosen band, or -1 when the player
// cancelled. Replaceable so that tests can answer it; the program keeps the default, the modal
// dialog.
extern std::function<int(QWidget*)> WaehleBand;

#include "core/historie.h"

#include <algorithm>
#include <cassert>

THistErgebnis StarteHistorie(THistorie& historie, const TFeld& feld)
{
    historie.HistPos = 0;
    historie.Neueste = 0;
    historie[0] = TStand{feld, 4, 4};
    return {false, TSchaltung::Aus, TSchaltung::Aus};
}

THistErgebnis MerkeStand(THistorie& historie, const TFeld& feld, int spalte, int zeile)
{
    assert(historie.HistPos >= 0 && historie.HistPos <= HistMax);
    if (historie.HistPos == HistMax) {
        // No room above: drop entry 0 so that this change is still recorded and undoable.
        std::move(historie.Staende.begin() + 1, historie.Staende.end(), historie.Staende.begin());
    } else {
        ++historie.HistPos;
    }
    historie[historie.HistPos] = TStand{feld, spalte, zeile};
    historie.Neueste = historie.HistPos;
    return {false, TSchaltung::Ein, TSchaltung::Bleibt};
}

THistErgebnis Zurueck(THistorie& historie)
{
    if (historie.HistPos == 0) {
        return {false, TSchaltung::Aus, TSchaltung::Bleibt};
    }
    --historie.HistPos;
    return {true, TSchaltung::Bleibt, TSchaltung::Ein};
}

THistErgebnis Vor(THistorie& historie)
{
    if (historie.HistPos >= HistMax || historie.HistPos >= historie.Neueste) {
        return {false, TSchaltung::Bleibt, TSchaltung::Aus};
    }
    const TSchaltung rueckgaengig = historie.HistPos > 0 ? TSchaltung::Ein : TSchaltung::Bleibt;
    ++historie.HistPos;
    return {true, rueckgaengig, TSchaltung::Bleibt};
}

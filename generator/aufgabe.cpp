#include "generator/aufgabe.h"

#include "core/kandidaten.h"

#include <cassert>

namespace
{
// Draws a filled cell, column first, and empties it with its mirror.
void StreichePaar(TFeld& feld, TZufall& zufall)
{
    int c = 0;
    int r = 0;
    do {
        c = Zufallszahl(zufall, Groesse);
        r = Zufallszahl(zufall, Groesse);
    } while (feld[c][r].Wert == 0);
    feld[c][r].Wert = 0;
    feld[8 - c][8 - r].Wert = 0;
}
} // namespace

void TAufgabenbau::ErzeugeAufgabe(TFeld& feld,
                                  std::optional<TSchwierigkeitsgrad> grad,
                                  bool eindeutig,
                                  TZufall& zufall,
                                  TSuche& suche)
{
    Streichungen = grad ? GradAngaben(*grad).Streichungen : 0;
    if (Streichungen == 0) {
        return;
    }
    suche.Abbruch = false;
    if (eindeutig) {
        // A hook that processes window events may start another run on this object; keep the
        // outer run's references and put them back afterwards.
        TFeld* const alterZiel = Ziel;
        TZufall* const alterZufall = Zufall;
        TSuche* const alteSuche = Suche;
        Ziel = &feld;
        Zufall = &zufall;
        Suche = &suche;
        // Each attempt starts again from the complete grid. An attempt lowers Streichungen by
        // at least one when it fails; the loop stops when the attempts reach it. It also stops
        // at once on Abbruch: a cancelled attempt may lower Streichungen by more than one, and
        // waiting for the counter to meet it exactly could then go on for ever.
        std::int32_t n = 0;
        do {
            ++n;
            Erfolg = false;
            StreicheFelder(feld, 1);
        } while (!Erfolg && !suche.Abbruch && n < Streichungen);
        Ziel = alterZiel;
        Zufall = alterZufall;
        Suche = alteSuche;
    } else {
        for (std::int32_t i = 0; i < Streichungen; ++i) {
            Erfolg = true;
            StreichePaar(feld, zufall);
        }
    }
    if (Erfolg) {
        BerechneKandidaten(feld);
    }
}

void TAufgabenbau::StreicheFelder(TFeld g, std::int32_t tiefe)
{
    assert(Ziel != nullptr && Zufall != nullptr && Suche != nullptr);
    TFeld& w = g; // the grid being reduced: this level's own copy
    const TFeld s = w;
    for (std::int32_t t = 1;; ++t) {
        StreichePaar(w, *Zufall);
        // The reduced grid before its candidates are recomputed; it becomes the puzzle.
        const TFeld versuch = w;
        BerechneKandidaten(w);
        Suche->Loesungen = 0;
        ZaehleLoesungen(w, *Suche);
        if (Suche->Abbruch) {
            return;
        }
        if (Suche->Loesungen == 1) {
            if (Streichungen > tiefe) {
                StreicheFelder(w, tiefe + 1);
            } else {
                Erfolg = true;
                *Ziel = versuch;
            }
        }
        if (Erfolg) {
            return;
        }
        w = s;
        if (t == tiefe) {
            break;
        }
    }
    --Streichungen;
}

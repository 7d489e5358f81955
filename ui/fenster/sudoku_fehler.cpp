// "Fehler zeigen": every mistake of the grid framed in red until the grid changes, and named in
// the status line. The engine finds them (leiter/fehler.h); this handler only shows them.

#include "leiter/fehler.h"
#include "search/suche.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace
{
// Why a placed digit cannot be checked against the givens' solution, or empty when it can: no
// locked cell, or locked cells with no or several solutions. A grid of givens only has nothing
// to check.
QString OhneLoesung(const TLage& lage)
{
    if (lage.Vorgabe.Leer()) {
        return QStringLiteral("Es gibt keine gesperrten Vorgaben; falsche Ziffern lassen sich "
                              "nicht erkennen.");
    }
    if (lage.Vorgabe.Anzahl() == AnzahlFelder) {
        return {};
    }
    std::uint8_t ziffern[AnzahlFelder] = {};
    for (const int f : lage.Vorgabe) {
        ziffern[f] = static_cast<std::uint8_t>(lage.WertBei(f));
    }
    TSuche zaehlung;
    ZaehleZiffern(ziffern, zaehlung);
    if (zaehlung.Loesungen == 1) {
        return {};
    }
    return zaehlung.Loesungen == 0
               ? QStringLiteral("Das Rätsel hat keine Lösung; falsche Ziffern lassen sich nicht "
                                "erkennen.")
               : QStringLiteral("Das Rätsel hat mehrere Lösungen; falsche Ziffern lassen sich "
                                "nicht erkennen.");
}

// "Keine Fehler gefunden." or "2 Fehler: Zeile 3, Spalte 5; Zeile 7, Spalte 1."
QString Fehlerliste(const std::vector<TGitterFehler>& fehler)
{
    if (fehler.empty()) {
        return QStringLiteral("Keine Fehler gefunden.");
    }
    QStringList orte;
    for (const TGitterFehler& f : fehler) {
        orte << QStringLiteral("Zeile %1, Spalte %2")
                    .arg(ZeileVon(f.Feld) + 1)
                    .arg(SpalteVon(f.Feld) + 1);
    }
    return QStringLiteral("%1 Fehler: %2.").arg(fehler.size()).arg(orte.join(QStringLiteral("; ")));
}
} // namespace

void TSG::FehlerZeigenClick()
{
    if (LaeuftSuche() || Pausiert()) {
        beep();
        return;
    }
    const TLage lage = LageAusFeld(Feld);
    const std::vector<TGitterFehler> fehler = FindeFehler(lage);
    FehlerGitter = Feld;
    FehlerFelder = TZellMenge{};
    for (const TGitterFehler& f : fehler) {
        FehlerFelder.Setze(f.Feld);
    }
    FehlerGezeigt = true;
    QString text = OhneLoesung(lage);
    if (!text.isEmpty()) {
        text += QLatin1Char(' ');
    }
    text += Fehlerliste(fehler);
    // The status line announces a new text itself; the same text again is said once more.
    if (StatusText(0) == text) {
        Melde(text);
    } else {
        SetzeStatus(0, text);
    }
    Ausgabe->update();
}

bool TSG::FehlerGelten() const
{
    return FehlerGezeigt && ZeigtGitter(Feld, FehlerGitter);
}

void TSG::FolgeFehlern()
{
    if (FehlerGezeigt && !ZeigtGitter(Feld, FehlerGitter)) {
        FehlerGezeigt = false;
    }
}

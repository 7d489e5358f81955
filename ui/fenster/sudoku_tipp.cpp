// Hints that teach: graded hints ("Tipp"), the explanation window ("Schritt erklären") and the
// rating of the puzzle ("Rätsel bewerten"). The engine builds every text; these handlers only
// decide which one to show.

#include "stepsolver/erklaerung.h"
#include "ui/dialoge/dialoge.h"
#include "ui/dialoge/dialogformen.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"
#include "ui/hilfe/erklaerfenster.h"

#include <QAction>

namespace
{
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

bool TSG::TippGilt() const
{
    return TippStufe > 0 && Feld == Tipp.Vorher;
}

void TSG::TippClick()
{
    if (!TippGilt()) {
        Tipp = SucheTipp(Feld);
        TippStufe = 0;
    }
    // Without a step, and after the last level, the hint is the next-step command itself.
    if (!Tipp.HatSchritt() || TippStufe == TippStufen) {
        TippStufe = 0;
        LoesenClick();
        return;
    }
    ++TippStufe;
    SetzeStatus(0, Text(TippText(Tipp, TippStufe)));
    Ausgabe->update();
    ZeigeErklaerung(false);
}

void TSG::ErklaerenClick()
{
    ZeigeErklaerung(true);
}

void TSG::ZeigeErklaerung(bool oeffnen)
{
    auto* fenster = oeffnen ? EinzigesKind<TErklaerFenster>(this)
                            : findChild<TErklaerFenster*>(QString(), Qt::FindDirectChildrenOnly);
    if (fenster == nullptr) {
        return;
    }
    if (TippGilt()) {
        const TStufe stufe = Tipp.Schritt.Stufe;
        QString text = Text(TippText(Tipp, TippStufe));
        if (TippStufe < TippStufen) {
            text += QStringLiteral("\nDer n\u00e4chste Tipp zeigt mehr; die Erkl\u00e4rung folgt "
                                   "mit dem dritten.");
        } else {
            text += QLatin1Char('\n') + Text(ErklaereSchritt(Tipp.Vorher, Tipp.Schritt.Befund));
        }
        fenster->Zeige(QStringLiteral("Tipp %1 von %2").arg(TippStufe).arg(TippStufen),
                       text,
                       Text(std::string(TechnikName(stufe))),
                       Text(std::string(HilfeThema(stufe))));
    } else if (LetzterSchritt.Befund.Gewirkt()) {
        const TStufe stufe = LetzterSchritt.Befund.Stufe;
        fenster->Zeige(QStringLiteral("Letzter Schritt"),
                       Text(ErklaereSchritt(VorLetztemSchritt, LetzterSchritt.Befund)),
                       Text(std::string(TechnikName(stufe))),
                       Text(std::string(HilfeThema(stufe))));
    } else {
        fenster->Zeige(QStringLiteral("Noch kein Schritt"),
                       QStringLiteral("\u201eTipp\u201c zeigt nach und nach den n\u00e4chsten "
                                      "Schritt, \u201en\u00e4chsten Schritt l\u00f6sen\u201c "
                                      "f\u00fchrt ihn aus. Dieses Fenster erkl\u00e4rt ihn dann."));
    }
}

// Keyboard: every typed character of the window reaches FormKeyPress first.
#include "ui/fenster/sudoku.h"

#include "core/kandidaten.h"
#include "search/suche.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace
{

// The unit in which `ziffer` stands in a peer of (spalte, zeile), as it is read out: "Zeile 5",
// "Spalte 3" or "Block 4" (counted from 1, boxes row by row), looked for in that order; empty
// when no other cell of its row, column or box holds it.
QString EinheitMit(const TFeld& feld, int ziffer, int spalte, int zeile)
{
    for (int k = 0; k < 9; ++k) {
        if (k != spalte && feld[k][zeile].Wert == ziffer) {
            return QStringLiteral("Zeile %1").arg(zeile + 1);
        }
    }
    for (int k = 0; k < 9; ++k) {
        if (k != zeile && feld[spalte][k].Wert == ziffer) {
            return QStringLiteral("Spalte %1").arg(spalte + 1);
        }
    }
    const int c0 = spalte / 3 * 3;
    const int r0 = zeile / 3 * 3;
    for (int c = c0; c < c0 + 3; ++c) {
        for (int r = r0; r < r0 + 3; ++r) {
            if ((c != spalte || r != zeile) && feld[c][r].Wert == ziffer) {
                return QStringLiteral("Block %1").arg(zeile / 3 * 3 + spalte / 3 + 1);
            }
        }
    }
    return {};
}

// Why the cell (spalte, zeile) refuses `ziffer` (0: the blank), for the screen reader.
QString Ablehnung(const TFeld& feld, int ziffer, int spalte, int zeile)
{
    if (feld[spalte][zeile].Gesperrt) {
        return QStringLiteral("Zeile %1, Spalte %2 ist vorgegeben und kann nicht ge\u00e4ndert "
                              "werden.")
            .arg(zeile + 1)
            .arg(spalte + 1);
    }
    const QString einheit = EinheitMit(feld, ziffer, spalte, zeile);
    if (!einheit.isEmpty()) {
        return QStringLiteral("Die %1 steht schon in %2.").arg(ziffer).arg(einheit);
    }
    return QStringLiteral("Die %1 ist hier kein Kandidat mehr.").arg(ziffer);
}

} // namespace

bool TSG::eventFilter(QObject* objekt, QEvent* event)
{
    // Key preview: a key press is seen once, when it reaches the control that has the focus
    // (or the window itself); it is not consumed.
    if (event->type() == QEvent::KeyPress && objekt->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(objekt);
        QWidget* fokus = QApplication::focusWidget();
        const bool zuerst = fokus != nullptr ? widget == fokus : widget == this;
        if (zuerst && widget->window() == this) {
            const auto* taste = static_cast<QKeyEvent*>(event);
            const bool befehl = (taste->modifiers() &
                                 (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
            if (const int notiz = Notiztaste(*taste); notiz != 0) {
                SchalteNotiz(notiz);
            } else if (taste->key() == Qt::Key_Escape) {
                FormKeyPress(QChar(27));
            } else if (!befehl &&
                       (taste->key() == Qt::Key_Delete || taste->key() == Qt::Key_Backspace)) {
                // Delete and Backspace clear the cell exactly as the blank does.
                FormKeyPress(QLatin1Char(' '));
            } else if (taste->key() == Qt::Key_Space && qobject_cast<QToolButton*>(fokus)) {
                // A tool button reached by Tab takes the blank as its own click; the cell stays.
            } else if (!befehl && taste->text().size() == 1) {
                FormKeyPress(taste->text().front());
            }
        }
    }
    return QMainWindow::eventFilter(objekt, event);
}

void TSG::FormKeyPress(QChar zeichen)
{
    if (zeichen == QChar(27)) {
        Abbruch = true;
        if (LaufendeSuche != nullptr) {
            LaufendeSuche->Abbruch = true;
        }
        return;
    }
    if ((LaeuftSuche() || Pausiert()) &&
        (zeichen == QLatin1Char(' ') ||
         (zeichen >= QLatin1Char('1') && zeichen <= QLatin1Char('9')))) {
        // No change to the puzzle while a generation or a solve works on it, nor during the
        // pause.
        beep();
        Melde(QStringLiteral("W\u00e4hrend der Suche wird nichts eingetragen."));
        return;
    }
    TZelle& zelle = Feld[Spalte][Zeile];
    if (zeichen == QLatin1Char(' ')) {
        if (zelle.Gesperrt) {
            beep();
            Melde(Ablehnung(Feld, 0, Spalte, Zeile));
            return;
        }
        zelle.Wert = 0;
        BerechneKandidaten(Feld);
        Ausgabe->update();
        return;
    }
    if (zeichen < QLatin1Char('1') || zeichen > QLatin1Char('9')) {
        return;
    }
    const int d = zeichen.digitValue();
    // An empty cell takes a digit that is still one of its candidates. A filled cell's string
    // is the one it had when it was filled, so it is no guide; there the peers decide.
    const bool erlaubt = zelle.Wert == 0 ? zelle.Kandidaten.Enthaelt(d)
                                         : EinheitMit(Feld, d, Spalte, Zeile).isEmpty();
    if (zelle.Gesperrt || !erlaubt) {
        // The beep, and for the screen reader the reason.
        beep();
        Melde(Ablehnung(Feld, d, Spalte, Zeile));
        return;
    }
    zelle.Wert = static_cast<std::uint8_t>(d);
    StreicheKandidat(Feld, d, Spalte, Zeile);
    BereinigeNotizen(d, Spalte, Zeile);
    MerkeStand();
    Ausgabe->update();
    ZeigeFuellstand(true);
}

// "Rätsel bewerten": the solving ladder's rating of the puzzle (leiter/leiter.h), its value, its
// band and the steps of each technique the ladder used.

#include "ui/dialoge/dialoge.h"
#include "ui/fenster/sudoku.h"

#include <QApplication>

namespace
{
// The puzzle to rate: the locked givens, or every digit when none is locked.
TFeld Raetsel(const TFeld& feld)
{
    TFeld raetsel;
    bool gesperrt = false;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            gesperrt = gesperrt || feld[c][r].Gesperrt;
        }
    }
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (!gesperrt || feld[c][r].Gesperrt) {
                raetsel[c][r].Wert = feld[c][r].Wert;
            }
        }
    }
    return raetsel;
}

// "Bewertung: Schwierigkeit 4,2 – XY-Flügel (XY-Wing)", the band, the number of steps and the
// steps of each technique in the table's order; a puzzle without a value gets the first line
// only ("Bewertung: mehrere Lösungen").
QString Bericht(const TLeiterBewertung& b)
{
    QString text = QStringLiteral("Bewertung: ") + QString::fromStdString(b.Text());
    if (b.Band().empty()) {
        return text;
    }
    text += QStringLiteral("\nBand: ") + QString::fromUtf8(b.Band().data(), b.Band().size());
    text += QStringLiteral("\n%1 %2:")
                .arg(b.Schritte)
                .arg(b.Schritte == 1 ? QStringLiteral("Schritt") : QStringLiteral("Schritte"));
    for (const TTechnikEintrag& e : Techniken()) {
        const int n = b.JeTechnik[static_cast<std::size_t>(e.Technik)];
        if (n > 0) {
            text += QStringLiteral("\n  %1: %2")
                        .arg(QString::fromUtf8(e.Name.data(), e.Name.size()))
                        .arg(n);
        }
    }
    return text;
}
} // namespace

TLeiterBewertung BewerteRaetsel(const TFeld& feld)
{
    // The ladder counts the solutions before its first step and stops unless there is exactly
    // one; the techniques that rest on a unique solution are sound after that.
    return BewerteLeiter(LageAusText(FeldAlsText(feld)), TLeiterOptionen{.Eindeutigkeit = true});
}

void TSG::BewertenClick()
{
    const TFeld raetsel = Raetsel(Feld);
    const std::string text = FeldAlsText(raetsel);
    if (!Bewertung || BewertetesRaetsel != text) {
        // A hard puzzle's forcing chains take a moment.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Bewertung = BewerteRaetsel(raetsel);
        QApplication::restoreOverrideCursor();
        BewertetesRaetsel = text;
    }
    showMessage(this, MessageType::Information, Bericht(*Bewertung));
}

// Play commands: new, lock and unlock, the option toggles, undo and redo, the digit filter,
// cell selection and the drawing of one cell. Step, solve and generate: sudoku_loesen.cpp.
#include "ui/fenster/sudoku.h"

#include "core/kandidaten.h"
#include "ui/fenster/gitter.h"

#include <QAction>
#include <QStatusBar>

#include <algorithm>

void TSG::AusgabeDrawCell(QPainter& maler, int spalte, int zeile, const QRect& rechteck)
{
    ZeichneBlockgrenzen(maler, TGitter::Flaeche, TGitter::Flaeche);
    const TZellInhalt inhalt = AusgabeInhalt(spalte, zeile);
    ZeichneZelle(maler, rechteck, inhalt.Zelle, inhalt.Ansicht, Ausgabe->font());
}

void TSG::AusgabeSelectCell(int spalte, int zeile)
{
    Spalte = spalte;
    Zeile = zeile;
    WaehleFeld(spalte, zeile);
}

void TSG::NeuClick()
{
    Feld = TFeld{};
    std::fill(Gitterbau.PermBenutzt.begin(), Gitterbau.PermBenutzt.end(), false);
    BerechneKandidaten(Feld);
    StarteHistorie();
    WaehleFeld(4, 4);
    Ausgabe->update();
    SetzeStatus(0, QStringLiteral("neues Rätsel"));
    SetzeStatus(1, QString());
    StatusAnzeige->repaint();
    setWindowTitle(QStringLiteral("Sudoku   Noname.ss"));
}

void TSG::LockClick()
{
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (Feld[c][r].Wert != 0) {
                Feld[c][r].Gesperrt = true;
            }
        }
    }
    StarteHistorie();
    WaehleFeld(4, 4);
    Ausgabe->update();
}

void TSG::UnLockClick()
{
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            Feld[c][r].Gesperrt = false;
        }
    }
    WaehleFeld(Spalte, Zeile);
    Ausgabe->update();
}

void TSG::EindeutigClick()
{
    // The menu item toggles its own check mark; the generator reads it.
}

void TSG::ZeigKandidatenClick()
{
    QAction* punkt = Befehl(QStringLiteral("ZeigKandidaten"));
    // The menu item toggles its own check mark; its tool button inverts it here.
    if (Sender != punkt) {
        punkt->setChecked(!punkt->isChecked());
    }
    const bool an = punkt->isChecked();
    Befehl(QStringLiteral("Loesen"))->setEnabled(an);
    Befehl(QStringLiteral("Tipp"))->setEnabled(an);
    Befehl(QStringLiteral("Back"))->setEnabled(an);
    Befehl(QStringLiteral("ToolButton25"))->setEnabled(an);
    Ausgabe->update();
}

void TSG::ZeigeStand()
{
    const TStand& stand = Historie[Historie.HistPos];
    Feld = stand.Feld;
    BerechneKandidaten(Feld);
    Spalte = stand.Spalte;
    Zeile = stand.Zeile;
    WaehleFeld(Spalte, Zeile);
    Ausgabe->update();
    ZeigeFuellstand(false);
}

void TSG::BackClick()
{
    const THistErgebnis e = Zurueck(Historie);
    SchalteKnopf("ToolButton11", e.Rueckgaengig);
    SchalteKnopf("ToolButton13", e.Widerrufen);
    if (e.Bewegt) {
        ZeigeStand();
    }
}

void TSG::WiderrufenClick()
{
    const THistErgebnis e = Vor(Historie);
    SchalteKnopf("ToolButton11", e.Rueckgaengig);
    SchalteKnopf("ToolButton13", e.Widerrufen);
    if (e.Bewegt) {
        ZeigeStand();
    }
}

void TSG::FilterClick()
{
    FilterAktiv = true;
    for (int n = 1; n <= 9; ++n) {
        if (Sender == Befehl(QStringLiteral("ToolButtonZ%1").arg(n))) {
            Filterziffer = n;
            break;
        }
    }
    Ausgabe->update();
}

void TSG::ToolButtonZ10Click()
{
    FilterAktiv = false;
    Ausgabe->update();
}

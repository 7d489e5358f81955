// Play commands: new, lock and unlock, step, solve and generate with the level choice, the option
// toggles, undo and redo, the digit filter, cell selection and the drawing of one cell.
//
// The frame of long work: while a generation or a solve runs, the window keeps painting and
// Escape stops the search, but every command is switched off so that nothing can change the
// puzzle or the history under the search.
#include "ui/fenster/sudoku.h"

#include "core/kandidaten.h"
#include "generator/aufgabe.h"
#include "search/loesen.h"
#include "search/suche.h"
#include "stepsolver/schritt.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <array>

namespace
{

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// One generation or solve run. From construction to destruction every command is off (their
// exact states come back afterwards), typed digits are refused, the hourglass shows, and the
// search's hook lets the window handle its events every Ereignisabstand milliseconds: often
// enough for a smooth window and a prompt Escape, seldom enough to cost the search next to
// nothing.
class TLauf
{
  public:
    TLauf(TSG& fenster, TSuche& suche)
        : Fenster(fenster), Suche(suche), Zustaende(fenster.SperreBefehle())
    {
        Fenster.LaufendeSuche = &Suche;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Uhr.start();
        Suche.NachVersuch = [this] {
            if (Uhr.elapsed() >= Fenster.Ereignisabstand) {
                QCoreApplication::processEvents();
                Uhr.restart();
            }
            if (Fenster.Abbruch) {
                Suche.Abbruch = true;
            }
        };
    }
    ~TLauf()
    {
        Suche.NachVersuch = nullptr;
        Fenster.LaufendeSuche = nullptr;
        QApplication::restoreOverrideCursor();
        Fenster.GibBefehleFrei(Zustaende);
    }
    TLauf(const TLauf&) = delete;
    TLauf& operator=(const TLauf&) = delete;

  private:
    TSG& Fenster;
    TSuche& Suche;
    QHash<QString, bool> Zustaende;
    QElapsedTimer Uhr;
};

void TSG::SchliesseNachLauf()
{
    // Queued, so that the window closes after the handler that ran the search has returned.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TSG::Warte(std::uint32_t millisekunden)
{
    QElapsedTimer gemessen;
    gemessen.start();
    QEventLoop schleife;
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
    // Strictly more than the given time. When the program quits meanwhile, every event loop
    // is told to end (exec returns at once from then on), and so does the pause.
    for (qint64 vergangen = gemessen.elapsed(); vergangen <= millisekunden;
         vergangen = gemessen.elapsed()) {
        wecker.start(static_cast<int>(millisekunden - vergangen + 1));
        if (schleife.exec() != 0) {
            break;
        }
    }
}

void TSG::LoesenClick()
{
    std::array<std::array<bool, 9>, 9> vorher{};
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            vorher[c][r] = Feld[c][r].Markiert;
        }
    }
    const TFeld vorSchritt = Feld;
    const TSchritt schritt = NaechsterSchritt(Feld);
    if (schritt.Befund.Gewirkt()) {
        LetzterSchritt = schritt;
        VorLetztemSchritt = vorSchritt;
        ZeigeErklaerung(false);
    }
    switch (schritt.Art) {
    case TSchrittArt::NichtsZuLoesen:
        showMessage(this, MessageType::Information, Text(schritt.Text));
        return;
    case TSchrittArt::KeinHinweis:
        SetzeStatus(0, Text(schritt.Text));
        return;
    case TSchrittArt::Platzierung:
        Spalte = schritt.Auswahl.Spalte;
        Zeile = schritt.Auswahl.Zeile;
        BereinigeNotizen(Feld[Spalte][Zeile].Wert, Spalte, Zeile);
        MerkeStand();
        WaehleFeld(Spalte, Zeile);
        Ausgabe->repaint();
        SetzeStatus(0, Text(schritt.Text));
        Warte(Wartezeit);
        ZeigeFuellstand(true);
        return;
    case TSchrittArt::Ausschluss:
        break;
    }
    // The engine has already cleared the marks the announcement clears. Put them back as the
    // strikes left them for the one repaint that shows which cells lost candidates.
    for (const TOrt& o : schritt.Entmarkiert) {
        Feld[o.Spalte][o.Zeile].Markiert =
            vorher[o.Spalte][o.Zeile] || schritt.Markierte.Enthaelt(o);
    }
    Spalte = schritt.Auswahl.Spalte;
    Zeile = schritt.Auswahl.Zeile;
    WaehleFeld(Spalte, Zeile);
    Ausgabe->repaint();
    SetzeStatus(0, Text(schritt.Text));
    // Cleared without a repaint: the highlight stays until those cells are next drawn.
    for (const TOrt& o : schritt.Entmarkiert) {
        Feld[o.Spalte][o.Zeile].Markiert = false;
    }
    MerkeStand();
}

void TSG::SudokuLoesenClick()
{
    Loesungen = 0;
    LoesungGefunden = false;
    Abbruch = false;

    TSuche suche;
    QElapsedTimer statusUhr;
    statusUhr.start();
    suche.BeiLoesung = [this, &suche, &statusUhr](const TFeld& loesung) {
        Loesungen = suche.Loesungen;
        LoesungGefunden = true;
        Feld = loesung;
        SetzeStatus(0, QString::fromStdString(LoesungsNummer(Loesungen)));
        // A grid with few givens has solutions by the thousand: the text is kept up to date,
        // the status bar is painted at most every Ereignisabstand milliseconds (and at the end).
        if (Loesungen == 1 || statusUhr.elapsed() >= Ereignisabstand) {
            StatusAnzeige->repaint();
            statusUhr.restart();
        }
    };
    TLoesenErgebnis ergebnis;
    {
        const TLauf lauf(*this, suche);
        ergebnis = LoeseSudoku(Feld, suche);
    }
    Feld = ergebnis.Feld;
    Loesungen = ergebnis.Loesungen;
    LoesungGefunden = ergebnis.LoesungGefunden;
    StatusAnzeige->repaint();
    if (SchliessenNachLauf) {
        SchliesseNachLauf();
        return;
    }

    if (LoesungGefunden) {
        // Recorded like a move, but the undo button keeps its state.
        const THistErgebnis e = ::MerkeStand(Historie, Feld, Spalte, Zeile);
        SchalteKnopf("ToolButton13", e.Widerrufen);
    }
    if (ergebnis.Konflikt) {
        // Givens that already break a rule have no solution; the player learns which rule.
        SetzeStatus(0, QString::fromStdString(KonfliktText(*ergebnis.Konflikt)));
    }
    for (const TMeldung& meldung : ergebnis.Meldungen) {
        showMessage(this,
                    meldung.Art == TMeldungsArt::Warnung ? MessageType::Warning
                                                         : MessageType::Error,
                    QString::fromStdString(meldung.Text));
    }
    Ausgabe->update();
}

std::optional<TSchwierigkeitsgrad> TSG::GewaehlterGrad() const
{
    std::optional<TSchwierigkeitsgrad> grad;
    for (const TGradAngaben& a : Schwierigkeitsgrade) {
        if (Befehl(Text(a.Name))->isChecked()) {
            grad = a.Grad;
        }
    }
    return grad;
}

void TSG::WaehleGrad(TSchwierigkeitsgrad grad)
{
    const TGradAngaben& a = GradAngaben(grad);
    Befehl(Text(a.Name))->setChecked(true);
    Streichungen = a.Streichungen;
    SetzeStatus(1, Text(a.Name));
    setWindowTitle(Text(a.Titel));
}

void TSG::LeichtClick()
{
    WaehleGrad(TSchwierigkeitsgrad::Leicht);
}

void TSG::StandardClick()
{
    WaehleGrad(TSchwierigkeitsgrad::Standard);
}

void TSG::SchwierigClick()
{
    WaehleGrad(TSchwierigkeitsgrad::Schwierig);
}

void TSG::ExperteClick()
{
    WaehleGrad(TSchwierigkeitsgrad::Experte);
}

void TSG::ExtremClick()
{
    WaehleGrad(TSchwierigkeitsgrad::Extrem);
}

void TSG::GenieClick()
{
    WaehleGrad(TSchwierigkeitsgrad::Genie);
}

void TSG::WahnsinnClick()
{
    WaehleGrad(TSchwierigkeitsgrad::Wahnsinn);
}

void TSG::StartClick()
{
    const std::optional<TSchwierigkeitsgrad> grad = GewaehlterGrad();
    SetzeBeschriftung(QString::fromStdString(NummeriereTitel(Beschriftung().toStdString(), grad)));
    SetzeStatus(
        0, QStringLiteral("Dies kann einige Minuten dauern ... bitte warten(Abbruch mit ESC)"));
    StatusAnzeige->repaint();
    Abbruch = false;

    // The puzzle is built aside and only replaces Feld when it is complete.
    TFeld neu;
    TAufgabenbau bau;
    bau.Erfolg = Erfolg;
    TSuche suche;
    {
        const TLauf lauf(*this, suche);
        Gitterbau.ErzeugeLoesung(neu, Zufall);
        BerechneKandidaten(neu);
        bau.ErzeugeAufgabe(
            neu, grad, Befehl(QStringLiteral("Eindeutig"))->isChecked(), Zufall, suche);
    }
    if (SchliessenNachLauf) {
        SchliesseNachLauf();
        return;
    }
    if (!grad) {
        showMessage(
            this,
            MessageType::Error,
            QStringLiteral("Sudoku kann nicht erzeugt werden, wähle einen Schwierigkeitsgrad!!!"));
    } else {
        Erfolg = bau.Erfolg;
        Streichungen = bau.Streichungen;
    }
    if (!grad || !Erfolg) {
        showMessage(this,
                    MessageType::Error,
                    QStringLiteral("Sudoku kann nicht erzeugt werden, machs noch einmal Vav!!!"));
        NeuClick();
        return;
    }

    Feld = neu;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            Feld[c][r].Gesperrt = Feld[c][r].Wert != 0;
            Feld[c][r].Markiert = false;
        }
    }
    StarteHistorie();
    Ausgabe->repaint();
    WaehleFeld(4, 4);
    ZeigeFuellstand(false);
    StatusAnzeige->repaint();
    // Rated now, so "Rätsel bewerten" answers at once for the generated puzzle.
    Bewertung = Bewerte(Feld);
    BewertetesRaetsel = FeldAlsText(Feld);
}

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

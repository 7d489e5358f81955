// Play commands: new, lock and unlock, step, solve and generate with the level choice, the option
// toggles, undo and redo, the digit filter, cell selection and the drawing of one cell.
//
// The frame of long work: while a generation or a solve runs, the window keeps painting and
// Escape stops the search, but every command is switched off so that nothing can change the
// puzzle or the history under the search.
#include "ui/fenster/sudoku.h"

#include "core/kandidaten.h"
#include "generator/aufgabe.h"
#include "generator/heft.h"
#include "search/loesen.h"
#include "search/suche.h"
#include "stepsolver/erklaerung.h"
#include "stepsolver/schritt.h"
#include "ui/dialoge/dialoge.h"
#include "ui/dialoge/schwierigkeitswahl.h"
#include "ui/fenster/gitter.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cassert>

namespace
{

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString Wartetext =
    QStringLiteral("Dies kann einige Minuten dauern ... bitte warten(Abbruch mit ESC)");

// The level "Rätsel nach Schwierigkeit …" generates at for each band of the ladder's rating
// (Baender): the level whose puzzles most often rate in the band. With the uniqueness check the
// clue removal gets stuck near 28 givens from Experte on, so those levels differ little: about
// 70 % of their puzzles are "einfach", 10 % each "mittel", "knifflig" and "anspruchsvoll", one
// in 300 "teuflisch", and "unmenschlich" hardly ever comes out.
constexpr TSchwierigkeitsgrad BandGrade[] = {
    TSchwierigkeitsgrad::Leicht,
    TSchwierigkeitsgrad::Genie,
    TSchwierigkeitsgrad::Wahnsinn,
    TSchwierigkeitsgrad::Extrem,
    TSchwierigkeitsgrad::Wahnsinn,
    TSchwierigkeitsgrad::Wahnsinn,
};

TSchwierigkeitsgrad GradFuerBand(std::size_t band)
{
    assert(Baender().size() == std::size(BandGrade));
    return BandGrade[std::min(band, std::size(BandGrade) - 1)];
}

} // namespace

// One generation or solve run. From construction to destruction every command is off (their
// exact states come back afterwards), typed digits are refused, the hourglass shows, the
// playing clock is held (the computer's time is not the player's), and the search's hook lets the
// window handle its events every Ereignisabstand milliseconds: often enough for a smooth window and
// a prompt Escape, seldom enough to cost the search next to nothing.
class TLauf
{
  public:
    TLauf(TSG& fenster, TSuche& suche)
        : Fenster(fenster), Suche(suche), Zustaende(fenster.SperreBefehle())
    {
        Fenster.LaufendeSuche = &Suche;
        if (UhrLief) {
            Fenster.Spieluhr.Stoppe();
        }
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
        if (UhrLief) {
            Fenster.Spieluhr.LaufeWeiter();
            Fenster.ZeigeSpielzeit();
        }
    }
    TLauf(const TLauf&) = delete;
    TLauf& operator=(const TLauf&) = delete;

  private:
    TSG& Fenster;
    TSuche& Suche;
    QHash<QString, bool> Zustaende;
    QElapsedTimer Uhr;
    bool UhrLief = Fenster.Spieluhr.Laeuft();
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
        const TStufe stufe = schritt.Befund.Stufe;
        LetzterSchritt = {QString::fromStdString(ErklaereSchritt(vorSchritt, schritt.Befund)),
                          Text(TechnikName(stufe)),
                          Text(HilfeThema(stufe)),
                          Feld,
                          true};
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
        // The game is over once the computer has filled the grid.
        Spieluhr.Stoppe();
        ZeigeSpielzeit();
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

void TSG::WaehleKeinenGrad()
{
    for (const TGradAngaben& a : Schwierigkeitsgrade) {
        Befehl(Text(a.Name))->setChecked(false);
    }
    SetzeStatus(1, QString());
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

TAufgabenbau TSG::ErzeugeRaetsel(TFeld& neu,
                                 std::optional<TSchwierigkeitsgrad> grad,
                                 bool eindeutig,
                                 TSuche& suche)
{
    TAufgabenbau bau;
    bau.Erfolg = Erfolg;
    Gitterbau.ErzeugeLoesung(neu, Zufall);
    BerechneKandidaten(neu);
    bau.ErzeugeAufgabe(neu, grad, eindeutig, Zufall, suche);
    return bau;
}

void TSG::NimmErzeugtes(const TFeld& neu, const TLeiterBewertung& bewertung)
{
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
    // Kept, so "Rätsel bewerten" answers at once for the generated puzzle.
    Bewertung = bewertung;
    BewertetesRaetsel = FeldAlsText(Feld);
}

void TSG::StartClick()
{
    const std::optional<TSchwierigkeitsgrad> grad = GewaehlterGrad();
    SetzeBeschriftung(QString::fromStdString(NummeriereTitel(Beschriftung().toStdString(), grad)));
    SetzeStatus(0, Wartetext);
    StatusAnzeige->repaint();
    Abbruch = false;

    // The puzzle is built aside and only replaces Feld when it is complete.
    TFeld neu;
    TAufgabenbau bau;
    TSuche suche;
    {
        const TLauf lauf(*this, suche);
        bau = ErzeugeRaetsel(neu, grad, Befehl(QStringLiteral("Eindeutig"))->isChecked(), suche);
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
    NimmErzeugtes(neu, BewerteRaetsel(neu));
}

void TSG::NachSchwierigkeitClick()
{
    const int band = WaehleBand(this);
    if (band < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(band);
    const TSchwierigkeitsgrad grad = GradFuerBand(index);
    const TBandBereich bereich = BandBereich(index);
    SetzeStatus(0, Wartetext);
    StatusAnzeige->repaint();
    Abbruch = false;

    // Each try is a generation at the band's level, rated by the ladder; the first that rates in
    // the band is taken. The uniqueness option is on whatever the menu says: only a puzzle with
    // one solution has a rating.
    TFeld neu;
    TAufgabenbau bau;
    std::optional<TLeiterBewertung> gefunden;
    TSuche suche;
    {
        const TLauf lauf(*this, suche);
        for (int versuch = 0; versuch < BandVersuche && !gefunden && !Abbruch; ++versuch) {
            bau = ErzeugeRaetsel(neu, grad, true, suche);
            if (!bau.Erfolg) {
                continue;
            }
            const TLeiterBewertung b = BewerteRaetsel(neu);
            if (!b.Band().empty() && b.Zehntel >= bereich.Von && b.Zehntel <= bereich.Bis) {
                gefunden = b;
            }
            // The rating is no search: the events waiting since its start are handled here.
            suche.NachVersuch();
        }
    }
    if (SchliessenNachLauf) {
        SchliesseNachLauf();
        return;
    }
    if (!gefunden) {
        SetzeStatus(0, Abbruch ? QStringLiteral("Erzeugung abgebrochen") : QString());
        if (!Abbruch) {
            showMessage(
                this,
                MessageType::Information,
                QStringLiteral("In %1 Versuchen ergab sich kein Rätsel der Schwierigkeit "
                               "\u201e%2\u201c. Ein neuer Anlauf oder ein leichteres Band kann "
                               "helfen.")
                    .arg(BandVersuche)
                    .arg(Text(Baender()[index].Name)));
            ZeigeFuellstand(false);
        }
        return;
    }
    SetzeBeschriftung(QString::fromStdString(NummeriereTitel(Beschriftung().toStdString(), grad)));
    Erfolg = true;
    Streichungen = bau.Streichungen;
    NimmErzeugtes(neu, *gefunden);
    SetzeStatus(0,
                QString::fromStdString(HeftBewertung(*gefunden)) + QStringLiteral(" \u2013 ") +
                    StatusText(0));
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
    // Locking makes the digits typed so far the puzzle: its clock starts now, unless the
    // puzzle has one already (running, or stopped at its solution).
    const TSpieluhr uhr = Spieluhr;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (Feld[c][r].Wert != 0) {
                Feld[c][r].Gesperrt = true;
            }
        }
    }
    StarteHistorie();
    if (uhr.Laeuft() || uhr.Millisekunden() > 0) {
        Spieluhr = uhr;
        ZeigeSpielzeit();
    }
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
    SchalteKandidatenbefehle(punkt->isChecked());
    Ausgabe->update();
}

void TSG::SchalteKandidatenbefehle(bool an)
{
    Befehl(QStringLiteral("Loesen"))->setEnabled(an);
    Befehl(QStringLiteral("Tipp"))->setEnabled(an);
    Befehl(QStringLiteral("Back"))->setEnabled(an);
    Befehl(QStringLiteral("ToolButton25"))->setEnabled(an);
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

// Hints that teach: graded hints ("Tipp") from the solving ladder, with mistakes named first, the
// explanation window ("Schritt erklären") and the rating of the puzzle ("Rätsel bewerten"). The
// engine builds every text; these handlers only decide which one to show.

#include "leiter/tippschritt.h"
#include "search/bewertung.h"
#include "ui/dialoge/dialoge.h"
#include "ui/dialoge/dialogformen.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"
#include "ui/hilfe/erklaerfenster.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTextBrowser>

namespace
{
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

// A hint or a finished step is tied to a grid by this comparison. Candidates and the lock count as
// much as the digit, so even a single candidate struck by the player makes two grids differ.
bool ZeigtGitter(const TFeld& a, const TFeld& b)
{
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            const TZelle& x = a[c][r];
            const TZelle& y = b[c][r];
            if (x.Wert != y.Wert || x.Kandidaten != y.Kandidaten || x.Gesperrt != y.Gesperrt) {
                return false;
            }
        }
    }
    return true;
}

// Level 0 means that no hint has been given. Validity is worked out afresh from the snapshot on
// each call, so code that edits Feld need not cancel the hint. If the grid returns to the snapshot
// while TippStufe is above 0, the hint holds again.
bool TSG::TippGilt() const
{
    return TippStufe > 0 && ZeigtGitter(Feld, TippGitter);
}

QString TSG::TippText() const
{
    // The mistake is asked first, because TippClick leaves Tipp as an empty step when there is
    // one.
    if (TippFehler.Gefunden()) {
        return Text(FehlerText(TippFehler, TippStufe));
    }
    return Text(LeiterTippText(Tipp, TippStufe));
}

void TSG::TippClick()
{
    // First click, or the grid has changed since the last one: take a new snapshot and start over
    // at level 0. No stale step can reach FuehreTippAus this way.
    if (!TippGilt()) {
        TippGitter = Feld;
        TippFehler = ErsterFehler(LageAusFeld(Feld));
        // The ladder counts the solutions itself and only steps on a grid with exactly one, so
        // the techniques that rest on there being one may be used.
        Tipp = TippFehler.Gefunden()
                   ? TLeiterSchritt{}
                   : NaechsterLeiterSchritt(Feld, TLeiterOptionen{.Eindeutigkeit = true});
        TippStufe = 0;
    }
    // Tested before the level rises, so the last level is shown for one click before the next one
    // acts. With three levels, clicks one to three show levels 1 to 3 and the fourth carries the
    // step out.
    if (TippStufe == LeiterTippStufen) {
        FuehreTippAus();
        return;
    }
    // Without a step (no or several solutions, a full grid) the status is the whole hint.
    TippStufe = !TippFehler.Gefunden() && Tipp.Status != TLeiterStatus::Schritt ? 1 : TippStufe + 1;
    // TippStufe must already be raised here, since TippGilt rejects level 0 and ZeigeTippText
    // would then hide the hint.
    SetzeStatus(0, TippText());
    ZeigeTippText();
    Ausgabe->update();
    ZeigeErklaerung(false);
}

void TSG::FuehreTippAus()
{
    // A mistake is only pointed at by selecting its cell; the digit stays for the player to
    // correct. The level is kept, so another click on the same grid selects the cell again.
    if (TippFehler.Gefunden()) {
        Spalte = SpalteVon(TippFehler.Feld);
        Zeile = ZeileVon(TippFehler.Feld);
        WaehleFeld(Spalte, Zeile);
        Ausgabe->update();
        return;
    }
    const TBefund befund = Tipp.Befund;
    const TTechnikEintrag& technik = TechnikEintrag(befund.Technik);
    WendeBefundAn(Feld, befund);
    // Filled in after WendeBefundAn, because the grid stored here must be the one after the step:
    // ZeigeErklaerung shows this text only while Feld still equals it.
    LetzterSchritt = {Text(Tipp.Text),
                      Text(std::string(technik.Name)),
                      Text(std::string(technik.Anker)),
                      Feld,
                      true};
    // The hint is used up. Without the reset it would come back to life as soon as the grid
    // returned to the snapshot.
    TippStufe = 0;
    // A step that only strikes candidates leaves the selection where it was.
    if (befund.IstPlatzierung()) {
        Spalte = SpalteVon(befund.Setzungen.front().Feld);
        Zeile = ZeileVon(befund.Setzungen.front().Feld);
    }
    MerkeStand();
    WaehleFeld(Spalte, Zeile);
    Ausgabe->update();
    SetzeStatus(0, Text(LeiterSchrittMeldung(befund)));
    if (LageAusFeld(Feld).AnzahlLeer() == 0) {
        ZeigeFuellstand(true);
    }
    // With the level at 0 this hides the hint line and shrinks the window again.
    ZeigeTippText();
    ZeigeErklaerung(false);
}

// Window height without the hint line. The menu bar's share is asked for at run time, as it
// depends on font and style.
int TSG::Grundhoehe() const
{
    return 602 + menuBar()->sizeHint().height();
}

void TSG::ZeigeTippText()
{
    const QString text = TippGilt() ? TippText() : QString();
    if (text.isEmpty()) {
        // isHidden tells whether the label itself was hidden, whatever the state of its window, so
        // the size is reset just once.
        if (!TippAnzeige->isHidden()) {
            TippAnzeige->hide();
            setFixedSize(width(), Grundhoehe());
        }
        return;
    }
    TippAnzeige->setText(text);
    const int breite = TGitter::Flaeche;
    const int hoehe = TippAnzeige->heightForWidth(breite);
    // QRect::bottom() is the last row inside the grid, so adding 7 leaves six free rows: a grid
    // ending at row 99 puts the label at row 106.
    TippAnzeige->setGeometry(Ausgabe->x(), Ausgabe->geometry().bottom() + 7, breite, hoehe);
    TippAnzeige->show();
    // Counted from Grundhoehe and not from the present height, so repeated hints do not make the
    // window grow. A label 40 high adds 48.
    setFixedSize(width(), Grundhoehe() + hoehe + 8);
}

void TSG::FolgeGitter()
{
    // Several calls before the event loop runs again are merged into one queued pass.
    if (gitterAbgleichGeplant) {
        return;
    }
    gitterAbgleichGeplant = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that a call arriving during it queues another pass and
            // is not lost.
            gitterAbgleichGeplant = false;
            if (!TippAnzeige->isHidden() && !TippGilt()) {
                ZeigeTippText();
            }
            ZeigeErklaerung(false, true);
        },
        Qt::QueuedConnection);
}

void TSG::ErklaerenClick()
{
    ZeigeErklaerung(true);
}

void TSG::ZeigeErklaerung(bool oeffnen, bool nurSichtbar)
{
    auto* fenster = oeffnen ? EinzigesKind<TErklaerFenster>(this)
                            : findChild<TErklaerFenster*>(QString(), Qt::FindDirectChildrenOnly);
    // Without oeffnen a missing window stays missing. With nurSichtbar a hidden one is left alone
    // too.
    if (fenster == nullptr || (nurSichtbar && !fenster->isVisible())) {
        return;
    }
    QString ueberschrift;
    QString text;
    QString technik;
    QString thema;
    if (TippGilt() && TippFehler.Gefunden()) {
        ueberschrift = QStringLiteral("Tipp %1 von %2").arg(TippStufe).arg(LeiterTippStufen);
        text = TippText();
        if (TippStufe < LeiterTippStufen) {
            text += QStringLiteral("\nDer n\u00e4chste Tipp zeigt mehr.");
        }
    } else if (TippGilt() && Tipp.Status != TLeiterStatus::Schritt) {
        ueberschrift = QStringLiteral("Tipp");
        text = TippText();
    } else if (TippGilt()) {
        const TTechnikEintrag& eintrag = TechnikEintrag(Tipp.Befund.Technik);
        ueberschrift = QStringLiteral("Tipp %1 von %2").arg(TippStufe).arg(LeiterTippStufen);
        text = TippText();
        if (TippStufe < LeiterTippStufen) {
            text += QStringLiteral("\nDer n\u00e4chste Tipp zeigt mehr; die Erkl\u00e4rung folgt "
                                   "mit dem dritten.");
        } else {
            // The explanation of the step on the grid before it (ErklaereBefund).
            text += QLatin1Char('\n') + Text(Tipp.Text);
        }
        technik = Text(std::string(eintrag.Name));
        thema = Text(std::string(eintrag.Anker));
    } else if (LetzterSchritt.Da && ZeigtGitter(Feld, LetzterSchritt.Nachher)) {
        // A finished step is explained only while no valid hint exists and the grid is still as
        // the step left it.
        ueberschrift = QStringLiteral("Letzter Schritt");
        text = LetzterSchritt.Text;
        technik = LetzterSchritt.Technik;
        thema = LetzterSchritt.Thema;
    } else if (LetzterSchritt.Da || TippStufe > 0) {
        ueberschrift = QStringLiteral("Gitter ge\u00e4ndert");
        text = QStringLiteral("Das Gitter hat sich ge\u00e4ndert. \u201eTipp\u201c zeigt den "
                              "n\u00e4chsten Schritt f\u00fcr das Gitter, wie es jetzt ist, "
                              "\u201en\u00e4chsten Schritt l\u00f6sen\u201c f\u00fchrt ihn aus.");
    } else {
        ueberschrift = QStringLiteral("Noch kein Schritt");
        text = QStringLiteral("\u201eTipp\u201c zeigt nach und nach den n\u00e4chsten "
                              "Schritt, \u201en\u00e4chsten Schritt l\u00f6sen\u201c "
                              "f\u00fchrt ihn aus. Dieses Fenster erkl\u00e4rt ihn dann.");
    }
    // Unchanged after a repaint: the window keeps its place in the text.
    if (nurSichtbar && fenster->Ueberschrift->text() == ueberschrift && fenster->Thema() == thema &&
        fenster->Text->accessibleDescription() == ueberschrift + QStringLiteral(": ") + text) {
        // The match relies on the accessible description holding heading, colon and text in
        // exactly this form.
        return;
    }
    fenster->Zeige(ueberschrift, text, technik, thema);
}

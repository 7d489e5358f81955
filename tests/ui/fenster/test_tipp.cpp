// The graded hint from the solving ladder, mistakes first, its candidate marks, the explanation
// window that never describes a grid that is gone, driven like a player.
#include "core/kandidaten.h"
#include "leiter/techniken.h"
#include "stepsolver/erklaerung.h"
#include "stepsolver/schritt.h"
#include "tests/hilfen/fenster.h"
#include "ui/basis/farben.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"
#include "ui/hilfe/erklaerfenster.h"
#include "ui/hilfe/hilferegeln.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>

#include <memory>
#include <string>

namespace
{
// Easy puzzle: the ladder's first step is the hidden single 6 in the top-left box, at column 1,
// row 1 (counted from 0); the step solver's stages start with the naked single 4 at column 5,
// row 4.
constexpr const char* Einfach =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// Its first ladder step is a pointing pair: the 1 of the top-left box lies in column 1, rows 2
// and 3, and is struck from column 1, rows 8 and 9.
constexpr const char* Blockiert =
    "....14....3....2...7..........9...3.6.1.............8.2.....1.4....5.6.8...7.8...";
constexpr const char* Voll =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

const QColor Einheitsrahmen(255, 140, 0);
const QColor Zellrahmen(200, 0, 200);
// The hint's candidate marks on the yellow cell background, where they need no adjusting.
const QColor Streichfarbe(220, 0, 0);
const QColor Ursachenfarbe(0, 130, 0);

} // namespace

class TippTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    void Lade(const char* text81)
    {
        fenster->Feld = FeldAusText(text81);
        for (auto& spalte : fenster->Feld.Zellen) {
            for (auto& zelle : spalte) {
                zelle.Gesperrt = zelle.Wert != 0;
            }
        }
        BerechneKandidaten(fenster->Feld);
        fenster->StarteHistorie();
        fenster->WaehleFeld(4, 4);
    }
    // Pixels of `farbe` inside the cell as the grid draws it now.
    int Pixel(int spalte, int zeile, const QColor& farbe) const
    {
        return ZellPixel(fenster->Ausgabe->Bild(), spalte, zeile, farbe);
    }
    QLabel* Anzeige() const { return fenster->TippAnzeige; }
    // A character typed into cell (spalte, zeile), as the keyboard hands it to the window.
    void Tippe(int spalte, int zeile, QChar zeichen)
    {
        fenster->Spalte = spalte;
        fenster->Zeile = zeile;
        fenster->FormKeyPress(zeichen);
    }
    TErklaerFenster* Erklaerung() const
    {
        return fenster->findChild<TErklaerFenster*>(QString(), Qt::FindDirectChildrenOnly);
    }

  private slots:
    void init()
    {
        openWindow();
        fenster->Wartezeit = 20;
        fenster->Ereignisabstand = 0;
        fenster->Zufall.seed(20261215);
        fenster->Befehl(QStringLiteral("ZeigKandidaten"))->trigger(); // enables step and hint
    }
    void cleanup() { closeWindow(); }

    // The hint follows the candidate display like the next-step command, and has a shortcut.
    void hintIsEnabledWithTheStepCommand()
    {
        QAction* tipp = fenster->Befehl(QStringLiteral("Tipp"));
        QVERIFY(tipp->isEnabled());
        QCOMPARE(tipp->shortcut(), QKeySequence(QStringLiteral("F9")));
        Menue("ZeigKandidaten");
        QVERIFY(!tipp->isEnabled());
        QVERIFY(!fenster->Befehl(QStringLiteral("Loesen"))->isEnabled());
    }

    // Three presses reveal technique and unit, then the cell, then the digit, in the status
    // line and in full under the grid, with the unit and then the cell framed, and leave the
    // grid alone; the fourth takes the ladder's step like a typed digit.
    void pressesRevealMoreThenTakeTheStep()
    {
        Lade(Einfach);
        const TFeld vorher = fenster->Feld;
        const int hoehe = fenster->height();
        QVERIFY(Anzeige()->isHidden());
        QCOMPARE(Anzeige()->accessibleName(), QStringLiteral("Tipp"));
        const QString texte[] = {
            QStringLiteral("Tipp: Verstecktes Einzelfeld im Block (Hidden Single) im Block links "
                           "oben."),
            QStringLiteral("Tipp: Verstecktes Einzelfeld im Block (Hidden Single) im Block links "
                           "oben. Kästchen: Zeile 2, Spalte 2."),
            QStringLiteral("Tipp: Verstecktes Einzelfeld im Block (Hidden Single) im Block links "
                           "oben. Kästchen: Zeile 2, Spalte 2. Ziffer: 6."),
        };
        for (int i = 0; i < 3; ++i) {
            Menue("Tipp");
            QCOMPARE(Status(), texte[i]);
            QCOMPARE(Anzeige()->text(), texte[i]);
            QVERIFY(!Anzeige()->isHidden());
            QVERIFY(fenster->Feld == vorher);
            QCOMPARE(fenster->Historie.HistPos, 0);
        }
        // The whole text fits: the window grew by the label, which lies below the grid.
        QVERIFY(fenster->height() > hoehe);
        QVERIFY(Anzeige()->geometry().top() > fenster->Ausgabe->geometry().bottom());
        QVERIFY(Anzeige()->height() >= Anzeige()->heightForWidth(Anzeige()->width()));
        // Level 3: the box is framed orange, the named cell magenta; nothing else.
        QVERIFY(Pixel(0, 0, Einheitsrahmen) > 0);
        QVERIFY(Pixel(1, 1, Zellrahmen) > 0);
        QCOMPARE(Pixel(1, 1, Einheitsrahmen), 0);
        QCOMPARE(Pixel(3, 0, Einheitsrahmen), 0);
        QCOMPARE(Pixel(2, 2, Zellrahmen), 0);

        fenster->Spalte = 8;
        fenster->Zeile = 8;
        Menue("Tipp");
        QCOMPARE(fenster->Feld[1][1].Wert, 6); // the solution's digit
        QVERIFY(!fenster->Feld[1][1].Gesperrt);
        // Struck from its peers like a typed digit, and nothing else changed.
        bool gestrichen = false;
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                const bool nachbar = (c == 1 || r == 1 || (c < 3 && r < 3)) && (c != 1 || r != 1);
                if (nachbar && fenster->Feld[c][r].Wert == 0) {
                    QVERIFY(!fenster->Feld[c][r].Kandidaten.Enthaelt(6));
                    gestrichen = gestrichen || vorher[c][r].Kandidaten.Enthaelt(6);
                }
            }
        }
        QVERIFY(gestrichen);
        int anders = 0;
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                anders += fenster->Feld[c][r].Wert != vorher[c][r].Wert ? 1 : 0;
            }
        }
        QCOMPARE(anders, 1);
        QCOMPARE(fenster->Historie.HistPos, 1);
        QVERIFY(fenster->Historie[1].Feld == fenster->Feld);
        QCOMPARE(fenster->Spalte, 1);
        QCOMPARE(fenster->Zeile, 1);
        QCOMPARE(Status(),
                 QStringLiteral("Verstecktes Einzelfeld im Block (Hidden Single): die 6 in "
                                "Zeile 2, Spalte 2."));
        QCOMPARE(Pixel(0, 0, Einheitsrahmen), 0); // the grid changed: no frame any more
        QVERIFY(Anzeige()->isHidden());
        QCOMPARE(fenster->height(), hoehe);

        // The next press starts over with the next step.
        Menue("Tipp");
        QVERIFY(Status().startsWith(QStringLiteral("Tipp: ")));
        QVERIFY(!Status().contains(QStringLiteral("Kästchen")));
    }

    // Any change to the grid starts the hint over and hides its text: a typed digit, an undo.
    void gridChangeStartsOver()
    {
        Lade(Einfach);
        const QString erster = QStringLiteral(
            "Tipp: Verstecktes Einzelfeld im Block (Hidden Single) im Block links oben.");
        Menue("Tipp");
        Menue("Tipp");
        QVERIFY(Status().contains(QStringLiteral("Kästchen")));
        // Type a digit that fits elsewhere: row 0, column 0 takes its solution's 4.
        fenster->Spalte = 0;
        fenster->Zeile = 0;
        QVERIFY(fenster->Feld[0][0].Kandidaten.Enthaelt(4));
        QTest::keyClick(fenster->Ausgabe, Qt::Key_4);
        QCOMPARE(fenster->Feld[0][0].Wert, 4);
        QCOMPARE(Pixel(1, 1, Zellrahmen), 0);
        QTRY_VERIFY(Anzeige()->isHidden());
        Menue("Tipp");
        QVERIFY(!Status().contains(QStringLiteral("Kästchen")));
        QVERIFY(!Anzeige()->isHidden());

        Menue("Tipp");
        Menue("Back");
        QCOMPARE(fenster->Feld[0][0].Wert, 0);
        QTRY_VERIFY(Anzeige()->isHidden());
        Menue("Tipp");
        QCOMPARE(Status(), erster);
    }

    // A grid the ladder cannot step on gets its status at every press and is never changed:
    // several solutions, none, a full grid.
    void gridsWithoutAStepAreNamed()
    {
        const struct
        {
            std::string Raetsel;
            QString Text;
        } faelle[] = {
            {std::string(81, '.'), QStringLiteral("Das Rätsel hat mehrere Lösungen.")},
            // Two given 1s: the puzzle's fault, not a mistake of the player.
            {"11" + std::string(79, '.'),
             QStringLiteral("Die Ziffer 1 steht zweimal in Zeile 1. Das Rätsel hat keine Lösung.")},
            {Voll, QStringLiteral("Es gibt nicht mehr zu lösen!")},
        };
        for (const auto& f : faelle) {
            LadeInsFenster(*fenster, f.Raetsel, true);
            const TFeld vorher = fenster->Feld;
            for (int i = 0; i < 5; ++i) {
                Menue("Tipp");
                QCOMPARE(Status(), f.Text);
                QCOMPARE(Anzeige()->text(), f.Text);
            }
            QVERIFY(fenster->Feld == vorher);
            QCOMPARE(fenster->Historie.HistPos, 0);
        }
    }

    // The easy qqwing puzzle whose start the step solver's stages cannot read gets a hint, and
    // its fourth press places the solution's digit.
    void ladderFindsWhatTheStagesMiss()
    {
        Lade("5.6.8.1.4...7.6....8...2.......3....3..17...542......7....2..8..64.5...1.1.......");
        Menue("Tipp");
        QCOMPARE(Status(),
                 QStringLiteral("Tipp: Verstecktes Einzelfeld im Block (Hidden Single) im Block "
                                "links oben."));
        for (int i = 0; i < 3; ++i) {
            Menue("Tipp");
        }
        QCOMPARE(fenster->Feld[1][1].Wert, 4); // r2c2 of 576983124 942716853 ...
        QCOMPARE(fenster->Historie.HistPos, 1);
    }

    // At the last level, with the candidates shown, the candidates to strike and those the
    // step rests on are marked, drawn in their colours and named for screen readers.
    void lastLevelMarksCandidates()
    {
        Lade(Blockiert);
        Menue("Tipp");
        Menue("Tipp");
        QCOMPARE(fenster->AusgabeInhalt(0, 7).Ansicht.TippStreichen, 0);
        QCOMPARE(Pixel(0, 7, Streichfarbe), 0);
        Menue("Tipp");
        QVERIFY(Status().startsWith(QStringLiteral("Tipp: Blockierte Möglichkeiten im Block")));
        // Struck: the 1 in column 1, rows 8 and 9; it rests on the 1s in rows 2 and 3.
        for (const int zeile : {7, 8}) {
            const TZellInhalt inhalt = fenster->AusgabeInhalt(0, zeile);
            QCOMPARE(inhalt.Ansicht.TippStreichen, ZiffernBit(1));
            QCOMPARE(inhalt.Ansicht.TippUrsachen, 0);
            QVERIFY(Zellname(0, zeile, inhalt).endsWith(QStringLiteral(", zu streichen 1")));
            QVERIFY(Pixel(0, zeile, Streichfarbe) > 0);
        }
        for (const int zeile : {1, 2}) {
            const TZellInhalt inhalt = fenster->AusgabeInhalt(0, zeile);
            QCOMPARE(inhalt.Ansicht.TippUrsachen, ZiffernBit(1));
            QCOMPARE(inhalt.Ansicht.TippStreichen, 0);
            QVERIFY(Zellname(0, zeile, inhalt).endsWith(QStringLiteral(", Ursache 1")));
            QVERIFY(Pixel(0, zeile, Ursachenfarbe) > 0);
            QCOMPARE(Pixel(0, zeile, Streichfarbe), 0);
        }
        const TZellInhalt frei = fenster->AusgabeInhalt(3, 1);
        QCOMPARE(frei.Ansicht.TippStreichen | frei.Ansicht.TippUrsachen, 0);
        QVERIFY(!Zellname(3, 1, frei).contains(QStringLiteral("zu streichen")));
        // Readable on the cell backgrounds, the selection's blue included, where the colour is
        // lightened until it is.
        const QColor gelb(255, 255, 0);
        const QColor blau(0, 0, 255);
        QVERIFY(Kontrast(Streichfarbe, gelb) >= 3.0);
        QVERIFY(Kontrast(Ursachenfarbe, gelb) >= 3.0);
        fenster->Spalte = 0;
        fenster->Zeile = 7;
        fenster->WaehleFeld(0, 7);
        const QColor aufBlau = LesbareFarbe(Streichfarbe, blau, 3.0);
        QVERIFY(Kontrast(aufBlau, blau) >= 3.0);
        QVERIFY(aufBlau != Streichfarbe);
        QCOMPARE(Pixel(0, 7, Streichfarbe), 0);
        QVERIFY(Pixel(0, 7, aufBlau) > 0);
        QVERIFY(Pixel(0, 8, Streichfarbe) > 0);

        // The fourth press strikes them from the candidate strings and records it.
        Menue("Tipp");
        QVERIFY(!fenster->Feld[0][7].Kandidaten.Enthaelt(1));
        QVERIFY(!fenster->Feld[0][8].Kandidaten.Enthaelt(1));
        QVERIFY(fenster->Feld[0][1].Kandidaten.Enthaelt(1));
        QCOMPARE(fenster->Historie.HistPos, 1);
        QCOMPARE(Status(),
                 QStringLiteral("Blockierte Möglichkeiten im Block (Pointing): gestrichen wird "
                                "die 1 in Spalte 1, Zeile 8 und 9."));
        QCOMPARE(fenster->AusgabeInhalt(0, 8).Ansicht.TippStreichen, 0);
    }

    // A mistake comes first, in the same levels; the fourth press selects its cell.
    void mistakeIsNamedFirst()
    {
        Lade(Einfach);
        fenster->Spalte = 0;
        fenster->Zeile = 0;
        QTest::keyClick(fenster->Ausgabe, Qt::Key_5); // a candidate, but the solution has 4
        QCOMPARE(fenster->Feld[0][0].Wert, 5);
        const TFeld vorher = fenster->Feld;
        const QString texte[] = {
            QStringLiteral("Im Gitter steht ein Fehler."),
            QStringLiteral("Im Gitter steht ein Fehler, in Zeile 1."),
            QStringLiteral(
                "Im Gitter steht ein Fehler, in Zeile 1, Spalte 1: die 5 gehört nicht dorthin."),
        };
        for (int i = 0; i < 3; ++i) {
            Menue("Tipp");
            QCOMPARE(Status(), texte[i]);
            QCOMPARE(Anzeige()->text(), texte[i]);
        }
        QCOMPARE(fenster->AusgabeInhalt(8, 0).Ansicht.Tipp, 1);
        QCOMPARE(fenster->AusgabeInhalt(0, 0).Ansicht.Tipp, 2);
        QCOMPARE(fenster->AusgabeInhalt(0, 1).Ansicht.Tipp, 0);
        fenster->Spalte = 6;
        fenster->Zeile = 6;
        fenster->WaehleFeld(6, 6);
        Menue("Tipp");
        QCOMPARE(fenster->Spalte, 0);
        QCOMPARE(fenster->Zeile, 0);
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), 0);
        QCOMPARE(fenster->Ausgabe->AuswahlZeile(), 0);
        QVERIFY(fenster->Feld == vorher);
        QCOMPARE(Status(), texte[2]);

        // Cleared, the grid is right again and the hint is a step.
        QTest::keyClick(fenster->Ausgabe, Qt::Key_Space);
        Menue("Tipp");
        QVERIFY(Status().startsWith(QStringLiteral("Tipp: ")));
    }

    // The explanation window is non-modal, follows the hint and every step taken, is readable
    // by a screen reader and links to the technique's help page.
    void explanationWindowFollowsTheSteps()
    {
        Lade(Einfach);
        Menue("Erklaeren");
        TErklaerFenster* erklaerung = Erklaerung();
        QVERIFY(erklaerung != nullptr);
        QVERIFY(erklaerung->isVisible());
        QVERIFY(!erklaerung->isModal());
        QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Noch kein Schritt"));

        Menue("Tipp");
        QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Tipp 1 von 3"));
        QVERIFY(!erklaerung->Text->toPlainText().contains(QStringLiteral("Also gehört")));
        Menue("Tipp");
        Menue("Tipp");
        QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Tipp 3 von 3"));
        const TTechnikEintrag& einzel = TechnikEintrag(TTechnik::VersteckterEinzelBlock);
        const QString hinweis = QStringLiteral(
            "Also gehört die 6 in das Kästchen Zeile 2, Spalte 2, auch wenn dort noch andere "
            "Ziffern möglich wären.");
        QVERIFY(erklaerung->Text->toPlainText().contains(hinweis));
        QCOMPARE(erklaerung->Thema(), QString::fromUtf8(einzel.Anker.data(), einzel.Anker.size()));
        // The fourth press takes the step: the window explains it as the step just taken.
        Menue("Tipp");
        QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Letzter Schritt"));
        QVERIFY(erklaerung->Text->toPlainText().contains(hinweis));

        for (int schritt = 0; schritt < 3; ++schritt) {
            TFeld vorher = fenster->Feld;
            const TFeld kopie = vorher;
            const TSchritt erwartet = NaechsterSchritt(vorher);
            Menue("Loesen");
            const QString text = QString::fromStdString(ErklaereSchritt(kopie, erwartet.Befund));
            QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Letzter Schritt"));
            QCOMPARE(erklaerung->Text->toPlainText().section(QLatin1Char('\n'), 0, 0), text);
            // Read once, as the document: no description repeating it.
            QVERIFY(erklaerung->Text->accessibleDescription().isEmpty());
            QCOMPARE(erklaerung->Thema(),
                     QString::fromStdString(std::string(HilfeThema(erwartet.Stufe))));
        }
        QVERIFY(erklaerung->Text->toPlainText().contains(QStringLiteral("in der Hilfe")));
        erklaerung->ZeigeHilfe();
        auto* hilfe = fenster->findChild<THilfeFenster*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(hilfe != nullptr);
        QVERIFY(hilfe->isVisible());
        QCOMPARE(hilfe->Text->source().fragment(), erklaerung->Thema());
    }

    // The explanation never describes a grid that is gone: after an undo, a typed or a
    // cleared digit it says that the grid changed, and a hint or step on the new grid is
    // explained again.
    void explanationIsNeverStale()
    {
        Lade(Einfach);
        Menue("Erklaeren");
        TErklaerFenster* erklaerung = Erklaerung();
        const QString geaendert = QStringLiteral("Gitter geändert");
        const auto sagtGeaendert = [&] {
            return erklaerung->Ueberschrift->text() == geaendert &&
                   erklaerung->Text->toPlainText().startsWith(
                       QStringLiteral("Das Gitter hat sich geändert."));
        };

        // The hint, then a typed digit.
        Menue("Tipp");
        Menue("Tipp");
        Menue("Tipp");
        QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Tipp 3 von 3"));
        Tippe(0, 0, QLatin1Char('4'));
        QTRY_VERIFY(sagtGeaendert());
        QVERIFY(!erklaerung->Text->toPlainText().contains(QStringLiteral("Also gehört")));
        QVERIFY(erklaerung->Thema().isEmpty());

        // A step taken, then undone.
        Menue("Loesen");
        QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Letzter Schritt"));
        Menue("Back");
        QTRY_VERIFY(sagtGeaendert());

        // A step taken, then the typed digit cleared.
        Menue("Loesen");
        QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Letzter Schritt"));
        Tippe(0, 0, QLatin1Char(' '));
        QCOMPARE(fenster->Feld[0][0].Wert, 0);
        QTRY_VERIFY(sagtGeaendert());

        // A window the player closed stays closed while the grid changes.
        erklaerung->close();
        Tippe(0, 0, QLatin1Char('4'));
        fenster->Ausgabe->repaint();
        QCoreApplication::processEvents();
        QVERIFY(!erklaerung->isVisible());
    }
};

QTEST_MAIN(TippTest)
#include "test_tipp.moc"

// The graded hint and the explanation window, driven like a player.
#include "core/kandidaten.h"
#include "stepsolver/erklaerung.h"
#include "stepsolver/tipp.h"
#include "tests/hilfen/fenster.h"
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
// Easy puzzle: its first step is the naked single 4 at column 5, row 4 (counted from 0).
constexpr const char* Einfach =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

const QColor Einheitsrahmen(255, 140, 0);
const QColor Zellrahmen(200, 0, 200);

} // namespace

class TippTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    void Menue(const char* punkt) { fenster->Befehl(QLatin1String(punkt))->trigger(); }
    QString Status() const { return fenster->StatusText(0); }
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
        const QImage bild = fenster->Ausgabe->Bild();
        const QRect r = TGitter::Zellrechteck(spalte, zeile);
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                n += bild.pixelColor(x, y) == farbe ? 1 : 0;
            }
        }
        return n;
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

    // Three presses reveal technique and unit, then the cell, then the digit, with the unit
    // and then the cell framed, and leave the grid alone; the fourth takes the step exactly as
    // "nächsten Schritt lösen" does.
    void pressesRevealMoreThenTakeTheStep()
    {
        Lade(Einfach);
        const TFeld vorher = fenster->Feld;
        const QString texte[] = {
            QStringLiteral("Tipp: Sichtbares Einzelfeld (Naked Single) in Zeile 5."),
            QStringLiteral("Tipp: Sichtbares Einzelfeld (Naked Single) in Zeile 5. Kästchen: "
                           "Zeile 5, Spalte 6."),
            QStringLiteral("Tipp: Sichtbares Einzelfeld (Naked Single) in Zeile 5. Kästchen: "
                           "Zeile 5, Spalte 6. Ziffer: 4."),
        };
        for (int i = 0; i < 3; ++i) {
            Menue("Tipp");
            QCOMPARE(Status(), texte[i]);
            QVERIFY(fenster->Feld == vorher);
            QCOMPARE(fenster->Historie.HistPos, 0);
        }
        // Level 3: the unit (row 4) is framed orange, the named cell magenta; nothing else.
        QVERIFY(Pixel(0, 4, Einheitsrahmen) > 0);
        QVERIFY(Pixel(5, 4, Zellrahmen) > 0);
        QCOMPARE(Pixel(5, 4, Einheitsrahmen), 0);
        QCOMPARE(Pixel(0, 3, Einheitsrahmen), 0);
        QCOMPARE(Pixel(5, 3, Zellrahmen), 0);

        TFeld erwartet = vorher;
        NaechsterSchritt(erwartet);
        Menue("Tipp");
        QCOMPARE(FeldAlsText(fenster->Feld), FeldAlsText(erwartet));
        QCOMPARE(fenster->Feld[5][4].Wert, 4);
        QCOMPARE(fenster->Historie.HistPos, 1);
        QCOMPARE(fenster->Spalte, 5);
        QCOMPARE(fenster->Zeile, 4);
        QCOMPARE(Status(), QStringLiteral("33 Felder ausgefüllt, noch 48 Felder zu lösen"));
        QCOMPARE(Pixel(0, 4, Einheitsrahmen), 0); // the grid changed: no frame any more

        // The next press starts over with the next step.
        Menue("Tipp");
        QVERIFY(Status().startsWith(QStringLiteral("Tipp: ")));
        QVERIFY(!Status().contains(QStringLiteral("Kästchen")));
    }

    // Any change to the grid starts the hint over: a typed digit, an undo.
    void gridChangeStartsOver()
    {
        Lade(Einfach);
        const QString erster =
            QStringLiteral("Tipp: Sichtbares Einzelfeld (Naked Single) in Zeile 5.");
        Menue("Tipp");
        Menue("Tipp");
        QVERIFY(Status().contains(QStringLiteral("Kästchen")));
        // Type the 4 the hint points at into another cell where it fits: row 0, column 0.
        fenster->Spalte = 0;
        fenster->Zeile = 0;
        QVERIFY(fenster->Feld[0][0].Kandidaten.Enthaelt(4));
        QTest::keyClick(fenster->Ausgabe, Qt::Key_4);
        QCOMPARE(fenster->Feld[0][0].Wert, 4);
        QCOMPARE(Pixel(5, 4, Zellrahmen), 0);
        Menue("Tipp");
        QVERIFY(!Status().contains(QStringLiteral("Kästchen")));

        Menue("Tipp");
        Menue("Back");
        QCOMPARE(fenster->Feld[0][0].Wert, 0);
        Menue("Tipp");
        QCOMPARE(Status(), erster);
    }

    // Without a step the hint answers as the next-step command does.
    void noStepAnswersAsTheStepCommand()
    {
        Lade(std::string(81, '.').c_str());
        Menue("Tipp");
        QCOMPARE(Status(), QStringLiteral("Kein Hinweis möglich"));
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
        QVERIFY(erklaerung->Text->toPlainText().contains(
            QStringLiteral("Also gehört die 4 in dieses Kästchen.")));

        for (int schritt = 0; schritt < 3; ++schritt) {
            TFeld vorher = fenster->Feld;
            const TFeld kopie = vorher;
            const TSchritt erwartet = NaechsterSchritt(vorher);
            Menue("Loesen");
            const QString text = QString::fromStdString(ErklaereSchritt(kopie, erwartet.Befund));
            QCOMPARE(erklaerung->Ueberschrift->text(), QStringLiteral("Letzter Schritt"));
            QCOMPARE(erklaerung->Text->toPlainText().section(QLatin1Char('\n'), 0, 0), text);
            QVERIFY(erklaerung->Text->accessibleDescription().contains(text));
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
};

QTEST_MAIN(TippTest)
#include "test_tipp.moc"

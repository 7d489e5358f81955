// "Fehler zeigen": the mistakes of the grid framed in red and named in the status line until the
// grid changes, refused during the pause, the last item of Bearbeiten.
#include "core/kandidaten.h"
#include "tests/hilfen/fenster.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <set>
#include <utility>

namespace
{
// Easy puzzle with one solution; its top-left cell takes 4 (5 is a candidate there), the first
// cell of row 7 takes 3 (4 is a candidate there).
constexpr const char* Einfach =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// Its first three rows only: many solutions.
const QString Offen = QString::fromLatin1(Einfach).left(27) + QString(54, QLatin1Char('.'));
const QString Leer(81, QLatin1Char('.'));

const QColor Rot(255, 0, 0);

using TOrte = std::set<std::pair<int, int>>; // (spalte, zeile)

} // namespace

class FehlerZeigenTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    // The puzzle `vorgaben`, its digits locked unless `sperren` is off, and the player's digits
    // `spieler` on top; both as 81 characters row by row, '.' for none.
    void Lade(const char* vorgaben, const char* spieler, bool sperren)
    {
        fenster->Feld = FeldAusText(vorgaben);
        const TFeld dazu = FeldAusText(spieler);
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                TZelle& zelle = fenster->Feld[c][r];
                zelle.Gesperrt = sperren && zelle.Wert != 0;
                if (dazu[c][r].Wert != 0) {
                    zelle.Wert = dazu[c][r].Wert;
                }
            }
        }
        BerechneKandidaten(fenster->Feld);
        fenster->StarteHistorie();
        fenster->WaehleFeld(4, 4);
    }
    TOrte Markiert() const
    {
        TOrte orte;
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                if (fenster->AusgabeInhalt(c, r).Ansicht.Fehler) {
                    orte.insert({c, r});
                }
            }
        }
        return orte;
    }
    QString Name(int spalte, int zeile) const
    {
        return Zellname(spalte, zeile, fenster->AusgabeInhalt(spalte, zeile));
    }
    void Tippe(int spalte, int zeile, QChar zeichen)
    {
        fenster->Spalte = spalte;
        fenster->Zeile = zeile;
        fenster->FormKeyPress(zeichen);
    }
    // The player's digits: (cell in row order, digit) on an otherwise blank grid.
    static QByteArray Spieler(std::initializer_list<std::pair<int, char>> ziffern)
    {
        QByteArray text(81, '.');
        for (const auto& [feld, ziffer] : ziffern) {
            text[feld] = ziffer;
        }
        return text;
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // The last item of Bearbeiten, on Ctrl+F, which no other command uses.
    void isTheLastItemOfEdit()
    {
        QAction* fehler = fenster->Befehl(QStringLiteral("FehlerZeigen"));
        QVERIFY(fehler != nullptr);
        QCOMPARE(fehler->text(), QStringLiteral("Fehler &zeigen"));
        QCOMPARE(fehler->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        QMenu* bearbeiten = nullptr;
        for (QAction* punkt : fenster->menuBar()->actions()) {
            if (punkt->text() == QLatin1String("&Bearbeiten")) {
                bearbeiten = punkt->menu();
            }
        }
        QVERIFY(bearbeiten != nullptr);
        QCOMPARE(bearbeiten->actions().last(), fehler);
        int gleich = 0;
        for (QAction* a : fenster->findChildren<QAction*>()) {
            gleich += a->shortcut() == fehler->shortcut() ? 1 : 0;
        }
        QCOMPARE(gleich, 1);
    }

    void namesAndFramesTheMistakes_data()
    {
        QTest::addColumn<QString>("vorgaben");
        QTest::addColumn<QByteArray>("spieler");
        QTest::addColumn<bool>("sperren");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TOrte>("orte");

        // Right digits at (0, 0) and (1, 0) (row 1, columns 1 and 2).
        QTest::newRow("keiner") << QString::fromLatin1(Einfach) << Spieler({{0, '4'}, {1, '8'}})
                                << true << "Keine Fehler gefunden." << TOrte{};
        QTest::newRow("eine falsche Ziffer")
            << QString::fromLatin1(Einfach) << Spieler({{0, '5'}, {1, '8'}}) << true
            << "1 Fehler: Zeile 1, Spalte 1." << TOrte{{0, 0}};
        QTest::newRow("zwei falsche Ziffern")
            << QString::fromLatin1(Einfach) << Spieler({{0, '5'}, {54, '4'}}) << true
            << "2 Fehler: Zeile 1, Spalte 1; Zeile 7, Spalte 1." << TOrte{{0, 0}, {0, 6}};
        // Unlocked: no solution to check against; the 4 in row 1 and the 5 in column 1 leave
        // the top-left cell without a candidate.
        QTest::newRow("kein Kandidat")
            << QString::fromLatin1(Einfach) << Spieler({{1, '4'}, {27, '5'}}) << false
            << "Es gibt keine gesperrten Vorgaben; falsche Ziffern lassen sich nicht erkennen. "
               "1 Fehler: Zeile 1, Spalte 1."
            << TOrte{{0, 0}};
        // The 3 at (8, 8) is not the 2 of Einfach's solution, but this puzzle has others; the
        // 9 at (0, 3) stands twice in column 1.
        QTest::newRow("mehrere Loesungen")
            << Offen << Spieler({{80, '3'}, {27, '9'}}) << true
            << "Das Rätsel hat mehrere Lösungen; falsche Ziffern lassen sich nicht erkennen. "
               "1 Fehler: Zeile 4, Spalte 1."
            << TOrte{{0, 3}};
        QTest::newRow("leer") << Leer << Spieler({}) << true
                              << "Es gibt keine gesperrten Vorgaben; falsche Ziffern lassen sich "
                                 "nicht erkennen. Keine Fehler gefunden."
                              << TOrte{};
    }

    void namesAndFramesTheMistakes()
    {
        QFETCH(QString, vorgaben);
        QFETCH(QByteArray, spieler);
        QFETCH(bool, sperren);
        QFETCH(QString, text);
        QFETCH(TOrte, orte);
        Lade(vorgaben.toLatin1().toStdString().c_str(), spieler.constData(), sperren);
        const TFeld vorher = fenster->Feld;
        QVERIFY(Markiert().empty());
        const QImage ohne = fenster->Ausgabe->Bild();
        Menue("FehlerZeigen");
        const QImage mit = fenster->Ausgabe->Bild();
        QCOMPARE(Status(), text);
        QCOMPARE(Markiert(), orte);
        QVERIFY(fenster->Feld == vorher);
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                const bool markiert = orte.count({c, r}) != 0;
                QCOMPARE(Name(c, r).endsWith(QStringLiteral(", Fehler")), markiert);
                // Marked cells lie on yellow, where the frame keeps its plain red; the red box
                // lines reach into some cells, so only added red counts.
                QCOMPARE(ZellPixel(mit, c, r, Rot) > ZellPixel(ohne, c, r, Rot), markiert);
            }
        }
    }

    // The marks end with the next typed digit, and undoing it does not bring them back; an
    // undo ends them as well.
    void marksVanishWhenTheGridChanges()
    {
        Lade(Einfach, Spieler({{0, '5'}}).constData(), true);
        Menue("FehlerZeigen");
        QCOMPARE(Markiert(), TOrte({{0, 0}}));
        Tippe(1, 0, QLatin1Char('8'));
        QVERIFY(Markiert().empty());
        fenster->Ausgabe->repaint();
        Menue("ToolButton11"); // undo
        QCOMPARE(fenster->Feld[1][0].Wert, 0);
        fenster->Ausgabe->repaint();
        QVERIFY(Markiert().empty());

        Menue("FehlerZeigen");
        QCOMPARE(Markiert(), TOrte({{0, 0}}));
        Tippe(0, 0, QLatin1Char(' '));
        fenster->Ausgabe->repaint();
        Tippe(0, 0, QLatin1Char('5'));
        fenster->Ausgabe->repaint();
        QVERIFY(Markiert().empty()); // the same digit again is a change
        Menue("FehlerZeigen");
        QCOMPARE(Markiert(), TOrte({{0, 0}}));
        Menue("ToolButton11"); // undo
        QVERIFY(Markiert().empty());
    }

    // During the pause the command beeps and shows nothing.
    void pauseRefusesIt()
    {
        Lade(Einfach, Spieler({{0, '5'}}).constData(), true);
        const QString vorher = Status();
        Menue("Pause");
        QVERIFY(fenster->Pausiert());
        Menue("FehlerZeigen");
        QCOMPARE(skript->beeps(), 1);
        QCOMPARE(Status(), vorher);
        Menue("Pause");
        QVERIFY(Markiert().empty());
    }
};

QTEST_MAIN(FehlerZeigenTest)
#include "test_fehlerzeigen.moc"

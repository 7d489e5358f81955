// The playing clock and the pause: the clock's text, its counting on a time source the test
// moves, and the window's clock and pause driven like a player.
#include "core/kandidaten.h"
#include "tests/hilfen/fenster.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/spieluhr.h"
#include "ui/fenster/sudoku.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <cstdint>
#include <memory>

namespace
{
// A solved grid, and the same grid with (0, 0) and (5, 4) emptied: their digits are 5 and 3.
constexpr const char* Loesung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr const char* Fast =
    ".3467891267219534819834256785976142342685.791713924856961537284287419635345286179";

constexpr std::int64_t Sekunde = 1000;
} // namespace

class SpieluhrTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    // The time source of every clock of a test; the test moves it.
    std::int64_t jetzt = 0;
    TSpieluhr::TZeitquelle Quelle()
    {
        return [this] { return jetzt; };
    }

    // The puzzle pasted as the player pastes it, its digits locked; the window's clock then
    // reads the test's time source.
    void Fuege(const char* text81)
    {
        QVERIFY(fenster->NimmText(QLatin1String(text81)));
        fenster->Spieluhr = TSpieluhr(Quelle());
        fenster->Spieluhr.Starte();
        fenster->ZeigeSpielzeit();
    }
    QString Anzeige() const { return fenster->Spielzeit->text(); }
    QString Name(int spalte, int zeile) const
    {
        return Zellname(spalte, zeile, fenster->AusgabeInhalt(spalte, zeile));
    }
    bool TaktLaeuft() const
    {
        return fenster->findChild<QTimer*>(QStringLiteral("Sekundentakt"))->isActive();
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void textShowsMinutesAndSecondsThenHours_data()
    {
        QTest::addColumn<qint64>("millisekunden");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << qint64{0} << QStringLiteral("0:00");
        QTest::newRow("unter einer Sekunde") << qint64{999} << QStringLiteral("0:00");
        QTest::newRow("59 s") << qint64{59'999} << QStringLiteral("0:59");
        QTest::newRow("60 s") << qint64{60'000} << QStringLiteral("1:00");
        QTest::newRow("3:07") << qint64{187'000} << QStringLiteral("3:07");
        QTest::newRow("10 min") << qint64{600'000} << QStringLiteral("10:00");
        QTest::newRow("3599 s") << qint64{3'599'999} << QStringLiteral("59:59");
        QTest::newRow("3600 s") << qint64{3'600'000} << QStringLiteral("1:00:00");
        QTest::newRow("3661 s") << qint64{3'661'000} << QStringLiteral("1:01:01");
        QTest::newRow("36000 s") << qint64{36'000'000} << QStringLiteral("10:00:00");
        QTest::newRow("100 h") << qint64{360'005'000} << QStringLiteral("100:00:05");
        QTest::newRow("negativ") << qint64{-5'000} << QStringLiteral("0:00");
    }
    void textShowsMinutesAndSecondsThenHours()
    {
        QFETCH(qint64, millisekunden);
        QFETCH(QString, text);
        QCOMPARE(Spielzeittext(millisekunden), text);
    }

    // The clock counts only while started and neither paused nor stopped; a pause does not
    // start a stopped clock, setting the time keeps whether it counts.
    void clockCountsOnlyWhileRunningAndNotPaused()
    {
        TSpieluhr uhr(Quelle());
        jetzt = 50 * Sekunde;
        QVERIFY(!uhr.Laeuft());
        QCOMPARE(uhr.Millisekunden(), 0);
        uhr.Starte();
        jetzt += 5 * Sekunde;
        QCOMPARE(uhr.Millisekunden(), 5 * Sekunde);
        uhr.Pausiere();
        QVERIFY(uhr.Laeuft() && uhr.Pausiert() && !uhr.Zaehlt());
        jetzt += 3 * Sekunde;
        QCOMPARE(uhr.Millisekunden(), 5 * Sekunde);
        uhr.SetzeFort();
        jetzt += 1 * Sekunde;
        QCOMPARE(uhr.Millisekunden(), 6 * Sekunde);
        uhr.Stoppe();
        jetzt += 7 * Sekunde;
        uhr.Pausiere();
        uhr.SetzeFort();
        jetzt += 7 * Sekunde;
        QVERIFY(!uhr.Laeuft());
        QCOMPARE(uhr.Millisekunden(), 6 * Sekunde);
        uhr.LaufeWeiter();
        jetzt += 2 * Sekunde;
        QCOMPARE(uhr.Millisekunden(), 8 * Sekunde);
        uhr.SetzeMillisekunden(3600 * Sekunde);
        jetzt += 1 * Sekunde;
        QCOMPARE(uhr.Millisekunden(), 3601 * Sekunde);
        uhr.Pausiere();
        uhr.SetzeMillisekunden(20 * Sekunde);
        jetzt += 1 * Sekunde;
        QCOMPARE(uhr.Millisekunden(), 20 * Sekunde);
        uhr.SetzeFort();
        uhr.Starte();
        QCOMPARE(uhr.Millisekunden(), 0);
        jetzt += 1 * Sekunde;
        QCOMPARE(uhr.Millisekunden(), 1 * Sekunde);
    }

    // The label at the end of the filter bar shows the time and names it for a screen reader;
    // the display timer runs only while the clock counts.
    void labelShowsTheTimeAndItsName()
    {
        QCOMPARE(fenster->Spielzeit->parentWidget(), fenster->ToolBar2);
        QCOMPARE(Anzeige(), QStringLiteral("0:00"));
        QVERIFY(!TaktLaeuft());
        Fuege(Fast);
        QVERIFY(TaktLaeuft());
        jetzt += 187 * Sekunde;
        fenster->ZeigeSpielzeit();
        QCOMPARE(Anzeige(), QStringLiteral("3:07"));
        QCOMPARE(fenster->Spielzeit->accessibleName(), QStringLiteral("Spielzeit 3:07"));
        // The label takes the bar's free end: the last filter button stays whole and visible.
        const QWidget* letzter = fenster->ToolBar2->findChild<QWidget*>(
            QStringLiteral("ToolButtonZ10"), Qt::FindDirectChildrenOnly);
        QVERIFY(letzter->isVisible());
        QVERIFY(fenster->Spielzeit->isVisible());
        QVERIFY(fenster->Spielzeit->geometry().left() >= letzter->geometry().right());
        QVERIFY(fenster->Spielzeit->geometry().right() <= fenster->ToolBar2->width());
        // A hidden window keeps no timer.
        fenster->hide();
        QVERIFY(!TaktLaeuft());
        fenster->show();
        QVERIFY(TaktLaeuft());
    }

    // Every new puzzle (pasted, opened, generated all end in the history's restart) starts the
    // clock at 0; a move, undo and redo leave it; New's empty grid stops it at 0.
    void newPuzzleRestartsTheClockUndoDoesNot()
    {
        Fuege(Fast);
        jetzt += 125 * Sekunde;
        Waehle(0, 0);
        Tippe(QStringLiteral("5"));
        QCOMPARE(fenster->Feld[0][0].Wert, 5);
        Menue("ToolButton11"); // undo
        QCOMPARE(fenster->Feld[0][0].Wert, 0);
        Menue("ToolButton13"); // redo
        QCOMPARE(fenster->Feld[0][0].Wert, 5);
        fenster->ZeigeSpielzeit();
        QCOMPARE(Anzeige(), QStringLiteral("2:05"));
        QVERIFY(fenster->Spieluhr.Laeuft());

        // Locking the digits keeps the running clock.
        Menue("Lock");
        jetzt += 1 * Sekunde;
        QCOMPARE(fenster->Spieluhr.Millisekunden(), 126 * Sekunde);

        QVERIFY(fenster->NimmText(QLatin1String(Fast)));
        QVERIFY(fenster->Spieluhr.Laeuft());
        QVERIFY(fenster->Spieluhr.Millisekunden() < 125 * Sekunde);
        QCOMPARE(Anzeige(), QStringLiteral("0:00"));

        Menue("Neu");
        QVERIFY(!fenster->Spieluhr.Laeuft());
        QCOMPARE(fenster->Spieluhr.Millisekunden(), 0);
        QCOMPARE(Anzeige(), QStringLiteral("0:00"));
        QVERIFY(!TaktLaeuft());
    }

    // The digit that solves the puzzle stops the clock where it stands; a grid opened already
    // solved gets no running clock.
    void solvedGridStopsTheClock()
    {
        Fuege(Fast);
        Waehle(0, 0);
        Tippe(QStringLiteral("5"));
        jetzt += 61 * Sekunde;
        Waehle(5, 4);
        Tippe(QStringLiteral("3"));
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Rätsel gelöst!"));
        QVERIFY(!fenster->Spieluhr.Laeuft());
        QVERIFY(!TaktLaeuft());
        jetzt += 100 * Sekunde;
        QCOMPARE(fenster->Spieluhr.Millisekunden(), 61 * Sekunde);
        fenster->ZeigeSpielzeit();
        QCOMPARE(Anzeige(), QStringLiteral("1:01"));

        QVERIFY(fenster->NimmText(QLatin1String(Loesung)));
        QVERIFY(!fenster->Spieluhr.Laeuft());
    }

    // "Sudoku lösen" ends the game as well: the clock stops where it stood.
    void solveCommandStopsTheClock()
    {
        Fuege(Fast);
        jetzt += 5 * Sekunde;
        QVERIFY(fenster->Spieluhr.Laeuft());
        Menue("SudokuLoesen");
        QVERIFY(!fenster->Spieluhr.Laeuft());
        jetzt += 100 * Sekunde;
        QCOMPARE(fenster->Spieluhr.Millisekunden(), 5 * Sekunde);
    }

    // The pause: the last item of Bearbeiten, on the Pause key. It hides every digit from the
    // picture and from the cell names, holds the clock and refuses typed digits and the
    // commands that change the puzzle; the selection still moves. Lifting it shows all again.
    void pauseHidesThePuzzleAndRefusesChanges()
    {
        QAction* pause = fenster->Befehl(QStringLiteral("Pause"));
        QCOMPARE(pause->shortcut(), QKeySequence(Qt::Key_Pause));
        QVERIFY(pause->isCheckable());
        QMenu* bearbeiten = nullptr;
        for (QAction* punkt : fenster->menuBar()->actions()) {
            if (punkt->text() == QLatin1String("&Bearbeiten")) {
                bearbeiten = punkt->menu();
            }
        }
        QVERIFY(bearbeiten != nullptr);
        // After the items that were there before it; "Fehler zeigen" came later.
        QVERIFY(bearbeiten->actions().contains(pause));
        QVERIFY(bearbeiten->actions().indexOf(pause) >
                bearbeiten->actions().indexOf(fenster->Befehl(QStringLiteral("Bewerten"))));

        Fuege(Fast);
        Waehle(0, 0);
        Tippe(QStringLiteral("5"));
        jetzt += 10 * Sekunde;
        const QImage vorher = fenster->Ausgabe->Bild();
        const TFeld feld = fenster->Feld;
        QCOMPARE(Name(1, 0), QStringLiteral("Zeile 1, Spalte 2: 3, vorgegeben"));

        QTest::keyClick(fenster.get(), Qt::Key_Pause);
        QVERIFY(pause->isChecked());
        QVERIFY(fenster->Pausiert());
        QVERIFY(fenster->Pausenschild->isVisible());
        QVERIFY(!TaktLaeuft());
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                const TZellInhalt inhalt = fenster->AusgabeInhalt(c, r);
                QCOMPARE(inhalt.Zelle.Wert, 0);
                QVERIFY(!inhalt.Zelle.Gesperrt);
                QVERIFY(!inhalt.Ansicht.ZeigKandidaten);
                QCOMPARE(Name(c, r),
                         QStringLiteral("Zeile %1, Spalte %2: Pause").arg(r + 1).arg(c + 1));
            }
        }
        QVERIFY(fenster->Ausgabe->Bild() != vorher);

        jetzt += 300 * Sekunde;
        QCOMPARE(fenster->Spieluhr.Millisekunden(), 10 * Sekunde);
        Waehle(5, 4);
        Tippe(QStringLiteral("3"));
        QTest::keyClick(fenster->Ausgabe, Qt::Key_Left);
        Tippe(QStringLiteral(" "));
        QCOMPARE(fenster->Spalte, 4);
        QCOMPARE(fenster->Zeile, 4);
        Menue("ToolButton11");
        Menue("Neu");
        Menue("SudokuLoesen");
        QVERIFY(fenster->Feld == feld);
        QVERIFY(pause->isChecked());

        pause->trigger();
        QVERIFY(!fenster->Pausiert());
        QVERIFY(!fenster->Pausenschild->isVisible());
        QVERIFY(TaktLaeuft());
        QCOMPARE(Name(1, 0), QStringLiteral("Zeile 1, Spalte 2: 3, vorgegeben"));
        QCOMPARE(fenster->AusgabeInhalt(0, 0).Zelle.Wert, 5);
        jetzt += 5 * Sekunde;
        QCOMPARE(fenster->Spieluhr.Millisekunden(), 15 * Sekunde);
        Waehle(5, 4);
        Tippe(QStringLiteral("3"));
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Rätsel gelöst!"));
    }
};

QTEST_MAIN(SpieluhrTest)
#include "test_spieluhr.moc"

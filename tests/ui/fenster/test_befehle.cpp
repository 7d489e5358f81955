// The window's big commands driven like a player: next step, solve, generate, open and save.
#include "core/kandidaten.h"
#include "files/ssdatei.h"
#include "search/suche.h"
#include "tests/hilfen/fenster.h"
#include "tests/hilfen/gitter.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace
{

// The same with a rectangle of two boxes open: two solutions.
constexpr const char* ZweiLoesungen =
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";
// Easy puzzle with one solution.
constexpr const char* Eindeutig =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// No solution, though no given clashes with another.
constexpr const char* Unloesbar =
    "...............6.1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
// The easy puzzle with a second 1 in row 3.
constexpr const char* Widerspruch =
    "..3.2.6..9..3.5..11.18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

const QString Wartetext =
    QStringLiteral("Dies kann einige Minuten dauern ... bitte warten(Abbruch mit ESC)");

} // namespace

class BefehleTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    // Puts a puzzle into the window: digits, fresh candidates, history restarted.
    void Lade(const char* text81)
    {
        fenster->Feld = FeldAusText(text81);
        BerechneKandidaten(fenster->Feld);
        fenster->StarteHistorie();
        fenster->WaehleFeld(4, 4);
    }

  private slots:
    void init()
    {
        openWindow();
        fenster->Wartezeit = 20;
        fenster->Ereignisabstand = 0;   // long work looks at events after every trial
        fenster->Zufall.seed(20261215); // the same puzzles on every run
        fenster->Befehl(QStringLiteral("ZeigKandidaten"))->trigger(); // enables the step
    }
    void cleanup() { closeWindow(); }

    // A placement selects the cell, names its stage during the pause, then shows the count;
    // one history entry, and one undo takes exactly that digit back.
    void placementIsAnnouncedAndUndoneAsOneStep()
    {
        std::string text(Loesung);
        text[8] = '.'; // (8, 0) holds 2
        text[9] = '.'; // (0, 1) holds 6
        Lade(text.c_str());
        const TFeld vorher = fenster->Feld;
        QString waehrendDerPause;
        QTimer::singleShot(5, fenster.get(), [&] { waehrendDerPause = Status(); });
        Menue("Loesen");
        QCOMPARE(Wert(8, 0), 2); // the row-order scan finds (8, 0) first
        QCOMPARE(Wert(0, 1), 0);
        QCOMPARE(fenster->Spalte, 8);
        QCOMPARE(fenster->Zeile, 0);
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), 8);
        QCOMPARE(fenster->Ausgabe->AuswahlZeile(), 0);
        QCOMPARE(waehrendDerPause, QStringLiteral("sichtbares Einzelfeld (Naked Single)"));
        QCOMPARE(Status(), QStringLiteral("80 Felder ausgefüllt, noch 1 Felder zu lösen"));
        QCOMPARE(fenster->Historie.HistPos, 1);
        QCOMPARE(fenster->Historie[1].Feld[8][0].Wert, 2);
        QCOMPARE(fenster->Historie[1].Spalte, 8);
        QVERIFY(Ein(QStringLiteral("ToolButton11")));

        Menue("Back");
        QCOMPARE(fenster->Historie.HistPos, 0);
        QCOMPARE(FeldAlsText(fenster->Feld), FeldAlsText(vorher));
    }

    // The last placement shows "Rätsel gelöst!" after the pause.
    void lastPlacementReportsTheSolvedPuzzle()
    {
        std::string text(Loesung);
        text[40] = '.';
        Lade(text.c_str());
        Menue("Loesen");
        QCOMPARE(Status(), QStringLiteral("Rätsel gelöst!"));
    }

    // An elimination draws the struck cells highlighted once, then clears their marks without
    // a repaint; it records one history entry and never places a digit.
    void eliminationShowsItsCellsHighlightedThenClearsTheMarks()
    {
        Menue("Neu");
        // Digit 1 of the top-left box only at (0, 0) and (1, 0): it leaves the rest of row 0.
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r) {
                if (r > 0 || c == 2) {
                    fenster->Feld[c][r].Kandidaten[0] = ' ';
                }
            }
        }
        QSet<int> hervorgehoben;
        auto zeichne = fenster->Ausgabe->DrawCell;
        fenster->Ausgabe->DrawCell = [&, zeichne](QPainter& p, int c, int r, const QRect& q) {
            if (fenster->Feld[c][r].Markiert) {
                hervorgehoben.insert(c * 9 + r);
            }
            zeichne(p, c, r, q);
        };
        Menue("Loesen");
        QCOMPARE(
            Status(),
            QStringLiteral("Ausschluss möglich: blockierte Möglichkeiten1 (Locked Candidates 1)"));
        for (int c = 3; c < 9; ++c) {
            QVERIFY2(!fenster->Feld[c][0].Kandidaten.Enthaelt(1), qPrintable(QString::number(c)));
            QVERIFY2(hervorgehoben.contains(c * 9), qPrintable(QString::number(c)));
        }
        QVERIFY(fenster->Feld[0][0].Kandidaten.Enthaelt(1));
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                QVERIFY(!fenster->Feld[c][r].Markiert);
            }
        }
        QCOMPARE(ZaehleFelder(fenster->Feld), 0);
        QCOMPARE(fenster->Historie.HistPos, 1);
        QVERIFY(!fenster->Historie[1].Feld[5][0].Kandidaten.Enthaelt(1));
        // The entry is recorded after the marks are cleared.
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                QVERIFY(!fenster->Historie[1].Feld[c][r].Markiert);
            }
        }
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), fenster->Spalte);
        QCOMPARE(fenster->Ausgabe->AuswahlZeile(), fenster->Zeile);
    }

    // Undo and redo recompute the candidates from the digits: the strikes of an elimination
    // step, which its history entry holds, are gone once a move is undone or redone.
    void undoAndRedoDiscardTheStrikesOfAnEliminationStep()
    {
        Menue("Neu");
        // Digit 1 of the top-left box only at (0, 0) and (1, 0): it leaves the rest of row 0.
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r) {
                if (r > 0 || c == 2) {
                    fenster->Feld[c][r].Kandidaten[0] = ' ';
                }
            }
        }
        Menue("Loesen");
        QCOMPARE(fenster->Historie.HistPos, 1);
        QVERIFY(!fenster->Historie[1].Feld[5][0].Kandidaten.Enthaelt(1));
        QTest::mouseClick(
            fenster->Ausgabe, Qt::LeftButton, {}, TGitter::Zellrechteck(8, 8).center());
        QTest::keyClick(fenster->Ausgabe, Qt::Key_5);
        QCOMPARE(Wert(8, 8), 5);
        QCOMPARE(fenster->Historie.HistPos, 2);
        QVERIFY(!fenster->Historie[2].Feld[5][0].Kandidaten.Enthaelt(1));

        Menue("Back");
        QCOMPARE(fenster->Historie.HistPos, 1);
        QCOMPARE(Wert(8, 8), 0);
        QVERIFY(fenster->Feld[5][0].Kandidaten.Enthaelt(1));
        QVERIFY(fenster->Feld[2][2].Kandidaten.Enthaelt(1));

        Menue("Widerrufen");
        QCOMPARE(fenster->Historie.HistPos, 2);
        QCOMPARE(Wert(8, 8), 5);
        QVERIFY(fenster->Feld[5][0].Kandidaten.Enthaelt(1));
        QVERIFY(!fenster->Feld[8][0].Kandidaten.Enthaelt(5));
    }

    // A full grid only gets its message; with nothing to find the status says so and nothing
    // else changes.
    void fullGridAndNoHintChangeNothing()
    {
        Lade(Loesung.data());
        fenster->SetzeStatus(0, QStringLiteral("vorher"));
        Menue("Loesen");
        QCOMPARE(Meldungen(), QStringList{QStringLiteral("Es gibt nicht mehr zu lösen!")});
        QCOMPARE(skript->records(DialogRecord::Kind::Message)[0].type, MessageType::Information);
        QCOMPARE(Status(), QStringLiteral("vorher"));
        QCOMPARE(fenster->Historie.HistPos, 0);

        skript->clear();
        Menue("Neu");
        const TFeld leer = fenster->Feld;
        Menue("Loesen");
        QCOMPARE(Status(), QStringLiteral("Kein Hinweis möglich"));
        QVERIFY(fenster->Feld == leer);
        QCOMPARE(fenster->Historie.HistPos, 0);
        QVERIFY(Meldungen().isEmpty());
    }

    // The pause lasts strictly longer than asked and the window handles input meanwhile: an
    // Escape waiting in the queue when the pause begins, and a timer falling due within it. Both
    // run before the pause can end however late the machine gets to them: queued events go out
    // on the loop's first pass, and due timers fire in the order they fall due, this one before
    // the pause's own.
    void pauseKeepsTheWindowResponsive()
    {
        fenster->Abbruch = false;
        QCoreApplication::postEvent(
            fenster->Ausgabe, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        bool zeitgeber = false;
        QTimer::singleShot(10, Qt::PreciseTimer, fenster.get(), [&] { zeitgeber = true; });
        QVERIFY(!fenster->Abbruch); // not handled before the pause runs the loop
        QElapsedTimer uhr;
        uhr.start();
        fenster->Warte(60);
        QVERIFY(uhr.elapsed() > 60);
        QVERIFY(fenster->Abbruch);
        QVERIFY(zeitgeber);
    }

    // The solve command's outcomes: status text, messages, the digits left and the history.
    void solveReportsEachOutcome_data()
    {
        QTest::addColumn<QString>("raetsel");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<int>("loesungen");
        QTest::addColumn<bool>("eintrag");
        QTest::newRow("eine") << QString::fromLatin1(Eindeutig) << QStringLiteral("1-te Lösung")
                              << QStringList{} << 1 << true;
        QTest::newRow("zwei") << QString::fromLatin1(ZweiLoesungen) << QStringLiteral("2-te Lösung")
                              << QStringList{QStringLiteral(
                                     "Keine eindeutige Lösung, 2 Möglichkeiten!")}
                              << 2 << true;
        QTest::newRow("keine") << QString::fromLatin1(Unloesbar) << QStringLiteral("vorher")
                               << QStringList{QStringLiteral("Keine Lösung gefunden!")} << 0
                               << false;
        QTest::newRow("widerspruch")
            << QString::fromLatin1(Widerspruch)
            << QStringLiteral("Die Ziffer 1 steht zweimal in Zeile 3.")
            << QStringList{QStringLiteral("Keine Lösung gefunden!")} << 0 << false;
        QTest::newRow("voll") << QString::fromLatin1(Loesung.data()) << QStringLiteral("vorher")
                              << QStringList{QStringLiteral("Das Rätsel ist schon gelöst!")} << 0
                              << false;
        QTest::newRow("leer") << QString(81, QLatin1Char('.')) << QStringLiteral("vorher")
                              << QStringList{QStringLiteral("Es gibt NICHTS zu lösen!")} << 0
                              << false;
    }
    void solveReportsEachOutcome()
    {
        QFETCH(QString, raetsel);
        QFETCH(QString, status);
        QFETCH(QStringList, meldungen);
        QFETCH(int, loesungen);
        QFETCH(bool, eintrag);
        Lade(raetsel.toLatin1().constData());
        const TFeld vorher = fenster->Feld;
        const bool rueckgaengig = Ein(QStringLiteral("ToolButton11"));
        fenster->SetzeStatus(0, QStringLiteral("vorher"));
        Menue("SudokuLoesen");
        QCOMPARE(Status(), status);
        QCOMPARE(Meldungen(), meldungen);
        QCOMPARE(fenster->Loesungen, loesungen);
        QCOMPARE(fenster->Historie.HistPos, eintrag ? 1 : 0);
        QCOMPARE(Ein(QStringLiteral("ToolButton11")), rueckgaengig);
        if (eintrag) {
            QVERIFY(IstGueltigGeloest(fenster->Feld));
            QCOMPARE(FeldAlsText(fenster->Historie[1].Feld), FeldAlsText(fenster->Feld));
            for (int i = 0; i < 81; ++i) {
                const int c = i % 9;
                const int r = i / 9;
                if (vorher[c][r].Wert != 0) {
                    QCOMPARE(Wert(c, r), static_cast<int>(vorher[c][r].Wert));
                }
            }
        } else {
            QCOMPARE(FeldAlsText(fenster->Feld), FeldAlsText(vorher));
        }
        for (const DialogRecord& r : skript->records(DialogRecord::Kind::Message)) {
            const bool warnung = r.text.startsWith(QStringLiteral("Das")) ||
                                 r.text.startsWith(QStringLiteral("Es gibt"));
            QCOMPARE(r.type, warnung ? MessageType::Warning : MessageType::Error);
        }
    }

    // Of two solutions the grid keeps the second in search order.
    void solveKeepsTheLastSolutionFound()
    {
        Lade(ZweiLoesungen);
        Menue("SudokuLoesen");
        // Row 0 columns 3, 4 read 6 7 in one solution and 7 6 in the other; 6 is tried first.
        QCOMPARE(Wert(3, 0), 7);
        QCOMPARE(Wert(4, 0), 6);
    }

    // Each level checks its item, names itself in panel 1 and sets its caption; the grid stays.
    void levelsSetTheirNameAndCaption()
    {
        Lade(Eindeutig);
        const TFeld vorher = fenster->Feld;
        for (const TGradAngaben& a : Schwierigkeitsgrade) {
            const QString name = QString::fromUtf8(a.Name.data(), qsizetype(a.Name.size()));
            fenster->Befehl(name)->trigger();
            QVERIFY(fenster->Befehl(name)->isChecked());
            QCOMPARE(Status(1), name);
            QCOMPARE(fenster->windowTitle(),
                     QStringLiteral("Sudoku   ") + name + QStringLiteral("000.ss"));
        }
        QVERIFY(!fenster->Befehl(QStringLiteral("Leicht"))->isChecked());
        QVERIFY(fenster->Feld == vorher);
    }

    // A generation numbers the caption on, locks the givens and restarts the history.
    void generationNumbersTheCaptionAndLocksThePuzzle()
    {
        Menue("Leicht");
        Menue("Start");
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Leicht001.ss"));
        Menue("Start");
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Leicht002.ss"));
        QVERIFY(Meldungen().isEmpty());
        QCOMPARE(Status(1), QStringLiteral("Leicht"));
        const int n = ZaehleFelder(fenster->Feld);
        QVERIFY(n < 81 && n >= 81 - 2 * 21 - 1);
        QCOMPARE(
            Status(),
            QStringLiteral("%1 Felder ausgefüllt, noch %2 Felder zu lösen").arg(n).arg(81 - n));
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                QCOMPARE(fenster->Feld[c][r].Gesperrt, fenster->Feld[c][r].Wert != 0);
                QVERIFY(!fenster->Feld[c][r].Markiert);
            }
        }
        TSuche suche;
        ZaehleLoesungen(fenster->Feld, suche);
        QCOMPARE(suche.Loesungen, 1);
        QCOMPARE(fenster->Historie.HistPos, 0);
        QVERIFY(!Ein(QStringLiteral("ToolButton11")));
        QVERIFY(!Ein(QStringLiteral("ToolButton13")));
        QCOMPARE(fenster->Spalte, 4);
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), 4);
        QCOMPARE(fenster->Ausgabe->AuswahlZeile(), 4);
    }

    // The option "eindeutiges Sudoku" reaches the generator: with it every puzzle has one
    // solution, so at least 17 givens; without it the level's 33 pairs are all taken out.
    void generationFollowsTheUniquenessOption_data()
    {
        QTest::addColumn<bool>("eindeutig");
        QTest::newRow("eindeutig") << true;
        QTest::newRow("mehrdeutig") << false;
    }
    void generationFollowsTheUniquenessOption()
    {
        QFETCH(bool, eindeutig);
        Menue("Wahnsinn");
        if (!eindeutig) {
            Menue("Eindeutig");
        }
        QCOMPARE(fenster->Befehl(QStringLiteral("Eindeutig"))->isChecked(), eindeutig);
        Menue("Start");
        QVERIFY(Meldungen().isEmpty());
        const int vorgaben = ZaehleFelder(fenster->Feld);
        TSuche suche;
        ZaehleLoesungen(fenster->Feld, suche);
        if (eindeutig) {
            QVERIFY2(vorgaben >= 17, qPrintable(QString::number(vorgaben)));
            QCOMPARE(suche.Loesungen, 1);
        } else {
            // The centre cell is its own mirror: a pair there takes out one cell.
            QVERIFY2(vorgaben == 81 - 2 * 33 || vorgaben == 81 - 2 * 33 + 1,
                     qPrintable(QString::number(vorgaben)));
            QVERIFY(suche.Loesungen >= 2);
        }
    }

    // A stray Escape before a solve or a generation does not stop it: each clears the cancel
    // flag when it starts.
    void solveAndGenerateClearAnEarlierEscape()
    {
        Lade(ZweiLoesungen);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_Escape);
        QVERIFY(fenster->Abbruch);
        Menue("SudokuLoesen");
        QCOMPARE(fenster->Loesungen, 2);
        QCOMPARE(Status(), QStringLiteral("2-te Lösung"));

        skript->clear();
        Menue("Standard");
        QTest::keyClick(fenster->Ausgabe, Qt::Key_Escape);
        QVERIFY(fenster->Abbruch);
        Menue("Start");
        QVERIFY2(Meldungen().isEmpty(), qPrintable(Meldungen().join(QLatin1Char('|'))));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Standard001.ss"));
        const int n = ZaehleFelder(fenster->Feld);
        QVERIFY(n > 0 && n < 81);
    }

    // The running number follows the caption: 999 turns to 000, a caption without a number
    // starts the checked level at 001.
    void captionNumberFollowsTheCaption()
    {
        Menue("Leicht");
        fenster->setWindowTitle(QStringLiteral("Sudoku   Genie999.ss"));
        Menue("Start");
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Genie000.ss"));
        Menue("Standard");
        Menue("Neu");
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Noname.ss"));
        Menue("Start");
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Standard001.ss"));
    }

    // Without a level the generation fails with both messages and clears the puzzle.
    void generationWithoutLevelFailsAndClears()
    {
        Lade(Eindeutig);
        Menue("Start");
        QCOMPARE(
            Meldungen(),
            (QStringList{
                QStringLiteral(
                    "Sudoku kann nicht erzeugt werden, wähle einen Schwierigkeitsgrad!!!"),
                QStringLiteral("Sudoku kann nicht erzeugt werden, machs noch einmal Vav!!!")}));
        QCOMPARE(ZaehleFelder(fenster->Feld), 0);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Noname.ss"));
        QCOMPARE(Status(), QStringLiteral("neues Rätsel"));
    }

    // During a generation the waiting text shows, every command and typed digit is refused,
    // and Escape ends it with the failure path; afterwards each command has its old state.
    void escapeCancelsTheGenerationWhileCommandsAreRefused()
    {
        Menue("Wahnsinn");
        Lade(Eindeutig);
        const QHash<QString, bool> vorher = Zustaende();
        QString text;
        bool alleAus = true;
        int neuGeklickt = 0;
        connect(fenster->Befehl(QStringLiteral("Neu")), &QAction::triggered, this, [&] {
            ++neuGeklickt;
        });
        const bool gelaufen = WaehrendDesLaufs("Start", [&] {
            text = Status();
            for (QAction* a : fenster->Befehle) {
                alleAus = alleAus && !a->isEnabled();
            }
            Menue("Neu");
            Menue("SudokuLoesen");
            const TFeld feld = fenster->Feld;
            QTest::keyClick(fenster->Ausgabe, Qt::Key_5);
            QTest::keyClick(fenster->Ausgabe, Qt::Key_Space);
            QVERIFY(fenster->Feld == feld);
            QCOMPARE(skript->beeps(), 2);
            QTest::keyClick(fenster->Ausgabe, Qt::Key_Escape);
        });
        QVERIFY2(gelaufen, "the generation ended before it handled any event");
        QCOMPARE(text, Wartetext);
        QVERIFY(alleAus);
        QCOMPARE(neuGeklickt, 0);
        QCOMPARE(Meldungen(),
                 QStringList{
                     QStringLiteral("Sudoku kann nicht erzeugt werden, machs noch einmal Vav!!!")});
        QCOMPARE(ZaehleFelder(fenster->Feld), 0);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Noname.ss"));
        QCOMPARE(Zustaende(), vorher);
        QVERIFY(!fenster->LaeuftSuche());
    }

    // Escape during a solve keeps the solutions found so far.
    void escapeEndsTheSolveWithWhatItFound()
    {
        std::string text(81, '.');
        text.replace(0, 9, "123456789");
        Lade(text.c_str());
        const bool gelaufen = WaehrendDesLaufs(
            "SudokuLoesen",
            [&] { QTest::keyClick(fenster->Ausgabe, Qt::Key_Escape); },
            [&] { return fenster->Loesungen > 1; });
        QVERIFY2(gelaufen, "the solve found no second solution before its end or in a minute");
        QVERIFY(fenster->Loesungen > 1);
        QCOMPARE(Status(), QStringLiteral("%1-te Lösung").arg(fenster->Loesungen));
        QCOMPARE(Meldungen(),
                 QStringList{QStringLiteral("Keine eindeutige Lösung, %1 Möglichkeiten!")
                                 .arg(fenster->Loesungen)});
        QVERIFY(IstGueltigGeloest(fenster->Feld));
        QCOMPARE(fenster->Historie.HistPos, 1);
    }

    // Closing during a run asks first; on Yes the run stops and the window closes after it.
    void closingDuringARunStopsItAndThenCloses()
    {
        Menue("Wahnsinn");
        skript->queueAnswer(MessageAnswer::Yes);
        const bool gelaufen = WaehrendDesLaufs("Start", [&] { fenster->close(); });
        QVERIFY(gelaufen);
        QVERIFY(!fenster->LaeuftSuche());
        QTRY_VERIFY(!fenster->isVisible());
        QCOMPARE(Meldungen(),
                 (QStringList{QStringLiteral("Beenden?"),
                              QStringLiteral("Sudoku verabschiedet sich!")}));
    }

    // On No the run goes on and the window stays.
    void closingDuringARunCanBeDeclined()
    {
        Menue("Wahnsinn");
        skript->queueAnswer(MessageAnswer::No);
        QVERIFY(WaehrendDesLaufs("Start", [&] { fenster->close(); }));
        QTest::qWait(20);
        QVERIFY(fenster->isVisible());
        QVERIFY(!fenster->LaeuftSuche());
        QCOMPARE(Meldungen().value(0), QStringLiteral("Beenden?"));
        QVERIFY(!Meldungen().contains(QStringLiteral("Sudoku verabschiedet sich!")));
        QVERIFY(Ein(QStringLiteral("Start")));
    }

    // Every layout the reader knows opens the same grid, all digits locked, with the file's
    // name in the caption and a fresh history.
    void openReadsEveryLayout_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        const QByteArray zeilen[9] = {"..3.2.6..",
                                      "9..3.5..1",
                                      "..18.64..",
                                      "..81.29..",
                                      "7.......8",
                                      "..67.82..",
                                      "..26.95..",
                                      "8..2.3..9",
                                      "..5.1.3.."};
        QByteArray crlf, lf, cr, eine, trenn, rahmen;
        for (const QByteArray& z : zeilen) {
            crlf += z + "\r\n";
            lf += z + "\n";
            cr += z + "\r";
            eine += z;
        }
        auto mitStrichen = [&](const QByteArray& z) {
            return "|" + z.mid(0, 3) + "|" + z.mid(3, 3) + "|" + z.mid(6, 3) + "|\n";
        };
        for (int r = 0; r < 9; ++r) {
            if (r == 3 || r == 6) {
                trenn += "---+---+---\n";
            }
            trenn += zeilen[r] + "\n";
        }
        rahmen = "*-----------*\n";
        for (int r = 0; r < 9; ++r) {
            if (r == 3 || r == 6) {
                rahmen += "|---+---+---|\n";
            }
            rahmen += mitStrichen(zeilen[r]);
        }
        rahmen += "*-----------*\n";
        QTest::newRow("crlf") << crlf;
        QTest::newRow("lf") << lf;
        QTest::newRow("cr") << cr;
        QTest::newRow("einzeilig") << eine;
        QTest::newRow("trennlinien") << trenn;
        QTest::newRow("gerahmt") << rahmen;
        QTest::newRow("null und X") << QByteArray(crlf).replace('.', '0').replace(0, 1, "X");
    }
    void openReadsEveryLayout()
    {
        QFETCH(QByteArray, inhalt);
        const QString pfad = Datei(QStringLiteral("raetsel.ss"), inhalt);
        QVERIFY(!pfad.isEmpty());
        Menue("Leicht");
        fenster->Feld[0][0].Wert = 9;
        fenster->Feld[1][0].Wert = 4; // a locked digit where the file has an empty cell
        fenster->Feld[1][0].Gesperrt = true;
        fenster->MerkeStand();
        skript->queueFileName(pfad);
        Menue("Lesen");
        QVERIFY(Meldungen().isEmpty());
        QCOMPARE(QString::fromStdString(FeldAlsText(fenster->Feld)),
                 QString::fromLatin1(Eindeutig));
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                QCOMPARE(fenster->Feld[c][r].Gesperrt, fenster->Feld[c][r].Wert != 0);
            }
        }
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   raetsel.ss"));
        QCOMPARE(Status(), QStringLiteral("32 Felder ausgefüllt, noch 49 Felder zu lösen"));
        QCOMPARE(Status(1), QString());
        QCOMPARE(fenster->Historie.HistPos, 0);
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), 4);
        QVERIFY(!fenster->Feld[1][0].Kandidaten.Enthaelt(3)); // candidates recomputed
        const DialogRecord anfrage = skript->records(DialogRecord::Kind::OpenFile).value(0);
        QVERIFY(anfrage.request.filter.contains(QStringLiteral("*.ss")));
        QCOMPARE(anfrage.request.defaultSuffix, QStringLiteral("ss"));
    }

    // A file that fits no layout, or is too large, is named in an error box; the puzzle stays.
    void openRefusesBrokenFilesAndKeepsThePuzzle_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("zwei Zeilen") << QByteArray("123\r\n456\r\n");
        QTest::newRow("kleines x") << QByteArray("x........\n").repeated(9);
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("zu gross") << QByteArray(int(MaxDateiGroesse) + 10, '.');
    }
    void openRefusesBrokenFilesAndKeepsThePuzzle()
    {
        QFETCH(QByteArray, inhalt);
        const QString pfad = Datei(QStringLiteral("kaputt.ss"), inhalt);
        QVERIFY(!pfad.isEmpty());
        Lade(Eindeutig);
        const TFeld vorher = fenster->Feld;
        const QString titel = fenster->windowTitle();
        skript->queueFileName(pfad);
        Menue("Lesen");
        const QList<DialogRecord> meldungen = skript->records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].type, MessageType::Error);
        QVERIFY2(meldungen[0].text.contains(QStringLiteral("kaputt.ss")),
                 qPrintable(meldungen[0].text));
        QVERIFY(fenster->Feld == vorher);
        QCOMPARE(fenster->windowTitle(), titel);
    }

    // Saving writes the 99-byte form, proposes the name from the caption and takes the file's
    // name into the caption; reopening gives the same digits, all locked.
    void saveWritesTheFileAndRenamesThePuzzle()
    {
        Lade(Eindeutig);
        fenster->setWindowTitle(QStringLiteral("Sudoku   Leicht001.ss"));
        const QString pfad = ordner->filePath(QStringLiteral("mein.ss"));
        skript->queueFileName(pfad);
        Menue("Speichern");
        const DialogRecord anfrage = skript->records(DialogRecord::Kind::SaveFile).value(0);
        QCOMPARE(anfrage.text, QStringLiteral("Dein Sudokurätsel"));
        QCOMPARE(anfrage.request.proposedName, QStringLiteral("Leicht001"));
        QCOMPARE(anfrage.request.defaultSuffix, QStringLiteral("ss"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QCOMPARE(inhalt.size(), 99);
        QCOMPARE(inhalt.left(11), QByteArray("..3.2.6..\r\n"));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   mein.ss"));

        Menue("Neu");
        skript->queueFileName(pfad);
        Menue("Lesen");
        QCOMPARE(QString::fromStdString(FeldAlsText(fenster->Feld)),
                 QString::fromLatin1(Eindeutig));
        const DialogRecord oeffnen = skript->records(DialogRecord::Kind::OpenFile).value(0);
        QCOMPARE(oeffnen.request.startFolder, ordner->path()); // the last dialog's folder
    }

    // The proposal is empty when the caption holds no ".".
    void saveProposesNothingWithoutADot()
    {
        fenster->setWindowTitle(QStringLiteral("Sudoku"));
        Menue("Speichern");
        const DialogRecord anfrage = skript->records(DialogRecord::Kind::SaveFile).value(0);
        QCOMPARE(anfrage.request.proposedName, QString());
    }

    // Cancelled dialogs say so in an error box and change nothing.
    void cancelledDialogsSaySo()
    {
        Lade(Eindeutig);
        const QString titel = fenster->windowTitle();
        Menue("Lesen");
        Menue("Speichern");
        QCOMPARE(Meldungen(),
                 (QStringList{QStringLiteral("Es wurde NICHTS geöffnet!"),
                              QStringLiteral("Es wurde NICHTS gespeichert!")}));
        for (const DialogRecord& r : skript->records(DialogRecord::Kind::Message)) {
            QCOMPARE(r.type, MessageType::Error);
        }
        QCOMPARE(fenster->windowTitle(), titel);
        QCOMPARE(QString::fromStdString(FeldAlsText(fenster->Feld)),
                 QString::fromLatin1(Eindeutig));
    }

    // A save that cannot be written is reported, and the existing file stays as it was.
    void failedSaveIsReportedAndKeepsTheOldFile()
    {
        const QString alt = Datei(QStringLiteral("alt.ss"), "alter Inhalt");
        QVERIFY(!alt.isEmpty());
        Lade(Eindeutig);
        const QString titel = fenster->windowTitle();
        // A path below a plain file cannot be created.
        skript->queueFileName(alt + QStringLiteral("/neu.ss"));
        Menue("Speichern");
        const QList<DialogRecord> meldungen = skript->records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].type, MessageType::Error);
        QVERIFY(meldungen[0].text.contains(QStringLiteral("neu.ss")));
        QCOMPARE(fenster->windowTitle(), titel);
        QFile f(alt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("alter Inhalt"));
    }

    // The public open used for a file named on the command line works like the dialog's.
    void openingAPathDirectlyWorksLikeTheDialog()
    {
        const QString pfad = Datei(QStringLiteral("direkt.ss"), QByteArray(Eindeutig) + "\n");
        QVERIFY(fenster->OeffneDatei(pfad));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   direkt.ss"));
        QVERIFY(!fenster->OeffneDatei(ordner->filePath(QStringLiteral("fehlt.ss"))));
        QCOMPARE(Meldungen().size(), 1);
        QVERIFY(Meldungen()[0].contains(QStringLiteral("fehlt.ss")));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   direkt.ss"));
    }
};

QTEST_MAIN(BefehleTest)
#include "test_befehle.moc"

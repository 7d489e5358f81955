// The main window driven like a player: keys, clicks, menus, tool buttons and the close question.
#include "core/kandidaten.h"
#include "tests/hilfen/fenster.h"
#include "ui/bilder/bildzeichnung.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/stil.h"
#include "ui/fenster/sudoku.h"
#include "ui/hilfe/about.h"
#include "ui/hilfe/hilferegeln.h"
#include "ui/hilfe/info.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

class FensterTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    void Klick(const char* knopf)
    {
        auto* k = fenster->findChild<QToolButton*>(QLatin1String(knopf));
        QVERIFY2(k != nullptr, knopf);
        QTest::mouseClick(k, Qt::LeftButton);
    }
    void Lade(const char* text81, bool sperren = false)
    {
        LadeInsFenster(*fenster, text81, sperren);
    }
    QString Kandidaten(int spalte, int zeile) const
    {
        return QString::fromLatin1(fenster->Feld[spalte][zeile].Kandidaten.Text());
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Start-up: empty grid with full candidates, centre cell, caption, status and every
    // initial enabled and checked state of the command table.
    void startUpShowsTheEmptyPuzzleWithTheInitialCommandStates()
    {
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku"));
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Hinweise"));
        QCOMPARE(fenster->StatusText(1), QString());
        QCOMPARE(fenster->Historie.HistPos, 0);
        QCOMPARE(fenster->Spalte, 4);
        QCOMPARE(fenster->Zeile, 4);
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), 4);
        QCOMPARE(fenster->Ausgabe->AuswahlZeile(), 4);
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                QCOMPARE(fenster->Feld[c][r].Wert, 0);
                QCOMPARE(QString::fromLatin1(fenster->Feld[c][r].Kandidaten.Text()),
                         QStringLiteral("123456789"));
            }
        }
        QVERIFY(!Ein("Loesen") && !Ein("ToolButton25"));
        QVERIFY(!Ein("Back") && !Ein("ToolButton11"));
        QVERIFY(Ein("Widerrufen") && !Ein("ToolButton13"));
        QVERIFY(!Haken("ZeigKandidaten"));
        QVERIFY(Haken("Eindeutig"));
        for (const char* stufe :
             {"Leicht", "Standard", "Schwierig", "Experte", "Extrem", "Genie", "Wahnsinn"}) {
            QVERIFY2(!Haken(stufe), stufe);
        }
        QCOMPARE(fenster->centralWidget()->size(), QSize(510, 602 - 26));
        QCOMPARE(fenster->StatusAnzeige->height(), 26);
        QCOMPARE(fenster->Ausgabe->geometry(), QRect(16, 91, 479, 479));
        QVERIFY(fenster->Ausgabe->hasFocus());
    }

    // The tool bars show the pictures painted when the program was built: pixel for pixel what
    // the drawing code paints now, each distinct, and the buttons carry them.
    void toolBarPicturesAreThePaintedOnes()
    {
        QSet<QByteArray> gesehen;
        const auto pruefe =
            [&gesehen](const QIcon& bild, const QImage& gemalt, int groesse, const QString& name) {
                QVERIFY2(!bild.isNull(), qPrintable(name));
                const QImage gezeigt = bild.pixmap(groesse, groesse)
                                           .toImage()
                                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QCOMPARE(gezeigt.size(), QSize(groesse, groesse));
                QVERIFY2(gezeigt == gemalt.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         qPrintable(name));
                const QByteArray pixel(reinterpret_cast<const char*>(gezeigt.constBits()),
                                       static_cast<qsizetype>(gezeigt.sizeInBytes()));
                QVERIFY2(!gesehen.contains(pixel), qPrintable(name + QStringLiteral(" repeats")));
                gesehen.insert(pixel);
            };
        for (int i = 0; i < Befehlsbilder; ++i) {
            pruefe(Befehlsbild(i),
                   BefehlsbildGemalt(i),
                   Befehlsbildgroesse,
                   QStringLiteral("command picture %1").arg(i));
        }
        for (int i = 0; i < Filterbilder; ++i) {
            pruefe(Filterbild(i),
                   FilterbildGemalt(i),
                   Filterbildgroesse,
                   QStringLiteral("filter picture %1").arg(i));
        }
        QVERIFY(Befehlsbild(Befehlsbilder).isNull());
        QVERIFY(Filterbild(-1).isNull());
        // Filter button n shows filter picture n - 1; button Z10 the "off" picture.
        for (int n = 1; n <= 10; ++n) {
            auto* knopf = fenster->findChild<QToolButton*>(QStringLiteral("ToolButtonZ%1").arg(n));
            QVERIFY2(knopf != nullptr, qPrintable(QString::number(n)));
            QVERIFY(knopf->icon().pixmap(32, 32).toImage().convertToFormat(
                        QImage::Format_ARGB32_Premultiplied) ==
                    FilterbildGemalt(n - 1).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // The program's style fetches the tool-bar extension picture only when it is drawn, and it
    // is then the desktop style's own; every other picture and the palette are the desktop
    // style's.
    void styleDefersOnlyTheExtensionPicture()
    {
        TStil stil;
        QStyle* basis = stil.baseStyle();
        QVERIFY(basis != nullptr);
        QCOMPARE(QString::fromLatin1(basis->metaObject()->className()),
                 QString::fromLatin1(QApplication::style()->metaObject()->className()));
        QCOMPARE(stil.standardPalette(), basis->standardPalette());
        const auto bild = [](const QIcon& icon) {
            return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        for (const QStyle::StandardPixmap art : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                                 QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon spaet = stil.standardIcon(art);
            QVERIFY(!spaet.isNull());
            const QIcon echt = basis->standardIcon(art);
            QVERIFY(!bild(echt).isNull());
            QCOMPARE(bild(spaet), bild(echt));
            QCOMPARE(spaet.actualSize(QSize(64, 64)), echt.actualSize(QSize(64, 64)));
            // A copy of the icon, as a button keeps, draws the same.
            const QIcon kopie = spaet;
            QCOMPARE(bild(kopie), bild(echt));
        }
        QCOMPARE(bild(stil.standardIcon(QStyle::SP_DialogOkButton)),
                 bild(basis->standardIcon(QStyle::SP_DialogOkButton)));
    }

    // The keyboard rules: what a typed character does to the selected cell, and when it beeps.
    void typedCharacterFollowsTheKeyboardRules_data()
    {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("wert"); // the cell's digit afterwards
        QTest::addColumn<bool>("piept");
        QTest::addColumn<int>("histPos");
        // Row 0: 5 3 . | . 7 . | . . .  ; (0,0) and (1,0) locked, (4,0) plain; 6 at (3, 1) and
        // 8 at (5, 2), plain.
        QTest::newRow("candidate digit into an empty cell") << "4" << 2 << 0 << 4 << false << 1;
        QTest::newRow("struck digit into an empty cell") << "7" << 2 << 0 << 0 << true << 0;
        QTest::newRow("digit onto a locked cell") << "1" << 0 << 0 << 5 << true << 0;
        QTest::newRow("blank onto a locked cell") << " " << 0 << 0 << 5 << true << 0;
        QTest::newRow("blank clears an unlocked cell") << " " << 4 << 0 << 0 << false << 0;
        QTest::newRow("free digit replaces an unlocked digit") << "9" << 4 << 0 << 9 << false << 1;
        QTest::newRow("peer's digit refused on an unlocked digit")
            << "5" << 4 << 0 << 7 << true << 0;
        // (3, 1) and (5, 2) lie in the first and the third column of the box of (4, 0).
        QTest::newRow("box peer in the first column refused on an unlocked digit")
            << "6" << 4 << 0 << 7 << true << 0;
        QTest::newRow("box peer in the third column refused on an unlocked digit")
            << "8" << 4 << 0 << 7 << true << 0;
        QTest::newRow("zero is ignored") << "0" << 2 << 0 << 0 << false << 0;
        QTest::newRow("letter is ignored") << "a" << 2 << 0 << 0 << false << 0;
        QTest::newRow("punctuation is ignored") << "." << 2 << 0 << 0 << false << 0;
    }
    void typedCharacterFollowsTheKeyboardRules()
    {
        QFETCH(QString, zeichen);
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        QFETCH(int, wert);
        QFETCH(bool, piept);
        QFETCH(int, histPos);
        Lade("53..............................................................................",
             true);
        for (const auto [c, r, d] : {std::array{4, 0, 7}, {3, 1, 6}, {5, 2, 8}}) {
            fenster->Feld[c][r].Wert = static_cast<std::uint8_t>(d);
            StreicheKandidat(fenster->Feld, d, c, r);
        }
        Waehle(spalte, zeile);
        QCOMPARE(fenster->Spalte, spalte);
        QCOMPARE(fenster->Zeile, zeile);
        skript->clear();
        Tippe(zeichen);
        QCOMPARE(Wert(spalte, zeile), wert);
        QCOMPARE(skript->beeps(), piept ? 1 : 0);
        QCOMPARE(fenster->Historie.HistPos, histPos);
        QCOMPARE(Ein("ToolButton11"), histPos > 0);
    }

    // A placed digit is struck from the empty peers, recorded, and the fill count reported.
    void acceptedDigitStrikesPeersRecordsAndShowsTheCount()
    {
        Waehle(2, 3);
        Tippe(QStringLiteral("6"));
        QCOMPARE(Wert(2, 3), 6);
        QCOMPARE(Kandidaten(8, 3), QStringLiteral("12345 789"));
        QCOMPARE(Kandidaten(2, 8), QStringLiteral("12345 789"));
        QCOMPARE(Kandidaten(0, 5), QStringLiteral("12345 789"));
        QCOMPARE(Kandidaten(3, 4), QStringLiteral("123456789"));
        QCOMPARE(fenster->Historie.HistPos, 1);
        QCOMPARE(fenster->Historie[1].Spalte, 2);
        QCOMPARE(fenster->Historie[1].Zeile, 3);
        QCOMPARE(fenster->StatusText(0),
                 QStringLiteral("1 Felder ausgefüllt, noch 80 Felder zu lösen"));
    }

    // The mend: a filled cell's stale candidate string does not let a digit in that breaks the
    // rules, so the grid can never be "solved" with a clash.
    void digitOverAFilledCellIsRefusedWhenAPeerHoldsIt()
    {
        Waehle(0, 0);
        Tippe(QStringLiteral("1"));
        Waehle(8, 0);
        Tippe(QStringLiteral("2")); // (0,0) keeps "123456789": the old check would allow a 2
        Waehle(0, 0);
        skript->clear();
        Tippe(QStringLiteral("2"));
        QCOMPARE(Wert(0, 0), 1);
        QCOMPARE(skript->beeps(), 1);
        Tippe(QStringLiteral("3"));
        QCOMPARE(Wert(0, 0), 3);
        QCOMPARE(skript->beeps(), 1);
    }

    // Blank empties an unlocked cell, recomputes every candidate, records nothing and leaves
    // the status text alone.
    void blankEmptiesTheCellAndRecomputesWithoutRecording()
    {
        Waehle(4, 4);
        Tippe(QStringLiteral("8"));
        fenster->Feld[0][0].Kandidaten[0] = ' '; // an elimination the recomputation discards
        const QString status = fenster->StatusText(0);
        Tippe(QStringLiteral(" "));
        QCOMPARE(Wert(4, 4), 0);
        QCOMPARE(Kandidaten(4, 0), QStringLiteral("123456789"));
        QCOMPARE(Kandidaten(0, 0), QStringLiteral("123456789"));
        QCOMPARE(fenster->Historie.HistPos, 1);
        QCOMPARE(fenster->StatusText(0), status);
        QCOMPARE(skript->beeps(), 0);
    }

    // Escape only raises the cancel flag.
    void escapeOnlySetsTheCancelFlag()
    {
        const TFeld vorher = fenster->Feld;
        QTest::keyClick(fenster->Ausgabe, Qt::Key_Escape);
        QVERIFY(fenster->Abbruch);
        QVERIFY(fenster->Feld == vorher);
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Hinweise"));
        QVERIFY(fenster->isVisible());
    }

    // Two digits, undo twice, redo twice, with the tool buttons' states at each step; undo at
    // the restart entry only switches undo off; redo past the newest entry switches redo off.
    void undoAndRedoWalkTheMovesWithTheButtonStates()
    {
        Lade("5................................................................................",
             true);
        Waehle(1, 1);
        Tippe(QStringLiteral("2"));
        Waehle(7, 7);
        Tippe(QStringLiteral("3"));
        struct Schritt
        {
            const char* knopf;
            int w11;
            int w77;
            bool rueckgaengig;
            bool widerrufen;
            int spalte;
        };
        const Schritt schritte[] = {
            {"ToolButton11", 2, 0, true, true, 1}, // undo: second digit gone
            {"ToolButton11", 0, 0, true, true, 4}, // undo: the restart entry, undo stays on
            {"ToolButton13", 2, 0, true, true, 1}, // redo from entry 0: undo unchanged
            {"ToolButton13", 2, 3, true, true, 7}, // redo: both back
            {"Widerrufen", 2, 3, true, false, 7},  // nothing newer: refused, redo off
        };
        for (const Schritt& s : schritte) {
            if (QByteArray(s.knopf).startsWith("ToolButton")) {
                Klick(s.knopf);
            } else {
                Menue(s.knopf);
            }
            QCOMPARE(Wert(1, 1), s.w11);
            QCOMPARE(Wert(7, 7), s.w77);
            QCOMPARE(Ein("ToolButton11"), s.rueckgaengig);
            QCOMPARE(Ein("ToolButton13"), s.widerrufen);
            QCOMPARE(fenster->Spalte, s.spalte);
            QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), s.spalte);
            QVERIFY(fenster->Feld[0][0].Gesperrt);
        }
        Klick("ToolButton11");
        Klick("ToolButton11");
        Klick("ToolButton11"); // at entry 0
        QCOMPARE(fenster->Historie.HistPos, 0);
        QVERIFY(!Ein("ToolButton11"));
        QVERIFY(Ein("ToolButton13"));
        QCOMPARE(fenster->StatusText(0),
                 QStringLiteral("1 Felder ausgefüllt, noch 80 Felder zu lösen"));
    }

    // Undo restores the candidates from the digits alone: eliminations do not survive it.
    void undoRecomputesTheCandidates()
    {
        Waehle(0, 0);
        Tippe(QStringLiteral("1"));
        Waehle(1, 0);
        Tippe(QStringLiteral("2"));
        fenster->Feld[8][8].Kandidaten[4] = ' ';
        Klick("ToolButton11");
        QCOMPARE(Kandidaten(8, 8), QStringLiteral("123456789"));
        QCOMPARE(Kandidaten(5, 0), QStringLiteral(" 23456789"));
    }

    // After an undo a new digit abandons the undone move: redo is refused (the mend).
    void redoAfterANewMoveIsRefused()
    {
        Waehle(0, 0);
        Tippe(QStringLiteral("1"));
        Waehle(0, 1);
        Tippe(QStringLiteral("2"));
        Klick("ToolButton11");
        Waehle(5, 5);
        Tippe(QStringLiteral("9"));
        Menue("Widerrufen");
        QCOMPARE(Wert(5, 5), 9);
        QCOMPARE(Wert(0, 1), 0);
        QCOMPARE(fenster->Historie.HistPos, 2);
        QVERIFY(!Ein("ToolButton13"));
    }

    // Redo never brings back a grid from before the last restart (the mend), and redo on the
    // empty start-up grid is refused.
    void redoDoesNotCrossARestart()
    {
        Menue("Widerrufen");
        QVERIFY(!Ein("ToolButton13"));
        QCOMPARE(fenster->Historie.HistPos, 0);
        Waehle(0, 0);
        Tippe(QStringLiteral("1"));
        Tippe(QStringLiteral("2"));
        Klick("ToolButton11");
        Klick("ToolButton11");
        Menue("Neu");
        Menue("Widerrufen");
        QCOMPARE(fenster->Historie.HistPos, 0);
        QCOMPARE(Wert(0, 0), 0);
        QVERIFY(!Ein("ToolButton13"));
    }

    // Without any restart, undoing the first digit gives the empty grid with cell (0, 0).
    void firstUndoAfterStartUpSelectsTheTopLeftCell()
    {
        Waehle(6, 2);
        Tippe(QStringLiteral("4"));
        Klick("ToolButton11");
        QCOMPARE(Wert(6, 2), 0);
        QCOMPARE(fenster->Spalte, 0);
        QCOMPARE(fenster->Zeile, 0);
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), 0);
        QCOMPARE(fenster->Ausgabe->AuswahlZeile(), 0);
    }

    // More changes than the history holds: it keeps the newest 161 states and the newest
    // move stays undoable.
    void longGameKeepsTheNewestMovesUndoable()
    {
        Waehle(0, 0);
        const int zuege = 170;
        for (int i = 0; i < zuege; ++i) {
            Tippe(QString::number(i % 9 + 1));
        }
        QCOMPARE(fenster->Historie.HistPos, 160);
        QCOMPARE(Wert(0, 0), (zuege - 1) % 9 + 1);
        Klick("ToolButton11");
        QCOMPARE(Wert(0, 0), (zuege - 2) % 9 + 1);
        QCOMPARE(fenster->Historie.HistPos, 159);
    }

    // The 81st digit reports the solved puzzle; undoing it shows the plain count again.
    void lastDigitSolvesAndUndoShowsTheCount()
    {
        Lade("53467891267219534819834256785976142342685.791713924856961537284287419635345286179");
        Waehle(5, 4);
        Tippe(QStringLiteral("3"));
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Rätsel gelöst!"));
        Klick("ToolButton11");
        QCOMPARE(fenster->StatusText(0),
                 QStringLiteral("80 Felder ausgefüllt, noch 1 Felder zu lösen"));
        Klick("ToolButton13");
        QCOMPARE(fenster->StatusText(0),
                 QStringLiteral("81 Felder ausgefüllt, noch 0 Felder zu lösen"));
    }

    // Lock fixes the filled cells and restarts the history; unlock frees them and keeps it.
    void lockAndUnlockTheGivens()
    {
        Waehle(2, 2);
        Tippe(QStringLiteral("7"));
        Waehle(8, 1);
        QTest::keyClick(fenster.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(fenster->Feld[2][2].Gesperrt);
        QVERIFY(!fenster->Feld[3][3].Gesperrt);
        QCOMPARE(fenster->Historie.HistPos, 0);
        QVERIFY(!Ein("ToolButton11") && !Ein("ToolButton13"));
        QCOMPARE(fenster->Spalte, 4);
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), 4);
        Waehle(2, 2);
        Tippe(QStringLiteral(" 1"));
        QCOMPARE(Wert(2, 2), 7);
        QCOMPARE(skript->beeps(), 2);

        Waehle(0, 0);
        Tippe(QStringLiteral("1"));
        Klick("ToolButton21");
        QVERIFY(!fenster->Feld[2][2].Gesperrt);
        QCOMPARE(fenster->Historie.HistPos, 1);
        QCOMPARE(fenster->Spalte, 0);
        Waehle(2, 2);
        Tippe(QStringLiteral(" "));
        QCOMPARE(Wert(2, 2), 0);
    }

    // New empties the puzzle, restarts the history, names it Noname and keeps filter and
    // options.
    void newEmptiesThePuzzleAndKeepsFilterAndOptions()
    {
        Waehle(0, 0);
        Tippe(QStringLiteral("1"));
        Menue("ZeigKandidaten");
        Klick("ToolButtonZ3");
        fenster->SetzeStatus(1, QStringLiteral("Leicht"));
        Klick("ToolButton1");
        QCOMPARE(Wert(0, 0), 0);
        QCOMPARE(Kandidaten(1, 0), QStringLiteral("123456789"));
        QCOMPARE(fenster->StatusText(0), QStringLiteral("neues Rätsel"));
        QCOMPARE(fenster->StatusText(1), QString());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   Noname.ss"));
        QCOMPARE(fenster->Historie.HistPos, 0);
        QVERIFY(!Ein("ToolButton11") && !Ein("ToolButton13"));
        QCOMPARE(fenster->Spalte, 4);
        QVERIFY(fenster->FilterAktiv);
        QCOMPARE(fenster->Filterziffer, 3);
        QVERIFY(Haken("ZeigKandidaten"));
    }

    // The candidate display switches the step command and the menu undo with it, and nothing
    // else; menu item, tool button and shortcut do the same.
    void candidateToggleEnablesTheStepControls()
    {
        Waehle(0, 0);
        Tippe(QStringLiteral("1")); // undo button on
        const auto pruefe = [this](bool an) {
            QCOMPARE(Haken("ZeigKandidaten"), an);
            QCOMPARE(Ein("Loesen"), an);
            QCOMPARE(Ein("Back"), an);
            QCOMPARE(Ein("ToolButton25"), an);
            QVERIFY(Ein("ToolButton11"));
            QVERIFY(!Ein("ToolButton13"));
            QVERIFY(Ein("Widerrufen"));
        };
        Klick("ToolButton23");
        pruefe(true);
        Menue("ZeigKandidaten");
        pruefe(false);
        QTest::keyClick(fenster.get(), Qt::Key_W, Qt::ControlModifier);
        pruefe(true);
        QTest::keyClick(fenster.get(), Qt::Key_Z, Qt::ControlModifier); // menu undo now works
        QCOMPARE(Wert(0, 0), 0);
    }

    // The uniqueness option toggles its check mark.
    void uniquenessOptionToggles()
    {
        Menue("Eindeutig");
        QVERIFY(!Haken("Eindeutig"));
        Menue("Eindeutig");
        QVERIFY(Haken("Eindeutig"));
    }

    // Each filter button sets its digit; "Filter löschen" switches off and keeps the digit.
    void filterButtonsChooseAndClearTheDigit()
    {
        for (int n = 1; n <= 9; ++n) {
            Klick(QStringLiteral("ToolButtonZ%1").arg(n).toLatin1().constData());
            QVERIFY(fenster->FilterAktiv);
            QCOMPARE(fenster->Filterziffer, n);
        }
        Klick("ToolButtonZ10");
        QVERIFY(!fenster->FilterAktiv);
        QCOMPARE(fenster->Filterziffer, 9);
        QCOMPARE(fenster->Historie.HistPos, 0);
    }

    // Tool buttons carry their hints and pictures; both tool bars have their cursors.
    void toolButtonsShowTheirHintsAndCursors()
    {
        const struct
        {
            const char* knopf;
            const char* hinweis;
        } hinweise[] = {{"ToolButton1", "Sudoku löschen"},
                        {"ToolButton13", "widerrufen"},
                        {"ToolButton23", "zeige die Kandidaten"},
                        {"ToolButton31", "Info"},
                        {"ToolButtonZ4", "Filter auf 4er"},
                        {"ToolButtonZ10", "Filter löschen"}};
        for (const auto& h : hinweise) {
            auto* k = fenster->findChild<QToolButton*>(QLatin1String(h.knopf));
            QVERIFY2(k != nullptr, h.knopf);
            QCOMPARE(k->toolTip(), QString::fromUtf8(h.hinweis));
            QVERIFY(!k->icon().isNull());
        }
        // The icon and the cursors come once the grid is first painted.
        QTRY_COMPARE(fenster->ToolBar1->cursor().hotSpot(), QPoint(6, 7));
        QVERIFY(!fenster->windowIcon().isNull());
        QCOMPARE(
            fenster->findChild<QToolButton*>(QStringLiteral("ToolButton17"))->cursor().hotSpot(),
            QPoint(8, 3));
        QCOMPARE(
            fenster->findChild<QToolButton*>(QStringLiteral("ToolButtonZ1"))->cursor().hotSpot(),
            QPoint(16, 21));
        QCOMPARE(fenster->Ausgabe->cursor().shape(), Qt::PointingHandCursor);
        // So do the three dialogs of the whole run, in their order, hidden, each once.
        QList<QString> dialoge;
        for (QObject* kind : fenster->children()) {
            if (qobject_cast<TAutor*>(kind) != nullptr ||
                qobject_cast<TInfoBox*>(kind) != nullptr ||
                qobject_cast<TRegelnBox*>(kind) != nullptr) {
                dialoge << QString::fromLatin1(kind->metaObject()->className());
                QVERIFY(!static_cast<QWidget*>(kind)->isVisible());
            }
        }
        QCOMPARE(dialoge,
                 (QList<QString>{QStringLiteral("TAutor"),
                                 QStringLiteral("TInfoBox"),
                                 QStringLiteral("TRegelnBox")}));
    }

    // The close question: No keeps the window and everything in it; Yes says good-bye and
    // closes.
    void closeQuestionKeepsTheWindowOnNoAndSaysGoodbyeOnYes()
    {
        Waehle(0, 0);
        Tippe(QStringLiteral("1"));
        skript->clear();
        skript->queueAnswer(MessageAnswer::No);
        Menue("Beenden");
        QVERIFY(fenster->isVisible());
        QCOMPARE(Wert(0, 0), 1);
        auto meldungen = skript->records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("Beenden?"));
        QCOMPARE(meldungen[0].type, MessageType::Confirmation);
        QCOMPARE(meldungen[0].buttons, MessageButtons::YesNo);

        skript->clear();
        skript->queueAnswer(MessageAnswer::Yes);
        Klick("ToolButton15");
        QVERIFY(!fenster->isVisible());
        meldungen = skript->records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 2);
        QCOMPARE(meldungen[1].text, QStringLiteral("Sudoku verabschiedet sich!"));
        QCOMPARE(meldungen[1].type, MessageType::Information);
        QCOMPARE(meldungen[1].buttons, MessageButtons::Ok);
    }

    // Start-up builds the generator's table; New clears its used flags.
    void startUpBuildsThePermutationTableAndNewClearsItsFlags()
    {
        QCOMPARE(fenster->Gitterbau.PermAnzahl, 362880);
        fenster->Gitterbau.PermBenutzt[17] = true;
        Menue("Neu");
        QVERIFY(std::none_of(fenster->Gitterbau.PermBenutzt.begin(),
                             fenster->Gitterbau.PermBenutzt.end(),
                             [](bool b) { return b; }));
    }

    // Long work switches every command off, shortcuts included, and restores each exact state.
    void lockedCommandsComeBackInTheirExactStates()
    {
        Waehle(0, 0);
        Tippe(QStringLiteral("1")); // undo button on, redo off, step controls off
        QHash<QString, bool> vorher;
        for (auto it = fenster->Befehle.cbegin(); it != fenster->Befehle.cend(); ++it) {
            vorher.insert(it.key(), it.value()->isEnabled());
        }
        const auto zustaende = fenster->SperreBefehle();
        for (QAction* aktion : fenster->Befehle) {
            QVERIFY2(!aktion->isEnabled(), qPrintable(aktion->objectName()));
        }
        QTest::keyClick(fenster.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!fenster->Feld[0][0].Gesperrt);
        fenster->GibBefehleFrei(zustaende);
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
            QVERIFY2(fenster->Befehl(it.key())->isEnabled() == it.value(), qPrintable(it.key()));
        }
        QVERIFY(!Ein("ToolButton13") && Ein("ToolButton11") && !Ein("Loesen"));
    }

    // The menu bar's order and every shortcut, the program's own and the usual Linux ones.
    void menusAndShortcutsAreInPlace()
    {
        QStringList oben;
        for (QAction* a : fenster->menuBar()->actions()) {
            oben << a->text();
        }
        QCOMPARE(oben, QStringList({"&Datei", "&Start", "&Options", "&Bearbeiten", "&Hilfe"}));
        const struct
        {
            const char* punkt;
            const char* kuerzel;
        } kuerzel[] = {{"ZeigKandidaten", "Ctrl+W"},
                       {"Lock", "Ctrl+L"},
                       {"UnLock", "Ctrl+U"},
                       {"Loesen", "F11"},
                       {"Back", "Ctrl+Z"},
                       {"Widerrufen", "Shift+Ctrl+Z"},
                       {"SudokuLoesen", "F1"},
                       {"Neu", "Ctrl+N"},
                       {"Lesen", "Ctrl+O"},
                       {"Speichern", "Ctrl+S"},
                       {"Aufgabe", "Ctrl+P"},
                       {"Beenden", "Ctrl+Q"}};
        for (const auto& k : kuerzel) {
            QCOMPARE(fenster->Befehl(QLatin1String(k.punkt))->shortcut(),
                     QKeySequence(QLatin1String(k.kuerzel)));
        }
        QCOMPARE(fenster->Befehl(QStringLiteral("MitKandidaten"))->text(),
                 QStringLiteral("&mit Möglichkeiten..."));
        QCOMPARE(fenster->Befehl(QStringLiteral("ExportLoesung"))->text(),
                 QStringLiteral("&Lösung..."));
        QCOMPARE(fenster->Befehl(QStringLiteral("Schwierig"))->text(),
                 QStringLiteral("Sch&wierig"));
    }
};

QTEST_MAIN(FensterTest)
#include "test_fenster.moc"

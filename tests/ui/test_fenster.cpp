// The main window driven like a player: keys, clicks, menus, tool buttons and the close question.
#include "core/kandidaten.h"
#include "ui/dialoge.h"
#include "ui/gitter.h"
#include "ui/sudoku.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <memory>

class FensterTest : public QObject
{
    Q_OBJECT

  private:
    std::unique_ptr<DialogScript> skript;
    std::unique_ptr<TSG> fenster;

    bool Ein(const char* name) const { return fenster->Befehl(QLatin1String(name))->isEnabled(); }
    bool Haken(const char* name) const { return fenster->Befehl(QLatin1String(name))->isChecked(); }
    void Klick(const char* knopf)
    {
        auto* k = fenster->findChild<QToolButton*>(QLatin1String(knopf));
        QVERIFY2(k != nullptr, knopf);
        QTest::mouseClick(k, Qt::LeftButton);
    }
    void Menue(const char* punkt) { fenster->Befehl(QLatin1String(punkt))->trigger(); }
    void Tippe(const QString& text) { QTest::keyClicks(fenster->Ausgabe, text); }
    void Waehle(int spalte, int zeile)
    {
        QTest::mouseClick(
            fenster->Ausgabe, Qt::LeftButton, {}, TGitter::Zellrechteck(spalte, zeile).center());
    }

  private slots:
    void init()
    {
        skript = std::make_unique<DialogScript>();
        fenster = std::make_unique<TSG>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->activateWindow();
        fenster->Ausgabe->setFocus();
    }
    void cleanup()
    {
        skript->queueAnswer(MessageAnswer::Yes);
        fenster.reset();
        skript.reset();
    }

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
};

QTEST_MAIN(FensterTest)
#include "test_fenster.moc"

// What a screen reader says without being asked: the status line's messages and the reason a
// typed digit is refused, both through the window's announcement object; the explanation and the
// help window as windows that take the focus from the keyboard and close with Escape; the
// confirmation of a booklet written as a PDF file.
#include "tests/hilfen/fenster.h"
#include "ui/blatt/heftdialog.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"
#include "ui/fenster/zugangsereignis.h"
#include "ui/hilfe/erklaerfenster.h"
#include "ui/hilfe/hilfebrowser.h"
#include "ui/hilfe/hilferegeln.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include <vector>

namespace
{

// The sentences announced in the run, in order: the names the announcement object had when
// it appeared.
std::vector<QString> Ansagen;

void Hoere(QAccessibleEvent& ereignis)
{
    if (ereignis.type() != QAccessible::ObjectShow || ereignis.object() == nullptr ||
        ereignis.object()->objectName() != QLatin1String("Ansage")) {
        return;
    }
    QAccessibleInterface* ansage = ereignis.accessibleInterface();
    Ansagen.push_back(ansage != nullptr ? ansage->text(QAccessible::Name) : QString());
}

// A solvable puzzle (the first of the public "easy50" set).
constexpr char Leicht[] =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

} // namespace

class AnsageTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    QWidget* Ansageobjekt() const { return fenster->findChild<QWidget*>(QStringLiteral("Ansage")); }
    bool Angesagt(const QString& satz) const
    {
        return std::find(Ansagen.begin(), Ansagen.end(), satz) != Ansagen.end();
    }

  private slots:
    void initTestCase() { Zugangsbeobachter = Hoere; }
    void init()
    {
        openWindow();
        fenster->Wartezeit = 0;
        QCoreApplication::processEvents();
        Ansagen.clear();
    }
    void cleanup() { closeWindow(); }

    // The announcement object is a notification that is never shown; each sentence makes it
    // appear to assistive technology with the sentence as its name, a repeated one too.
    void announcementIsAHiddenNotificationNamedBySentence()
    {
        QWidget* ansage = Ansageobjekt();
        QVERIFY(ansage != nullptr);
        QVERIFY(!ansage->isVisible());
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(ansage);
        QCOMPARE(schnittstelle->role(), QAccessible::Notification);
        fenster->Melde(QStringLiteral("Erster Satz."));
        fenster->Melde(QStringLiteral("Erster Satz."));
        fenster->Melde(QString());
        QCOMPARE(Ansagen, std::vector<QString>(2, QStringLiteral("Erster Satz.")));
        QCOMPARE(schnittstelle->text(QAccessible::Name), QStringLiteral("Erster Satz."));
        QVERIFY(!ansage->isVisible());
    }

    // Every message of panel 0 is announced as it is set: the hint, the technique of a step,
    // the fill count after it, and "Rätsel gelöst!" for the last digit.
    void statusMessagesAreAnnounced()
    {
        LadeInsFenster(*fenster, Leicht, true);
        Ansagen.clear();
        fenster->TippClick();
        QVERIFY(fenster->StatusText(0).startsWith(QStringLiteral("Tipp: ")));
        QCOMPARE(Ansagen, std::vector<QString>{fenster->StatusText(0)});

        fenster->Befehl(QStringLiteral("ZeigKandidaten"))->trigger();
        Ansagen.clear();
        fenster->LoesenClick();
        QVERIFY(Angesagt(QStringLiteral("sichtbares Einzelfeld (Naked Single)")) ||
                Angesagt(QStringLiteral("verstecktes Einzelfeld (Hidden Single)")));
        QVERIFY(fenster->StatusText(0).contains(QStringLiteral("Felder ausgefüllt")));
        QCOMPARE(Ansagen.back(), fenster->StatusText(0));

        // All but one cell solved; typing the last digit solves the puzzle.
        fenster->SudokuLoesenClick();
        const TFeld geloest = fenster->Feld;
        fenster->Feld[4][4].Wert = 0;
        fenster->Feld[4][4].Gesperrt = false;
        BerechneKandidaten(fenster->Feld);
        fenster->AusgabeSelectCell(4, 4);
        Ansagen.clear();
        fenster->FormKeyPress(QChar(static_cast<char16_t>(u'0' + geloest[4][4].Wert)));
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Rätsel gelöst!"));
        QCOMPARE(Ansagen, std::vector<QString>{QStringLiteral("Rätsel gelöst!")});
    }

    // A refused key beeps as before and says why: the unit that already holds the digit (row
    // before column before box), a given that cannot change, a candidate struck by a step.
    void refusedDigitSaysWhy_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<bool>("streichen");
        QTest::addColumn<QString>("satz");
        // Leicht row by row: ..3.2.6.. / 9..3.5..1 / ..18.64.. / ..81.29.. / 7.......8 /
        // ..67.82.. / ..26.95.. / 8..2.3..9 / ..5.1.3..; the empty (0, 0) has candidates 4 5.
        QTest::newRow("row") << 4 << 4 << "7" << false
                             << QStringLiteral("Die 7 steht schon in Zeile 5.");
        QTest::newRow("column") << 4 << 4 << "1" << false
                                << QStringLiteral("Die 1 steht schon in Spalte 5.");
        QTest::newRow("box") << 1 << 0 << "9" << false
                             << QStringLiteral("Die 9 steht schon in Block 1.");
        QTest::newRow("row before box")
            << 1 << 1 << "3" << false << QStringLiteral("Die 3 steht schon in Zeile 2.");
        QTest::newRow("given, digit")
            << 2 << 0 << "4" << false
            << QStringLiteral("Zeile 1, Spalte 3 ist vorgegeben und kann nicht geändert werden.");
        QTest::newRow("given, blank")
            << 2 << 0 << " " << false
            << QStringLiteral("Zeile 1, Spalte 3 ist vorgegeben und kann nicht geändert werden.");
        QTest::newRow("struck candidate")
            << 0 << 0 << "4" << true << QStringLiteral("Die 4 ist hier kein Kandidat mehr.");
    }
    void refusedDigitSaysWhy()
    {
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        QFETCH(QString, zeichen);
        QFETCH(bool, streichen);
        QFETCH(QString, satz);
        LadeInsFenster(*fenster, Leicht, true);
        if (streichen) {
            const int d = zeichen.toInt();
            QVERIFY(fenster->Feld[spalte][zeile].Kandidaten.Enthaelt(d));
            fenster->Feld[spalte][zeile].Kandidaten[d - 1] = ' ';
        }
        fenster->AusgabeSelectCell(spalte, zeile);
        const TFeld vorher = fenster->Feld;
        const int piepser = skript->beeps();
        Ansagen.clear();
        fenster->FormKeyPress(zeichen.front());
        QCOMPARE(skript->beeps(), piepser + 1);
        QVERIFY(fenster->Feld == vorher);
        QCOMPARE(Ansagen, std::vector<QString>{satz});
    }

    // A digit that stands in a peer of a filled cell is refused there too, naming the unit; an
    // accepted digit is not refused and announces the fill count only.
    void filledCellRefusesByItsPeersAndAcceptedDigitIsNotRefused()
    {
        LadeInsFenster(*fenster, Leicht, true);
        fenster->AusgabeSelectCell(4, 4);
        Ansagen.clear();
        fenster->FormKeyPress(QLatin1Char('4'));
        QCOMPARE(fenster->Feld[4][4].Wert, 4);
        QCOMPARE(Ansagen, std::vector<QString>{fenster->StatusText(0)});
        Ansagen.clear();
        fenster->FormKeyPress(QLatin1Char('8'));
        QCOMPARE(fenster->Feld[4][4].Wert, 4);
        QCOMPARE(Ansagen, std::vector<QString>{QStringLiteral("Die 8 steht schon in Zeile 5.")});
    }

    // Ctrl+E opens the explanation window with the focus in its text; the window is a window
    // named by its title, its text a read-only document that reads the explanation; Escape closes
    // it and the focus returns to the grid. A hint that only updates the open window takes no
    // focus.
    void explanationWindowTakesFocusAndClosesWithEscape()
    {
        LadeInsFenster(*fenster, Leicht, true);
        fenster->Befehl(QStringLiteral("ZeigKandidaten"))->trigger();
        fenster->LoesenClick();
        QTest::keyClick(fenster->Ausgabe, Qt::Key_E, Qt::ControlModifier);
        auto* erklaerung = fenster->findChild<TErklaerFenster*>();
        QVERIFY(erklaerung != nullptr);
        QVERIFY(erklaerung->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(erklaerung));
        QTRY_VERIFY(erklaerung->Text->hasFocus());

        QAccessibleInterface* fensterzugang = QAccessible::queryAccessibleInterface(erklaerung);
        QCOMPARE(fensterzugang->role(), QAccessible::Window);
        QCOMPARE(fensterzugang->text(QAccessible::Name), QStringLiteral("Schritt erklären"));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(erklaerung->Text);
        QCOMPARE(text->role(), QAccessible::Document);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Erklärung"));
        QVERIFY(text->state().readOnly);
        QVERIFY(text->textInterface() != nullptr);
        const QString gelesen =
            text->textInterface()->text(0, text->textInterface()->characterCount());
        QVERIFY(gelesen.contains(erklaerung->Text->toPlainText().left(20)));
        QVERIFY(!gelesen.isEmpty());

        QTest::keyClick(erklaerung->Text, Qt::Key_Escape);
        QVERIFY(!erklaerung->isVisible());

        // Opened again and focus back in the grid: a hint updates the window, the focus stays.
        fenster->Befehl(QStringLiteral("Erklaeren"))->trigger();
        QVERIFY(erklaerung->isVisible());
        fenster->activateWindow();
        fenster->Ausgabe->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        fenster->TippClick();
        QVERIFY(erklaerung->Ueberschrift->text().startsWith(QStringLiteral("Tipp")));
        QVERIFY(fenster->Ausgabe->hasFocus());
    }

    // The help window is a window named by its title, and Escape in its text closes it; other
    // keys leave it open.
    void helpWindowIsANamedWindowAndClosesWithEscape()
    {
        THilfeFenster hilfe;
        hilfe.Text->setPlainText(QStringLiteral("Erste Zeile\nZweite Zeile"));
        hilfe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&hilfe);
        QCOMPARE(zugang->role(), QAccessible::Window);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Ziffernkunst – Hilfe"));
        QTest::keyClick(hilfe.Text, Qt::Key_Down);
        QVERIFY(hilfe.isVisible());
        QTest::keyClick(hilfe.Text, Qt::Key_Escape);
        QVERIFY(!hilfe.isVisible());
    }

    // A booklet written as a PDF file is confirmed in the status line, and so announced; a
    // cancelled save confirms nothing.
    void bookletPdfIsConfirmed()
    {
        LadeInsFenster(*fenster, Leicht, true);
        const auto alterWunsch = FrageHeftWunsch;
        FrageHeftWunsch = [](QWidget*, THeftWunsch& wunsch) {
            wunsch.Anzahl = 1;
            wunsch.Grad.reset();
            wunsch.ProSeite = 1;
            wunsch.Ziel = THeftWunsch::TZiel::Pdf;
            return true;
        };
        const QString vorher = fenster->StatusText(0);
        fenster->RaetselheftClick(); // the save dialog is cancelled
        QCOMPARE(fenster->StatusText(0), vorher);

        const QString pfad = ordner->filePath(QStringLiteral("heft.pdf"));
        skript->queueFileName(pfad);
        Ansagen.clear();
        fenster->RaetselheftClick();
        FrageHeftWunsch = alterWunsch;
        QVERIFY(QFileInfo(pfad).size() > 0);
        const QString bestaetigung = QStringLiteral("Das Rätselheft wurde gespeichert: heft.pdf");
        QCOMPARE(fenster->StatusText(0), bestaetigung);
        QCOMPARE(Ansagen, std::vector<QString>{bestaetigung});
    }
};

QTEST_MAIN(AnsageTest)
#include "test_ansage.moc"

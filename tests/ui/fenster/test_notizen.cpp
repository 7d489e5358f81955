// The player's own notes, the highlighting of the selected cell's units and digit, the options
// remembered between runs, and the keyboard's way to the undo and redo tool buttons.
#include "core/kandidaten.h"
#include "tests/hilfen/fenster.h"
#include "ui/basis/farben.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace
{
// Easy puzzle: its first step is the naked single 4 at column 5, row 4 (counted from 0); the
// cells (0, 0), (1, 0) and (4, 4) are empty.
constexpr const char* Einfach =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

const QColor Gelb(255, 255, 0);
const QColor Blau(0, 0, 255);
const QColor Weiss(255, 255, 255);
const QColor Schwarz(0, 0, 0);

int Bit(int ziffer)
{
    return 1 << (ziffer - 1);
}

// A key press as the window system delivers it: key code, modifiers, the physical key's code
// (0: made by a program, none known) and the typed text.
void Druecke(QWidget* ziel, int taste, Qt::KeyboardModifiers mod, quint32 tastencode, QString text)
{
    QKeyEvent ereignis(QEvent::KeyPress, taste, mod, tastencode, 0, 0, text);
    QApplication::sendEvent(ziel, &ereignis);
}

// One cell drawn alone on yellow: its fill (read at a corner no text reaches), the text pixel
// that stands out most from it, and how many pixels show the notes' own colour.
struct TGemalt
{
    QColor Grund;
    double Kontrast = 0;
    int Textpixel = 0;
    int Notizpixel = 0;
};

TGemalt Male(const TZelle& zelle, const TZellAnsicht& ansicht)
{
    QImage bild(TGitter::Zellgroesse, TGitter::Zellgroesse, QImage::Format_RGB32);
    bild.fill(Gelb);
    {
        QPainter maler(&bild);
        QFont schrift(QStringLiteral("MS Sans Serif"));
        schrift.setPixelSize(11);
        ZeichneZelle(maler, bild.rect(), zelle, ansicht, schrift);
    }
    TGemalt gemalt;
    gemalt.Grund = bild.pixelColor(1, 1);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor p = bild.pixelColor(x, y);
            gemalt.Notizpixel += p == Notizfarbe() ? 1 : 0;
            if (p != gemalt.Grund) {
                ++gemalt.Textpixel;
                gemalt.Kontrast = std::max(gemalt.Kontrast, Kontrast(p, gemalt.Grund));
            }
        }
    }
    return gemalt;
}

} // namespace

class NotizenTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    // Each test function gets a settings folder of its own, empty at the start.
    std::unique_ptr<QTemporaryDir> konfig;

    int Notizen(int spalte, int zeile) const { return fenster->Feld[spalte][zeile].Notizen; }
    // Selects the cell through the grid's own selection, not by a click.
    void Waehle(int spalte, int zeile)
    {
        fenster->AusgabeSelectCell(spalte, zeile);
        QCOMPARE(fenster->Spalte, spalte);
    }

  private slots:
    void init()
    {
        konfig = std::make_unique<QTemporaryDir>();
        QVERIFY(konfig->isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, konfig->path());
        openWindow();
        LadeInsFenster(*fenster, Einfach);
    }
    void cleanup()
    {
        closeWindow();
        konfig.reset();
    }

    // Shift with a key of the digit row toggles that digit's note in the selected empty cell:
    // told by the key code where Shift leaves the digit, by the physical key where it gives
    // another character, and by that character when no physical key is known and the character
    // comes from one key only. Other keys leave the notes alone.
    void shiftWithADigitKeyTogglesItsNote_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mod");
        QTest::addColumn<uint>("tastencode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("notiz"); // 0: none
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Shift+5 by key code") << int(Qt::Key_5) << shift << 0U << "5" << 5;
        QTest::newRow("! without a physical key") << int(Qt::Key_Exclam) << shift << 0U << "!" << 1;
        QTest::newRow("US ! on the 1") << int(Qt::Key_Exclam) << shift << 10U << "!" << 1;
        QTest::newRow("German \" on the 2") << int(Qt::Key_QuoteDbl) << shift << 11U << "\"" << 2;
        QTest::newRow("German § on the 3") << int(Qt::Key_section) << shift << 12U << "§" << 3;
        QTest::newRow("German & on the 6") << int(Qt::Key_Ampersand) << shift << 15U << "&" << 6;
        QTest::newRow("US & on the 7") << int(Qt::Key_Ampersand) << shift << 16U << "&" << 7;
        QTest::newRow("US ( on the 9") << int(Qt::Key_ParenLeft) << shift << 18U << "(" << 9;
        QTest::newRow("§ without a physical key")
            << int(Qt::Key_section) << shift << 0U << "§" << 3;
        QTest::newRow("& without a physical key: US 7 or German 6")
            << int(Qt::Key_Ampersand) << shift << 0U << "&" << 0;
        QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << 38U << "A" << 0;
        QTest::newRow("German * on the +") << int(Qt::Key_Asterisk) << shift << 35U << "*" << 0;
        QTest::newRow("Alt+Shift on the 1")
            << int(Qt::Key_Exclam) << int(shift | Qt::AltModifier) << 10U << "!" << 0;
    }
    void shiftWithADigitKeyTogglesItsNote()
    {
        QFETCH(int, taste);
        QFETCH(int, mod);
        QFETCH(uint, tastencode);
        QFETCH(QString, text);
        QFETCH(int, notiz);
        Waehle(0, 0);
        const auto modifikatoren = Qt::KeyboardModifiers::fromInt(mod);
        Druecke(fenster->Ausgabe, taste, modifikatoren, tastencode, text);
        QCOMPARE(Notizen(0, 0), notiz == 0 ? 0 : Bit(notiz));
        QCOMPARE(fenster->Feld[0][0].Wert, 0);
        QCOMPARE(Ein("ToolButton11"), notiz != 0); // recorded like a move
        Druecke(fenster->Ausgabe, taste, modifikatoren, tastencode, text);
        QCOMPARE(Notizen(0, 0), 0);
        QCOMPARE(skript->beeps(), 0);
    }

    // On a layout whose digit row gives the digits only with Shift (French), Shift with such a
    // key is the digit itself: it is placed, no note is taken.
    void shiftedDigitOfAFrenchKeyboardPlacesTheDigit()
    {
        Waehle(0, 0);
        Druecke(fenster->Ausgabe, Qt::Key_4, Qt::ShiftModifier, 13U, QStringLiteral("4"));
        QCOMPARE(fenster->Feld[0][0].Wert, 4);
        QCOMPARE(Notizen(0, 0), 0);
    }

    // The "Notizen" item turns plain digits into note keys, and off again into placements;
    // a filled cell takes no note and says so with a beep.
    void notesModeMakesPlainDigitsToggleNotes()
    {
        QVERIFY(!Haken("Notizen"));
        Menue("Notizen");
        QVERIFY(Haken("Notizen"));
        Waehle(0, 0);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_4);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_7);
        QCOMPARE(Notizen(0, 0), Bit(4) | Bit(7));
        QCOMPARE(fenster->Feld[0][0].Wert, 0);

        Waehle(2, 0); // the given 3
        QTest::keyClick(fenster->Ausgabe, Qt::Key_5);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_5, Qt::ShiftModifier);
        QCOMPARE(Notizen(2, 0), 0);
        QCOMPARE(skript->beeps(), 2);

        Menue("Notizen");
        Waehle(0, 0);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_4);
        QCOMPARE(fenster->Feld[0][0].Wert, 4);
    }

    // Each note toggle is a step of the history: undo takes the notes back one at a time and
    // redo brings them again.
    void undoAndRedoBringNotesBack()
    {
        Waehle(0, 0);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_2, Qt::ShiftModifier);
        Waehle(1, 0);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_7, Qt::ShiftModifier);
        QCOMPARE(Notizen(0, 0), Bit(2));
        QCOMPARE(Notizen(1, 0), Bit(7));
        Menue("ToolButton11");
        QCOMPARE(Notizen(0, 0), Bit(2));
        QCOMPARE(Notizen(1, 0), 0);
        Menue("ToolButton11");
        QCOMPARE(Notizen(0, 0), 0);
        Menue("ToolButton13");
        Menue("ToolButton13");
        QCOMPARE(Notizen(0, 0), Bit(2));
        QCOMPARE(Notizen(1, 0), Bit(7));
        QCOMPARE(fenster->Spalte, 1);
    }

    // A placed digit takes its note from the cells of its row, column and box, in the same
    // history step; other digits' notes and cells elsewhere keep theirs. With the option off
    // every note stays.
    void placedDigitClearsItsNoteFromThePeers_data()
    {
        QTest::addColumn<bool>("bereinigen");
        QTest::newRow("option on (the default)") << true;
        QTest::newRow("option off") << false;
    }
    void placedDigitClearsItsNoteFromThePeers()
    {
        QFETCH(bool, bereinigen);
        QVERIFY(Haken("NotizenBereinigen"));
        if (!bereinigen) {
            Menue("NotizenBereinigen");
        }
        // (0, 0) is empty and may take 5; the noted cells are empty.
        const struct
        {
            int spalte, zeile, ziffer;
            bool nachbar;
        } notizen[] = {{0, 3, 5, true},   // column
                       {3, 0, 5, true},   // row
                       {1, 1, 5, true},   // box only
                       {3, 0, 3, true},   // row, another digit
                       {8, 8, 5, false},  // elsewhere
                       {0, 0, 5, false}}; // the cell itself, hidden under the digit
        for (const auto& n : notizen) {
            QCOMPARE(fenster->Feld[n.spalte][n.zeile].Wert, 0);
            Waehle(n.spalte, n.zeile);
            QTest::keyClick(
                fenster->Ausgabe, static_cast<Qt::Key>(Qt::Key_0 + n.ziffer), Qt::ShiftModifier);
        }
        Waehle(0, 0);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_5);
        QCOMPARE(fenster->Feld[0][0].Wert, 5);
        for (const auto& n : notizen) {
            const bool bleibt = !bereinigen || !n.nachbar || n.ziffer != 5;
            QVERIFY2(
                fenster->Feld[n.spalte][n.zeile].HatNotiz(n.ziffer) == bleibt,
                qPrintable(QStringLiteral("%1, %2: %3").arg(n.spalte).arg(n.zeile).arg(n.ziffer)));
        }
        Menue("ToolButton11");
        QCOMPARE(fenster->Feld[0][0].Wert, 0);
        for (const auto& n : notizen) {
            QVERIFY(fenster->Feld[n.spalte][n.zeile].HatNotiz(n.ziffer));
        }
    }

    // The spoken name of an empty cell lists its notes, also beside the candidates; a filled
    // cell's notes are hidden and unnamed.
    void cellNameListsTheNotes_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<bool>("kandidaten");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << 0 << false << "Zeile 5, Spalte 5: leer, Notizen 3 7";
        QTest::newRow("empty, candidates shown")
            << 0 << true << "Zeile 5, Spalte 5: leer, Kandidaten 3 4 5 6 9, Notizen 3 7";
        QTest::newRow("filled") << 9 << false << "Zeile 5, Spalte 5: 9";
    }
    void cellNameListsTheNotes()
    {
        QFETCH(int, wert);
        QFETCH(bool, kandidaten);
        QFETCH(QString, name);
        Waehle(4, 4);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_3, Qt::ShiftModifier);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_7, Qt::ShiftModifier);
        if (wert != 0) {
            QTest::keyClick(fenster->Ausgabe, static_cast<Qt::Key>(Qt::Key_0 + wert));
        }
        if (kandidaten) {
            Menue("ZeigKandidaten");
        }
        QCOMPARE(Zellname(4, 4, fenster->AusgabeInhalt(4, 4)), name);
        fenster->Ausgabe->repaint(); // what assistive technology is told
        QCOMPARE(Zellname(4, 4, fenster->Ausgabe->Gezeigt(4, 4)), name);
    }

    // A note is no move of the puzzle: the hint shown stays valid after one; a digit ends it.
    void aNoteLeavesTheHintValid()
    {
        // The cells the hint frames, as the grid shows them.
        const auto markiert = [this] {
            QList<QPoint> zellen;
            for (int c = 0; c < 9; ++c) {
                for (int r = 0; r < 9; ++r) {
                    if (fenster->AusgabeInhalt(c, r).Ansicht.Tipp != 0) {
                        zellen << QPoint(c, r);
                    }
                }
            }
            return zellen;
        };
        Menue("ZeigKandidaten");
        Menue("Tipp");
        const QList<QPoint> tipp = markiert();
        QVERIFY(!tipp.isEmpty());
        Waehle(0, 0);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_8, Qt::ShiftModifier);
        QCOMPARE(Notizen(0, 0), Bit(8));
        QCOMPARE(markiert(), tipp);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_4);
        QCOMPARE(fenster->Feld[0][0].Wert, 4);
        QVERIFY(markiert().isEmpty());
    }

    // The saved file holds the puzzle only: the same bytes with notes as without them. A puzzle
    // opened afterwards starts without notes.
    void savedFileHoldsNoNotes()
    {
        const QString ohne = ordner->filePath(QStringLiteral("ohne.ss"));
        const QString mit = ordner->filePath(QStringLiteral("mit.ss"));
        skript->queueFileName(ohne);
        Menue("Speichern");
        Waehle(0, 0);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_1, Qt::ShiftModifier);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_9, Qt::ShiftModifier);
        QCOMPARE(Notizen(0, 0), Bit(1) | Bit(9));
        skript->queueFileName(mit);
        Menue("Speichern");
        QFile a(ohne);
        QFile b(mit);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray inhalt = a.readAll();
        QCOMPARE(inhalt.size(), 99);
        QCOMPARE(b.readAll(), inhalt);

        skript->queueFileName(mit);
        Menue("Lesen");
        QCOMPARE(Notizen(0, 0), 0);
    }

    // With the options off (as at start-up) no cell is highlighted. "Zeile, Spalte und Block"
    // marks the selected cell's units, "Gleiche Ziffern" every other cell with its digit, placed
    // or noted; the digit outranks the unit, the selected cell itself keeps its own look.
    void highlightFollowsTheOptions_data()
    {
        QTest::addColumn<bool>("einheit");
        QTest::addColumn<bool>("ziffer");
        // Probed cells: (4, 0) column, (0, 4) row, (3, 5) box, (4, 4) itself, (0, 0) elsewhere
        // with a note 7, (8, 8) elsewhere, the noted 3 at (8, 0) and the placed 3 at (2, 0)
        // outside the units, the noted 3 at (4, 6) inside the column.
        QTest::addColumn<QList<int>>("erwartet");
        QTest::newRow("both off") << false << false << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("units") << true << false << QList<int>{1, 1, 1, 0, 0, 0, 0, 0, 1};
        QTest::newRow("digits") << false << true << QList<int>{0, 0, 0, 0, 0, 0, 2, 2, 2};
        QTest::newRow("both") << true << true << QList<int>{1, 1, 1, 0, 0, 0, 2, 2, 2};
    }
    void highlightFollowsTheOptions()
    {
        QFETCH(bool, einheit);
        QFETCH(bool, ziffer);
        QFETCH(QList<int>, erwartet);
        QVERIFY(!Haken("ZeileSpalteBlock") && !Haken("GleicheZiffern"));
        const QPoint zellen[] = {
            {4, 0}, {0, 4}, {3, 5}, {4, 4}, {0, 0}, {8, 8}, {8, 0}, {2, 0}, {4, 6}};
        for (const QPoint& z : {QPoint(8, 0), QPoint(4, 6)}) {
            QCOMPARE(fenster->Feld[z.x()][z.y()].Wert, 0);
            fenster->Feld[z.x()][z.y()].SchalteNotiz(3);
        }
        fenster->Feld[0][0].SchalteNotiz(7);
        fenster->Feld[4][4].Wert = 3; // the selected cell's digit
        if (einheit) {
            Menue("ZeileSpalteBlock");
        }
        if (ziffer) {
            Menue("GleicheZiffern");
        }
        Waehle(4, 4);
        const QImage bild = fenster->Ausgabe->Bild();
        for (int i = 0; i < erwartet.size(); ++i) {
            const QPoint z = zellen[i];
            const TZellInhalt inhalt = fenster->AusgabeInhalt(z.x(), z.y());
            QVERIFY2(inhalt.Ansicht.Hervorhebung == erwartet[i],
                     qPrintable(QStringLiteral("(%1, %2)").arg(z.x()).arg(z.y())));
            // The fill shows at the cell's corner: the highlight's, else the cell's own.
            const QPoint ecke = TGitter::Zellrechteck(z.x(), z.y()).topLeft() + QPoint(1, 1);
            QColor grund = fenster->Feld[z.x()][z.y()].Gesperrt ? Schwarz : Gelb;
            if (z == QPoint(4, 4)) {
                grund = Blau;
            } else if (erwartet[i] != 0) {
                grund = Hervorhebungsfarbe(erwartet[i]);
            }
            QCOMPARE(bild.pixelColor(ecke), grund);
        }
    }

    // Each highlight stands apart from the yellow and the black it replaces by 3:1, notes
    // are drawn in their own colour, and every digit and note on a highlight, on the selection
    // and on the filter's white reads at 4.5:1, measured in the drawn cell.
    void highlightAndNoteColoursKeepTheirContrast_data()
    {
        QTest::addColumn<int>("wert"); // 0: the cell holds notes 1, 5 and 9 instead
        QTest::addColumn<bool>("gesperrt");
        QTest::addColumn<bool>("gewaehlt");
        QTest::addColumn<int>("filter"); // 0: off
        QTest::addColumn<int>("hervorhebung");
        QTest::addColumn<QColor>("grund");
        const QColor einheit = Hervorhebungsfarbe(1);
        const QColor ziffer = Hervorhebungsfarbe(2);
        QTest::newRow("digit on unit highlight") << 5 << false << false << 0 << 1 << einheit;
        QTest::newRow("digit on digit highlight") << 5 << false << false << 0 << 2 << ziffer;
        QTest::newRow("given on unit highlight") << 5 << true << false << 0 << 1 << einheit;
        QTest::newRow("given on digit highlight") << 5 << true << false << 0 << 2 << ziffer;
        QTest::newRow("notes on yellow") << 0 << false << false << 0 << 0 << Gelb;
        QTest::newRow("notes selected") << 0 << false << true << 0 << 0 << Blau;
        QTest::newRow("notes on filter white") << 0 << false << false << 4 << 0 << Weiss;
        QTest::newRow("notes on unit highlight") << 0 << false << false << 0 << 1 << einheit;
        QTest::newRow("notes on digit highlight") << 0 << false << false << 0 << 2 << ziffer;
    }
    void highlightAndNoteColoursKeepTheirContrast()
    {
        QFETCH(int, wert);
        QFETCH(bool, gesperrt);
        QFETCH(bool, gewaehlt);
        QFETCH(int, filter);
        QFETCH(int, hervorhebung);
        QFETCH(QColor, grund);
        for (const QColor& ersetzt : {Gelb, Schwarz}) {
            for (int art = 1; art <= 2; ++art) {
                QVERIFY(Kontrast(Hervorhebungsfarbe(art), ersetzt) >= 3.0);
            }
        }
        QVERIFY(Kontrast(Notizfarbe(), Gelb) >= Mindestkontrast);
        QVERIFY(Kontrast(Notizfarbe(), Weiss) >= Mindestkontrast);

        TZelle zelle;
        zelle.Wert = static_cast<std::uint8_t>(wert);
        zelle.Gesperrt = gesperrt;
        for (int d : {1, 5, 9}) {
            zelle.SchalteNotiz(d);
        }
        TZellAnsicht ansicht;
        ansicht.Gewaehlt = gewaehlt;
        ansicht.FilterAktiv = filter != 0;
        ansicht.Filterziffer = filter;
        ansicht.Hervorhebung = hervorhebung;
        const TGemalt gemalt = Male(zelle, ansicht);
        QCOMPARE(gemalt.Grund, grund);
        QVERIFY(gemalt.Textpixel > 20);
        QVERIFY2(gemalt.Kontrast >= Mindestkontrast, qPrintable(QString::number(gemalt.Kontrast)));
        // On the plain cell and the filter's white the notes keep their own colour.
        QCOMPARE(gemalt.Notizpixel > 0, wert == 0 && hervorhebung == 0 && !gewaehlt);
    }

    // The options of notes and highlighting come back in the next window from the settings
    // folder; the notes mode and the program's older options (level, candidates, uniqueness)
    // start as always.
    void optionsAreRememberedAcrossWindows()
    {
        QVERIFY(Haken("NotizenBereinigen"));
        QVERIFY(!Haken("ZeileSpalteBlock") && !Haken("GleicheZiffern") && !Haken("Notizen"));
        Menue("NotizenBereinigen");
        Menue("ZeileSpalteBlock");
        Menue("Notizen");
        Menue("ZeigKandidaten");
        Menue("Eindeutig");
        Menue("Experte");
        closeWindow();

        QStringList dateien;
        for (QDirIterator it(konfig->path(),
                             {QStringLiteral("*.ini")},
                             QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            dateien << it.next();
        }
        QCOMPARE(dateien.size(), 1);
        QFile datei(dateien.front());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        QVERIFY2(inhalt.contains("ZeileSpalteBlock=true"), inhalt.constData());
        QVERIFY2(!inhalt.contains("Eindeutig") && !inhalt.contains("Kandidaten") &&
                     !inhalt.contains("Notizen="),
                 inhalt.constData());

        openWindow();
        QVERIFY(!Haken("NotizenBereinigen"));
        QVERIFY(Haken("ZeileSpalteBlock"));
        QVERIFY(!Haken("GleicheZiffern"));
        QVERIFY(!Haken("Notizen"));
        QVERIFY(!Haken("ZeigKandidaten"));
        QVERIFY(Haken("Eindeutig"));
        QVERIFY(!Haken("Experte"));
        QCOMPARE(fenster->AusgabeInhalt(4, 0).Ansicht.Hervorhebung, 1);

        Menue("ZeileSpalteBlock");
        closeWindow();
        openWindow();
        QVERIFY(!Haken("ZeileSpalteBlock"));
    }

    // While the candidates are hidden the undo menu item is off and Ctrl+Z does nothing; the
    // undo and redo buttons still act, by their own keys (Alt+Backspace, Ctrl+Y) and by Tab
    // and the blank, which then clicks the button and leaves the cell alone.
    void undoAndRedoButtonsWorkByKeyboardWhileCandidatesAreHidden()
    {
        Waehle(4, 4);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_6);
        QCOMPARE(fenster->Feld[4][4].Wert, 6);
        QVERIFY(!Ein("Back") && Ein("ToolButton11"));
        QTest::keyClick(fenster.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fenster->Feld[4][4].Wert, 6);

        QTest::keyClick(fenster.get(), Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(fenster->Feld[4][4].Wert, 0);
        QVERIFY(Ein("ToolButton13"));
        QTest::keyClick(fenster.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(fenster->Feld[4][4].Wert, 6);
        QCOMPARE(fenster->Historie.HistPos, 1);

        fenster->Ausgabe->setFocus();
        for (int i = 0; i < 20 && QApplication::focusWidget() != nullptr &&
                        QApplication::focusWidget()->objectName() != QLatin1String("ToolButton11");
             ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QWidget* knopf = QApplication::focusWidget();
        QVERIFY(qobject_cast<QToolButton*>(knopf) != nullptr);
        QCOMPARE(knopf->objectName(), QStringLiteral("ToolButton11"));
        QTest::keyClick(knopf, Qt::Key_Space);
        QCOMPARE(fenster->Feld[4][4].Wert, 0);
        QCOMPARE(fenster->Historie.HistPos, 0); // undone, not cleared
        QVERIFY(Ein("ToolButton13"));

        // A button that leaves the grid as it is: the blank shows the candidates, and the
        // selected cell keeps its digit.
        QTest::keyClick(fenster.get(), Qt::Key_Y, Qt::ControlModifier);
        auto* kandidaten =
            fenster->ToolBar1->findChild<QToolButton*>(QStringLiteral("ToolButton23"));
        QVERIFY(kandidaten != nullptr);
        kandidaten->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), kandidaten);
        QTest::keyClick(kandidaten, Qt::Key_Space);
        QVERIFY(Haken("ZeigKandidaten"));
        QCOMPARE(fenster->Feld[4][4].Wert, 6);
    }
};

QTEST_MAIN(NotizenTest)
#include "test_notizen.moc"

// The window when things go wrong: a full disk while saving, exporting or writing a PDF, files
// that are no puzzle files (a named pipe to open or to save onto, an oversized file), a puzzle
// whose digits break a rule, the help window beside the modal rules dialog, and a rules text far
// too large.

#include "core/kandidaten.h"
#include "files/rtfleser.h"
#include "tests/hilfen/dateigrenze.h"
#include "tests/hilfen/fenster.h"
#include "ui/blatt/drucken.h"
#include "ui/blatt/heft.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"
#include "ui/hilfe/hilferegeln.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace
{

QByteArray LiesDatei(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

void SchreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// A solution grid row by row; the puzzles below are made from it.
const std::string Loesung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A puzzle file of nine lines, CR LF, '.' for an empty cell.
QByteArray AlsDatei(const std::string& text81)
{
    QByteArray datei;
    for (int r = 0; r < 9; ++r) {
        datei += QByteArray::fromStdString(text81.substr(static_cast<std::size_t>(r) * 9, 9));
        datei += "\r\n";
    }
    return datei;
}

// What a test writes onto the full disk.
enum class TZiel
{
    Raetsel,  // "Speichern": the puzzle file
    Bild,     // "Exportieren" / "Aufgabe": the bitmap
    DruckPdf, // "Drucken" without a printer: the PDF written instead
    HeftPdf,  // a booklet's PDF
};

} // namespace

Q_DECLARE_METATYPE(TZiel)

class FehlerfaelleTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    void Tippe(int spalte, int zeile, Qt::Key taste)
    {
        QTest::mouseClick(
            fenster->Ausgabe, Qt::LeftButton, {}, TGitter::Zellrechteck(spalte, zeile).center());
        QTest::keyClick(fenster->Ausgabe, taste);
    }
    QString Pfad(const char* name) const { return ordner->filePath(QLatin1String(name)); }
    QList<DialogRecord> Meldungen() const { return skript->records(DialogRecord::Kind::Message); }
    // The folder holds exactly these files: a failed save leaves no temporary file behind.
    void NurDateien(const QStringList& namen) const
    {
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::System | QDir::Hidden), namen);
    }
    // Writes the current puzzle to `pfad` as the player does for `ziel` (the file dialog and
    // the question whether to write a PDF instead of printing answered); returns the reasons of
    // the error messages, or the booklet writer's reason.
    QStringList Schreibe(TZiel ziel, const QString& pfad)
    {
        skript->clear();
        switch (ziel) {
        case TZiel::Raetsel:
            skript->queueFileName(pfad);
            fenster->SpeichernClick();
            break;
        case TZiel::Bild:
            skript->queueFileName(pfad);
            fenster->Befehl(QStringLiteral("ExportAufgabe"))->trigger();
            break;
        case TZiel::DruckPdf:
            StandardDrucker = [] { return QString(); };
            skript->queueAnswer(MessageAnswer::Yes);
            skript->queueFileName(pfad);
            fenster->Befehl(QStringLiteral("Aufgabe"))->trigger();
            break;
        case TZiel::HeftPdf: {
            THeft heft;
            THeftRaetsel raetsel;
            raetsel.Aufgabe = fenster->Feld;
            heft.Raetsel.assign(3, raetsel);
            QString fehler;
            return SchreibeHeftPdf(pfad, heft, fehler) ? QStringList() : QStringList{fehler};
        }
        }
        QStringList fehler;
        for (const DialogRecord& m : Meldungen()) {
            if (m.type == MessageType::Error) {
                fehler << m.text;
            }
        }
        return fehler;
    }

  private slots:
    void init()
    {
        openWindow(Show::Hidden);
        fenster->Feld = FeldAusText(Loesung.substr(0, 40) + std::string(41, '.'));
        BerechneKandidaten(fenster->Feld);
        fenster->setWindowTitle(QStringLiteral("Sudoku   neu.ss"));
    }
    void cleanup() { closeWindow(); }

    // Rule: whatever the program writes (a puzzle, the exported bitmap, the PDF written instead
    // of printing, a booklet) keeps the file that was there when the disk is full, also when
    // only its last bytes are missing, leaves no temporary file and no new caption, and says
    // why in German; with room on the disk the same write replaces the file.
    void writingOntoAFullDiskKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<TZiel>("ziel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fehlt");       // bytes of the complete file that do not fit
        QTest::addColumn<QString>("meldung"); // how the reason starts
        QTest::newRow("puzzle") << TZiel::Raetsel << QStringLiteral("alt.ss") << 49
                                << QStringLiteral("alt.ss: das Rätsel konnte nicht gespeichert "
                                                  "werden (");
        QTest::newRow("bitmap") << TZiel::Bild << QStringLiteral("alt.bmp") << 100
                                << QStringLiteral("Die Bitmap konnte nicht gespeichert werden:\n");
        QTest::newRow("PDF instead of printing")
            << TZiel::DruckPdf << QStringLiteral("alt.pdf") << 100
            << QStringLiteral("Die PDF-Datei konnte nicht gespeichert werden:\n");
        QTest::newRow("booklet") << TZiel::HeftPdf << QStringLiteral("heft.pdf") << 100
                                 << QString();
    }
    void writingOntoAFullDiskKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(TZiel, ziel);
        QFETCH(QString, name);
        QFETCH(int, fehlt);
        QFETCH(QString, meldung);
        // How large the complete file is, from a write with room enough.
        const QString probe = ordner->filePath(QStringLiteral("probe.") + QFileInfo(name).suffix());
        QCOMPARE(Schreibe(ziel, probe), QStringList());
        const qint64 groesse = QFileInfo(probe).size();
        QVERIFY(groesse > fehlt);
        QVERIFY(QFile::remove(probe));

        const QString pfad = ordner->filePath(name);
        const QByteArray alt = "alte Datei";
        SchreibeDatei(pfad, alt);
        const QString titel = fenster->windowTitle();
        QStringList fehler;
        {
            const TDateiGrenze platte(static_cast<rlim_t>(groesse - fehlt));
            QVERIFY(platte.Gesetzt);
            fehler = Schreibe(ziel, pfad);
        }
        QCOMPARE(LiesDatei(pfad), alt);
        NurDateien({name});
        QCOMPARE(fehler.size(), 1);
        QVERIFY2(!fehler[0].isEmpty() && fehler[0].startsWith(meldung), qPrintable(fehler[0]));
        QCOMPARE(fenster->windowTitle(), titel);

        // With room on the disk the same write succeeds.
        QCOMPARE(Schreibe(ziel, pfad), QStringList());
        QVERIFY(LiesDatei(pfad) != alt);
        QCOMPARE(QFileInfo(pfad).size(), groesse);
        NurDateien({name});
    }

    // Rule: the open command takes only regular files and never waits for a named pipe; the
    // refusal says what the file is, and the puzzle stays.
    void openingANamedPipeIsRefusedAtOnce()
    {
        const QString pipe = Pfad("pipe.ss");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Should the open wait for a writer, this one comes after a while and releases it, so
        // that the fault shows as a failed check rather than a hanging test.
        std::atomic<bool> fertig{false};
        std::atomic<bool> freigegeben{false};
        auto waechter = std::async(std::launch::async, [&] {
            const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!fertig && std::chrono::steady_clock::now() < ende) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!fertig) {
                const int fd = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    freigegeben = true;
                    close(fd);
                }
            }
        });
        const TFeld vorher = fenster->Feld;
        skript->queueFileName(pipe);
        fenster->LesenClick();
        fertig = true;
        waechter.get();
        QVERIFY2(!freigegeben, "the open command waited for a writer of the named pipe");
        const auto meldungen = Meldungen();
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].type, MessageType::Error);
        QCOMPARE(meldungen[0].text,
                 QStringLiteral("Die Datei \"pipe.ss\" kann nicht gelesen werden: das ist eine "
                                "benannte Pipe, keine gewöhnliche Datei."));
        QVERIFY(fenster->Feld == vorher);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   neu.ss"));
    }

    // Rule: saving a puzzle, a bitmap or a PDF sheet onto a named pipe is refused in the save
    // dialog, with the reason in German, so the dialog never asks to replace it; cancelling
    // the dialog then says that nothing was saved. The pipe stays a pipe.
    void savingOntoANamedPipeIsRefusedInTheDialog_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("meldungen");
        const QString grund = QStringLiteral("das ist eine benannte Pipe, keine gewöhnliche Datei");
        QTest::newRow("Rätsel") << QStringLiteral("Speichern") << QStringLiteral("rohr.ss")
                                << QStringList{QStringLiteral("rohr.ss: das Rätsel konnte nicht "
                                                              "gespeichert werden (%1).")
                                                   .arg(grund),
                                               QStringLiteral("Es wurde NICHTS gespeichert!")};
        QTest::newRow("Bitmap") << QStringLiteral("ExportAufgabe") << QStringLiteral("rohr.bmp")
                                << QStringList{
                                       QStringLiteral("Die Bitmap konnte nicht gespeichert "
                                                      "werden:\nDie Datei \"rohr.bmp\" "
                                                      "kann nicht geschrieben werden: %1.")
                                           .arg(grund),
                                       QStringLiteral("Es wurde keine Bitmap gespeichert!")};
        QTest::newRow("PDF statt Druck")
            << QStringLiteral("Aufgabe") << QStringLiteral("rohr.pdf")
            << QStringList{QStringLiteral("Es ist kein Drucker eingerichtet.\nSoll das Blatt "
                                          "stattdessen als PDF-Datei gespeichert werden?"),
                           QStringLiteral("Die PDF-Datei konnte nicht gespeichert werden:\nDie "
                                          "Datei \"rohr.pdf\" kann nicht geschrieben werden: %1.")
                               .arg(grund),
                           QStringLiteral("Es wurde keine PDF-Datei gespeichert!")};
    }
    void savingOntoANamedPipeIsRefusedInTheDialog()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, datei);
        QFETCH(QStringList, meldungen);
        StandardDrucker = [] { return QString(); };
        const QString rohr = Pfad(datei.toUtf8().constData());
        QCOMPARE(mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        skript->queueAnswer(MessageAnswer::Yes); // the PDF instead of the missing printer
        skript->queueFileName(rohr);
        fenster->Befehl(befehl)->trigger();

        QStringList texte;
        for (const DialogRecord& meldung : Meldungen()) {
            texte << meldung.text;
        }
        QCOMPARE(texte, meldungen);
        QCOMPARE(skript->records(DialogRecord::Kind::SaveFile).size(), 1);
        struct stat status
        {
        };
        QCOMPARE(lstat(QFile::encodeName(rohr).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        NurDateien({datei});
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   neu.ss"));
    }

    // Rule: a file over 64 KiB is refused with its real size, not the bytes read to find out.
    void oversizedFileIsRefusedWithItsRealSize()
    {
        const QString pfad = Pfad("gross.ss");
        SchreibeDatei(pfad, QByteArray(100000, '.'));
        QVERIFY(!fenster->OeffneDatei(pfad));
        const auto meldungen = Meldungen();
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text,
                 QStringLiteral("Die Datei \"gross.ss\" ist zu groß (100000 Bytes, höchstens "
                                "64 KiB)."));
    }

    // Rule: a puzzle whose digits break a rule opens all the same, with a warning naming the
    // rule; filling its last cell does not announce a solved puzzle.
    void conflictingPuzzleOpensWithAWarningAndIsNeverCalledSolved()
    {
        // Cell (0, 0) repeats the 3 of cell (1, 0); the bottom-right cell is empty.
        std::string text = Loesung;
        text[0] = text[1];
        text[80] = '.';
        const QString pfad = Pfad("konflikt.ss");
        SchreibeDatei(pfad, AlsDatei(text));
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->activateWindow();
        QVERIFY(fenster->OeffneDatei(pfad));
        const auto meldungen = Meldungen();
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].type, MessageType::Warning);
        QCOMPARE(meldungen[0].text, QStringLiteral("Die Ziffer 3 steht zweimal in Zeile 1."));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   konflikt.ss"));
        QCOMPARE(fenster->Feld[0][0].Wert, 3);

        Tippe(8, 8, Qt::Key_9);
        QCOMPARE(fenster->Feld[8][8].Wert, 9);
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Die Ziffer 3 steht zweimal in Zeile 1."));

        // The same last digit in a sound puzzle is announced.
        text[0] = Loesung[0];
        SchreibeDatei(pfad, AlsDatei(text));
        skript->clear();
        QVERIFY(fenster->OeffneDatei(pfad));
        QVERIFY(Meldungen().isEmpty());
        Tippe(8, 8, Qt::Key_9);
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Rätsel gelöst!"));
    }

    // Rule: the help window opened by Hinweise stays usable while the rules dialog is open; the
    // modal dialog blocks the main window only.
    void helpWindowIsNotBlockedByTheRulesDialog()
    {
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        // Qt tells every window that a modal dialog blocks.
        struct TBlockiert : QObject
        {
            std::set<QObject*> Objekte;
            bool eventFilter(QObject* objekt, QEvent* event) override
            {
                if (event->type() == QEvent::WindowBlocked) {
                    Objekte.insert(objekt);
                }
                return false;
            }
        } blockiert;
        qApp->installEventFilter(&blockiert);
        bool modal = false;
        bool hilfeBlockiert = true;
        bool fensterBlockiert = false;
        QTimer::singleShot(0, fenster.get(), [&] {
            auto* regeln = fenster->findChild<TRegelnBox*>();
            THilfeFenster* hilfe = fenster->Hilfefenster.get();
            modal = regeln != nullptr && QApplication::activeModalWidget() == regeln;
            if (hilfe != nullptr) {
                hilfeBlockiert = blockiert.Objekte.count(hilfe) > 0 ||
                                 blockiert.Objekte.count(hilfe->windowHandle()) > 0;
            }
            fensterBlockiert = blockiert.Objekte.count(fenster.get()) > 0 ||
                               blockiert.Objekte.count(fenster->windowHandle()) > 0;
            if (regeln != nullptr) {
                regeln->reject();
            }
        });
        fenster->Befehl(QStringLiteral("Hinweise"))->trigger();
        qApp->removeEventFilter(&blockiert);
        QVERIFY(modal);
        QVERIFY(fensterBlockiert);
        QVERIFY2(!hilfeBlockiert, "the rules dialog blocks the help window");
        QVERIFY(fenster->Hilfefenster->isVisible());
        QVERIFY(fenster->Hilfefenster->parentWidget() == nullptr);
    }

    // Rule: a huge rules text is shown cut short with a note, and an activation does not load
    // an unchanged file again.
    void rulesTextIsBoundedAndLoadedAgainOnlyWhenChanged()
    {
        const QString pfad = Pfad("Sudoku.rtf");
        QByteArray riesig("{\\rtf1 Anfang");
        while (riesig.size() < 4 * 1024 * 1024 - 8) {
            riesig += "\\par";
        }
        SchreibeDatei(pfad, riesig + "}");
        TRegelnBox regeln;
        regeln.Regeldatei = pfad;
        regeln.show();
        QTextDocument& dokument = *regeln.Anzeige->document();
        QVERIFY(static_cast<std::size_t>(dokument.blockCount()) <= RtfMaxAbsaetze + 1);
        QCOMPARE(dokument.firstBlock().text(), QStringLiteral("Anfang"));
        QCOMPARE(dokument.lastBlock().text(),
                 QStringLiteral("[Der Regeltext ist zu lang; hier steht nur sein Anfang.]"));

        SchreibeDatei(pfad, "{\\rtf1 Kurz}");
        regeln.FormActivate();
        QCOMPARE(regeln.Anzeige->toPlainText(), QStringLiteral("Kurz"));
        const int stand = dokument.revision();
        regeln.FormActivate();
        QWidget anderes;
        anderes.show();
        QApplication::setActiveWindow(&anderes);
        QApplication::setActiveWindow(&regeln);
        QApplication::processEvents();
        QCOMPARE(dokument.revision(), stand);

        SchreibeDatei(pfad, "{\\rtf1 Neu und anders}");
        regeln.FormActivate();
        QCOMPARE(regeln.Anzeige->toPlainText(), QStringLiteral("Neu und anders"));
    }
};

QTEST_MAIN(FehlerfaelleTest)
#include "test_fehlerfaelle.moc"

// The print and export commands as the player reaches them from the menus and tool bars: the
// variants, the save dialog, its messages and the way out when there is no printer.

#include "tests/hilfen/blatt.h"
#include "tests/hilfen/fenster.h"
#include "ui/blatt/blatt.h"
#include "ui/blatt/drucken.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/sudoku.h"
#include "ui/hilfe/hilferegeln.h"
#include "ui/hilfe/info.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{

// An empty cell of the sample grid and a filled one.
constexpr int LeereSpalte = 2;
constexpr int LeereZeile = 0;

int DunklePunkte(const QImage& bild, const QRect& bereich)
{
    int anzahl = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            anzahl += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    return anzahl;
}

QByteArray LiesDatei(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

class DruckenTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private slots:
    void init()
    {
        openWindow(Show::Hidden);
        fenster->Feld = BeispielFeld();
        fenster->setWindowTitle(QStringLiteral("Sudoku   Leicht001.ss"));
    }
    void cleanup() { closeWindow(); }

    void exportDialogProposesTheCaptionAndCancelSaysNothingWasSaved_data();
    void exportDialogProposesTheCaptionAndCancelSaysNothingWasSaved();
    void exportDialogStartsWhereTheLastFileDialogLeftOff();
    void exportWritesA580By620BitmapWithCandidatesOnlyFromTheCandidateItem_data();
    void exportWritesA580By620BitmapWithCandidatesOnlyFromTheCandidateItem();
    void exportThatCannotBeWrittenIsReportedAsAnError();
    void noPrinterIsReportedAndOffersAPdfInstead();
    void pdfInsteadOfPrintingCarriesCandidatesOnlyFromTheCandidateItem_data();
    void pdfInsteadOfPrintingCarriesCandidatesOnlyFromTheCandidateItem();
    void printerThatCannotStartTheJobIsReported();
    void hinweiseShowsTheHelpWindowAndTheModalRulesDialog();
    void infoShowsTheAboutDialogModally();
};

void DruckenTest::exportDialogProposesTheCaptionAndCancelSaysNothingWasSaved_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("vorschlag");
    QTest::newRow("puzzle name") << QStringLiteral("Sudoku   Leicht001.ss")
                                 << QStringLiteral("Sudoku   Leicht001");
    QTest::newRow("start-up caption") << QStringLiteral("Sudoku") << QString();
}

// Rule: the export dialog is "Deine SudokuBitmap" for *.bmp in the working directory proposing
// the caption up to its first "."; Cancel says "Es wurde keine Bitmap gespeichert!".
void DruckenTest::exportDialogProposesTheCaptionAndCancelSaysNothingWasSaved()
{
    QFETCH(QString, titel);
    QFETCH(QString, vorschlag);
    fenster->setWindowTitle(titel);
    Menue("ToolButton9");

    const auto dialoge = skript->records(DialogRecord::Kind::SaveFile);
    QCOMPARE(dialoge.size(), 1);
    QCOMPARE(dialoge[0].request.title, QStringLiteral("Deine SudokuBitmap"));
    QCOMPARE(dialoge[0].request.filter, QStringLiteral("SudokuDateien (*.bmp)"));
    QCOMPARE(dialoge[0].request.defaultSuffix, QStringLiteral("bmp"));
    QCOMPARE(dialoge[0].request.proposedName, vorschlag);
    const auto meldungen = skript->records(DialogRecord::Kind::Message);
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(meldungen[0].type, MessageType::Information);
    QCOMPARE(meldungen[0].text, QStringLiteral("Es wurde keine Bitmap gespeichert!"));
}

// Rule: the export dialog opens in the folder where the last file dialog left off.
void DruckenTest::exportDialogStartsWhereTheLastFileDialogLeftOff()
{
    skript->queueFileName(ordner->filePath(QStringLiteral("erstes.bmp")));
    Menue("ExportAufgabe");
    Menue("ExportAufgabe");
    const auto dialoge = skript->records(DialogRecord::Kind::SaveFile);
    QCOMPARE(dialoge.size(), 2);
    QCOMPARE(dialoge[1].request.startFolder, QFileInfo(ordner->path()).absoluteFilePath());
}

void DruckenTest::exportWritesA580By620BitmapWithCandidatesOnlyFromTheCandidateItem_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<bool>("mitKandidaten");
    QTest::newRow("Aufgabe") << QStringLiteral("ExportAufgabe") << false;
    QTest::newRow("mit Möglichkeiten") << QStringLiteral("ExportMoe") << true;
    QTest::newRow("Lösung") << QStringLiteral("ExportLoesung") << false;
    QTest::newRow("tool button") << QStringLiteral("ToolButton9") << false;
}

// Rule: OK saves a Windows bitmap of 580 x 620 under the chosen name; only the candidate item
// fills the empty cells with candidates, even while the grid shows none.
void DruckenTest::exportWritesA580By620BitmapWithCandidatesOnlyFromTheCandidateItem()
{
    QFETCH(QString, befehl);
    QFETCH(bool, mitKandidaten);
    QVERIFY(!fenster->Befehl(QStringLiteral("ZeigKandidaten"))->isChecked());
    const QString pfad = ordner->filePath(QStringLiteral("blatt.bmp"));
    skript->queueFileName(pfad);
    fenster->Befehl(befehl)->trigger();

    QVERIFY(skript->records(DialogRecord::Kind::Message).isEmpty());
    const QByteArray daten = LiesDatei(pfad);
    QVERIFY(daten.startsWith("BM"));
    QImage bild;
    QVERIFY(bild.loadFromData(daten, "BMP"));
    QCOMPARE(bild.size(), QSize(580, 620));
    QVERIFY(DunklePunkte(bild, BildZelle(0, 0)) > 0); // the given 5
    QCOMPARE(DunklePunkte(bild, BildZelle(LeereSpalte, LeereZeile)) > 0, mitKandidaten);
}

// Rule: a bitmap that cannot be written is reported as an error, not passed over in silence.
void DruckenTest::exportThatCannotBeWrittenIsReportedAsAnError()
{
    const QString pfad = ordner->filePath(QStringLiteral("fehlt/blatt.bmp"));
    skript->queueFileName(pfad);
    Menue("ExportAufgabe");
    const auto meldungen = skript->records(DialogRecord::Kind::Message);
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(meldungen[0].type, MessageType::Error);
    QVERIFY(meldungen[0].text.startsWith(QStringLiteral("Die Bitmap konnte nicht gespeichert")));
    QVERIFY(!QFile::exists(pfad));
}

// Rule: without a printer the player is told so and may save a PDF instead; No does nothing
// more, and cancelling the PDF dialog says that no file was saved.
void DruckenTest::noPrinterIsReportedAndOffersAPdfInstead()
{
    StandardDrucker = [] { return QString(); };
    skript->queueAnswer(MessageAnswer::No);
    Menue("ToolButton7");
    auto meldungen = skript->records(DialogRecord::Kind::Message);
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(meldungen[0].type, MessageType::Confirmation);
    QCOMPARE(meldungen[0].buttons, MessageButtons::YesNo);
    QVERIFY(meldungen[0].text.startsWith(QStringLiteral("Es ist kein Drucker eingerichtet.")));
    QVERIFY(skript->records(DialogRecord::Kind::SaveFile).isEmpty());

    skript->clear();
    skript->queueAnswer(MessageAnswer::Yes);
    Menue("Aufgabe");
    const auto dialoge = skript->records(DialogRecord::Kind::SaveFile);
    QCOMPARE(dialoge.size(), 1);
    QCOMPARE(dialoge[0].request.defaultSuffix, QStringLiteral("pdf"));
    QCOMPARE(dialoge[0].request.proposedName, QStringLiteral("Sudoku   Leicht001"));
    meldungen = skript->records(DialogRecord::Kind::Message);
    QCOMPARE(meldungen.size(), 2);
    QCOMPARE(meldungen[1].text, QStringLiteral("Es wurde keine PDF-Datei gespeichert!"));
}

void DruckenTest::pdfInsteadOfPrintingCarriesCandidatesOnlyFromTheCandidateItem_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<bool>("mitKandidaten");
    QTest::newRow("Aufgabe") << QStringLiteral("Aufgabe") << false;
    QTest::newRow("mit Möglichkeiten") << QStringLiteral("MitKandidaten") << true;
    QTest::newRow("Lösung") << QStringLiteral("Loesung") << false;
    QTest::newRow("tool button") << QStringLiteral("ToolButton7") << false;
}

// Rule: the PDF holds the printed sheet; the candidate face appears only for the candidate item.
void DruckenTest::pdfInsteadOfPrintingCarriesCandidatesOnlyFromTheCandidateItem()
{
    QFETCH(QString, befehl);
    QFETCH(bool, mitKandidaten);
    StandardDrucker = [] { return QString(); };
    const QString pfad = ordner->filePath(QStringLiteral("blatt.pdf"));
    skript->queueAnswer(MessageAnswer::Yes);
    skript->queueFileName(pfad);
    fenster->Befehl(befehl)->trigger();

    QCOMPARE(skript->records(DialogRecord::Kind::Message).size(), 1);
    const QByteArray pdf = LiesDatei(pfad);
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.contains("LiberationSans"));
    QCOMPARE(pdf.contains("LiberationMono"), mitKandidaten);
}

// Rule: a printer that cannot take the job is reported with the same offer of a PDF.
void DruckenTest::printerThatCannotStartTheJobIsReported()
{
    StandardDrucker = [] { return QStringLiteral("Ziffernkunst-Testdrucker-gibt-es-nicht"); };
    Menue("Aufgabe");
    const auto meldungen = skript->records(DialogRecord::Kind::Message);
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(meldungen[0].type, MessageType::Confirmation);
    QVERIFY(meldungen[0].text.startsWith(
        QStringLiteral("Der Druckauftrag konnte nicht gestartet werden.")));
}

// Rule: Hinweise opens the help at "HelpIndex" in a window of its own and then the rules
// dialog, modal to the main window only, with the rules text loaded.
void DruckenTest::hinweiseShowsTheHelpWindowAndTheModalRulesDialog()
{
    fenster->show();
    bool regelnModal = false;
    QString regeltext;
    QTimer::singleShot(0, fenster.get(), [&] {
        auto* regeln = fenster->findChild<TRegelnBox*>();
        if (regeln != nullptr) {
            regelnModal = regeln->isVisible() && regeln->windowModality() == Qt::WindowModal;
            regeltext = regeln->Anzeige->toPlainText();
            regeln->reject();
        }
    });
    Menue("ToolButton29");
    THilfeFenster* hilfe = fenster->Hilfefenster.get();
    QVERIFY(hilfe != nullptr);
    QVERIFY(hilfe->isVisible());
    QCOMPARE(hilfe->Text->source().fragment(), QStringLiteral("HelpIndex"));
    QVERIFY(regelnModal);
    QVERIFY(regeltext.contains(QStringLiteral("Regeln")));
}

// Rule: Info shows the about dialog modally.
void DruckenTest::infoShowsTheAboutDialogModally()
{
    bool gezeigt = false;
    QTimer::singleShot(0, fenster.get(), [&] {
        auto* info = fenster->findChild<TInfoBox*>();
        gezeigt = info != nullptr && QApplication::activeModalWidget() == info;
        if (info != nullptr) {
            info->reject();
        }
    });
    Menue("Info");
    QVERIFY(gezeigt);
}

QTEST_MAIN(DruckenTest)
#include "test_drucken.moc"

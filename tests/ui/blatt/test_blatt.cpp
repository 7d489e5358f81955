// The printed and exported sheet: geometry, colours, candidates, title and signature, probed in
// rendered images and a PDF.

#include "tests/hilfen/blatt.h"
#include "ui/blatt/blatt.h"
#include "ui/blatt/drucken.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

bool IstDunkel(QRgb farbe)
{
    return qRed(farbe) < 100 && qGreen(farbe) < 100 && qBlue(farbe) < 100;
}

bool IstRot(QRgb farbe)
{
    return qRed(farbe) > 200 && qGreen(farbe) < 60 && qBlue(farbe) < 60;
}

// Dark pixels inside the rectangle.
int DunklePunkte(const QImage& bild, const QRect& bereich)
{
    int anzahl = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            anzahl += IstDunkel(bild.pixel(x, y)) ? 1 : 0;
        }
    }
    return anzahl;
}

QByteArray PdfAus(const TFeld& feld, bool mitKandidaten, const QString& pfad)
{
    QPrinter druck(QPrinter::HighResolution);
    druck.setOutputFormat(QPrinter::PdfFormat);
    druck.setOutputFileName(pfad);
    QPainter maler;
    if (!maler.begin(&druck)) {
        return {};
    }
    ZeichneSeite(maler, druck, feld, QStringLiteral("Sudoku   Leicht001.ss"), mitKandidaten, 2026);
    maler.end();
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

class BlattTest : public QObject
{
    Q_OBJECT

  private slots:
    void exportedBitmapHasRedBoxLinesInsideABlackFrame();
    void printedPageIsAllBlackInTenthsOfAMillimetre();
    void candidatesAppearOnlyInTheCandidateVariantAndOnlyInEmptyCells();
    void candidatesKeepTheirPlaceInTheThreeByThreeArrangement();
    void titleIsRoughlyCentredByItsLength_data();
    void titleIsRoughlyCentredByItsLength();
    void signatureCarriesTheYearBelowTheGrid();
    void pdfPageCarriesCandidateFaceOnlyInTheCandidateVariant();
    void proposedFileNameIsTheCaptionUpToItsFirstDot_data();
    void proposedFileNameIsTheCaptionUpToItsFirstDot();
};

// Rule: the bitmap is 580 x 620 on white; lines 0 and 9 are black and 6 wide, 3 and 6 red and
// 6 wide, the rest black and 1 wide; the redrawn outer verticals cover the red line ends.
void BlattTest::exportedBitmapHasRedBoxLinesInsideABlackFrame()
{
    const QImage bild = ZeichneBild(BeispielFeld(), QStringLiteral("Sudoku"), false, 2026);
    QCOMPARE(bild.size(), QSize(580, 620));
    QCOMPARE(bild.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(575, 615), qRgb(255, 255, 255));

    const int mitte = 30 + 60 * 4 + 30; // inside row 4, clear of digits' left edge
    // Frame: black, 6 wide, at 20 / 560 and 30 / 570.
    for (int x : {18, 20, 22, 558, 560, 562}) {
        QVERIFY2(IstDunkel(bild.pixel(x, mitte)), qPrintable(QString::number(x)));
    }
    for (int y : {28, 30, 32, 568, 570, 572}) {
        QVERIFY2(IstDunkel(bild.pixel(50, y)), qPrintable(QString::number(y)));
    }
    QVERIFY(!IstDunkel(bild.pixel(14, mitte)));
    QVERIFY(!IstDunkel(bild.pixel(26, mitte)));

    // Box lines: red, 6 wide, vertical at 200 and 380, horizontal at 210 and 390.
    for (int d : {-2, 0, 2}) {
        QVERIFY(IstRot(bild.pixel(200 + d, 120)));
        QVERIFY(IstRot(bild.pixel(380 + d, 120)));
        QVERIFY(IstRot(bild.pixel(110, 210 + d)));
        QVERIFY(IstRot(bild.pixel(110, 390 + d)));
    }
    // The red lines end under the black frame, on all four sides.
    for (int d : {-2, 0, 2}) {
        QVERIFY(IstDunkel(bild.pixel(20 + d, 210)));
        QVERIFY(IstDunkel(bild.pixel(560 + d, 390)));
        QVERIFY(IstDunkel(bild.pixel(200, 30 + d)));
        QVERIFY(IstDunkel(bild.pixel(380, 570 + d)));
    }

    // Thin lines: one pixel wide at 80 (vertical) and 90 (horizontal).
    QVERIFY(IstDunkel(bild.pixel(80, 575 - 30)));
    QVERIFY(!IstDunkel(bild.pixel(82, 575 - 30)));
    QVERIFY(IstDunkel(bild.pixel(45, 90)));
    QVERIFY(!IstDunkel(bild.pixel(45, 92)));
}

// Rule: the printed sheet uses 0.1 mm units from the printable area's corner, y downwards, and
// is black throughout: frame and box lines 6 wide at 100 / 460 / 820 / 1180 across.
void BlattTest::printedPageIsAllBlackInTenthsOfAMillimetre()
{
    // 254 dots per inch: one pixel is one tenth of a millimetre.
    QImage seite(1300, 1400, QImage::Format_RGB32);
    seite.setDotsPerMeterX(10000);
    seite.setDotsPerMeterY(10000);
    seite.fill(Qt::white);
    {
        QPainter maler(&seite);
        ZeichneSeite(maler, seite, BeispielFeld(), QStringLiteral("Sudoku"), false, 2026);
    }
    const int y = 200 + 120 * 4 + 100; // inside row 4, left of its digit
    for (int x : {100, 460, 820, 1180}) {
        for (int d : {-2, 0, 2}) {
            QVERIFY2(IstDunkel(seite.pixel(x + d, y)), qPrintable(QString::number(x + d)));
        }
    }
    for (int yl : {200, 560, 920, 1280}) {
        QVERIFY2(IstDunkel(seite.pixel(150, yl)), qPrintable(QString::number(yl)));
    }
    QVERIFY(IstDunkel(seite.pixel(220, 700)));  // thin line k = 1
    QVERIFY(!IstDunkel(seite.pixel(223, 700))); // and only about one unit wide
    for (int yy = 0; yy < seite.height(); yy += 3) {
        for (int xx = 0; xx < seite.width(); xx += 3) {
            QVERIFY(!IstRot(seite.pixel(xx, yy)));
        }
    }
    // Title at (340, 100), 40 high; signature at (100, 1310), 10 high.
    QVERIFY(DunklePunkte(seite, QRect(340, 100, 400, 40)) > 0);
    QVERIFY(DunklePunkte(seite, QRect(0, 0, 330, 190)) == 0);
    QVERIFY(DunklePunkte(seite, QRect(100, 1310, 300, 12)) > 0);
}

// Rule: candidates are drawn only with the candidate variant and only into empty cells; digits
// look the same in both variants.
void BlattTest::candidatesAppearOnlyInTheCandidateVariantAndOnlyInEmptyCells()
{
    const TFeld feld = BeispielFeld();
    const QImage ohne = ZeichneBild(feld, QStringLiteral("Sudoku"), false, 2026);
    const QImage mit = ZeichneBild(feld, QStringLiteral("Sudoku"), true, 2026);
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            const QRect zelle = BildZelle(c, r);
            const QString wo = QStringLiteral("cell %1,%2").arg(c).arg(r);
            if (feld[c][r].Wert != 0) {
                QVERIFY2(DunklePunkte(ohne, zelle) > 0, qPrintable(wo));
                QVERIFY2(ohne.copy(zelle) == mit.copy(zelle), qPrintable(wo));
            } else {
                QVERIFY2(DunklePunkte(ohne, zelle) == 0, qPrintable(wo));
                QVERIFY2(DunklePunkte(mit, zelle) > 0, qPrintable(wo));
            }
        }
    }
}

// Rule: a candidate d sits in line (d-1)/3, column (d-1)%3 of its cell; struck ones leave a gap
// and a cell without candidates stays blank.
void BlattTest::candidatesKeepTheirPlaceInTheThreeByThreeArrangement()
{
    TFeld feld;
    feld[0][0].Kandidaten.Leer();
    feld[0][0].Kandidaten[0] = '1';
    feld[1][0].Kandidaten.Leer();
    feld[1][0].Kandidaten[8] = '9';
    feld[2][0].Kandidaten.Leer();
    QCOMPARE(KandidatenZeile(feld[1][0].Kandidaten, 2), QStringLiteral("    9"));

    const QImage bild = ZeichneBild(feld, QStringLiteral("Sudoku"), true, 2026);
    // Candidate lines of cell (c, 0) begin at y = 37 + 15 j; characters are about 9 wide from
    // x = 20 + 60 c + 14.
    const auto teil = [](int c, int zeile, int spalte) {
        return QRect(20 + 60 * c + 14 + 18 * spalte, 30 + 7 + 15 * zeile, 9, 15);
    };
    QVERIFY(DunklePunkte(bild, teil(0, 0, 0)) > 0);
    QCOMPARE(DunklePunkte(bild, teil(0, 2, 2)), 0);
    QVERIFY(DunklePunkte(bild, teil(1, 2, 2)) > 0);
    QCOMPARE(DunklePunkte(bild, teil(1, 0, 0)), 0);
    QCOMPARE(DunklePunkte(bild, BildZelle(2, 0)), 0);
}

void BlattTest::titleIsRoughlyCentredByItsLength_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("links");
    QTest::newRow("start-up caption") << QStringLiteral("Sudoku") << 280 - 3 * 5;
    QTest::newRow("puzzle name") << QStringLiteral("Sudoku   Leicht001.ss") << 280 - 10 * 5;
}

// Rule: the bitmap title starts at x1 div 2 - (length div 2) * 5 and its top at y = 10.
void BlattTest::titleIsRoughlyCentredByItsLength()
{
    QFETCH(QString, titel);
    QFETCH(int, links);
    const QImage bild = ZeichneBild(TFeld{}, titel, false, 2026);
    const QRect streifen(0, 8, 580, 18); // above the frame, which starts at y = 27
    int erste = -1;
    for (int x = 0; x < 580 && erste < 0; ++x) {
        if (DunklePunkte(bild, QRect(x, streifen.top(), 1, streifen.height())) > 0) {
            erste = x;
        }
    }
    QVERIFY2(erste >= links, qPrintable(QString::number(erste)));
    QVERIFY2(erste <= links + 3, qPrintable(QString::number(erste)));
    QCOMPARE(DunklePunkte(bild, QRect(0, 0, 580, 9)), 0);
}

// Rule: the signature sits at (20, 584) below the grid and carries the current year.
void BlattTest::signatureCarriesTheYearBelowTheGrid()
{
    QVERIFY(Signatur(2031).contains(QStringLiteral("2031")));
    const QImage bild2026 = ZeichneBild(TFeld{}, QStringLiteral("Sudoku"), false, 2026);
    const QImage bild2031 = ZeichneBild(TFeld{}, QStringLiteral("Sudoku"), false, 2031);
    const QRect unterschrift(20, 584, 540, 14);
    QVERIFY(DunklePunkte(bild2026, unterschrift) > 0);
    QVERIFY(bild2026.copy(unterschrift) != bild2031.copy(unterschrift));
    // Everything else is the same; nothing lies between the grid and the signature.
    QCOMPARE(bild2026.copy(0, 0, 580, 584), bild2031.copy(0, 0, 580, 584));
    QCOMPARE(DunklePunkte(bild2026, QRect(0, 575, 580, 8)), 0);
}

// Rule: the printed page can go to a PDF; the candidate face (Courier New's stand-in) is used
// only by the candidate variant, the digit face by both.
void BlattTest::pdfPageCarriesCandidateFaceOnlyInTheCandidateVariant()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QByteArray ohne = PdfAus(BeispielFeld(), false, ordner.filePath("ohne.pdf"));
    const QByteArray mit = PdfAus(BeispielFeld(), true, ordner.filePath("mit.pdf"));
    QVERIFY(ohne.startsWith("%PDF"));
    QVERIFY(mit.startsWith("%PDF"));
    QVERIFY(ohne.contains("LiberationSans-Bold"));
    QVERIFY(!ohne.contains("LiberationMono"));
    QVERIFY(mit.contains("LiberationMono-Bold"));
}

void BlattTest::proposedFileNameIsTheCaptionUpToItsFirstDot_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("vorschlag");
    QTest::newRow("puzzle") << QStringLiteral("Sudoku   Leicht001.ss")
                            << QStringLiteral("Sudoku   Leicht001");
    QTest::newRow("start-up") << QStringLiteral("Sudoku") << QString();
    QTest::newRow("two dots") << QStringLiteral("Sudoku   a.b001.ss")
                              << QStringLiteral("Sudoku   a");
}

// Rule: the export proposes the caption up to, not including, its first "."; none without one.
void BlattTest::proposedFileNameIsTheCaptionUpToItsFirstDot()
{
    QFETCH(QString, titel);
    QFETCH(QString, vorschlag);
    QCOMPARE(VorschlagAusTitel(titel), vorschlag);
}

QTEST_MAIN(BlattTest)
#include "test_blatt.moc"

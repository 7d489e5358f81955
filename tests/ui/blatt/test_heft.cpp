// Puzzle booklets: page count, pages rendered to pictures, and a PDF written by the command-line
// tool read back with poppler's pdftotext: every puzzle is there, and every answer-key grid
// solves its puzzle.

#include "ui/blatt/heft.h"

#include "core/kandidaten.h"
#include "generator/heft.h"
#include "leiter/techniken.h"
#include "search/suche.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace
{

THeft Beispielheft(int anzahl, int proSeite, bool loesungen)
{
    TZufall zufall(7);
    TGitterbau gitterbau;
    gitterbau.BauePermutationen();
    TSuche suche;
    THeft heft;
    heft.ProSeite = proSeite;
    heft.Loesungen = loesungen;
    heft.Raetsel.resize(static_cast<std::size_t>(anzahl));
    for (THeftRaetsel& raetsel : heft.Raetsel) {
        [[maybe_unused]] const bool fertig =
            ErzeugeHeftRaetsel(gitterbau, TSchwierigkeitsgrad::Leicht, zufall, suche, raetsel);
    }
    return heft;
}

// Whether the picture has a dark pixel inside `rechteck`.
bool HatTinte(const QImage& bild, const QRect& rechteck)
{
    for (int y = rechteck.top(); y <= rechteck.bottom(); ++y) {
        for (int x = rechteck.left(); x <= rechteck.right(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100) {
                return true;
            }
        }
    }
    return false;
}

struct TWort
{
    QRectF Rahmen; // in points from the page's top-left corner
    QString Text;
};

// The words of every page as pdftotext -bbox reports them.
QList<QList<TWort>> LiesWoerter(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        return {};
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<QList<TWort>> seiten;
    static const QRegularExpression muster(
        QString::fromLatin1("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                            "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = muster.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QStringLiteral("<page ")) {
            seiten.append(QList<TWort>());
            continue;
        }
        if (seiten.isEmpty()) {
            continue;
        }
        const double x0 = m.captured(1).toDouble();
        const double y0 = m.captured(2).toDouble();
        seiten.last().append(
            {QRectF(x0, y0, m.captured(3).toDouble() - x0, m.captured(4).toDouble() - y0),
             m.captured(5)});
    }
    return seiten;
}

// Tenths of a millimetre in the printable area (5 mm margins) to points on the page.
QRectF InPunkten(const QRectF& zehntel)
{
    const double s = 72.0 / 254.0;
    return {
        (zehntel.x() + 50) * s, (zehntel.y() + 50) * s, zehntel.width() * s, zehntel.height() * s};
}

} // namespace

class TestHeft : public QObject
{
    Q_OBJECT

  private slots:
    // Puzzle pages hold ProSeite puzzles each; the answer key adds pages of twelve solutions.
    void pageCountFollowsPuzzlesPerPageAndAnswerKey_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("proSeite");
        QTest::addColumn<bool>("loesungen");
        QTest::addColumn<int>("seiten");
        QTest::newRow("one puzzle") << 1 << 1 << false << 1;
        QTest::newRow("one puzzle, key") << 1 << 6 << true << 2;
        QTest::newRow("12 by 6 with key") << 12 << 6 << true << 3;
        QTest::newRow("13 by 4") << 13 << 4 << false << 4;
        QTest::newRow("5 by 2 with key") << 5 << 2 << true << 4;
        QTest::newRow("100 by 6 with key") << 100 << 6 << true << 17 + 9;
    }
    void pageCountFollowsPuzzlesPerPageAndAnswerKey()
    {
        QFETCH(int, anzahl);
        QFETCH(int, proSeite);
        QFETCH(bool, loesungen);
        QFETCH(int, seiten);
        THeft heft;
        heft.Raetsel.resize(static_cast<std::size_t>(anzahl));
        heft.ProSeite = proSeite;
        heft.Loesungen = loesungen;
        QCOMPARE(HeftSeiten(heft), seiten);
    }

    // Every layout of the table, and the answer key's, puts its grids in exactly its rows and
    // columns, row by row, side by side without overlap inside the printable area; a count
    // that has no layout is refused instead of borrowing another count's grid.
    void eachLayoutPlacesItsGridsInItsRowsAndColumns()
    {
        const QSizeF flaeche(2000, 2870);
        std::vector<THeftRaster> raster(std::begin(HeftRaster), std::end(HeftRaster));
        raster.push_back(HeftLoesungsRaster);
        for (const THeftRaster& r : raster) {
            const QString name = QString::number(r.ProSeite);
            std::set<int> spalten;
            std::set<int> zeilen;
            for (int i = 0; i < r.ProSeite; ++i) {
                const QRectF gitter = HeftPlatz(flaeche, r.ProSeite, i).Gitter;
                QVERIFY2(QRectF(QPointF(0, 0), flaeche).contains(gitter), qPrintable(name));
                spalten.insert(qRound(gitter.x()));
                zeilen.insert(qRound(gitter.y()));
                if (i % r.Spalten > 0) {
                    const QRectF links = HeftPlatz(flaeche, r.ProSeite, i - 1).Gitter;
                    QVERIFY2(links.right() < gitter.left(), qPrintable(name));
                    QCOMPARE(links.y(), gitter.y());
                }
                if (i >= r.Spalten) {
                    const QRectF oben = HeftPlatz(flaeche, r.ProSeite, i - r.Spalten).Gitter;
                    QVERIFY2(oben.bottom() < gitter.top(), qPrintable(name));
                    QCOMPARE(oben.x(), gitter.x());
                }
            }
            QCOMPARE(int(spalten.size()), r.Spalten);
            QCOMPARE(int(zeilen.size()), r.Zeilen);
        }
        for (int ohneRaster : {0, 3, 5, 7, 8}) {
            QVERIFY(!HeftRasterFuer(ohneRaster));
            QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, HeftPlatz(flaeche, ohneRaster, 0));
        }
        QVERIFY(!HeftProSeiteErlaubt(HeftLoesungenProSeite));
    }

    // The booklet command offers exactly the table's counts, in its help and in its check; the
    // answer key's count is no choice.
    void cliBookletOffersTheLayoutCounts()
    {
        QProcess hilfe;
        hilfe.start(QStringLiteral(ZIFFERNKUNST_CLI),
                    {QStringLiteral("heft"), QStringLiteral("--help")});
        QVERIFY(hilfe.waitForFinished(30000));
        QCOMPARE(hilfe.exitCode(), 0);
        QVERIFY(QString::fromUtf8(hilfe.readAllStandardOutput())
                    .contains(QStringLiteral("Rätsel je Seite: 1, 2, 4 oder 6")));
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("heft.pdf"));
        for (int proSeite : {3, HeftLoesungenProSeite}) {
            QProcess cli;
            cli.start(QStringLiteral(ZIFFERNKUNST_CLI),
                      {QStringLiteral("heft"),
                       QStringLiteral("--stufe"),
                       QStringLiteral("leicht"),
                       QStringLiteral("--anzahl"),
                       QStringLiteral("1"),
                       QStringLiteral("--pro-seite"),
                       QString::number(proSeite),
                       QStringLiteral("--pdf"),
                       pdf});
            QVERIFY(cli.waitForFinished(30000));
            QCOMPARE(cli.exitCode(), 2);
            QVERIFY(QString::fromUtf8(cli.readAllStandardError())
                        .contains(QStringLiteral("--pro-seite")));
            QVERIFY(!QFile::exists(pdf));
        }
    }

    // Each page shows a grid in every place it fills and nothing in the places left over, and
    // the answer key's places follow the puzzles.
    void pagesRenderedToPicturesFillTheirPlaces()
    {
        const THeft heft = Beispielheft(5, 4, true);
        QCOMPARE(HeftSeiten(heft), 3);
        const int breite = 600;
        const double s = breite / 2100.0;
        auto platz = [&](int proSeite, int i) {
            const QRectF r = HeftPlatz(QSizeF(2000, 2870), proSeite, i).Gitter;
            return QRectF((r.x() + 50) * s, (r.y() + 50) * s, r.width() * s, r.height() * s)
                .toRect()
                .adjusted(2, 2, -2, -2);
        };
        const QImage erste = HeftSeitenBild(heft, 0, breite);
        QCOMPARE(erste.width(), breite);
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(HatTinte(erste, platz(4, i)), qPrintable(QString::number(i)));
        }
        const QImage zweite = HeftSeitenBild(heft, 1, breite);
        QVERIFY(HatTinte(zweite, platz(4, 0)));
        for (int i = 1; i < 4; ++i) {
            QVERIFY2(!HatTinte(zweite, platz(4, i)), qPrintable(QString::number(i)));
        }
        const QImage schluessel = HeftSeitenBild(heft, 2, breite);
        for (int i = 0; i < HeftLoesungenProSeite; ++i) {
            QCOMPARE(HatTinte(schluessel, platz(HeftLoesungenProSeite, i)), i < 5);
        }
        // A grid of the answer key is full: its centre cell holds a digit, a puzzle's often not.
        QVERIFY(HeftSeitenBild(heft, 2, breite) !=
                HeftSeitenBild(Beispielheft(5, 4, false), 1, breite));
    }

    // The booklet command writes a PDF whose pages, captions and grids read back: every puzzle
    // numbered with its level, and every answer-key grid a full grid without a broken rule
    // that keeps all givens of its puzzle, the puzzle's only solution.
    void cliBookletPdfHoldsEveryPuzzleAndSolvingAnswerKey()
    {
        for (const char* werkzeug : {"pdftotext", "pdfinfo"}) {
            if (QStandardPaths::findExecutable(QLatin1String(werkzeug)).isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("%1 fehlt: scripts/install-deps.sh installiert "
                                                "das Paket poppler-utils")
                                     .arg(QLatin1String(werkzeug))));
            }
        }
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("heft.pdf"));
        QProcess cli;
        cli.start(QStringLiteral(ZIFFERNKUNST_CLI),
                  {QStringLiteral("heft"),
                   QStringLiteral("--stufe"),
                   QStringLiteral("leicht"),
                   QStringLiteral("--anzahl"),
                   QStringLiteral("7"),
                   QStringLiteral("--pro-seite"),
                   QStringLiteral("6"),
                   QStringLiteral("--loesungen"),
                   QStringLiteral("--saat"),
                   QStringLiteral("11"),
                   QStringLiteral("--pdf"),
                   pdf});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(QString::fromUtf8(cli.readAllStandardError()).contains(QStringLiteral("3 Seiten")));

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));

        const QList<QList<TWort>> seiten = LiesWoerter(pdf);
        QCOMPARE(seiten.size(), 3);
        // Puzzle n's grid (row by row) on the puzzle pages and in the answer key.
        std::map<int, std::string> aufgaben;
        std::map<int, std::string> loesungen;
        int stufen = 0;
        for (int s = 0; s < seiten.size(); ++s) {
            const bool schluessel = s == 2;
            const int proSeite = schluessel ? HeftLoesungenProSeite : 6;
            const int erstes = schluessel ? 1 : s * 6 + 1;
            for (const TWort& wort : seiten[s]) {
                stufen += wort.Text == QStringLiteral("Leicht") ? 1 : 0;
                if (wort.Text.size() != 1 || wort.Text[0] < u'1' || wort.Text[0] > u'9') {
                    continue;
                }
                const QPointF mitte = wort.Rahmen.center();
                for (int i = 0; i < proSeite; ++i) {
                    const QRectF gitter =
                        InPunkten(HeftPlatz(QSizeF(2000, 2870), proSeite, i).Gitter);
                    if (!gitter.contains(mitte)) {
                        continue;
                    }
                    const int c = int((mitte.x() - gitter.x()) / (gitter.width() / 9));
                    const int r = int((mitte.y() - gitter.y()) / (gitter.height() / 9));
                    std::string& raster = (schluessel ? loesungen : aufgaben)[erstes + i];
                    raster.resize(81, '.');
                    raster[std::size_t(r * 9 + c)] = char(wort.Text[0].unicode());
                }
            }
        }
        QCOMPARE(stufen, 14); // every caption names the level, on the pages and in the key
        // The puzzle pages' captions name the rating too; the answer key's do not.
        QStringList raetselWoerter;
        QStringList schluesselWoerter;
        for (int s = 0; s < seiten.size(); ++s) {
            for (const TWort& wort : seiten[s]) {
                (s == 2 ? schluesselWoerter : raetselWoerter) << wort.Text;
            }
        }
        const QString raetselText = raetselWoerter.join(QLatin1Char(' '));
        const QString schluesselText = schluesselWoerter.join(QLatin1Char(' '));
        QVERIFY(!schluesselText.contains(QStringLiteral("Leicht \u00b7")));
        QCOMPARE(int(aufgaben.size()), 7);
        QCOMPARE(int(loesungen.size()), 7);
        for (int n = 1; n <= 7; ++n) {
            const TFeld aufgabe = FeldAusText(aufgaben[n]);
            const TFeld loesung = FeldAusText(loesungen[n]);
            QVERIFY2(ZaehleFelder(aufgabe) >= 17, qPrintable(QString::number(n)));
            QVERIFY2(LoestAufgabe(aufgabe, loesung), qPrintable(QString::number(n)));
            const QString bewertung = QString::fromStdString(HeftBewertung(aufgabe));
            QVERIFY2(bewertung.startsWith(QStringLiteral("Schwierigkeit ")), qPrintable(bewertung));
            QVERIFY2(raetselText.contains(
                         QStringLiteral("Nr. %1 \u00b7 Leicht \u00b7 %2").arg(n).arg(bewertung)),
                     qPrintable(raetselText));
            TFeld mitKandidaten = aufgabe;
            BerechneKandidaten(mitKandidaten);
            TSuche suche;
            ZaehleLoesungen(mitKandidaten, suche);
            QCOMPARE(suche.Loesungen, 1);
        }
        // The rating never names a technique: that would give the way away.
        for (const TTechnikEintrag& e : Techniken()) {
            for (const std::string_view name : {e.Name, e.Kurzname}) {
                const QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
                QVERIFY2(!raetselText.contains(n, Qt::CaseInsensitive), qPrintable(n));
            }
        }
    }

    // A caption names the number, the level and the ladder's value with its band, and no
    // technique; a puzzle without a value names why.
    void captionNamesValueAndBandButNoTechnique_data()
    {
        QTest::addColumn<QString>("raetsel");
        QTest::addColumn<QString>("ueberschrift");
        QTest::newRow("singles")
            << QStringLiteral("5.6.8.1.4...7.6....8...2.......3....3..17...542......7....2..8..64."
                              "5...1.1.......")
            << QStringLiteral("Nr. 3 \u00b7 Schwierigkeit 1,5 (einfach)");
        QTest::newRow("unique rectangle")
            << QStringLiteral("1.........4..59....653....42..6...47.7..4...6.....58.......3.2...2."
                              ".7..5......61.")
            << QStringLiteral("Nr. 3 \u00b7 Schwierigkeit 4,5 (knifflig)");
        QTest::newRow("nested forcing chain")
            << QStringLiteral("..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4"
                              "....3......97..")
            << QStringLiteral("Nr. 3 \u00b7 Schwierigkeit 10,7 (unmenschlich)");
        QTest::newRow("several solutions")
            << QString(81, QLatin1Char('.')) << QStringLiteral("Nr. 3 \u00b7 mehrere Lösungen");
    }
    void captionNamesValueAndBandButNoTechnique()
    {
        QFETCH(QString, raetsel);
        QFETCH(QString, ueberschrift);
        TSuche suche;
        const THeftRaetsel r = HeftRaetselAus(FeldAusText(raetsel.toStdString()), suche);
        QCOMPARE(HeftUeberschrift(r, 3, false), ueberschrift);
        QCOMPARE(HeftUeberschrift(r, 3, true), QStringLiteral("Lösung Nr. 3"));
        const QString text = HeftUeberschrift(r, 3, false);
        for (const TTechnikEintrag& e : Techniken()) {
            for (const std::string_view name : {e.Name, e.Kurzname}) {
                const QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
                QVERIFY2(!text.contains(n, Qt::CaseInsensitive), qPrintable(n));
            }
        }
    }
};

QTEST_MAIN(TestHeft)
#include "test_heft.moc"

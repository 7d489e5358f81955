// "Rätsel bewerten" and "Rätsel nach Schwierigkeit …", driven like a player: the ladder's
// rating in a message, kept after a generation; a generation by band that ends in the band,
// gives up after its tries, and stops on Escape.
#include "core/kandidaten.h"
#include "generator/heft.h"
#include "tests/hilfen/fenster.h"
#include "ui/dialoge/dialoge.h"
#include "ui/dialoge/schwierigkeitswahl.h"
#include "ui/fenster/sudoku.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>

namespace
{
// Singles only; its hardest step is a hidden single in a row (1,5).
constexpr const char* Leicht =
    "5.6.8.1.4...7.6....8...2.......3....3..17...542......7....2..8..64.5...1.1.......";
// Its hardest step is a Unique Rectangle of type 1 (4,5).
constexpr const char* Rechteck =
    "1.........4..59....653....42..6...47.7..4...6.....58.......3.2...2..7..5......61.";
constexpr const char* Loesung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

const QString Wartetext =
    QStringLiteral("Dies kann einige Minuten dauern ... bitte warten(Abbruch mit ESC)");
} // namespace

class BewertungTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    // Rates with Ctrl+B and returns the one message it shows.
    QString Bewerten()
    {
        skript->clear();
        QTest::keyClick(fenster.get(), Qt::Key_B, Qt::ControlModifier);
        const QStringList texte = Meldungen();
        [&] { QCOMPARE(texte.size(), 1); }();
        return texte.value(0);
    }
    // The band chosen in the dialog from now on.
    void WaehleBandIndex(int band)
    {
        WaehleBand = [band](QWidget*) { return band; };
    }

  private slots:
    void init()
    {
        openWindow();
        fenster->Ereignisabstand = 0; // long work looks at events after every trial
        fenster->Zufall.seed(20261218);
        alteWahl = WaehleBand;
    }
    void cleanup()
    {
        WaehleBand = alteWahl;
        closeWindow();
    }

    // Ctrl+B names the value and technique, the band, the steps and the steps per technique.
    void ratingMessageNamesValueBandAndSteps_data()
    {
        QTest::addColumn<QString>("raetsel");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("singles") << QString::fromLatin1(Leicht)
                                 << QStringLiteral(
                                        "Bewertung: Schwierigkeit 1,5 – Verstecktes Einzelfeld in "
                                        "Zeile oder Spalte (Hidden Single)\nBand: einfach\n"
                                        "57 Schritte:\n"
                                        "  Letzte Ziffer einer Einheit (Full House): 20\n"
                                        "  Verstecktes Einzelfeld im Block (Hidden Single): 32\n"
                                        "  Verstecktes Einzelfeld in Zeile oder Spalte (Hidden "
                                        "Single): 5");
        QTest::newRow("unique rectangle")
            << QString::fromLatin1(Rechteck)
            << QStringLiteral("Bewertung: Schwierigkeit 4,5 – Eindeutigkeits-Rechteck Typ 1 "
                              "(Unique Rectangle Type 1)\nBand: knifflig\n69 Schritte:\n"
                              "  Letzte Ziffer einer Einheit (Full House): 20\n"
                              "  Verstecktes Einzelfeld im Block (Hidden Single): 34\n"
                              "  Verstecktes Einzelfeld in Zeile oder Spalte (Hidden Single): 2\n"
                              "  Sichtbares Einzelfeld (Naked Single): 1\n"
                              "  Blockierte Möglichkeiten im Block (Pointing): 2\n"
                              "  Blockierte Möglichkeiten in Zeile oder Spalte (Claiming): 1\n"
                              "  Sichtbares Pärchen (Naked Pair): 1\n"
                              "  X-Flügel (X-Wing): 1\n"
                              "  Unsichtbares Pärchen (Hidden Pair): 3\n"
                              "  Zweistrang-Drachen (2-String Kite): 1\n"
                              "  Leeres Rechteck (Empty Rectangle): 2\n"
                              "  Eindeutigkeits-Rechteck Typ 1 (Unique Rectangle Type 1): 1");
        QTest::newRow("several solutions")
            << QString(81, QLatin1Char('.')) << QStringLiteral("Bewertung: mehrere Lösungen");
        QString falsch = QString::fromLatin1(Loesung);
        falsch[0] = QLatin1Char('.');
        falsch[1] = QLatin1Char('5');
        QTest::newRow("no solution") << falsch << QStringLiteral("Bewertung: keine Lösung");
        QTest::newRow("full") << QString::fromLatin1(Loesung)
                              << QStringLiteral("Bewertung: schon gelöst");
    }
    void ratingMessageNamesValueBandAndSteps()
    {
        QFETCH(QString, raetsel);
        QFETCH(QString, meldung);
        LadeInsFenster(*fenster, raetsel.toStdString(), true);
        QCOMPARE(Bewerten(), meldung);
        QCOMPARE(QString::fromStdString(fenster->BewertetesRaetsel), raetsel);
    }

    // Only the locked givens are rated: the player's own digits, right or wrong, change nothing.
    void ratingReadsTheGivensOnly()
    {
        LadeInsFenster(*fenster, Rechteck, true);
        const QString vorher = Bewerten();
        fenster->Feld[1][0].Wert = 2; // not the solution's digit, and unlocked
        fenster->Feld[2][0].Wert = 9;
        fenster->Bewertung.reset();
        QCOMPARE(Bewerten(), vorher);
    }

    // The rating is made with every generation and shown on request without being redone.
    void ratingIsKeptAfterGenerationAndShownOnRequest()
    {
        Menue("Leicht");
        Menue("Start");
        QVERIFY(fenster->Bewertung.has_value());
        QCOMPARE(fenster->BewertetesRaetsel, FeldAlsText(fenster->Feld));
        const TLeiterBewertung frisch = BewerteRaetsel(fenster->Feld);
        QCOMPARE(fenster->Bewertung->Zehntel, frisch.Zehntel);
        QVERIFY(fenster->Bewertung->JeTechnik == frisch.JeTechnik);
        QVERIFY(fenster->Bewertung->Status == TLeiterStatus::Geloest);

        // Marked, so that a recomputation would show.
        fenster->Bewertung->Zehntel = 123;
        QVERIFY(Bewerten().startsWith(QStringLiteral("Bewertung: Schwierigkeit 12,3 – ")));

        // Another puzzle is rated afresh.
        LadeInsFenster(*fenster, Leicht, true);
        QVERIFY(Bewerten().startsWith(QStringLiteral("Bewertung: Schwierigkeit 1,5 – ")));
    }

    // The command stands in the Options menu after the levels, behind a separator, and has no
    // tool button: the tool bars keep their buttons.
    void menuItemFollowsTheLevelsAndLeavesTheToolBars()
    {
        QAction* punkt = fenster->Befehl(QStringLiteral("NachSchwierigkeit"));
        QVERIFY(punkt != nullptr);
        QCOMPARE(punkt->text(), QStringLiteral("&Rätsel nach Schwierigkeit …"));
        QMenu* optionen = nullptr;
        for (QAction* a : fenster->menuBar()->actions()) {
            if (a->text() == QStringLiteral("&Options")) {
                optionen = a->menu();
            }
        }
        QVERIFY(optionen != nullptr);
        const QList<QAction*> punkte = optionen->actions();
        const qsizetype wahnsinn = punkte.indexOf(fenster->Befehl(QStringLiteral("Wahnsinn")));
        QVERIFY(wahnsinn >= 0 && wahnsinn + 2 < punkte.size());
        QVERIFY(punkte[wahnsinn + 1]->isSeparator());
        QCOMPARE(punkte[wahnsinn + 2], punkt);
        QCOMPARE(punkte.indexOf(fenster->Befehl(QStringLiteral("ZeigKandidaten"))), wahnsinn + 4);
        const auto knoepfe = [](QToolBar* leiste) {
            return leiste->findChildren<QToolButton*>(
                QRegularExpression(QStringLiteral("^ToolButton")), Qt::FindDirectChildrenOnly);
        };
        for (QToolBar* leiste : {fenster->ToolBar1, fenster->ToolBar2}) {
            for (QToolButton* knopf : knoepfe(leiste)) {
                QVERIFY(knopf->defaultAction() != punkt);
                QVERIFY(!knopf->defaultAction()->text().contains(QStringLiteral("Schwierigkeit")));
            }
        }
        QCOMPARE(knoepfe(fenster->ToolBar1).size(), 16);
        QCOMPARE(knoepfe(fenster->ToolBar2).size(), 10);
    }

    // A generation by band ends with a puzzle whose rating lies in the band: locked givens, a
    // fresh history, a numbered caption, the rating kept and named in the status.
    void generationByBandEndsInTheBand_data()
    {
        QTest::addColumn<int>("band");
        QTest::newRow("einfach") << 0;
        QTest::newRow("mittel") << 1;
        QTest::newRow("knifflig") << 2;
    }
    void generationByBandEndsInTheBand()
    {
        QFETCH(int, band);
        WaehleBandIndex(band);
        fenster->BandVersuche = 50;
        Menue("NachSchwierigkeit");
        QVERIFY2(Meldungen().isEmpty(), qPrintable(Meldungen().join(QLatin1Char('|'))));
        const TLeiterBewertung b = BewerteRaetsel(fenster->Feld);
        QCOMPARE(b.Status, TLeiterStatus::Geloest);
        QVERIFY(b.Band() == Baender()[static_cast<std::size_t>(band)].Name);
        QCOMPARE(fenster->Bewertung->Zehntel, b.Zehntel);
        QCOMPARE(fenster->BewertetesRaetsel, FeldAlsText(fenster->Feld));
        const int vorgaben = ZaehleFelder(fenster->Feld);
        QVERIFY(vorgaben >= 17 && vorgaben < 81);
        for (int c = 0; c < 9; ++c) {
            for (int r = 0; r < 9; ++r) {
                QCOMPARE(fenster->Feld[c][r].Gesperrt, fenster->Feld[c][r].Wert != 0);
            }
        }
        QCOMPARE(fenster->Historie.HistPos, 0);
        QVERIFY2(fenster->windowTitle().endsWith(QStringLiteral("001.ss")),
                 qPrintable(fenster->windowTitle()));
        QVERIFY2(
            Status().startsWith(QString::fromStdString(HeftBewertung(b)) + QStringLiteral(" – ")),
            qPrintable(Status()));
        QVERIFY(!fenster->LaeuftSuche());
    }

    // When no try rates in the band, a German message says so and the puzzle stays.
    void generationByBandGivesUpAfterItsTries()
    {
        LadeInsFenster(*fenster, Rechteck, true);
        const TFeld vorher = fenster->Feld;
        WaehleBandIndex(static_cast<int>(Baender().size()) - 1);
        fenster->BandVersuche = 2;
        Menue("NachSchwierigkeit");
        QCOMPARE(Meldungen(),
                 QStringList{QStringLiteral("In 2 Versuchen ergab sich kein Rätsel der "
                                            "Schwierigkeit „unmenschlich“. Ein neuer Anlauf "
                                            "oder ein leichteres Band kann helfen.")});
        QVERIFY(fenster->Feld == vorher);
        QVERIFY(!fenster->LaeuftSuche());
    }

    // During the run the waiting text shows and every command is off; Escape ends it, the
    // puzzle stays, and each command gets its old state back. Cancelling the dialog does
    // nothing at all.
    void escapeCancelsTheGenerationByBand()
    {
        LadeInsFenster(*fenster, Rechteck, true);
        const TFeld vorher = fenster->Feld;
        const QHash<QString, bool> zustaende = Zustaende();
        WaehleBandIndex(static_cast<int>(Baender().size()) - 1);
        fenster->BandVersuche = 100000;
        QString text;
        bool alleAus = true;
        const bool gelaufen = WaehrendDesLaufs(
            "NachSchwierigkeit",
            [&] {
                text = Status();
                for (QAction* a : fenster->Befehle) {
                    alleAus = alleAus && !a->isEnabled();
                }
                QTest::keyClick(fenster->Ausgabe, Qt::Key_Escape);
            },
            [&] { return fenster->LaeuftSuche(); });
        QVERIFY2(gelaufen, "the generation ended before it handled any event");
        QCOMPARE(text, Wartetext);
        QVERIFY(alleAus);
        QVERIFY(Meldungen().isEmpty());
        QCOMPARE(Status(), QStringLiteral("Erzeugung abgebrochen"));
        QVERIFY(fenster->Feld == vorher);
        QCOMPARE(Zustaende(), zustaende);
        QVERIFY(!fenster->LaeuftSuche());

        WaehleBand = [](QWidget*) { return -1; };
        const QString titel = fenster->windowTitle();
        Menue("NachSchwierigkeit");
        QVERIFY(fenster->Feld == vorher);
        QCOMPARE(fenster->windowTitle(), titel);
        QCOMPARE(Status(), QStringLiteral("Erzeugung abgebrochen"));
    }

  private:
    std::function<int(QWidget*)> alteWahl;
};

QTEST_MAIN(BewertungTest)
#include "test_bewertung.moc"

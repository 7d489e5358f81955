// Saved games in the window: "Spielstand speichern" and "Spielstand öffnen" driven like a
// player, the whole game coming back as it was, and files that are no saved game refused.
#include "core/kandidaten.h"
#include "files/spielstand.h"
#include "tests/hilfen/fenster.h"
#include "tests/hilfen/gitter.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/spieluhr.h"
#include "ui/fenster/sudoku.h"

#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <cstdint>
#include <memory>
#include <string>

namespace
{
// Easy puzzle: the cells (0, 0), (1, 0) and (4, 4) are empty.
constexpr const char* Einfach =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// The grid, the selection and the notes the player sees.
struct TAnblick
{
    TFeld Feld;
    int Spalte = 0;
    int Zeile = 0;
};

bool GleicheNotizen(const TFeld& a, const TFeld& b)
{
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (a[c][r].Notizen != b[c][r].Notizen) {
                return false;
            }
        }
    }
    return true;
}
} // namespace

class SpielstandTest : public QObject, public WindowFixture
{
    Q_OBJECT

  private:
    // The time source of the window's clock; the test moves it.
    std::int64_t jetzt = 0;

    // Types the smallest candidate of the selected cell.
    void SetzeKandidat()
    {
        const TZelle& zelle = fenster->Feld[fenster->Spalte][fenster->Zeile];
        for (int d = 1; d <= 9; ++d) {
            if (zelle.Kandidaten.Enthaelt(d)) {
                QTest::keyClick(fenster->Ausgabe, static_cast<Qt::Key>(Qt::Key_0 + d));
                return;
            }
        }
        QFAIL("no candidate in the selected cell");
    }
    TAnblick Anblick() const { return {fenster->Feld, fenster->Spalte, fenster->Zeile}; }

    // A game in progress: the easy puzzle locked at "Schwierig", candidates shown, uniqueness
    // off, two digits placed, two notes taken in the notes mode and the second undone, the
    // filter on 7s, the clock at 3:07 on the test's time source.
    void SpieleEtwas()
    {
        Menue("Schwierig");
        LadeInsFenster(*fenster, Einfach, true);
        fenster->Spieluhr = TSpieluhr([this] { return jetzt; });
        fenster->Spieluhr.Starte();
        Menue("ZeigKandidaten");
        Menue("Eindeutig");
        Waehle(0, 0);
        SetzeKandidat();
        Waehle(1, 0);
        SetzeKandidat();
        Menue("Notizen");
        Waehle(4, 4);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_2);
        QTest::keyClick(fenster->Ausgabe, Qt::Key_5);
        Menue("ToolButton11");
        Menue("ToolButtonZ7");
        jetzt = 187'000;
        fenster->ZeigeSpielzeit();
        QCOMPARE(fenster->Historie.HistPos, 3);
        QCOMPARE(fenster->Historie.Neueste, 4);
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Saved, replaced by a new puzzle with other settings, opened again: the game is back in
    // every part, undo and redo give the grids they gave before, and the clock goes on from the
    // time saved.
    void savedGameComesBackWhole()
    {
        SpieleEtwas();
        // What undo and redo show from here, taken by undoing and redoing now.
        Menue("ToolButton11");
        const TAnblick zurueck = Anblick();
        Menue("ToolButton13");
        Menue("ToolButton13");
        const TAnblick vor = Anblick();
        Menue("ToolButton11");
        const TSpielstand vorher = fenster->Spielstand();
        QCOMPARE(vorher.Stufe, std::string("Schwierig"));
        QVERIFY(vorher.FilterAktiv && vorher.Filterziffer == 7);
        QVERIFY(vorher.KandidatenZeigen && !vorher.Eindeutig && vorher.NotizModus);
        QCOMPARE(vorher.Millisekunden, std::int64_t{187'000});
        QCOMPARE(vorher.Historie.HistPos, 3);
        QVERIFY(vorher.Feld[4][4].HatNotiz(2) && !vorher.Feld[4][4].HatNotiz(5));

        const QString pfad = ordner->filePath(QStringLiteral("partie.zks"));
        skript->queueFileName(pfad);
        Menue("SpielstandSpeichern");
        QCOMPARE(Meldungen(), QStringList());
        const DialogRecord speichern = skript->records(DialogRecord::Kind::SaveFile).value(0);
        QCOMPARE(speichern.request.filter, QStringLiteral("Spielstände (*.zks)"));
        QCOMPARE(speichern.request.defaultSuffix, QStringLiteral("zks"));
        QVERIFY(speichern.request.checkChoice);
        QCOMPARE(Status(), QStringLiteral("Spielstand gespeichert: partie.zks"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const TSpielstandErgebnis gelesen = LeseSpielstand(datei.readAll().toStdString());
        QVERIFY2(gelesen.Gelesen, gelesen.Fehler.c_str());
        QVERIFY(GleicherSpielstand(gelesen.Stand, vorher));

        // Another puzzle with everything else changed.
        Menue("Neu");
        LadeInsFenster(*fenster, std::string(Einfach).substr(0, 40));
        Menue("Leicht");
        Menue("ZeigKandidaten");
        Menue("Eindeutig");
        Menue("Notizen");
        Menue("ToolButtonZ10");
        fenster->AusgabeSelectCell(8, 8);
        jetzt += 60'000;
        QVERIFY(!Ein("ToolButton11") && !Ein("ToolButton13"));

        skript->queueFileName(pfad);
        Menue("SpielstandOeffnen");
        QCOMPARE(Meldungen(), QStringList());
        const DialogRecord oeffnen = skript->records(DialogRecord::Kind::OpenFile).value(0);
        QCOMPARE(oeffnen.request.filter, QStringLiteral("Spielstände (*.zks)"));
        QVERIFY(GleicherSpielstand(fenster->Spielstand(), vorher));

        // What the player sees of it, read from the window itself.
        QVERIFY(fenster->Feld == vorher.Feld && GleicheNotizen(fenster->Feld, vorher.Feld));
        QCOMPARE(fenster->Ausgabe->AuswahlSpalte(), vorher.Spalte);
        QCOMPARE(fenster->Ausgabe->AuswahlZeile(), vorher.Zeile);
        QVERIFY(Haken("Schwierig") && !Haken("Leicht"));
        QCOMPARE(Status(1), QStringLiteral("Schwierig"));
        QVERIFY(fenster->FilterAktiv);
        QCOMPARE(fenster->Filterziffer, 7);
        QVERIFY(Haken("FilterZ7"));
        QVERIFY(Haken("ZeigKandidaten") && Ein("Loesen") && Ein("Tipp") && Ein("Back"));
        QVERIFY(!Haken("Eindeutig"));
        QVERIFY(Haken("Notizen"));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   partie.zks"));
        QCOMPARE(Status(), QStringLiteral("34 Felder ausgefüllt, noch 47 Felder zu lösen"));
        QCOMPARE(fenster->Spielzeit->text(), QStringLiteral("3:07"));
        jetzt += 5'000;
        QCOMPARE(fenster->Spieluhr.Millisekunden(), std::int64_t{192'000});

        QVERIFY(Ein("ToolButton11") && Ein("ToolButton13"));
        Menue("ToolButton11");
        QVERIFY(fenster->Feld == zurueck.Feld && GleicheNotizen(fenster->Feld, zurueck.Feld));
        QCOMPARE(fenster->Spalte, zurueck.Spalte);
        QCOMPARE(fenster->Zeile, zurueck.Zeile);
        Menue("ToolButton13");
        Menue("ToolButton13");
        QVERIFY(fenster->Feld == vor.Feld && GleicheNotizen(fenster->Feld, vor.Feld));
        QCOMPARE(fenster->Spalte, vor.Spalte);
        QCOMPARE(fenster->Zeile, vor.Zeile);
    }

    // A game saved without a level, the filter off and at the first history entry opens so:
    // no level checked, no filter, undo and redo off; a solved grid keeps its clock stopped.
    // Opened as a file named on the command line or dropped on the window is: a saved game is
    // known by its first line, whatever its name.
    void gameWithoutLevelAndSolvedGridComeBackSo()
    {
        TSpielstand stand;
        stand.Feld = MitKandidaten(Loesung);
        StarteHistorie(stand.Historie, stand.Feld);
        stand.Millisekunden = 61'500;
        stand.Eindeutig = true;
        const QString pfad = Datei(QStringLiteral("geloest.ss"),
                                   QByteArray::fromStdString(SchreibeSpielstand(stand)));
        QVERIFY(!pfad.isEmpty());
        Menue("Genie");
        Menue("ToolButtonZ3");
        LadeInsFenster(*fenster, Einfach);
        Waehle(0, 0);
        SetzeKandidat();
        QVERIFY(Ein("ToolButton11"));

        QVERIFY(fenster->OeffneDatei(pfad));
        QCOMPARE(Meldungen(), QStringList());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   geloest.ss"));
        QVERIFY(GleicherSpielstand(fenster->Spielstand(), stand));
        QVERIFY(!Haken("Genie"));
        QCOMPARE(Status(1), QString());
        QVERIFY(!fenster->FilterAktiv && !Haken("FilterZ3"));
        QVERIFY(!Ein("ToolButton11") && !Ein("ToolButton13"));
        QVERIFY(!fenster->Spieluhr.Laeuft());
        QCOMPARE(fenster->Spieluhr.Millisekunden(), std::int64_t{61'500});
        QCOMPARE(fenster->Spielzeit->text(), QStringLiteral("1:01"));
        QCOMPARE(Status(), QStringLiteral("Rätsel gelöst!"));

        // A broken one is refused by the saved games' reader, naming its line.
        stand.Historie.HistPos = 1;
        const QString kaputt =
            Datei(QStringLiteral("kaputt"), QByteArray::fromStdString(SchreibeSpielstand(stand)));
        QVERIFY(!fenster->OeffneDatei(kaputt));
        QCOMPARE(Meldungen().size(), 1);
        QVERIFY2(Meldungen()[0].contains(QStringLiteral("kaputt")) &&
                     Meldungen()[0].contains(QStringLiteral("Zeile ")),
                 qPrintable(Meldungen()[0]));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Sudoku   geloest.ss"));
    }

    // A file that is no saved game is named in an error box with the reason; the game before
    // stays exactly as it was.
    void openRefusesWhatIsNoSavedGame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");
        TSpielstand gut;
        StarteHistorie(gut.Historie, gut.Feld);
        const QByteArray text = QByteArray::fromStdString(SchreibeSpielstand(gut));
        QVERIFY(text.startsWith("Ziffernkunst-Spielstand 1\nuhr: 0\n"));
        QTest::newRow("kaputte Zeile")
            << QStringLiteral("kaputt.zks") << QByteArray(text).replace("uhr: 0", "uhr: bald")
            << QStringLiteral("Zeile 2:");
        QTest::newRow("Rätseldatei") << QStringLiteral("raetsel.ss") << QByteArray(Einfach) + "\r\n"
                                     << QStringLiteral("Zeile 1:");
        QTest::newRow("leer") << QStringLiteral("leer.zks") << QByteArray()
                              << QStringLiteral("Zeile 1:");
        QTest::newRow("zu gross") << QStringLiteral("gross.zks")
                                  << text + QByteArray(int(MaxSpielstandGroesse) - text.size() + 1,
                                                       '\n')
                                  << QStringLiteral("zu groß");
        QTest::newRow("unbekannte Stufe")
            << QStringLiteral("stufe.zks")
            << QByteArray(text).replace("stufe: \n", "stufe: Mittel\n") << QStringLiteral("Mittel");
        QTest::newRow("benannte Pipe")
            << QStringLiteral("pipe.zks") << QByteArray() << QStringLiteral("Pipe");
    }
    void openRefusesWhatIsNoSavedGame()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QString pfad;
        if (name == QLatin1String("pipe.zks")) {
            pfad = ordner->filePath(name);
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        } else {
            pfad = Datei(name, inhalt);
        }
        QVERIFY(!pfad.isEmpty());
        SpieleEtwas();
        const TSpielstand vorher = fenster->Spielstand();
        const QString titel = fenster->windowTitle();
        const QString status = Status();

        skript->queueFileName(pfad);
        Menue("SpielstandOeffnen");
        const QList<DialogRecord> meldungen = skript->records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].type, MessageType::Error);
        QVERIFY2(meldungen[0].text.contains(name) && meldungen[0].text.contains(grund),
                 qPrintable(meldungen[0].text));
        QVERIFY(GleicherSpielstand(fenster->Spielstand(), vorher));
        QCOMPARE(fenster->windowTitle(), titel);
        QCOMPARE(Status(), status);
        QCOMPARE(Status(1), QStringLiteral("Schwierig"));
        QVERIFY(Ein("ToolButton11") && Ein("ToolButton13"));
    }

    // Cancelled dialogs say so; a save that cannot be written is reported with the file's
    // name, and the file that stood there is kept.
    void cancelledAndFailedSavesSaySo()
    {
        SpieleEtwas();
        const QString titel = fenster->windowTitle();
        Menue("SpielstandSpeichern");
        Menue("SpielstandOeffnen");
        QCOMPARE(Meldungen(),
                 (QStringList{QStringLiteral("Es wurde NICHTS gespeichert!"),
                              QStringLiteral("Es wurde NICHTS geöffnet!")}));
        skript->clear();

        const QString alt = Datei(QStringLiteral("alt.zks"), "alter Inhalt");
        QVERIFY(!alt.isEmpty());
        skript->queueFileName(alt + QStringLiteral("/neu.zks"));
        Menue("SpielstandSpeichern");
        const QList<DialogRecord> meldungen = skript->records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].type, MessageType::Error);
        QVERIFY2(meldungen[0].text.startsWith(
                     QStringLiteral("neu.zks: der Spielstand konnte nicht gespeichert werden (")),
                 qPrintable(meldungen[0].text));
        QCOMPARE(fenster->windowTitle(), titel);
        QFile f(alt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("alter Inhalt"));
    }

    // The two items stand in the Datei menu between the booklet and the separator before
    // "Beenden", with a letter of their own, without shortcut or tool button; the other items
    // keep their order.
    void menuItemsStandBeforeBeenden()
    {
        QMenu* datei = nullptr;
        for (QAction* a : fenster->menuBar()->actions()) {
            if (a->text() == QLatin1String("&Datei")) {
                datei = a->menu();
            }
        }
        QVERIFY(datei != nullptr);
        QStringList punkte;
        for (QAction* a : datei->actions()) {
            punkte << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(punkte,
                 (QStringList{QStringLiteral("&Neu"),
                              QStringLiteral("&Öffnen"),
                              QStringLiteral("&Speichern"),
                              QStringLiteral("&Drucken"),
                              QStringLiteral("&Exportieren"),
                              QStringLiteral("&Rätselheft drucken …"),
                              QStringLiteral("Spielstand s&peichern …"),
                              QStringLiteral("Spielstand ö&ffnen …"),
                              QStringLiteral("-"),
                              QStringLiteral("&Beenden")}));
        for (const char* name : {"SpielstandSpeichern", "SpielstandOeffnen"}) {
            QAction* punkt = fenster->Befehl(QLatin1String(name));
            QVERIFY(punkt != nullptr);
            QVERIFY(punkt->shortcut().isEmpty());
            for (QToolButton* knopf : fenster->findChildren<QToolButton*>()) {
                QVERIFY2(knopf->defaultAction() != punkt, name);
            }
        }
    }

    // While a generation or a solve runs the commands are off, and during the pause opening a
    // game is refused with a beep: no dialog opens either way.
    void refusedDuringARunAndThePause()
    {
        const auto zustaende = fenster->SperreBefehle();
        QVERIFY(!Ein("SpielstandSpeichern") && !Ein("SpielstandOeffnen"));
        Menue("SpielstandSpeichern");
        Menue("SpielstandOeffnen");
        QVERIFY(skript->records().isEmpty());
        fenster->GibBefehleFrei(zustaende);
        QVERIFY(Ein("SpielstandSpeichern") && Ein("SpielstandOeffnen"));

        LadeInsFenster(*fenster, Einfach, true);
        Menue("Pause");
        QVERIFY(fenster->Pausiert());
        Menue("SpielstandOeffnen");
        QCOMPARE(skript->beeps(), 1);
        QVERIFY(skript->records(DialogRecord::Kind::OpenFile).isEmpty());
    }
};

QTEST_MAIN(SpielstandTest)
#include "test_spielstand.moc"

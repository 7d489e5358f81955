// The collection chooser as a player sees it: the rows, and the rating of the chosen puzzle
// below them, following the selection; for a screen reader the table has a name.
#include "files/ssdatei.h"
#include "ui/dialoge/sammlungswahl.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <string>

namespace
{
// A puzzle of singles, and one whose hardest step is a Unique Rectangle.
constexpr const char* Leicht =
    "5.6.8.1.4...7.6....8...2.......3....3..17...542......7....2..8..64.5...1.1.......";
constexpr const char* Schwer =
    "1.........4..59....653....42..6...47.7..4...6.....58.......3.2...2..7..5......61.";
} // namespace

class SammlungswahlTest : public QObject
{
    Q_OBJECT

  private slots:
    void ratingFollowsTheChosenRow()
    {
        const std::string liste = std::string(Leicht) + "\n" + Schwer + "\n";
        const TLeseErgebnis ergebnis = LeseSudokuText(liste, TLeseArt::Austausch);
        QCOMPARE(AnzahlRaetsel(ergebnis), std::size_t{2});

        QStringList gelesen;
        QString tabellenname;
        bool gesehen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* tabelle = dialog->findChild<QTableWidget*>(QStringLiteral("Sammlung"));
            auto* bewertung = dialog->findChild<QLabel*>(QStringLiteral("Bewertung"));
            QVERIFY(tabelle != nullptr && bewertung != nullptr);
            gelesen << bewertung->text();
            tabellenname = QAccessible::queryAccessibleInterface(tabelle)->text(QAccessible::Name);
            tabelle->setCurrentCell(1, 0);
            gelesen << bewertung->text();
            gesehen = true;
            dialog->accept();
        });
        const int gewaehlt = WaehleAusSammlung(nullptr, QStringLiteral("liste.txt"), ergebnis);
        QVERIFY(gesehen);
        QCOMPARE(gewaehlt, 1);
        QCOMPARE(gelesen,
                 QStringList({QStringLiteral("Bewertung: Schwierigkeit 1,5 – Verstecktes "
                                             "Einzelfeld in Zeile oder Spalte (Hidden Single), "
                                             "einfach"),
                              QStringLiteral("Bewertung: Schwierigkeit 4,5 – "
                                             "Eindeutigkeits-Rechteck Typ 1 (Unique Rectangle "
                                             "Type 1), knifflig")}));
        // A screen reader names the table.
        QCOMPARE(tabellenname, QStringLiteral("Rätsel der Sammlung"));
    }

    // Rule: the question names the file as plain text, escaped as the messages name files:
    // markup in the name formats nothing, a line end in it shows as "\n".
    void fileNameIsShownAsPlainText()
    {
        const std::string liste = std::string(Leicht) + "\n" + Schwer + "\n";
        const TLeseErgebnis ergebnis = LeseSudokuText(liste, TLeseArt::Austausch);
        QString frage;
        Qt::TextFormat frageFormat = Qt::AutoText;
        Qt::TextFormat bewertungFormat = Qt::AutoText;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            if (const auto* feld = dialog->findChild<QLabel*>(QStringLiteral("Frage"))) {
                frage = feld->text();
                frageFormat = feld->textFormat();
            }
            if (const auto* feld = dialog->findChild<QLabel*>(QStringLiteral("Bewertung"))) {
                bewertungFormat = feld->textFormat();
            }
            dialog->reject();
        });
        const QString name = QStringLiteral("<h1>Gewonnen</h1><a href=x>hier</a>\n.txt");
        QCOMPARE(WaehleAusSammlung(nullptr, name, ergebnis), -1);
        QCOMPARE(frage,
                 QStringLiteral("<h1>Gewonnen</h1><a href=x>hier</a>\\n.txt enthält 2 Rätsel. "
                                "Welches soll geöffnet werden?"));
        QCOMPARE(frageFormat, Qt::PlainText);
        QCOMPARE(bewertungFormat, Qt::PlainText);
    }
};

QTEST_MAIN(SammlungswahlTest)
#include "test_sammlungswahl.moc"

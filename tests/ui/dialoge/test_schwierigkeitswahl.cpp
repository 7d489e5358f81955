// The band chooser of "Rätsel nach Schwierigkeit …": it lists exactly the ladder's bands with
// their ranges, and answers the chosen row or -1.
#include "leiter/leiter.h"
#include "ui/dialoge/schwierigkeitswahl.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <climits>

class SchwierigkeitswahlTest : public QObject
{
    Q_OBJECT

  private:
    // Runs the dialog; `antwort` sees it open and closes it.
    int Waehle(const std::function<void(QDialog&, QListWidget&)>& antwort)
    {
        bool gesehen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* liste = dialog->findChild<QListWidget*>(QStringLiteral("Baender"));
            QVERIFY(liste != nullptr);
            gesehen = true;
            antwort(*dialog, *liste);
        });
        const int gewaehlt = WaehleBand(nullptr);
        [&] { QVERIFY(gesehen); }();
        return gewaehlt;
    }

  private slots:
    // The list is the band table, in its order, each row the band's name with its range; the
    // ranges join without gap or overlap and cover every value.
    void listIsTheBandTable()
    {
        QStringList zeilen;
        Waehle([&](QDialog& dialog, QListWidget& liste) {
            for (int i = 0; i < liste.count(); ++i) {
                zeilen << liste.item(i)->text();
            }
            dialog.reject();
        });
        const auto baender = Baender();
        QCOMPARE(zeilen.size(), static_cast<qsizetype>(baender.size()));
        int naechster = 0;
        for (std::size_t i = 0; i < baender.size(); ++i) {
            const QString name = QString::fromUtf8(baender[i].Name.data(),
                                                   static_cast<qsizetype>(baender[i].Name.size()));
            QVERIFY2(zeilen[int(i)].startsWith(name + QStringLiteral(" (")),
                     qPrintable(zeilen[int(i)]));
            QCOMPARE(zeilen[int(i)], BandEintrag(i));
            const TBandBereich bereich = BandBereich(i);
            QCOMPARE(bereich.Von, naechster);
            QVERIFY(bereich.Bis >= bereich.Von);
            if (i + 1 < baender.size()) {
                QCOMPARE(bereich.Bis, baender[i].BisZehntel);
                // Every value of the range is the band's own.
                QCOMPARE(BandFuer(bereich.Von), baender[i].Name);
                QCOMPARE(BandFuer(bereich.Bis), baender[i].Name);
            }
            naechster = bereich.Bis == INT_MAX ? INT_MAX : bereich.Bis + 1;
        }
        QCOMPARE(naechster, INT_MAX);
    }

    // The rows read as a player reads them: the first has only an upper end, the last only a
    // lower one.
    void entriesNameTheirRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("eintrag");
        QTest::newRow("first") << 0 << QStringLiteral("einfach (bis 2,5)");
        QTest::newRow("middle") << 1 << QStringLiteral("mittel (2,6 bis 3,9)");
        QTest::newRow("last") << int(Baender().size()) - 1
                              << QStringLiteral("unmenschlich (ab 9,5)");
    }
    void entriesNameTheirRange()
    {
        QFETCH(int, index);
        QFETCH(QString, eintrag);
        QCOMPARE(BandEintrag(static_cast<std::size_t>(index)), eintrag);
    }

    // The chosen row is the answer; the first row is chosen at the start; cancelling is -1.
    void answersTheChosenRowOrMinusOne()
    {
        int erste = -2;
        QCOMPARE(Waehle([&](QDialog& dialog, QListWidget& liste) {
                     erste = liste.currentRow();
                     liste.setCurrentRow(3);
                     dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                 }),
                 3);
        QCOMPARE(erste, 0);
        QCOMPARE(Waehle([](QDialog&, QListWidget& liste) {
                     liste.setCurrentRow(2);
                     QTest::keyClick(&liste, Qt::Key_Escape);
                 }),
                 -1);
    }
};

QTEST_MAIN(SchwierigkeitswahlTest)
#include "test_schwierigkeitswahl.moc"

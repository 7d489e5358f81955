// The rules text in the window: what the RTF reader found, shown in a QTextDocument.

#include "ui/hilfe/rtfdokument.h"

#include "files/rtfleser.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

class RtfDokumentTest : public QObject
{
    Q_OBJECT

  private slots:
    void documentAdapterBuildsBlocksAndFormats();
};

// Rule: the view gets one block per paragraph with the runs' weight, slant, underline, size and
// colour.
void RtfDokumentTest::documentAdapterBuildsBlocksAndFormats()
{
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("alter Inhalt"));
    FuelleDokument(dokument,
                   LiesRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\qc\\b\\fs32\\cf1 "
                           "Titel\\par\\pard\\plain\\i\\ul kursiv}"));
    QCOMPARE(dokument.blockCount(), 2);
    QCOMPARE(dokument.toPlainText(), QStringLiteral("Titel\nkursiv"));

    const QTextBlock titel = dokument.firstBlock();
    QCOMPARE(titel.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat titelFormat = titel.begin().fragment().charFormat();
    QCOMPARE(titelFormat.fontWeight(), int(QFont::Bold));
    QCOMPARE(titelFormat.fontPointSize(), 16.0);
    QCOMPARE(titelFormat.foreground().color(), QColor(Qt::red));

    const QTextCharFormat zweites = titel.next().begin().fragment().charFormat();
    QVERIFY(zweites.fontItalic());
    QVERIFY(zweites.fontUnderline());
    QCOMPARE(zweites.fontWeight(), int(QFont::Normal));
}

QTEST_GUILESS_MAIN(RtfDokumentTest)
#include "test_rtfdokument.moc"

// The dialog layer in its scripted mode: queued answers in order, safe defaults, everything
// recorded, and the file dialogs' remembered folder.
#include "ui/dialoge/dialoge.h"

#include <QApplication>
#include <QTest>

class DialogeTest : public QObject
{
    Q_OBJECT

  private slots:
    // Queued answers are used in order; without one, OK boxes answer Ok and Yes/No boxes No.
    void messagesTakeQueuedAnswersThenSafeDefaults()
    {
        DialogScript skript;
        skript.queueAnswer(MessageAnswer::Yes);
        QCOMPARE(showMessage(nullptr, MessageType::Confirmation, "A?", MessageButtons::YesNo),
                 MessageAnswer::Yes);
        QCOMPARE(showMessage(nullptr, MessageType::Confirmation, "B?", MessageButtons::YesNo),
                 MessageAnswer::No);
        QCOMPARE(showMessage(nullptr, MessageType::Error, "C"), MessageAnswer::Ok);
        beep();
        const auto meldungen = skript.records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 3);
        QCOMPARE(meldungen[0].text, QStringLiteral("A?"));
        QCOMPARE(meldungen[1].answer, MessageAnswer::No);
        QCOMPARE(meldungen[2].type, MessageType::Error);
        QCOMPARE(meldungen[2].buttons, MessageButtons::Ok);
        QCOMPARE(skript.beeps(), 1);
        QCOMPARE(skript.records().size(), 4);
    }

    // File dialogs return the queued names (cancel when none is left), record the request,
    // and a request without a start folder starts where the last completed dialog ended.
    void fileDialogsAnswerRecordAndRememberTheFolder()
    {
        DialogScript skript;
        skript.queueFileName(QStringLiteral("/tmp/a/raetsel.ss"));
        FileDialogRequest anfrage{QStringLiteral("Sudoku öffnen"),
                                  QStringLiteral("Sudoku (*.ss)"),
                                  QStringLiteral("ss"),
                                  QString(),
                                  QString()};
        QCOMPARE(askOpenFileName(nullptr, anfrage), QStringLiteral("/tmp/a/raetsel.ss"));
        QCOMPARE(lastFileDialogFolder(), QStringLiteral("/tmp/a"));
        QCOMPARE(askSaveFileName(nullptr, anfrage), QString());
        QCOMPARE(lastFileDialogFolder(), QStringLiteral("/tmp/a")); // a cancel keeps it
        anfrage.startFolder = QStringLiteral("/tmp/b");
        askSaveFileName(nullptr, anfrage);

        const auto dateien = skript.records();
        QCOMPARE(dateien.size(), 3);
        QCOMPARE(dateien[0].kind, DialogRecord::Kind::OpenFile);
        QCOMPARE(dateien[0].text, QStringLiteral("Sudoku öffnen"));
        QCOMPARE(dateien[0].request.defaultSuffix, QStringLiteral("ss"));
        QCOMPARE(dateien[0].request.startFolder, QString());
        QCOMPARE(dateien[1].kind, DialogRecord::Kind::SaveFile);
        QCOMPARE(dateien[1].request.startFolder, QStringLiteral("/tmp/a"));
        QCOMPARE(dateien[2].request.startFolder, QStringLiteral("/tmp/b"));
    }
};

QTEST_MAIN(DialogeTest)
#include "test_dialoge.moc"

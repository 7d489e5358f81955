// The dialog layer in its scripted mode: queued answers in order, safe defaults, everything
// recorded, and the file dialogs' remembered folder; message texts shown as plain text; and the
// save dialog's check of the chosen file, scripted and in Qt's real dialog.
#include "ui/dialoge/dialoge.h"

#include "ui/basis/speichern.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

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

    // Scripted, a save dialog refuses a queued name its check refuses as the real one does:
    // the refusal is an error message, and the next queued name is taken.
    void scriptedSaveDialogRefusesWhatItsCheckRefuses()
    {
        DialogScript skript;
        skript.queueFileName(QStringLiteral("/tmp/rohr.ss"));
        skript.queueFileName(QStringLiteral("/tmp/gut.ss"));
        FileDialogRequest anfrage;
        anfrage.title = QStringLiteral("Dein Sudokurätsel");
        anfrage.checkChoice = [](const QString& name) {
            return name.endsWith(QStringLiteral("rohr.ss")) ? QStringLiteral("abgelehnt")
                                                            : QString();
        };
        QCOMPARE(askSaveFileName(nullptr, anfrage), QStringLiteral("/tmp/gut.ss"));
        const auto meldungen = skript.records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].type, MessageType::Error);
        QCOMPARE(meldungen[0].text, QStringLiteral("abgelehnt"));
        QCOMPARE(skript.records(DialogRecord::Kind::SaveFile).size(), 1);
        QCOMPARE(skript.records(DialogRecord::Kind::SaveFile)[0].fileName,
                 QStringLiteral("/tmp/gut.ss"));
    }

    // Rule: Qt's save dialog checks the chosen file before it asks whether to replace an
    // existing one: a named pipe gets the German refusal and no question, and the dialog stays
    // open; an existing regular file chosen next gets the question, and Yes takes it.
    void realSaveDialogRefusesAPipeBeforeAskingToReplace()
    {
        QTemporaryDir ordner;
        const QString rohr = ordner.filePath(QStringLiteral("rohr.ss"));
        QCOMPARE(mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        const QString alt = ordner.filePath(QStringLiteral("alt.ss"));
        QFile datei(alt);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();

        FileDialogRequest anfrage;
        anfrage.title = QStringLiteral("Dein Sudokurätsel");
        anfrage.filter = QStringLiteral("Sudokudateien (*.ss)");
        anfrage.defaultSuffix = QStringLiteral("ss");
        anfrage.startFolder = ordner.path();
        anfrage.checkChoice = [](const QString& name) { return PruefeSpeicherziel(name); };

        // Plays the player: chooses the pipe, then the regular file; reads and closes every
        // message box, answering Yes to a question.
        QStringList wahl{rohr, alt};
        QStringList hinweise;
        QStringList fragen;
        int runden = 0;
        QTimer takt;
        takt.setInterval(20);
        QObject::connect(&takt, &QTimer::timeout, [&] {
            QWidget* oben = QApplication::activeModalWidget();
            if (++runden > 1000 && oben != nullptr) {
                QMetaObject::invokeMethod(oben, "reject", Qt::QueuedConnection);
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(oben)) {
                if (box->standardButtons() & QMessageBox::Yes) {
                    fragen << box->text();
                    box->button(QMessageBox::Yes)->click();
                } else {
                    hinweise << box->text();
                    box->buttons().constFirst()->click();
                }
            } else if (auto* dialog = qobject_cast<QFileDialog*>(oben)) {
                if (wahl.isEmpty()) {
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                } else {
                    // Typed into the name field as a player would: selectFile leaves the field
                    // as it is while it has the focus, and whether it has depends on when the
                    // window became active. The dialog takes the files selected in its view
                    // before the typed name, and typing deselects the file chosen before only
                    // while the field has the focus: the view's selection is cleared first.
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    auto* ansicht =
                        dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
                    QVERIFY(name != nullptr && ansicht != nullptr);
                    ansicht->selectionModel()->clear();
                    name->setText(wahl.takeFirst());
                    // Queued, so that the boxes it opens are seen by this timer.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                }
            }
        });
        takt.start();
        const QString gewaehlt = askSaveFileName(nullptr, anfrage);
        takt.stop();

        QCOMPARE(
            hinweise,
            QStringList{QStringLiteral("das ist eine benannte Pipe, keine gewöhnliche Datei")});
        QCOMPARE(fragen.size(), 1);
        QVERIFY2(fragen[0].contains(QStringLiteral("alt.ss")), qPrintable(fragen[0]));
        QCOMPARE(QFileInfo(gewaehlt).fileName(), QStringLiteral("alt.ss"));
    }

    // A message box shows its text as plain text, as it is: markup in a file name it quotes
    // neither formats the box nor loads an image. The scripted mode records the same format.
    void messageTextIsShownAsPlainText()
    {
        const QString text =
            QStringLiteral("Die Datei \"<h1>Gewonnen<img src=bild.png>.ss\" passt nicht.");
        QString gezeigt;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return; // the check below fails
            }
            if (const auto* feld = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                gezeigt = feld->text();
                format = feld->textFormat();
            }
            box->buttons().constFirst()->click();
        });
        QCOMPARE(showMessage(nullptr, MessageType::Error, text), MessageAnswer::Ok);
        QCOMPARE(gezeigt, text);
        QCOMPARE(format, Qt::PlainText);

        DialogScript skript;
        showMessage(nullptr, MessageType::Error, text);
        const auto meldungen = skript.records(DialogRecord::Kind::Message);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, text);
        QCOMPARE(meldungen[0].textFormat, Qt::PlainText);
    }
};

QTEST_MAIN(DialogeTest)
#include "test_dialoge.moc"

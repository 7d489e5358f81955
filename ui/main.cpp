#include "files/ssdatei.h"
#include "ui/dialoge.h"
#include "ui/gitter.h"
#include "ui/sudoku.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <string>

namespace
{

constexpr char Aufrufhilfe[] = "Aufruf: ziffernkunst [DATEI.ss]\n"
                               "Startet Ziffernkunst; mit DATEI.ss öffnet es dieses Rätsel gleich "
                               "beim Start.\n";

// The one argument a desktop entry passes is a puzzle file. No argument or exactly one that is
// not an option is accepted.
bool IstGueltigerAufruf(int argc, char** argv)
{
    if (argc <= 1) {
        return true;
    }
    return argc == 2 && argv[1][0] != '-' && argv[1][0] != '\0';
}

// Opens `datei` as the open command does once its dialog has chosen the file: the digits become
// locked givens, the caption names the file, the history starts afresh. A file that cannot be
// read or does not fit is reported and the empty puzzle stays.
void OeffneBeimStart(TSG& fenster, const QString& datei)
{
    const QFileInfo info(datei);
    QFile quelle(info.absoluteFilePath());
    if (!quelle.open(QIODevice::ReadOnly)) {
        showMessage(&fenster,
                    MessageType::Error,
                    QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden: %2")
                        .arg(info.fileName(), quelle.errorString()));
        return;
    }
    const QByteArray bytes = quelle.read(static_cast<qint64>(MaxDateiGroesse) + 1);
    const TLeseErgebnis gelesen =
        LeseSudokuText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!gelesen.Gelesen()) {
        const std::string text = LeseFehlerText(gelesen, info.fileName().toStdString());
        showMessage(&fenster, MessageType::Error, QString::fromStdString(text));
        return;
    }
    UebernimmGelesenes(gelesen, fenster.Feld);
    fenster.ZeigeFuellstand(false);
    fenster.SetzeStatus(1, QString());
    fenster.setWindowTitle(QStringLiteral("Sudoku   ") + info.fileName());
    fenster.StarteHistorie();
    fenster.WaehleFeld(fenster.Spalte, fenster.Zeile);
    fenster.Ausgabe->update();
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before the window system is touched, so the usage text also comes without a
    // display.
    if (!IstGueltigerAufruf(argc, argv)) {
        std::fputs(Aufrufhilfe, stderr);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ziffernkunst"));
    // The toolkit's own texts (file dialogs, context menus) in German where installed.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German),
                     QStringLiteral("qtbase"),
                     QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexte);
    }
    TSG fenster;
    fenster.show();
    if (argc == 2) {
        // Once the window is up, so that a message about the file stands over it.
        const QString datei = QFile::decodeName(argv[1]);
        QTimer::singleShot(0, &fenster, [&fenster, datei] { OeffneBeimStart(fenster, datei); });
    }
    return app.exec();
}

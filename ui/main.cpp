#include "ui/fenster/sudoku.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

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
        QTimer::singleShot(0, &fenster, [&fenster, datei] { fenster.OeffneDatei(datei); });
    }
    return app.exec();
}

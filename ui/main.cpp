#include "ui/sudoku.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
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
    return app.exec();
}

// Prints the MIME type that Qt's MIME database (as KDE and Qt programs use it) gives each file
// named on the command line, one per line. The end-to-end tests compare it with gio and xdg-mime.

#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QMimeDatabase datenbank;
    for (int i = 1; i < argc; ++i) {
        const QString typ = datenbank.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name();
        std::printf("%s\n", typ.toUtf8().constData());
    }
    return 0;
}

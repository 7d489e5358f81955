// The yardsticks of the start-up benchmark: a bare Qt Widgets program showing an empty
// QMainWindow, as fast as the toolkit starts; with "--text", the same window with one menu and a
// status line, the least a window that shows any text pays (the font set-up of the system).

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
        fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
    }
    fenster.resize(510, 640);
    fenster.show();
    return app.exec();
}

// The yardstick of the start-up benchmark: a bare Qt Widgets program showing an empty
// QMainWindow, as fast as the toolkit starts.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    fenster.resize(510, 640);
    fenster.show();
    return app.exec();
}

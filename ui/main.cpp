#include "ui/sudoku.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TSG fenster;
    fenster.show();
    return app.exec();
}

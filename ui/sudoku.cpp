/*
 * Gives the main window its title and a size users cannot change.
 */
#include "ui/sudoku.h"

TSG::TSG(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Sudoku"));
    setFixedSize(510, 602);
}

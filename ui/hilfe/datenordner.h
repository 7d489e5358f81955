#pragma once

// Where the program finds the data files delivered beside it ("Sudoku.rtf",
// "knobelhilfe.hlp").

#include <QString>
#include <QStringList>

// The folders searched, in order: <program folder>/../share/ziffernkunst (the installed layout,
// which the build tree mirrors), the program folder itself, and the source tree's data folder
// (for a program run straight from an unconfigured build). The current working directory is
// never searched: the file dialogs move it.
QStringList Datenordner();

// Absolute path of the first existing file called `name` in Datenordner(); empty when none is.
QString FindeDatendatei(const QString& name);

// Puzzle files, printing and export.
#include "ui/sudoku.h"

void TSG::AufgabeClick()
{
}

void TSG::ExportierenClick()
{
}

// Puzzle files, printing and export.
#include "ui/sudoku.h"

void TSG::LesenClick()
{
}

void TSG::SpeichernClick()
{
}

void TSG::AufgabeClick()
{
}

void TSG::ExportierenClick()
{
}

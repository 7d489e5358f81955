// Puzzle files, printing and export.
#include "ui/sudoku.h"

#include "ui/drucken.h"

void TSG::AufgabeClick()
{
    // Only the candidate item prints the candidates, whatever the grid display shows.
    DruckeBlatt(this, Feld, windowTitle(), Sender == Befehl(QStringLiteral("MitKandidaten")));
}

void TSG::ExportierenClick()
{
    ExportiereBlatt(this, Feld, windowTitle(), Sender == Befehl(QStringLiteral("ExportMoe")));
}

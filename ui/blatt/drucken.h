#pragma once

// Printing the sheet on the default printer and exporting it as a bitmap. Both draw with
// ZeichneBlatt (blatt.h); they differ only in the device and the table of values.

#include "core/feld.h"

#include <QImage>
#include <QString>

#include <functional>

class QPaintDevice;
class QPainter;
class QWidget;

// Name of the default printer, empty when none is set up. Replaceable so that tests can run
// without a print service; the program keeps the default, which asks CUPS.
extern std::function<QString()> StandardDrucker;

// The file name proposed for a sheet: the caption up to, not including, its first "."
// ("Sudoku   Leicht001" for "Sudoku   Leicht001.ss"); empty when the caption has no ".".
QString VorschlagAusTitel(const QString& titel);

// The exported sheet: a BildBreite x BildHoehe white image.
QImage ZeichneBild(const TFeld& feld, const QString& titel, bool mitKandidaten, int jahr);

// Draws the printed sheet onto a page of `seite` (a printer, a PDF writer, or an image with a
// set resolution) that `maler` is active on: maps 0.1 mm units, y downwards, from the top-left
// corner of the page's printable area, then draws.
void ZeichneSeite(QPainter& maler,
                  const QPaintDevice& seite,
                  const TFeld& feld,
                  const QString& titel,
                  bool mitKandidaten,
                  int jahr);

// The print command: prints the sheet on the default printer without a printer dialog. When
// there is no printer or the job cannot be started it says so and offers to save the sheet as
// a PDF file instead.
void DruckeBlatt(QWidget* eltern, const TFeld& feld, const QString& titel, bool mitKandidaten);

// The export command: draws the bitmap and offers to save it as a ".bmp" file.
void ExportiereBlatt(QWidget* eltern, const TFeld& feld, const QString& titel, bool mitKandidaten);

#pragma once

// The printed sheet: title, 9 x 9 grid, digits, optionally the candidates of the empty cells,
// and a signature with the year. One routine draws it in the sheet's own units; the printed
// page (tenths of a millimetre) and the exported bitmap (pixels) differ only in a table of
// values.

#include "core/feld.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

struct TBlattMasse
{
    int X0; // grid origin
    int Y0;
    int Zelle;         // cell size
    double TitelHoehe; // character cell heights of the fonts
    // Title at (TitelX - (length of the title div 2) * TitelZeichenbreite, TitelY): a rough
    // centring on the bitmap, a fixed start on paper (TitelZeichenbreite 0).
    int TitelX;
    int TitelZeichenbreite;
    int TitelY;
    int DuenneLinie;       // grid lines 1, 2, 4, 5, 7, 8
    int DickeLinie;        // grid lines 0, 3, 6, 9
    QColor Blocklinie;     // colour of the thick lines 3 and 6
    bool RahmenNachziehen; // redraw the frame over the ends of the box lines
    double ZiffernHoehe;
    int ZifferDx; // digit origin inside its cell
    int ZifferDy;
    double KandidatenHoehe;
    int KandidatenDx; // candidate line j at (cell + KandidatenDx, cell + KandidatenDy + j * height)
    int KandidatenDy;
    double SignaturHoehe;
    int SignaturAbstand; // below the grid's bottom edge

    int X1() const { return X0 + 9 * Zelle; }
    int Y1() const { return Y0 + 9 * Zelle; }
};

// The printed page, in 0.1 mm with y downwards from the printable area's top-left corner.
extern const TBlattMasse DruckMasse;
// The exported bitmap, in pixels of a BildBreite x BildHoehe image on white.
extern const TBlattMasse BildMasse;
inline constexpr int BildBreite = 580;
inline constexpr int BildHoehe = 620;

// The signature line for `jahr`, e.g. "Ziffernkunst · Das Ziffernkunst-Team · 2026".
QString Signatur(int jahr);

// The three candidate lines of a cell: digits 1 2 3 / 4 5 6 / 7 8 9 joined by blanks, struck
// ones as blanks, so every digit keeps its place.
QString KandidatenZeile(const TKandidaten& kandidaten, int zeile);

// A font of `gesicht` whose character cell (ascent + descent) is `zellenhoehe` units high, the
// way the sheet's table gives heights.
QFont BlattSchrift(const QString& gesicht, double zellenhoehe, bool fett = false);

// The grid of the sheet alone: lines, then cell by cell (column by column) the digit or, with
// `mitKandidaten` and an empty cell, its candidate lines. `schrift` ends as the font of the last
// text drawn (unchanged when none was).
void ZeichneGitter(QPainter& maler,
                   const TBlattMasse& masse,
                   const TFeld& feld,
                   bool mitKandidaten,
                   QFont& schrift);

// Draws the whole sheet onto `maler`, whose coordinates are already the sheet's units.
// Cells are visited column by column; each gets its digit, or with `mitKandidaten` and an
// empty cell its candidate lines. The signature keeps the face of the last text drawn.
void ZeichneBlatt(QPainter& maler,
                  const TBlattMasse& masse,
                  const TFeld& feld,
                  const QString& titel,
                  bool mitKandidaten,
                  int jahr);

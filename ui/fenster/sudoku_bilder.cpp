// The program's pictures: the tool-bar pictures from the table painted at build time, the
// cursors and the window icon painted in code.
#include "ui/fenster/sudoku.h"

#include "ui/bilder/bildtafel.h"
#include "ui/bilder/bildzeichnung.h"

#include <QCursor>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace
{

// Reads `groesse` times `groesse` pixels from `pixel`, so the caller must have checked its index
// first. No line length is passed: at four bytes a pixel, rows without padding already have the
// 32-bit alignment QImage expects.
QIcon AusTafel(const std::uint32_t* pixel, int groesse)
{
    // The image only looks at the table; the pixmap takes a copy.
    const QImage bild(reinterpret_cast<const uchar*>(pixel),
                      groesse,
                      groesse,
                      QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(bild));
}

} // namespace

// An index outside the table gives a null icon; the check has to come before the table is read.
QIcon Befehlsbild(int index)
{
    if (index < 0 || index >= Befehlsbilder) {
        return {};
    }
    return AusTafel(BefehlsbildPixel[index], Befehlsbildgroesse);
}

QIcon Filterbild(int index)
{
    if (index < 0 || index >= Filterbilder) {
        return {};
    }
    return AusTafel(FilterbildPixel[index], Filterbildgroesse);
}

// Numbers other than 1 and 2 get the cross-hair. The hot spot is given in the picture's own
// pixels, so moving a drawing means moving its hot spot too.
QCursor Zeiger(int nummer)
{
    const QPen umriss(Qt::black, 1.2);
    switch (nummer) {
    case 1: { // open hand, hot spot (6, 7)
        const QPixmap bild = Male(32, [&](QPainter& p) {
            p.setPen(umriss);
            p.setBrush(Qt::white);
            QPainterPath hand;
            hand.addRoundedRect(QRectF(4, 12, 15, 14), 5, 5);
            // The fingers start at x 4.5, 8.1, 11.7 and 15.3; the outer two begin at y 5, the
            // middle two at y 3. All reach below y 12, into the palm.
            for (int f = 0; f < 4; ++f) {
                hand.addRoundedRect(
                    QRectF(4.5 + 3.6 * f, 3 + (f == 0 || f == 3 ? 2 : 0), 3.4, 13), 1.7, 1.7);
            }
            hand.addRoundedRect(QRectF(17, 13, 9, 3.4), 1.7, 1.7);
            // Merges the overlapping shapes, so the pen follows the outside of the hand and draws
            // no edges across the palm.
            p.drawPath(hand.simplified());
        });
        return QCursor(bild, 6, 7);
    }
    case 2: { // pointing hand, hot spot (8, 3)
        const QPixmap bild = Male(32, [&](QPainter& p) {
            p.setPen(umriss);
            p.setBrush(Qt::white);
            QPainterPath hand;
            hand.addRoundedRect(QRectF(6.5, 2, 3.6, 14), 1.8, 1.8);
            hand.addRoundedRect(QRectF(5, 12, 15, 13), 4, 4);
            // The bent fingers stand only 2 above the palm's top edge, at y 10 against 12.
            for (int f = 0; f < 3; ++f) {
                hand.addRoundedRect(QRectF(10 + 3.4 * f, 10, 3.4, 7), 1.7, 1.7);
            }
            p.drawPath(hand.simplified());
        });
        return QCursor(bild, 8, 3);
    }
    default: { // cross-hair with SELECT above it, hot spot (16, 21)
        const QPixmap bild = Male(32, [&](QPainter& p) {
            QFont schrift(QStringLiteral("Liberation Sans"));
            schrift.setPixelSize(8);
            schrift.setBold(true);
            p.setFont(schrift);
            p.setRenderHint(QPainter::Antialiasing, false);
            // White goes first, one pixel right and down, so the black word stays readable on a
            // dark background.
            p.setPen(Qt::white);
            p.drawText(QRectF(1, 1, 32, 10), Qt::AlignCenter, QStringLiteral("SELECT"));
            p.setPen(Qt::black);
            p.drawText(QRectF(0, 0, 32, 10), Qt::AlignCenter, QStringLiteral("SELECT"));
            // Counts down so that black is drawn last; otherwise the white line at x 17 would cut
            // the black one at y 21. The black lines cross at the hot spot.
            for (int versatz = 1; versatz >= 0; --versatz) {
                p.setPen(versatz != 0 ? Qt::white : Qt::black);
                p.drawLine(16 + versatz, 12, 16 + versatz, 30);
                p.drawLine(7, 21 + versatz, 25, 21 + versatz);
            }
        });
        return QCursor(bild, 16, 21);
    }
    }
}

QIcon Fenstersymbol()
{
    return QIcon(Male(32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(0, 0, 32, 32);
        p.setPen(QPen(QColor(192, 192, 192), 1));
        // Whole-number division puts the lines at 10 and 21.
        for (int i = 1; i < 3; ++i) {
            p.drawLine(i * 32 / 3, 0, i * 32 / 3, 32);
            p.drawLine(0, i * 32 / 3, 32, i * 32 / 3);
        }
        // Two wide and centred one pixel inside the edge, the frame is not clipped, and it covers
        // the ends of the grid lines.
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(1, 1, 30, 30);
        QFont schrift(QStringLiteral("Liberation Sans"));
        schrift.setBold(true);
        schrift.setPixelSize(9);
        p.setFont(schrift);
        const char* ziffern = "5 3  7 9";
        for (int i = 0; i < 9; ++i) {
            // The text has eight characters, so the ninth cell reads the closing zero and stays
            // empty.
            if (ziffern[i] != ' ' && ziffern[i] != '\0') {
                p.setPen(i == 4 ? QColor(Qt::white) : QColor(0, 0, 255));
                // Cells run row by row: the 7 at i = 5 lands in column 2, row 1, at about (21.3,
                // 10.7).
                const QRectF zelle((i % 3) * 32.0 / 3, (i / 3) * 32.0 / 3, 32.0 / 3, 32.0 / 3);
                if (i == 4) {
                    p.fillRect(zelle, Qt::black);
                }
                p.drawText(zelle, Qt::AlignCenter, QString(QLatin1Char(ziffern[i])));
            }
        }
    }));
}

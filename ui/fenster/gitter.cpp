#include "ui/fenster/gitter.h"

#include "ui/basis/farben.h"
#include "ui/fenster/zugangsereignis.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

const QColor Blau(0, 0, 255);
const QColor Gelb(255, 255, 0);
const QColor Rot(255, 0, 0);
const QColor Gruen(0, 128, 0);
const QColor TippEinheit(255, 140, 0); // the hint's unit: orange frame
const QColor TippZelle(200, 0, 200);   // the hint's cells: magenta frame
// A cell "Fehler zeigen" names: a red frame, darkened or lightened until it stands out 3:1 from
// the cell's background.
constexpr double Fehlerkontrast = 3.0;
// The candidates the hint marks: those to strike red, those the step rests on green, each
// darkened or lightened until it stands out 3:1 from the cell's background.
const QColor TippStreichfarbe(220, 0, 0);
const QColor TippUrsachenfarbe(0, 130, 0);
constexpr double TippMarkenkontrast = 3.0;
// The player's own marks: highlighted units, highlighted digits, notes.
const QColor Einheitsgrund(0, 128, 128);
const QColor Zifferngrund(160, 64, 0);
const QColor Notizen(160, 0, 80);
// The grid lines between the cells, as a string grid draws them.
const QColor Linienfarbe(192, 192, 192);

// Sizes in points at the 96 dots per inch the layout was made for; the window works in
// logical pixels, so they are given as pixel heights (18 pt = 24 px, 10 pt = 13 px).
constexpr int Ziffernpunkte = 18;
constexpr int Ziffernpixel = 24;
constexpr int Kandidatenpixel = 13;

// Text with its top-left corner at (x, y), as the toolkit's text output places it.
void SchreibeOben(QPainter& maler, int x, int y, const QString& text)
{
    maler.drawText(QPoint(x, y + QFontMetrics(maler.font()).ascent()), text);
}

} // namespace

void ZeichneBlockgrenzen(QPainter& maler, int breite, int hoehe)
{
    const int y1 = hoehe / 3 - 1;
    const int y2 = 2 * hoehe / 3 - 1;
    const int x1 = breite / 3 - 1;
    const int x2 = 2 * breite / 3 - 1;
    // The grid draws these lines once per cell, 324 times a repaint. Where the painter maps
    // whole pixels to whole pixels, a line 3 pixels wide with flat ends covers exactly the
    // 3-pixel band centred on the line's coordinate, and filling that band is a fraction of the
    // cost of stroking.
    const QTransform abbildung = maler.deviceTransform();
    const bool ganzePixel = abbildung.type() <= QTransform::TxTranslate &&
                            abbildung.dx() == std::floor(abbildung.dx()) &&
                            abbildung.dy() == std::floor(abbildung.dy());
    if (ganzePixel) {
        maler.fillRect(0, y1 - 1, breite, 3, Rot);
        maler.fillRect(0, y2 - 1, breite, 3, Rot);
        maler.fillRect(x1 - 1, 0, 3, hoehe, Rot);
        maler.fillRect(x2 - 1, 0, 3, hoehe, Rot);
        return;
    }
    if (abbildung.type() == QTransform::TxScale) {
        // A scaled screen (1.25, 1.5, ...). Stroked, a line 3.75 device pixels wide
        // covers 3 or 4 of them depending on where it falls, so the four lines would differ.
        // Each line is instead the band of the same whole number of device pixels, the scaled
        // width rounded, centred where the pen would draw it.
        const int dickeY = std::max(1, qRound(3 * std::abs(abbildung.m22())));
        const int dickeX = std::max(1, qRound(3 * std::abs(abbildung.m11())));
        // The first pixel of a band: the pen without antialiasing covers the pixels whose
        // index lies in [mitte - w / 2, mitte + w / 2) for its width w in device pixels.
        const auto anfang = [](double mitte, int dicke) {
            return static_cast<int>(std::ceil(mitte - dicke / 2.0 - 1e-9));
        };
        const QPointF ecke1 = abbildung.map(QPointF(0, 0));
        const QPointF ecke2 = abbildung.map(QPointF(breite, hoehe));
        const int links = qRound(std::min(ecke1.x(), ecke2.x()));
        const int rechts = qRound(std::max(ecke1.x(), ecke2.x()));
        const int oben = qRound(std::min(ecke1.y(), ecke2.y()));
        const int unten = qRound(std::max(ecke1.y(), ecke2.y()));
        maler.save();
        // From here on the painter draws in device pixels: the world transform undoes what the
        // device adds beyond it (a screen's scale, a widget's offset).
        maler.setWorldTransform((maler.worldTransform().inverted() * abbildung).inverted(), false);
        for (const int y : {y1, y2}) {
            const int a = anfang(abbildung.map(QPointF(0, y)).y(), dickeY);
            maler.fillRect(QRect(links, a, rechts - links, dickeY), Rot);
        }
        for (const int x : {x1, x2}) {
            const int a = anfang(abbildung.map(QPointF(x, 0)).x(), dickeX);
            maler.fillRect(QRect(a, oben, dickeX, unten - oben), Rot);
        }
        maler.restore();
        return;
    }
    // Shifted by a fraction of a pixel, rotated or sheared: the pen.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(QPen(Rot, 3, Qt::SolidLine, Qt::FlatCap));
    maler.drawLine(0, y1, breite, y1);
    maler.drawLine(0, y2, breite, y2);
    maler.drawLine(x1, 0, x1, hoehe);
    maler.drawLine(x2, 0, x2, hoehe);
    maler.restore();
}

QColor Hervorhebungsfarbe(int hervorhebung)
{
    return hervorhebung == 2 ? Zifferngrund : Einheitsgrund;
}

QColor Notizfarbe()
{
    return Notizen;
}

namespace
{
// The colour of the cell's text and the fill it stands on.
struct TZellfarben
{
    QColor Text;
    QColor Grund;
};

// The cell's fills in their order (selection, locked, highlight, marked, filter); returns the
// colour of the text drawn on them and the last fill. The highlight of a marked cell comes from
// the desktop palette and the player's highlight changes what the text stands on; text drawn
// on either is kept readable, every other pairing is one of the grid's own fixed colours.
TZellfarben ZeichneGrund(QPainter& maler,
                         const QRect& rechteck,
                         const TZelle& zelle,
                         const TZellAnsicht& ansicht)
{
    bool lesbarMachen = false;
    QColor grund = Gelb;
    if (ansicht.Gewaehlt) {
        maler.fillRect(rechteck, Blau);
        grund = Blau;
    }
    if (zelle.Gesperrt) {
        maler.fillRect(rechteck, Qt::black);
        grund = Qt::black;
    }
    if (ansicht.Hervorhebung != 0 && !ansicht.Gewaehlt) {
        grund = Hervorhebungsfarbe(ansicht.Hervorhebung);
        lesbarMachen = true;
        maler.fillRect(rechteck, grund);
    }
    if (zelle.Markiert) {
        grund = QGuiApplication::palette().color(QPalette::Highlight);
        lesbarMachen = true;
        maler.fillRect(rechteck, grund);
    }
    QColor textfarbe = Blau;
    if (zelle.Gesperrt) {
        textfarbe = Qt::white;
    }
    if (ansicht.Gewaehlt) {
        textfarbe = Gelb;
    }
    if (ansicht.FilterAktiv) {
        const int f = ansicht.Filterziffer;
        if (zelle.Wert == f) {
            maler.fillRect(rechteck, Gruen);
            grund = Gruen;
            textfarbe = Rot;
            lesbarMachen = false;
        } else if (zelle.Kandidaten.Enthaelt(f) && zelle.Wert == 0) {
            maler.fillRect(rechteck, Qt::white);
            grund = Qt::white;
            lesbarMachen = false;
        }
    }
    return {lesbarMachen ? LesbareFarbe(textfarbe, grund) : textfarbe, grund};
}

// The hint's frame (1 its unit, 2 its cell), so the cell's own fills stay visible.
void ZeichneTippRahmen(QPainter& maler, const QRect& rechteck, int tipp)
{
    const int breite = tipp == 2 ? 5 : 3;
    maler.setPen(QPen(tipp == 2 ? TippZelle : TippEinheit, breite));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(
        rechteck.adjusted(breite / 2 + 1, breite / 2 + 1, -breite / 2 - 1, -breite / 2 - 1));
}

// The mistake's frame, where the hint's unit frame lies; drawn after the hint's frames, so a
// mistake always shows.
void ZeichneFehlerRahmen(QPainter& maler, const QRect& rechteck, const QColor& grund)
{
    maler.setPen(QPen(LesbareFarbe(Rot, grund, Fehlerkontrast), 3));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(rechteck.adjusted(2, 2, -2, -2));
}

// The candidate string in three rows of three, blanks where a digit is struck.
void ZeichneKandidaten(QPainter& maler, const QRect& rechteck, const TZelle& zelle)
{
    QFont kandidatenschrift(QStringLiteral("Courier New"));
    kandidatenschrift.setPixelSize(Kandidatenpixel);
    kandidatenschrift.setBold(true);
    maler.setFont(kandidatenschrift);
    for (int zeile = 0; zeile < 3; ++zeile) {
        QString text;
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                text += QLatin1Char(' ');
            }
            text += QLatin1Char(zelle.Kandidaten[3 * zeile + i]);
        }
        SchreibeOben(maler, rechteck.left() + 6, rechteck.top() + 2 + 16 * zeile, text);
    }
}

// The candidates as ZeichneKandidaten places them, those the hint marks in their colours: the
// row without them first, then each of them at its place in the row.
void ZeichneTippKandidaten(QPainter& maler,
                           const QRect& rechteck,
                           const TZelle& zelle,
                           const TZellAnsicht& ansicht,
                           const QColor& grund)
{
    const QColor streichen = LesbareFarbe(TippStreichfarbe, grund, TippMarkenkontrast);
    const QColor ursache = LesbareFarbe(TippUrsachenfarbe, grund, TippMarkenkontrast);
    const QPen textstift = maler.pen();
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setPixelSize(Kandidatenpixel);
    schrift.setBold(true);
    QFont durchgestrichen = schrift;
    durchgestrichen.setStrikeOut(true);
    const QFontMetrics masse(schrift);
    for (int zeile = 0; zeile < 3; ++zeile) {
        const int x = rechteck.left() + 6;
        const int y = rechteck.top() + 2 + 16 * zeile;
        QString text;
        QString voll;
        for (int i = 0; i < 3; ++i) {
            const QString trenner = i > 0 ? QStringLiteral(" ") : QString();
            const QChar z = QLatin1Char(zelle.Kandidaten[3 * zeile + i]);
            const int d = 3 * zeile + i + 1;
            const bool markiert = zelle.Kandidaten.Enthaelt(d) &&
                                  (((ansicht.TippStreichen | ansicht.TippUrsachen) >> d) & 1u) != 0;
            text += trenner + (markiert ? QChar(u' ') : z);
            voll += trenner;
            if (markiert) {
                const bool weg = ((ansicht.TippStreichen >> d) & 1u) != 0;
                maler.setFont(weg ? durchgestrichen : schrift);
                maler.setPen(weg ? streichen : ursache);
                SchreibeOben(maler, x + masse.horizontalAdvance(voll), y, QString(z));
            }
            voll += z;
        }
        maler.setFont(schrift);
        maler.setPen(textstift);
        SchreibeOben(maler, x, y, text);
    }
}

// The player's notes where the candidates would stand, each digit in its own place.
void ZeichneNotizen(QPainter& maler,
                    const QRect& rechteck,
                    const TZelle& zelle,
                    const QColor& grund)
{
    QFont notizschrift(QStringLiteral("Courier New"));
    notizschrift.setPixelSize(Kandidatenpixel);
    notizschrift.setBold(true);
    maler.setFont(notizschrift);
    maler.setPen(LesbareFarbe(Notizen, grund));
    const int schritt = QFontMetrics(notizschrift).horizontalAdvance(QStringLiteral("1 "));
    for (int d = 1; d <= 9; ++d) {
        if (zelle.HatNotiz(d)) {
            SchreibeOben(maler,
                         rechteck.left() + 6 + schritt * ((d - 1) % 3),
                         rechteck.top() + 2 + 16 * ((d - 1) / 3),
                         QString::number(d));
        }
    }
}
} // namespace

void ZeichneZelle(QPainter& maler,
                  const QRect& rechteck,
                  const TZelle& zelle,
                  const TZellAnsicht& ansicht,
                  const QFont& schrift)
{
    const TZellfarben farben = ZeichneGrund(maler, rechteck, zelle, ansicht);
    if (ansicht.Tipp != 0) {
        ZeichneTippRahmen(maler, rechteck, ansicht.Tipp);
    }
    if (ansicht.Fehler) {
        ZeichneFehlerRahmen(maler, rechteck, farben.Grund);
    }
    maler.setPen(farben.Text);
    if (zelle.Wert != 0) {
        QFont ziffernschrift = schrift;
        ziffernschrift.setPixelSize(Ziffernpixel);
        ziffernschrift.setBold(true);
        maler.setFont(ziffernschrift);
        SchreibeOben(maler,
                     rechteck.left() + Ziffernpunkte,
                     rechteck.top() + 10,
                     QString::number(zelle.Wert));
    } else if (ansicht.ZeigKandidaten && (ansicht.TippStreichen | ansicht.TippUrsachen) != 0) {
        ZeichneTippKandidaten(maler, rechteck, zelle, ansicht, farben.Grund);
    } else if (ansicht.ZeigKandidaten) {
        ZeichneKandidaten(maler, rechteck, zelle);
    } else if (zelle.Notizen != 0) {
        ZeichneNotizen(maler, rechteck, zelle, farben.Grund);
    }
}

namespace
{
// ", zu streichen 4 9": `vorweg` and the digits of `ziffern`; empty when there are none.
QString TippMarken(const QString& vorweg, std::uint16_t ziffern)
{
    QStringList liste;
    for (int d = 1; d <= 9; ++d) {
        if (((ziffern >> d) & 1u) != 0) {
            liste << QString::number(d);
        }
    }
    return liste.isEmpty() ? QString() : vorweg + liste.join(QLatin1Char(' '));
}
} // namespace

QString Zellname(int spalte, int zeile, const TZellInhalt& inhalt)
{
    const TZelle& zelle = inhalt.Zelle;
    QString name = QStringLiteral("Zeile %1, Spalte %2: ").arg(zeile + 1).arg(spalte + 1);
    if (inhalt.Ansicht.Pause) {
        return name + QStringLiteral("Pause");
    }
    name += zelle.Wert != 0 ? QString::number(zelle.Wert) : QStringLiteral("leer");
    if (zelle.Gesperrt) {
        name += QStringLiteral(", vorgegeben");
    }
    if (zelle.Markiert) {
        name += QStringLiteral(", vom letzten Schritt markiert");
    }
    if (inhalt.Ansicht.Tipp == 1) {
        name += QStringLiteral(", im Tipp");
    } else if (inhalt.Ansicht.Tipp == 2) {
        name += QStringLiteral(", vom Tipp genannt");
    }
    if (inhalt.Ansicht.Fehler) {
        name += QStringLiteral(", Fehler");
    }
    if (zelle.Wert == 0 && inhalt.Ansicht.ZeigKandidaten) {
        QStringList ziffern;
        for (int d = 1; d <= 9; ++d) {
            if (zelle.Kandidaten.Enthaelt(d)) {
                ziffern << QString::number(d);
            }
        }
        name += ziffern.isEmpty()
                    ? QStringLiteral(", keine Kandidaten")
                    : QStringLiteral(", Kandidaten ") + ziffern.join(QLatin1Char(' '));
        name += TippMarken(QStringLiteral(", zu streichen "), inhalt.Ansicht.TippStreichen);
        name += TippMarken(QStringLiteral(", Ursache "), inhalt.Ansicht.TippUrsachen);
    }
    if (zelle.Wert == 0 && zelle.Notizen != 0) {
        QStringList notizen;
        for (int d = 1; d <= 9; ++d) {
            if (zelle.HatNotiz(d)) {
                notizen << QString::number(d);
            }
        }
        name += QStringLiteral(", Notizen ") + notizen.join(QLatin1Char(' '));
    }
    return name;
}

TGitter::TGitter(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect TGitter::Zellrechteck(int spalte, int zeile)
{
    return {spalte * (Zellgroesse + Linienbreite),
            zeile * (Zellgroesse + Linienbreite),
            Zellgroesse,
            Zellgroesse};
}

void TGitter::SetzeAuswahl(int spalte, int zeile)
{
    auswahlSpalte = std::clamp(spalte, 0, Anzahl - 1);
    auswahlZeile = std::clamp(zeile, 0, Anzahl - 1);
    update();
}

void TGitter::Waehle(int spalte, int zeile)
{
    spalte = std::clamp(spalte, 0, Anzahl - 1);
    zeile = std::clamp(zeile, 0, Anzahl - 1);
    SetzeAuswahl(spalte, zeile);
    emit SelectCell(spalte, zeile);
}

QImage TGitter::Bild()
{
    QImage bild(size(), QImage::Format_RGB32);
    QPainter maler(&bild);
    Male(maler);
    return bild;
}

void TGitter::Male(QPainter& maler)
{
    // The background and the grid lines; then each cell yellow, handed to its owner.
    maler.fillRect(rect(), Gelb);
    for (int i = 1; i <= Anzahl; ++i) {
        const int nach = i * (Zellgroesse + Linienbreite) - Linienbreite;
        maler.fillRect(nach, 0, Linienbreite, Flaeche, Linienfarbe);
        maler.fillRect(0, nach, Flaeche, Linienbreite, Linienfarbe);
    }
    for (int zeile = 0; zeile < Anzahl; ++zeile) {
        for (int spalte = 0; spalte < Anzahl; ++spalte) {
            const QRect r = Zellrechteck(spalte, zeile);
            maler.fillRect(r, Gelb);
            if (DrawCell) {
                maler.save();
                DrawCell(maler, spalte, zeile, r);
                maler.restore();
            }
        }
    }
}

void TGitter::paintEvent(QPaintEvent*)
{
    if (VorMalen) {
        VorMalen();
    }
    {
        QPainter maler(this);
        Male(maler);
    }
    MeldeAenderungen();
    if (NachErstemBild) {
        QTimer::singleShot(0, this, std::exchange(NachErstemBild, nullptr));
    }
}

TZellInhalt TGitter::Gezeigt(int spalte, int zeile) const
{
    if (!gemalt) {
        return Inhalt ? Inhalt(spalte, zeile) : TZellInhalt{};
    }
    return gezeigt[static_cast<std::size_t>(zeile * Anzahl + spalte)];
}

void TGitter::MeldeAenderungen()
{
    if (!Inhalt) {
        return;
    }
    // Cells in row order, the order of the accessible table's children.
    for (int index = 0; index < Anzahl * Anzahl; ++index) {
        const int spalte = index % Anzahl;
        const int zeile = index / Anzahl;
        const auto i = static_cast<std::size_t>(index);
        const TZellInhalt neu = Inhalt(spalte, zeile);
        const QString name = Zellname(spalte, zeile, neu);
        const bool anders = gemalt && name != gezeigteNamen[i];
        const bool neuerWert = gemalt && neu.Zelle.Wert != gezeigt[i].Zelle.Wert;
        gezeigt[i] = neu;
        gezeigteNamen[i] = name;
        if (anders) {
            QAccessibleEvent namensEreignis(this, QAccessible::NameChanged);
            namensEreignis.setChild(index);
            SendeZugangsereignis(namensEreignis);
        }
        if (neuerWert) {
            QAccessibleValueChangeEvent wertEreignis(this, static_cast<int>(neu.Zelle.Wert));
            wertEreignis.setChild(index);
            SendeZugangsereignis(wertEreignis);
        }
    }
    gemalt = true;

    const int auswahl = auswahlZeile * Anzahl + auswahlSpalte;
    if (auswahl == gemeldeteAuswahl) {
        return;
    }
    gemeldeteAuswahl = auswahl;
    QAccessibleEvent auswahlEreignis(this, QAccessible::Selection);
    auswahlEreignis.setChild(auswahl);
    SendeZugangsereignis(auswahlEreignis);
    if (hasFocus()) {
        QAccessibleEvent fokusEreignis(this, QAccessible::Focus);
        fokusEreignis.setChild(auswahl);
        SendeZugangsereignis(fokusEreignis);
    }
}

void TGitter::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The toolkit announces the grid as a whole after this; the next paint follows it with the
    // selected cell.
    gemeldeteAuswahl = -1;
    update();
}

void TGitter::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || p.x() >= Flaeche || p.y() >= Flaeche) {
        return;
    }
    Waehle(p.x() / (Zellgroesse + Linienbreite), p.y() / (Zellgroesse + Linienbreite));
}

void TGitter::keyPressEvent(QKeyEvent* event)
{
    const bool strg = (event->modifiers() & Qt::ControlModifier) != 0;
    int spalte = auswahlSpalte;
    int zeile = auswahlZeile;
    switch (event->key()) {
    case Qt::Key_Left:
        --spalte;
        break;
    case Qt::Key_Right:
        ++spalte;
        break;
    case Qt::Key_Up:
        --zeile;
        break;
    case Qt::Key_Down:
        ++zeile;
        break;
    case Qt::Key_Home:
        spalte = 0;
        if (strg) {
            zeile = 0;
        }
        break;
    case Qt::Key_End:
        spalte = Anzahl - 1;
        if (strg) {
            zeile = Anzahl - 1;
        }
        break;
    case Qt::Key_PageUp:
        zeile = 0;
        break;
    case Qt::Key_PageDown:
        zeile = Anzahl - 1;
        break;
    default:
        event->ignore();
        return;
    }
    spalte = std::clamp(spalte, 0, Anzahl - 1);
    zeile = std::clamp(zeile, 0, Anzahl - 1);
    if (spalte != auswahlSpalte || zeile != auswahlZeile) {
        Waehle(spalte, zeile);
    }
}

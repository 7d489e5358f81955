#pragma once

// The 9 x 9 grid control and the drawing of one cell.
//
// The control holds no text: like an owner-drawn string grid it fills each cell with its
// background colour and then hands the cell to DrawCell, whose owner paints it from the game
// state. Selection works as in a string grid: mouse click, arrow keys, Home/End (first/last
// column), Page Up/Page Down (first/last row), Ctrl+Home/Ctrl+End (first/last cell).

#include "core/feld.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QPainter;

// What the drawing of one cell needs besides the cell itself.
struct TZellAnsicht
{
    bool Gewaehlt = false;       // it is the selected cell (Spalte, Zeile)
    bool ZeigKandidaten = false; // the candidate display is on
    bool FilterAktiv = false;
    int Filterziffer = 0;
    // The graded hint: 1 the cell lies in the unit the hint names, 2 the hint names the cell.
    int Tipp = 0;
    // The player's pause: the cell is shown empty and its name says "Pause" instead.
    bool Pause = false;
    // The hint's last level, while the candidates are shown: bit d set for the candidate d the
    // step strikes here, and for the candidate d the step rests on.
    std::uint16_t TippStreichen = 0;
    std::uint16_t TippUrsachen = 0;
    // The player's highlight of another cell than the selected one: 1 it shares a row, column
    // or box with it, 2 it holds the selected cell's digit, placed or as a note.
    int Hervorhebung = 0;
    // "Fehler zeigen" names the cell: a wrong digit, or an empty cell without a candidate.
    bool Fehler = false;
};

// One cell as the grid shows it: what its drawing and its spoken description are made of.
struct TZellInhalt
{
    TZelle Zelle;
    TZellAnsicht Ansicht;
};

// The cell's description for screen readers, with 1-based row and column, e.g.
// "Zeile 3, Spalte 5: 7, vorgegeben" or "Zeile 1, Spalte 2: leer, Kandidaten 1 4 9". It says
// the digit or "leer", "vorgegeben" for a locked given, "vom letzten Schritt markiert" for a
// cell marked by the step just shown, "Fehler" for a cell "Fehler zeigen" names, and for an empty
// cell, while the candidates are shown, its candidates ("keine Kandidaten" when none is left),
// those the hint marks ("zu streichen 4 9", "Ursache 4"), and the player's notes of an empty cell
// ("Notizen 3 7"). Neither the selection nor the highlight is part of it. During the pause it is
// only "Zeile 3, Spalte 5: Pause".
QString Zellname(int spalte, int zeile, const TZellInhalt& inhalt);

// Paints one cell into `rechteck`, in this order: selection fill, locked fill, highlight fill,
// marked fill, filter fills, the hint's frame, the mistake's red frame, then the digit or (display
// on) the candidates in a 3 x 3 arrangement, or (display off) the player's notes in the same places
// in their own colour; the candidates the hint marks in colours of their own, those to strike also
// struck through. `schrift` is the control's face; the digit is drawn bold at 18 points, candidates
// and notes in "Courier New" bold at 10 points. The box lines are not drawn here.
void ZeichneZelle(QPainter& maler,
                  const QRect& rechteck,
                  const TZelle& zelle,
                  const TZellAnsicht& ansicht,
                  const QFont& schrift);

// The fill of a highlighted cell (TZellAnsicht::Hervorhebung 1 or 2), and the colour notes
// are drawn in where it reads on their cell. Each fill stands apart from the yellow and the
// black it replaces by at least 3:1, and the digits drawn on it are made readable.
QColor Hervorhebungsfarbe(int hervorhebung);
QColor Notizfarbe();

// The four red box separators, 3 pixels wide, across a grid area of breite x hoehe pixels. On
// a scaled screen each is a band of the scaled width rounded to whole device pixels, the same
// for all four.
void ZeichneBlockgrenzen(QPainter& maler, int breite, int hoehe);

class TGitter : public QWidget
{
    Q_OBJECT

  public:
    static constexpr int Zellgroesse = 50;
    static constexpr int Linienbreite = 3;
    static constexpr int Anzahl = 9;
    // Side of the drawn cell area: (50 + 3) * 9 = 477.
    static constexpr int Flaeche = (Zellgroesse + Linienbreite) * Anzahl;

    explicit TGitter(QWidget* parent = nullptr);

    // Owner draw: called once per cell on every repaint, after the cell is filled yellow.
    std::function<void(QPainter&, int spalte, int zeile, const QRect&)> DrawCell;
    // What the owner shows in a cell. The grid reads it after every paint and tells assistive
    // technology which cells changed (name and value events) and where the selection went
    // (focus and selection events), so a screen reader hears what a player sees.
    std::function<TZellInhalt(int spalte, int zeile)> Inhalt;
    // A digit (0: clear) that assistive technology enters into a cell; the owner applies the
    // same rules as for a typed key.
    std::function<void(int spalte, int zeile, int ziffer)> Eintrag;
    // Called at the start of every paint. Whatever changes the grid repaints it, so the owner
    // learns here of every change and can bring what it shows beside the grid up to date.
    std::function<void()> VorMalen;
    // Called once, from the event loop, after the grid was first painted.
    std::function<void()> NachErstemBild;

    // Moves the selection without emitting SelectCell.
    void SetzeAuswahl(int spalte, int zeile);
    // Moves the selection as the player does, emitting SelectCell.
    void Waehle(int spalte, int zeile);
    int AuswahlSpalte() const { return auswahlSpalte; }
    int AuswahlZeile() const { return auswahlZeile; }
    static QRect Zellrechteck(int spalte, int zeile);
    // The whole control as it would be painted now.
    QImage Bild();
    // The cell as last painted; before the first paint, as the owner shows it now.
    TZellInhalt Gezeigt(int spalte, int zeile) const;

  signals:
    // The player moved the selection to (spalte, zeile).
    void SelectCell(int spalte, int zeile);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void Male(QPainter& maler);
    // Compares the cells just painted with those painted before and sends the accessibility
    // events for the differences and for a moved selection.
    void MeldeAenderungen();

    int auswahlSpalte = 0;
    int auswahlZeile = 0;
    // What the last paint showed, cell by cell in row order, with the names it had then.
    std::array<TZellInhalt, Anzahl * Anzahl> gezeigt{};
    std::array<QString, Anzahl * Anzahl> gezeigteNamen{};
    bool gemalt = false;
    // The cell last announced as selected; -1 when it is to be announced again.
    int gemeldeteAuswahl = -1;
};

#pragma once

// The 9 x 9 grid control and the drawing of one cell.
//
// The control holds no text: like an owner-drawn string grid it fills each cell with its
// background colour and then hands the cell to DrawCell, whose owner paints it from the game
// state. Selection works as in a string grid: mouse click, arrow keys, Home/End (first/last
// column), Page Up/Page Down (first/last row), Ctrl+Home/Ctrl+End (first/last cell).

#include "core/feld.h"

#include <QWidget>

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
};

// Paints one cell into `rechteck`, in this order: selection fill, locked fill, marked fill,
// filter fills, then the digit or (display on) the candidates in a 3 x 3 arrangement.
// `schrift` is the control's face; the digit is drawn bold at 18 points, candidates in
// "Courier New" bold at 10 points. The box lines are not drawn here.
void ZeichneZelle(QPainter& maler,
                  const QRect& rechteck,
                  const TZelle& zelle,
                  const TZellAnsicht& ansicht,
                  const QFont& schrift);

// The four red box separators, 3 pixels wide, across a grid area of breite x hoehe pixels.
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

    // Moves the selection without emitting SelectCell.
    void SetzeAuswahl(int spalte, int zeile);
    int AuswahlSpalte() const { return auswahlSpalte; }
    int AuswahlZeile() const { return auswahlZeile; }
    static QRect Zellrechteck(int spalte, int zeile);
    // The whole control as it would be painted now.
    QImage Bild();

  signals:
    // The player moved the selection to (spalte, zeile).
    void SelectCell(int spalte, int zeile);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Male(QPainter& maler);
    void Waehle(int spalte, int zeile);

    int auswahlSpalte = 0;
    int auswahlZeile = 0;
};

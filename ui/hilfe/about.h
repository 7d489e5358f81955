#pragma once

// The author dialog TAutor: a picture made for this program, with a hint naming its maker.

#include <QDialog>
#include <QPixmap>

class QLabel;

class TAutor : public QDialog
{
    Q_OBJECT

  public:
    explicit TAutor(QWidget* parent = nullptr);

    QLabel* Bild;

  protected:
    void showEvent(QShowEvent* event) override;
    // The picture's hint also comes by keyboard: on focus (Tab) and on Return, Enter or blank.
    bool eventFilter(QObject* objekt, QEvent* event) override;

  private:
    void ZeigeHinweis();
};

// The author picture, 150 x 156: a knobbler with a pencil over a small Sudoku, painted in code.
QPixmap MaleAutorbild();

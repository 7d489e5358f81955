#pragma once

// "Schritt erklären": a non-modal window beside the grid that explains, in plain sentences, the
// hint shown or the step just taken. The main window hands it finished texts (built by the
// engine) and it only shows them. The text sits in a read-only text view that screen readers
// read; a link under it opens the technique's page of the help file. Escape closes the window.

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QTextBrowser;

class TErklaerFenster : public QWidget
{
    Q_OBJECT

  public:
    explicit TErklaerFenster(QWidget* parent = nullptr);

    QLabel* Ueberschrift; // what the text is about, e.g. "Letzter Schritt"
    QTextBrowser* Text;   // the explanation

    // Shows `erklaerung` (plain text, one paragraph per line) under `ueberschrift`. When
    // `thema` is not empty, a link below opens that topic of the help file "knobelhilfe.hlp"
    // in the help window; `technik` names it.
    void Zeige(const QString& ueberschrift,
               const QString& erklaerung,
               const QString& technik = {},
               const QString& thema = {});
    // The topic the link opens; empty when there is no link.
    QString Thema() const { return thema; }
    // Opens the linked topic in the help window (what a click on the link does).
    void ZeigeHilfe();
    // Brings the window to the front with the focus in the text, as when it is opened from the
    // keyboard.
    void NimmFokus();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString thema;
};

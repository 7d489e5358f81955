#pragma once

// Small helpers that the three secondary dialogs share for their fixed looks.

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QWidget;

// Fills the widget's background with `farbe` (window and edit backgrounds alike).
void FaerbeHintergrund(QWidget* widget, const QColor& farbe);

// Sets the colour of a label's or view's text.
void FaerbeText(QWidget* widget, const QColor& farbe);

// Centres a top-level window on its screen.
void ZentriereAufBildschirm(QWidget* fenster);

// A bevelled panel: outer bevel lowered, inner bevel raised.
QFrame* ErzeugePanel(QWidget* eltern, const QString& name, int x, int y, int breite, int hoehe);

// A bold or plain font of a layout face ("Kids", "MS Sans Serif" ...) `pixel` pixels high.
QFont SchriftInPixeln(const QString& gesicht, int pixel, bool fett);

// Window flags of a dialog with a title bar that holds only the system menu and close box.
inline constexpr Qt::WindowFlags DialogRahmen =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

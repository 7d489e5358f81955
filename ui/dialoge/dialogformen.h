#pragma once

// Small helpers that the three secondary dialogs share for their fixed looks.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QFrame;

// Fills the widget's background with `farbe` (window and edit backgrounds alike).
void FaerbeHintergrund(QWidget* widget, const QColor& farbe);

// Sets the colour of a label's or view's text.
void FaerbeText(QWidget* widget, const QColor& farbe);

// Centres a top-level window on its screen.
void ZentriereAufBildschirm(QWidget* fenster);

// A bevelled panel: outer bevel lowered, inner bevel raised.
QFrame* ErzeugePanel(QWidget* eltern, const QString& name, int x, int y, int breite, int hoehe);

// A bold or plain font of a layout face ("Kids", "MS Sans Serif" ...) `pixel` pixels high; the
// faces are mapped onto installed ones by RichteSchriftenEin.
QFont SchriftInPixeln(const QString& gesicht, int pixel, bool fett);

// Window flags of a dialog with a title bar that holds only the system menu and close box.
inline constexpr Qt::WindowFlags DialogRahmen =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The one child dialog of type T of `eltern`, made on first use with `eltern` as its parent and
// kept for the rest of the run.
template <typename T, typename... Argumente>
T* EinzigesKind(QWidget* eltern, Argumente... argumente)
{
    T* kind = eltern->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    if (kind == nullptr) {
        kind = new T(argumente..., eltern);
    }
    return kind;
}

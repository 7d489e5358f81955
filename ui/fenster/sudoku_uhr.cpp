// The playing clock at the end of the filter bar and the player's pause.
#include "ui/fenster/sudoku.h"

#include "core/kandidaten.h"
#include "search/suche.h"
#include "ui/fenster/gitter.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

void TSG::ErzeugeSpieluhr()
{
    // The free end of the filter bar, right of its last button; the buttons keep their places.
    int belegt = 0;
    for (QAction* eintrag : ToolBar2->actions()) {
        if (const QWidget* widget = ToolBar2->widgetForAction(eintrag); widget != nullptr) {
            belegt += widget->width();
        }
    }
    Spielzeit = new QLabel(ToolBar2);
    Spielzeit->setObjectName(QStringLiteral("Spielzeit"));
    Spielzeit->setTextFormat(Qt::PlainText);
    Spielzeit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Spielzeit->setFixedSize(std::max(0, ToolBar2->width() - belegt), 38);
    Spielzeit->setToolTip(QStringLiteral("Spielzeit"));
    ToolBar2->addWidget(Spielzeit);

    Sekundentakt = new QTimer(this);
    Sekundentakt->setObjectName(QStringLiteral("Sekundentakt"));
    Sekundentakt->setSingleShot(true);
    connect(Sekundentakt, &QTimer::timeout, this, &TSG::ZeigeSpielzeit);

    // A sign in the middle of the grid, which shows its cells empty meanwhile; clicks go through
    // to the grid.
    Pausenschild = new QLabel(QStringLiteral("Pause"), centralWidget());
    Pausenschild->setObjectName(QStringLiteral("Pausenschild"));
    Pausenschild->setAlignment(Qt::AlignCenter);
    Pausenschild->setAttribute(Qt::WA_TransparentForMouseEvents);
    Pausenschild->setFrameShape(QFrame::Box);
    Pausenschild->setLineWidth(3);
    Pausenschild->setMargin(8);
    QFont schrift = Pausenschild->font();
    schrift.setPixelSize(48);
    schrift.setBold(true);
    Pausenschild->setFont(schrift);
    QPalette farben = Pausenschild->palette();
    farben.setColor(QPalette::WindowText, QColor(0, 0, 255));
    farben.setColor(QPalette::Window, QColor(Qt::white));
    Pausenschild->setPalette(farben);
    Pausenschild->setAutoFillBackground(true);
    Pausenschild->adjustSize();
    Pausenschild->move(Ausgabe->geometry().center() - Pausenschild->rect().center());
    Pausenschild->hide();

    ZeigeSpielzeit();
}

void TSG::StarteSpieluhr()
{
    Spieluhr.Starte();
    // An empty grid is no puzzle yet, and a solved one is done.
    const int n = ZaehleFelder(Feld);
    if (n == 0 || (n == 81 && !SucheKonflikt(Feld))) {
        Spieluhr.Stoppe();
    }
    ZeigeSpielzeit();
}

void TSG::ZeigeSpielzeit()
{
    const std::int64_t millisekunden = Spieluhr.Millisekunden();
    const QString text = Spielzeittext(millisekunden);
    if (Spielzeit->text() != text || Spielzeit->accessibleName().isEmpty()) {
        Spielzeit->setText(text);
        Spielzeit->setAccessibleName(QStringLiteral("Spielzeit ") + text);
    }
    if (Spieluhr.Zaehlt() && isVisible() && !isMinimized()) {
        // Due just after the next full second, so the display turns with it.
        Sekundentakt->start(static_cast<int>(1000 - millisekunden % 1000));
    } else {
        Sekundentakt->stop();
    }
}

void TSG::PauseClick()
{
    if (Befehl(QStringLiteral("Pause"))->isChecked()) {
        Spieluhr.Pausiere();
    } else {
        Spieluhr.SetzeFort();
    }
    Pausenschild->setVisible(Pausiert());
    Ausgabe->update();
    ZeigeSpielzeit();
}

void TSG::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ZeigeSpielzeit();
}

void TSG::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    ZeigeSpielzeit();
}

void TSG::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && Spielzeit != nullptr) {
        ZeigeSpielzeit();
    }
}

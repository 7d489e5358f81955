// Access without the mouse and without seeing the grid: the grid's accessible table and what
// it reads, the digit filter in the menu, readable status colours.
#include "ui/fenster/sudoku.h"

#include "stepsolver/tipp.h"
#include "ui/basis/farben.h"
#include "ui/fenster/gitter.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

TZellInhalt TSG::AusgabeInhalt(int spalte, int zeile) const
{
    TZellInhalt inhalt;
    inhalt.Zelle = Feld[spalte][zeile];
    inhalt.Ansicht.Gewaehlt = spalte == Spalte && zeile == Zeile;
    inhalt.Ansicht.ZeigKandidaten = Befehl(QStringLiteral("ZeigKandidaten"))->isChecked();
    inhalt.Ansicht.FilterAktiv = FilterAktiv;
    inhalt.Ansicht.Filterziffer = Filterziffer;
    inhalt.Ansicht.Hervorhebung = Hervorhebung(spalte, zeile);
    if (TippGilt()) {
        // Level 1 frames the unit; from level 2 on the cells it names stand out within it.
        const TOrt ort{spalte, zeile};
        const std::vector<TOrt> einheit = TippFelder(Tipp, 1);
        const std::vector<TOrt> zellen = TippFelder(Tipp, TippStufe);
        if (std::find(einheit.begin(), einheit.end(), ort) != einheit.end()) {
            inhalt.Ansicht.Tipp = 1;
        }
        if (TippStufe > 1 && std::find(zellen.begin(), zellen.end(), ort) != zellen.end()) {
            inhalt.Ansicht.Tipp = 2;
        }
    }
    return inhalt;
}

void TSG::RichteZugangEin()
{
    Ausgabe->Inhalt = [this](int spalte, int zeile) { return AusgabeInhalt(spalte, zeile); };
    // A digit entered through assistive technology: select the cell, then as typed.
    Ausgabe->Eintrag = [this](int spalte, int zeile, int ziffer) {
        AusgabeSelectCell(spalte, zeile);
        FormKeyPress(ziffer == 0 ? QChar(u' ') : QChar(static_cast<char16_t>(u'0' + ziffer)));
    };

    // The status bar's text in the desktop's colour where that reads on red, else darker or
    // lighter until it does.
    QPalette farben = StatusAnzeige->palette();
    farben.setColor(QPalette::WindowText,
                    LesbareFarbe(farben.color(QPalette::WindowText), QColor(255, 0, 0)));
    StatusAnzeige->setPalette(farben);
    StatusAnzeige->setAccessibleName(QStringLiteral("Statuszeile"));
    if (auto* meldung = StatusAnzeige->findChild<QLabel*>(QStringLiteral("Panel0"))) {
        meldung->setAccessibleName(QStringLiteral("Meldung"));
    }
    if (auto* stufe = StatusAnzeige->findChild<QLabel*>(QStringLiteral("Panel1"))) {
        stufe->setAccessibleDescription(QStringLiteral("Schwierigkeitsstufe"));
    }

    ErzeugeFiltermenue();
    ErzeugeKomfortmenue();
}

void TSG::ErzeugeFiltermenue()
{
    // "&Options" / "&Ziffernfilter": the ten filter buttons as menu items with Ctrl+1 .. Ctrl+9
    // and Ctrl+0. Each triggers its button, so both do exactly the same. Its letter Z is the one
    // no other item of the menu has.
    QMenu* optionen = nullptr;
    for (QAction* punkt : menuBar()->actions()) {
        if (punkt->menu() != nullptr && punkt->text() == QLatin1String("&Options")) {
            optionen = punkt->menu();
        }
    }
    if (optionen == nullptr) {
        return;
    }
    optionen->addSeparator();
    QMenu* filter = optionen->addMenu(QStringLiteral("&Ziffernfilter"));
    filter->setObjectName(QStringLiteral("Filtermenue"));
    auto* gruppe = new QActionGroup(filter);
    gruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int n = 1; n <= 10; ++n) {
        QAction* knopf = Befehl(QStringLiteral("ToolButtonZ%1").arg(n));
        const QString text =
            n <= 9 ? QStringLiteral("Filter auf &%1er").arg(n) : QStringLiteral("Filter &löschen");
        if (n == 10) {
            filter->addSeparator();
        }
        QAction* punkt = filter->addAction(text);
        punkt->setObjectName(QStringLiteral("FilterZ%1").arg(n));
        punkt->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n % 10)));
        if (n <= 9) {
            punkt->setCheckable(true);
            gruppe->addAction(punkt);
        }
        connect(punkt, &QAction::triggered, knopf, &QAction::trigger);
        Befehle.insert(punkt->objectName(), punkt);
    }
    // The check marks show the filter now on whenever the menu opens.
    connect(filter, &QMenu::aboutToShow, this, [this] {
        for (int n = 1; n <= 9; ++n) {
            Befehl(QStringLiteral("FilterZ%1").arg(n))
                ->setChecked(FilterAktiv && Filterziffer == n);
        }
    });
}

// Access without the mouse and without seeing the grid: the grid's accessible table and what
// it reads, the digit filter in the menu, readable status colours.
#include "ui/fenster/sudoku.h"

#include "ui/basis/farben.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/zugangsereignis.h"
#include "ui/hilfe/erklaerfenster.h"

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
    if (Pausiert()) {
        // Nothing of the puzzle shows: an empty cell without candidates; only the selection.
        inhalt.Zelle = TZelle{};
        inhalt.Ansicht.Pause = true;
        return inhalt;
    }
    inhalt.Ansicht.ZeigKandidaten = Befehl(QStringLiteral("ZeigKandidaten"))->isChecked();
    inhalt.Ansicht.FilterAktiv = FilterAktiv;
    inhalt.Ansicht.Filterziffer = Filterziffer;
    inhalt.Ansicht.Hervorhebung = Hervorhebung(spalte, zeile);
    inhalt.Ansicht.Fehler = FehlerGelten() && FehlerFelder.Hat(FeldBei(zeile, spalte));
    if (TippGilt() && TippFehler.Gefunden()) {
        // A mistake: level 2 frames its unit, level 3 its cell.
        const int feld = FeldBei(zeile, spalte);
        if (TippStufe >= 2 && EinheitMenge(TippFehler.Einheit).Hat(feld)) {
            inhalt.Ansicht.Tipp = 1;
        }
        if (TippStufe >= 3 && feld == TippFehler.Feld) {
            inhalt.Ansicht.Tipp = 2;
        }
    } else if (TippGilt()) {
        // Level 1 frames the unit; from level 2 on the cells it names stand out within it.
        const TOrt ort{spalte, zeile};
        const std::vector<TOrt> einheit = LeiterTippFelder(Tipp, 1);
        const std::vector<TOrt> zellen = LeiterTippFelder(Tipp, TippStufe);
        if (std::find(einheit.begin(), einheit.end(), ort) != einheit.end()) {
            inhalt.Ansicht.Tipp = 1;
        }
        if (TippStufe > 1 && std::find(zellen.begin(), zellen.end(), ort) != zellen.end()) {
            inhalt.Ansicht.Tipp = 2;
        }
        if (TippStufe == LeiterTippStufen && inhalt.Ansicht.ZeigKandidaten) {
            // The last level marks the candidates to strike and those the step rests on.
            const int feld = FeldVon(ort);
            for (const TStreichung& s : Tipp.Befund.Streichungen) {
                if (s.Feld == feld) {
                    inhalt.Ansicht.TippStreichen = s.Ziffern;
                }
            }
            for (const TKandidat& k : Tipp.Befund.Ursachen) {
                if (k.Feld == feld) {
                    inhalt.Ansicht.TippUrsachen |= ZiffernBit(k.Ziffer);
                }
            }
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
        // Screen readers ignore a label's new name; every message is announced as well.
        LiesNamenVor(meldung, [this](const QString& text) { Melde(text); });
    }
    if (auto* stufe = StatusAnzeige->findChild<QLabel*>(QStringLiteral("Panel1"))) {
        stufe->setAccessibleDescription(QStringLiteral("Schwierigkeitsstufe"));
    }
    // The announcements' object: never shown, only heard (SendeAnsage).
    auto* ansage = new QWidget(this);
    ansage->setObjectName(QStringLiteral("Ansage"));
    ansage->hide();

    ErzeugeFiltermenue();
    ErzeugeKomfortmenue();

    // "Schritt erklären" from the menu or with Ctrl+E: the window it opens takes the focus, so
    // that the screen reader reads the explanation at once. A hint or a step that only updates
    // the open window leaves the focus in the grid.
    if (QAction* erklaeren = Befehl(QStringLiteral("Erklaeren"))) {
        connect(erklaeren, &QAction::triggered, this, [this] {
            if (auto* fenster =
                    findChild<TErklaerFenster*>(QString(), Qt::FindDirectChildrenOnly)) {
                fenster->NimmFokus();
            }
        });
    }
}

void TSG::Melde(const QString& satz)
{
    SendeAnsage(findChild<QWidget*>(QStringLiteral("Ansage"), Qt::FindDirectChildrenOnly), satz);
}

QMenu* TSG::OptionenMenue() const
{
    QMenu* optionen = nullptr;
    for (QAction* punkt : menuBar()->actions()) {
        if (punkt->menu() != nullptr && punkt->text() == QLatin1String("&Options")) {
            optionen = punkt->menu();
        }
    }
    return optionen;
}

void TSG::ErzeugeFiltermenue()
{
    // "&Options" / "&Ziffernfilter": the ten filter buttons as menu items with Ctrl+1 .. Ctrl+9
    // and Ctrl+0. Each triggers its button, so both do exactly the same. Its letter Z is the one
    // no other item of the menu has.
    QMenu* optionen = OptionenMenue();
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

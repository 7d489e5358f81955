#include "ui/fenster/sudoku.h"

#include "core/kandidaten.h"
#include "search/suche.h"
#include "ui/basis/schriften.h"
#include "ui/dialoge/dialoge.h"
#include "ui/dialoge/dialogformen.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/zugang.h"
#include "ui/fenster/zugangsereignis.h"
#include "ui/hilfe/about.h"
#include "ui/hilfe/hilferegeln.h"
#include "ui/hilfe/info.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace
{

using THandler = void (TSG::*)();

enum class TArt
{
    Befehl,
    Schalter, // check item
    Radio     // one of the level items
};

// One row of the command table: a menu item, its tool button, or both, and their handler. A
// row names the fields it sets; the others keep the values given here.
struct TBefehlEintrag
{
    const char* Menue;                // top-level menu caption; nullptr: a command on the menu bar
    const char* Untermenue = nullptr; // submenu caption, or nullptr
    const char* Name;                 // the menu item's name
    const char* Text;
    const char* Kuerzel = ""; // shortcut, or ""
    bool Trenner = false;     // a separator stands before the item
    TArt Art = TArt::Befehl;
    bool Ein = true;    // menu item enabled at start-up
    bool Haken = false; // menu item checked at start-up
    int Knopf = 0;      // number n of the tool button "ToolButton<n>", 0 for none
    const char* Hinweis = "";
    const char* KnopfKuerzel = ""; // the tool button's own shortcut, or ""
    int Bild = 0;                  // picture index in the command pictures
    bool KnopfEin = true;          // tool button enabled at start-up
    THandler Handler;
};

constexpr const char* Datei = "&Datei";
constexpr const char* Optionen = "&Options";
constexpr const char* Bearbeiten = "&Bearbeiten";
constexpr const char* Hilfe = "&Hilfe";
constexpr const char* Drucken = "&Drucken";
constexpr const char* Exportieren = "&Exportieren";

// clang-format off
const TBefehlEintrag Befehlstabelle[] = {
    {.Menue = Datei, .Name = "Neu", .Text = "&Neu", .Kuerzel = "Ctrl+N", .Knopf = 1,
     .Hinweis = "Sudoku löschen", .Bild = 2, .Handler = &TSG::NeuClick},
    {.Menue = Datei, .Name = "Lesen", .Text = "&Öffnen", .Kuerzel = "Ctrl+O", .Knopf = 3,
     .Hinweis = "Sudoku öffnen", .Bild = 3, .Handler = &TSG::LesenClick},
    {.Menue = Datei, .Name = "Speichern", .Text = "&Speichern", .Kuerzel = "Ctrl+S", .Knopf = 5,
     .Hinweis = "Sudoku speichern", .Bild = 4, .Handler = &TSG::SpeichernClick},
    {.Menue = Datei, .Untermenue = Drucken, .Name = "Aufgabe", .Text = "&Aufgabe...",
     .Kuerzel = "Ctrl+P", .Knopf = 7, .Hinweis = "Sudoku drucken", .Bild = 5,
     .Handler = &TSG::AufgabeClick},
    {.Menue = Datei, .Untermenue = Drucken, .Name = "MitKandidaten",
     .Text = "&mit Möglichkeiten...", .Handler = &TSG::AufgabeClick},
    {.Menue = Datei, .Untermenue = Drucken, .Name = "Loesung", .Text = "&Lösung...",
     .Handler = &TSG::AufgabeClick},
    {.Menue = Datei, .Untermenue = Exportieren, .Name = "ExportAufgabe", .Text = "&Aufgabe",
     .Knopf = 9, .Hinweis = "Sudoku exportieren", .Bild = 6, .Handler = &TSG::ExportierenClick},
    {.Menue = Datei, .Untermenue = Exportieren, .Name = "ExportMoe",
     .Text = "&mit Möglichkeiten...", .Handler = &TSG::ExportierenClick},
    {.Menue = Datei, .Untermenue = Exportieren, .Name = "ExportLoesung", .Text = "&Lösung...",
     .Handler = &TSG::ExportierenClick},
    {.Menue = Datei, .Name = "Raetselheft", .Text = "&Rätselheft drucken …",
     .Handler = &TSG::RaetselheftClick},
    {.Menue = Datei, .Name = "SpielstandSpeichern", .Text = "Spielstand s&peichern …",
     .Handler = &TSG::SpielstandSpeichernClick},
    {.Menue = Datei, .Name = "SpielstandOeffnen", .Text = "Spielstand ö&ffnen …",
     .Handler = &TSG::SpielstandOeffnenClick},
    {.Menue = Datei, .Name = "Beenden", .Text = "&Beenden", .Kuerzel = "Ctrl+Q", .Trenner = true,
     .Knopf = 15, .Hinweis = "Programmende", .Bild = 7, .Handler = &TSG::BeendenClick},
    {.Menue = nullptr, .Name = "Start", .Text = "&Start", .Knopf = 17,
     .Hinweis = "Sudoku generieren", .Bild = 8, .Handler = &TSG::StartClick},
    {.Menue = Optionen, .Name = "Leicht", .Text = "&Leicht", .Art = TArt::Radio,
     .Handler = &TSG::LeichtClick},
    {.Menue = Optionen, .Name = "Standard", .Text = "&Standard", .Art = TArt::Radio,
     .Handler = &TSG::StandardClick},
    {.Menue = Optionen, .Name = "Schwierig", .Text = "Sch&wierig", .Art = TArt::Radio,
     .Handler = &TSG::SchwierigClick},
    {.Menue = Optionen, .Name = "Experte", .Text = "&Experte", .Art = TArt::Radio,
     .Handler = &TSG::ExperteClick},
    {.Menue = Optionen, .Name = "Extrem", .Text = "E&xtrem", .Art = TArt::Radio,
     .Handler = &TSG::ExtremClick},
    {.Menue = Optionen, .Name = "Genie", .Text = "&Genie", .Art = TArt::Radio,
     .Handler = &TSG::GenieClick},
    {.Menue = Optionen, .Name = "Wahnsinn", .Text = "&Wahnsinn", .Art = TArt::Radio,
     .Handler = &TSG::WahnsinnClick},
    {.Menue = Optionen, .Name = "NachSchwierigkeit", .Text = "&Rätsel nach Schwierigkeit …",
     .Trenner = true, .Handler = &TSG::NachSchwierigkeitClick},
    {.Menue = Optionen, .Name = "ZeigKandidaten", .Text = "zeige Möglichkeiten",
     .Kuerzel = "Ctrl+W", .Trenner = true, .Art = TArt::Schalter, .Knopf = 23,
     .Hinweis = "zeige die Kandidaten", .Bild = 11, .Handler = &TSG::ZeigKandidatenClick},
    {.Menue = Optionen, .Name = "Lock", .Text = "&Felder sperren", .Kuerzel = "Ctrl+L", .Knopf = 19,
     .Hinweis = "Felder sperren", .Bild = 9, .Handler = &TSG::LockClick},
    {.Menue = Optionen, .Name = "UnLock", .Text = "Felder &freigeben", .Kuerzel = "Ctrl+U",
     .Knopf = 21, .Hinweis = "Felder freigeben", .Bild = 10, .Handler = &TSG::UnLockClick},
    {.Menue = Optionen, .Name = "Eindeutig", .Text = "&eindeutiges Sudoku", .Art = TArt::Schalter,
     .Haken = true, .Handler = &TSG::EindeutigClick},
    {.Menue = Bearbeiten, .Name = "Loesen", .Text = "nächsten Schritt lösen", .Kuerzel = "F11",
     .Ein = false, .Knopf = 25, .Hinweis = "nächsten Schritt lösen", .Bild = 12, .KnopfEin = false,
     .Handler = &TSG::LoesenClick},
    {.Menue = Bearbeiten, .Name = "Back", .Text = "rückgängig", .Kuerzel = "Ctrl+Z", .Ein = false,
     .Knopf = 11, .Hinweis = "rückgängig", .KnopfKuerzel = "Alt+Backspace", .KnopfEin = false,
     .Handler = &TSG::BackClick},
    {.Menue = Bearbeiten, .Name = "Widerrufen", .Text = "&widerrufen", .Kuerzel = "Shift+Ctrl+Z",
     .Knopf = 13, .Hinweis = "widerrufen", .KnopfKuerzel = "Ctrl+Y", .Bild = 1, .KnopfEin = false,
     .Handler = &TSG::WiderrufenClick},
    {.Menue = Bearbeiten, .Name = "Kopieren", .Text = "Rätsel &kopieren", .Kuerzel = "Ctrl+C",
     .Trenner = true, .Handler = &TSG::KopierenClick},
    {.Menue = Bearbeiten, .Name = "Einfuegen", .Text = "Rätsel ei&nfügen", .Kuerzel = "Ctrl+V",
     .Handler = &TSG::EinfuegenClick},
    {.Menue = Bearbeiten, .Name = "SudokuLoesen", .Text = "Sudoku lösen", .Kuerzel = "F1",
     .Trenner = true, .Knopf = 27, .Hinweis = "Sudoku lösen", .Bild = 13,
     .Handler = &TSG::SudokuLoesenClick},
    {.Menue = Bearbeiten, .Name = "Tipp", .Text = "&Tipp", .Kuerzel = "F9", .Trenner = true,
     .Ein = false, .KnopfEin = false, .Handler = &TSG::TippClick},
    {.Menue = Bearbeiten, .Name = "Erklaeren", .Text = "Schritt &erklären", .Kuerzel = "Ctrl+E",
     .Handler = &TSG::ErklaerenClick},
    {.Menue = Bearbeiten, .Name = "Bewerten", .Text = "Rätsel &bewerten", .Kuerzel = "Ctrl+B",
     .Handler = &TSG::BewertenClick},
    {.Menue = Bearbeiten, .Name = "Pause", .Text = "&Pause", .Kuerzel = "Pause", .Trenner = true,
     .Art = TArt::Schalter, .Handler = &TSG::PauseClick},
    {.Menue = Bearbeiten, .Name = "FehlerZeigen", .Text = "Fehler &zeigen", .Kuerzel = "Ctrl+F",
     .Handler = &TSG::FehlerZeigenClick},
    {.Menue = Hilfe, .Name = "Hinweise", .Text = "&Hinweise", .Knopf = 29, .Hinweis = "Hinweise",
     .Bild = 14, .Handler = &TSG::HinweiseClick},
    {.Menue = Hilfe, .Name = "Info", .Text = "&Info", .Trenner = true, .Knopf = 31,
     .Hinweis = "Info", .Bild = 15, .Handler = &TSG::InfoClick},
};
// clang-format on

constexpr int Trennerbreite = 8;

QWidget* Trenner(QToolBar* leiste, int nummer)
{
    auto* trenner = new QWidget(leiste);
    trenner->setObjectName(QStringLiteral("ToolButton%1").arg(nummer));
    trenner->setFixedWidth(Trennerbreite);
    return trenner;
}

QColor Farbe(Qt::GlobalColor farbe)
{
    return QColor(farbe);
}

void SetzeHintergrund(QWidget* widget, const QColor& farbe)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, farbe);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The commands that change the puzzle or what the grid shows of it; the pause refuses them.
bool AendertRaetsel(THandler handler)
{
    const THandler aendernde[] = {&TSG::NeuClick,
                                  &TSG::LesenClick,
                                  &TSG::SpielstandOeffnenClick,
                                  &TSG::StartClick,
                                  &TSG::LockClick,
                                  &TSG::UnLockClick,
                                  &TSG::LoesenClick,
                                  &TSG::BackClick,
                                  &TSG::WiderrufenClick,
                                  &TSG::EinfuegenClick,
                                  &TSG::SudokuLoesenClick,
                                  &TSG::TippClick};
    return std::find(std::begin(aendernde), std::end(aendernde), handler) != std::end(aendernde);
}

// Runs `handler` when `aktion` is triggered, with Sender set to the action; during the pause
// a command that changes the puzzle beeps instead.
void Verbinde(TSG& fenster, QAction* aktion, THandler handler)
{
    QObject::connect(aktion, &QAction::triggered, &fenster, [&fenster, handler, aktion] {
        if (fenster.Pausiert() && AendertRaetsel(handler)) {
            beep();
            return;
        }
        fenster.Sender = aktion;
        (fenster.*handler)();
    });
}

// The menu item of row `e`, registered under its name and placed in its menu or submenu (each
// made on first use, kept in `menues` by caption path), after a separator where the row asks
// for one; a row without a menu goes onto the menu bar itself.
QAction* ErzeugeMenuepunkt(TSG& fenster, const TBefehlEintrag& e, QHash<QString, QMenu*>& menues)
{
    auto* punkt = new QAction(QString::fromUtf8(e.Text), &fenster);
    punkt->setObjectName(QString::fromUtf8(e.Name));
    if (*e.Kuerzel != '\0') {
        punkt->setShortcut(QKeySequence(QString::fromUtf8(e.Kuerzel)));
    }
    punkt->setCheckable(e.Art != TArt::Befehl);
    punkt->setChecked(e.Haken);
    punkt->setEnabled(e.Ein);
    Verbinde(fenster, punkt, e.Handler);
    fenster.Befehle.insert(punkt->objectName(), punkt);

    if (e.Menue == nullptr) {
        fenster.menuBar()->addAction(punkt);
        return punkt;
    }
    const QString pfad = QString::fromUtf8(e.Menue);
    QMenu*& menue = menues[pfad];
    if (menue == nullptr) {
        menue = fenster.menuBar()->addMenu(pfad);
    }
    QMenu* ziel = menue;
    if (e.Untermenue != nullptr) {
        const QString unterpfad = pfad + QLatin1Char('/') + QString::fromUtf8(e.Untermenue);
        QMenu*& unter = menues[unterpfad];
        if (unter == nullptr) {
            unter = menue->addMenu(QString::fromUtf8(e.Untermenue));
        }
        ziel = unter;
    }
    if (e.Trenner) {
        ziel->addSeparator();
    }
    ziel->addAction(punkt);
    return punkt;
}

// The action of row `e`'s tool button "ToolButton<n>": its own enabled state, the same handler.
// Undo and redo have keys of their own on the button: their menu items follow the candidate
// display (undo) or stay on, the buttons follow the history, so the buttons' keys undo and redo
// while the menu items are off.
QAction* ErzeugeKnopfbefehl(TSG& fenster, const TBefehlEintrag& e)
{
    auto* knopf = new QAction(Befehlsbild(e.Bild), QString::fromUtf8(e.Hinweis), &fenster);
    knopf->setObjectName(QStringLiteral("ToolButton%1").arg(e.Knopf));
    knopf->setToolTip(QString::fromUtf8(e.Hinweis));
    knopf->setEnabled(e.KnopfEin);
    if (*e.KnopfKuerzel != '\0') {
        knopf->setShortcut(QKeySequence(QString::fromUtf8(e.KnopfKuerzel)));
    }
    Verbinde(fenster, knopf, e.Handler);
    fenster.Befehle.insert(knopf->objectName(), knopf);
    return knopf;
}

// Tool bar 1: the buttons in the order of their numbers, an 8-pixel separator between two. Tab
// leads from the grid to them; the blank clicks the button with the focus.
void FuelleBefehlsleiste(QToolBar* leiste, const QHash<int, QAction*>& knoepfe)
{
    for (int nummer = 1; nummer <= 31; nummer += 2) {
        if (nummer > 1) {
            leiste->addWidget(Trenner(leiste, nummer - 1));
        }
        auto* knopf = new QToolButton(leiste);
        knopf->setObjectName(QStringLiteral("ToolButton%1").arg(nummer));
        knopf->setDefaultAction(knoepfe.value(nummer));
        knopf->setFixedSize(23, 22);
        knopf->setFocusPolicy(Qt::TabFocus);
        knopf->setAutoRaise(true);
        leiste->addWidget(knopf);
    }
}

// Tool bar 2: the digit filter, "ToolButtonZ1" .. "ToolButtonZ10".
void FuelleFilterleiste(TSG& fenster)
{
    QToolBar* leiste = fenster.ToolBar2;
    for (int n = 1; n <= 10; ++n) {
        if (n > 1) {
            leiste->addWidget(Trenner(leiste, 30 + 2 * n - 2));
        }
        const QString name = QStringLiteral("ToolButtonZ%1").arg(n);
        const QString hinweis =
            n <= 9 ? QStringLiteral("Filter auf %1er").arg(n) : QStringLiteral("Filter löschen");
        auto* aktion = new QAction(Filterbild(n - 1), hinweis, &fenster);
        aktion->setObjectName(name);
        aktion->setToolTip(hinweis);
        Verbinde(fenster, aktion, n <= 9 ? &TSG::FilterClick : &TSG::ToolButtonZ10Click);
        fenster.Befehle.insert(name, aktion);
        auto* knopf = new QToolButton(leiste);
        knopf->setObjectName(name);
        knopf->setDefaultAction(aktion);
        knopf->setFixedSize(39, 38);
        knopf->setIconSize(QSize(32, 32));
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setAutoRaise(true);
        leiste->addWidget(knopf);
    }
}
} // namespace

TSG::TSG(QWidget* parent) : QMainWindow(parent), Zufall(ZufallAusUhr())
{
    RichteSchriftenEin();
    InstalliereZugang();
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(11);
    setFont(schrift);

    // Fixed size, no maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ErzeugeBedienelemente();
    ErzeugeBefehle();
    RichteZugangEin();
    ErzeugeSpieluhr();
    Ausgabe->NachErstemBild = [this] { NachErstemBild(); };
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("Sudoku"));
    if (const QScreen* bildschirm = screen(); bildschirm != nullptr) {
        move(bildschirm->availableGeometry().center() - frameGeometry().center());
    }

    // The grid: empty, every candidate string full (TFeld starts that way).
    Feld = TFeld{};
    qApp->installEventFilter(this); // key preview
    Spalte = 4;
    Zeile = 4;
    WaehleFeld(Spalte, Zeile);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Gitterbau.BauePermutationen();
    QApplication::restoreOverrideCursor();
}

void TSG::NachErstemBild()
{
    // What the first picture of the window does not show: the window's icon, the mouse cursors
    // of the tool bars and the three dialogs the program keeps for its whole run (the author's
    // picture, the about dialog, the rules), made in that order. Done once the grid is on the
    // screen, so that the window appears sooner; each bar's buttons share one cursor.
    setWindowIcon(Fenstersymbol());
    ToolBar1->setCursor(Zeiger(1));
    const QCursor zeigefinger = Zeiger(2);
    const QCursor auswahl = Zeiger(3);
    for (QToolBar* leiste : {ToolBar1, ToolBar2}) {
        for (QToolButton* knopf : leiste->findChildren<QToolButton*>(
                 QRegularExpression(QStringLiteral("^ToolButton")), Qt::FindDirectChildrenOnly)) {
            knopf->setCursor(leiste == ToolBar1 ? zeigefinger : auswahl);
        }
    }
    EinzigesKind<TInfoBox>(this, EinzigesKind<TAutor>(this));
    EinzigesKind<TRegelnBox>(this);
}

TSG::~TSG()
{
    qApp->removeEventFilter(this);
}

void TSG::ErzeugeBedienelemente()
{
    auto* flaeche = new QWidget(this);
    SetzeHintergrund(flaeche, Farbe(Qt::blue));
    setCentralWidget(flaeche);

    CoolBar1 = new QWidget(flaeche);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    CoolBar1->setGeometry(0, 0, 510, 80);
    SetzeHintergrund(CoolBar1, QColor(192, 192, 192));
    ToolBar1 = new QToolBar(CoolBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(2, 2, 506, 26);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar2 = new QToolBar(CoolBar1);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setGeometry(2, 30, 506, 46);
    ToolBar2->setIconSize(QSize(32, 32));
    for (QToolBar* leiste : {ToolBar1, ToolBar2}) {
        // Fixed bands: no grip, and the buttons and separators set the spacing alone.
        leiste->setMovable(false);
        leiste->setFloatable(false);
        leiste->setContentsMargins(0, 0, 0, 0);
        leiste->layout()->setContentsMargins(0, 0, 0, 0);
        leiste->layout()->setSpacing(0);
    }

    Ausgabe = new TGitter(flaeche);
    Ausgabe->setObjectName(QStringLiteral("Ausgabe"));
    Ausgabe->setGeometry(16, 91, 479, 479);
    Ausgabe->DrawCell = [this](QPainter& maler, int spalte, int zeile, const QRect& r) {
        AusgabeDrawCell(maler, spalte, zeile, r);
    };
    connect(Ausgabe, &TGitter::SelectCell, this, &TSG::AusgabeSelectCell);
    Ausgabe->VorMalen = [this] {
        FolgeFehlern();
        FolgeGitter();
    };

    TippAnzeige = new QLabel(flaeche);
    TippAnzeige->setObjectName(QStringLiteral("TippAnzeige"));
    TippAnzeige->setTextFormat(Qt::PlainText);
    TippAnzeige->setWordWrap(true);
    TippAnzeige->setContentsMargins(6, 4, 6, 4);
    TippAnzeige->setAutoFillBackground(true);
    SetzeHintergrund(TippAnzeige, QColor(255, 255, 225));
    QPalette tippfarben = TippAnzeige->palette();
    tippfarben.setColor(QPalette::WindowText, Qt::black);
    TippAnzeige->setPalette(tippfarben);
    QFont tippschrift = TippAnzeige->font();
    tippschrift.setPixelSize(13);
    TippAnzeige->setFont(tippschrift);
    TippAnzeige->setAccessibleName(QStringLiteral("Tipp"));
    TippAnzeige->hide();

    StatusAnzeige = new QStatusBar(this);
    StatusAnzeige->setObjectName(QStringLiteral("StatusAnzeige"));
    StatusAnzeige->setSizeGripEnabled(false);
    StatusAnzeige->setFixedHeight(26);
    SetzeHintergrund(StatusAnzeige, Farbe(Qt::red));
    QFont statusschrift(QStringLiteral("Times New Roman"));
    statusschrift.setPixelSize(13);
    statusschrift.setBold(true);
    StatusAnzeige->setFont(statusschrift);
    const int breiten[] = {420, 100};
    for (int panel = 0; panel < 2; ++panel) {
        auto* feld = new QLabel(StatusAnzeige);
        feld->setObjectName(QStringLiteral("Panel%1").arg(panel));
        // Messages may quote a puzzle; whatever they say is shown as it is, never as markup.
        feld->setTextFormat(Qt::PlainText);
        feld->setFixedWidth(breiten[panel]);
        feld->setFrameShape(QFrame::Panel);
        feld->setFrameShadow(QFrame::Sunken);
        StatusAnzeige->addWidget(feld);
    }
    setStatusBar(StatusAnzeige);
    SetzeStatus(0, QStringLiteral("Hinweise"));
}

void TSG::ErzeugeBefehle()
{
    QHash<QString, QMenu*> menues;
    auto* stufen = new QActionGroup(this);
    QHash<int, QAction*> knoepfe;
    for (const TBefehlEintrag& e : Befehlstabelle) {
        QAction* punkt = ErzeugeMenuepunkt(*this, e, menues);
        if (e.Art == TArt::Radio) {
            stufen->addAction(punkt);
        }
        if (e.Knopf != 0) {
            knoepfe.insert(e.Knopf, ErzeugeKnopfbefehl(*this, e));
        }
    }
    FuelleBefehlsleiste(ToolBar1, knoepfe);
    FuelleFilterleiste(*this);

    // The client area below the menu bar is 510 x 602.
    setFixedSize(510, Grundhoehe());
}

QHash<QString, bool> TSG::SperreBefehle()
{
    QHash<QString, bool> zustaende;
    for (auto it = Befehle.cbegin(); it != Befehle.cend(); ++it) {
        zustaende.insert(it.key(), it.value()->isEnabled());
        it.value()->setEnabled(false);
    }
    return zustaende;
}

void TSG::GibBefehleFrei(const QHash<QString, bool>& zustaende)
{
    for (auto it = zustaende.cbegin(); it != zustaende.cend(); ++it) {
        if (QAction* aktion = Befehle.value(it.key()); aktion != nullptr) {
            aktion->setEnabled(it.value());
        }
    }
}

QString TSG::StatusText(int panel) const
{
    const auto* feld = StatusAnzeige->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
    return feld != nullptr ? feld->text() : QString();
}

QString TSG::Beschriftung() const
{
    QString text = windowTitle();
    return text.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
}

void TSG::SetzeBeschriftung(const QString& text)
{
    QString titel = text;
    setWindowTitle(titel.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void TSG::SetzeStatus(int panel, const QString& text)
{
    auto* feld = StatusAnzeige->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
    if (feld != nullptr) {
        feld->setText(text);
        if (panel == 0) {
            // Each message is announced, a repeated one too (zugang.cpp).
            QAccessibleEvent ansage(feld, QAccessible::NameChanged);
            SendeZugangsereignis(ansage);
        }
    }
}

void TSG::WaehleFeld(int spalte, int zeile)
{
    Ausgabe->SetzeAuswahl(spalte, zeile);
    Ausgabe->setFocus();
}

void TSG::ZeigeFuellstand(bool melden)
{
    const int n = ZaehleFelder(Feld);
    if (melden && n == 81) {
        // A full grid of an opened puzzle may still break a rule: then it is not solved.
        const std::optional<TKonflikt> konflikt = SucheKonflikt(Feld);
        if (!konflikt) {
            Spieluhr.Stoppe();
            ZeigeSpielzeit();
        }
        SetzeStatus(0,
                    konflikt ? QString::fromStdString(KonfliktText(*konflikt))
                             : QStringLiteral("Rätsel gelöst!"));
        return;
    }
    SetzeStatus(0,
                QStringLiteral("%1 Felder ausgefüllt, noch %2 Felder zu lösen").arg(n).arg(81 - n));
}

void TSG::SchalteKnopf(const char* name, TSchaltung schaltung)
{
    if (schaltung != TSchaltung::Bleibt) {
        Befehl(QString::fromLatin1(name))->setEnabled(schaltung == TSchaltung::Ein);
    }
}

void TSG::StarteHistorie()
{
    const THistErgebnis e = ::StarteHistorie(Historie, Feld);
    SchalteKnopf("ToolButton11", e.Rueckgaengig);
    SchalteKnopf("ToolButton13", e.Widerrufen);
    Spalte = 4;
    Zeile = 4;
    StarteSpieluhr();
}

void TSG::MerkeStand()
{
    const THistErgebnis e = ::MerkeStand(Historie, Feld, Spalte, Zeile);
    SchalteKnopf("ToolButton11", e.Rueckgaengig);
    SchalteKnopf("ToolButton13", e.Widerrufen);
}

bool TSG::FormCloseQuery()
{
    if (showMessage(
            this, MessageType::Confirmation, QStringLiteral("Beenden?"), MessageButtons::YesNo) !=
        MessageAnswer::Yes) {
        return false;
    }
    showMessage(this, MessageType::Information, QStringLiteral("Sudoku verabschiedet sich!"));
    return true;
}

void TSG::closeEvent(QCloseEvent* event)
{
    if (LaeuftSuche()) {
        // The search runs inside a handler of this window: it is stopped here, and the window
        // closes once the search has returned (the handler asks for the close again).
        event->ignore();
        if (showMessage(this,
                        MessageType::Confirmation,
                        QStringLiteral("Beenden?"),
                        MessageButtons::YesNo) == MessageAnswer::Yes) {
            SchliessenNachLauf = true;
            Abbruch = true;
            LaufendeSuche->Abbruch = true;
        }
        return;
    }
    if (SchliessenNachLauf) {
        SchliessenNachLauf = false;
        showMessage(this, MessageType::Information, QStringLiteral("Sudoku verabschiedet sich!"));
        event->accept();
        return;
    }
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TSG::BeendenClick()
{
    close();
}

void TSG::HinweiseClick()
{
    // The help window stays usable beside the rules dialog, which is modal to this window and
    // so blocks every window of its family: the help window is a window of its own.
    if (!Hilfefenster) {
        Hilfefenster = std::make_unique<THilfeFenster>();
        // Closing the main window still ends the program while the help is open.
        Hilfefenster->setAttribute(Qt::WA_QuitOnClose, false);
    }
    Hilfefenster->ZeigeThema(QStringLiteral("knobelhilfe.hlp"), QStringLiteral("HelpIndex"));
    EinzigesKind<TRegelnBox>(this)->exec();
}

void TSG::InfoClick()
{
    EinzigesKind<TInfoBox>(this, EinzigesKind<TAutor>(this))->exec();
}

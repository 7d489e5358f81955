#pragma once

// The main window. It is also the game: every game-state field lives here, read and written
// directly by the command handlers, which stay thin and call into the engine.

#include "core/feld.h"
#include "core/historie.h"
#include "core/zufall.h"
#include "generator/aufgabe.h"
#include "generator/permutationen.h"
#include "generator/schwierigkeit.h"
#include "leiter/fehler.h"
#include "leiter/leiter.h"
#include "ui/fenster/spieluhr.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QDragEnterEvent;
class QDropEvent;
struct TLeseErgebnis;
struct TSpielstand;
class QCursor;
struct TSuche;
class QIcon;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QStatusBar;
class QTimer;
class QToolBar;
class TGitter;
class THilfeFenster;
struct TZellInhalt;

class TSG : public QMainWindow
{
    Q_OBJECT

  public:
    explicit TSG(QWidget* parent = nullptr);
    ~TSG() override;

    // ---- Game state -------------------------------------------------------------------------
    TFeld Feld;              // the current puzzle as shown and edited
    THistorie Historie;      // snapshots 0..160 with the cursor Historie.HistPos (core/historie.h)
    std::int32_t Spalte = 4; // selected cell; restored by undo and redo, 4 after every reset
    std::int32_t Zeile = 4;
    // The generator's permutation table with its working state: Permutationen, PermBenutzt,
    // PermAnzahl and Fertig (the full-grid construction has completed a grid). Built once at
    // start-up.
    TGitterbau Gitterbau;
    std::int32_t Loesungen = 0;    // solutions counted by the current search
    std::int32_t Streichungen = 0; // target number of symmetric clue pairs to remove
    std::int32_t Filterziffer = 0; // digit of the digit filter, 1..9
    bool LoesungGefunden = false;  // the solve command's search found a solution
    bool Abbruch = false;          // Escape was pressed: long searches stop at their next check
    bool Erfolg = false;           // the clue removal produced a puzzle
    bool FilterAktiv = false;      // the digit filter is on
    TZufall Zufall;                // the one random source, seeded from the clock at start-up
    // Graded hints: the grid TippGitter they were made for, the mistake found on it (a mistake
    // is named before any step), else the solving ladder's next step, and how much is shown (0
    // nothing, 1..LeiterTippStufen; the press after the last level acts on it). The hint holds
    // only while Feld shows that grid (TippGilt); any change starts over.
    TFeld TippGitter;
    TGitterFehler TippFehler;
    TLeiterSchritt Tipp;
    int TippStufe = 0;
    // "Fehler zeigen": the cells FindeFehler named on the grid FehlerGitter. They are marked
    // while Feld shows that grid (FehlerGelten); the first change of the grid ends them.
    TFeld FehlerGitter;
    TZellMenge FehlerFelder;
    bool FehlerGezeigt = false;
    // The step taken last, by the next-step command or by the hint's last press, for "Schritt
    // erklären": its explanation, the technique's name and help topic, and the grid it left.
    // The explanation holds while Feld shows that grid.
    struct TErklaerterSchritt
    {
        QString Text;
        QString Technik;
        QString Thema;
        TFeld Nachher;
        bool Da = false;
    };
    TErklaerterSchritt LetzterSchritt;
    // The solving ladder's rating of the puzzle BewertetesRaetsel (its digits as FeldAlsText
    // gives them), made after each generation or on request; asked again for the same puzzle it
    // is not redone.
    std::optional<TLeiterBewertung> Bewertung;
    std::string BewertetesRaetsel;
    // The playing time of the puzzle shown (spieluhr.h); StarteHistorie starts it, the solved
    // grid stops it, the Pause command holds it.
    TSpieluhr Spieluhr;

    // ---- Controls ---------------------------------------------------------------------------
    TGitter* Ausgabe = nullptr;
    QStatusBar* StatusAnzeige = nullptr;
    // The whole text of the hint's level shown, word-wrapped between the grid and the status
    // line; hidden (and the window as high as without it) while no hint holds.
    QLabel* TippAnzeige = nullptr;
    QWidget* CoolBar1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    // The playing time at the free end of ToolBar2 ("Spielzeit"), its accessible name
    // "Spielzeit 3:07"; the "Pause" sign over the grid while the pause is on.
    QLabel* Spielzeit = nullptr;
    QLabel* Pausenschild = nullptr;
    // The help viewer, made by the first Hinweise command. Not a child of this window, so that the
    // modal rules dialog does not block it.
    std::unique_ptr<THilfeFenster> Hilfefenster;
    // Every command by the name of its control: the menu items ("Neu", "Back", "ZeigKandidaten",
    // "Aufgabe", "Leicht", ...) and the tool buttons ("ToolButton1" .. "ToolButton31",
    // "ToolButtonZ1" .. "ToolButtonZ10"). A menu item and its tool button are separate actions
    // with their own enabled state; both call the same handler. Long work can switch them all
    // off and restore the saved states from this table.
    QHash<QString, QAction*> Befehle;
    // The control that started the handler now running (menu item or tool button action).
    QObject* Sender = nullptr;

    QAction* Befehl(const QString& name) const { return Befehle.value(name); }
    // Long work: switches every command off and returns their states; GibBefehleFrei puts
    // exactly those states back.
    QHash<QString, bool> SperreBefehle();
    void GibBefehleFrei(const QHash<QString, bool>& zustaende);
    QString StatusText(int panel) const;
    // Invokable by name, so that windows that cannot know this one (the booklet) report here.
    Q_INVOKABLE void SetzeStatus(int panel, const QString& text);
    // Says `satz` through the screen reader at once; nothing is shown (sudoku_zugang.cpp).
    void Melde(const QString& satz);
    // The caption, which doubles as the puzzle's working file name, as the player reads it.
    // Qt takes "[*]" in a window title for the mark of unsaved changes and hides it; a caption
    // holding a file name with "[*]" is therefore stored with each "[*]" doubled, which Qt shows
    // as one. Set and read the caption through these two, not through the window title.
    QString Beschriftung() const;
    void SetzeBeschriftung(const QString& text);

    // ---- Shared operations ------------------------------------------------------------------
    // Selects (spalte, zeile) in the grid and focuses it; Spalte and Zeile stay as they are.
    void WaehleFeld(int spalte, int zeile);
    // Panel 0 := "n Felder ausgefüllt, noch m Felder zu lösen"; with `melden`, a full grid
    // shows "Rätsel gelöst!" instead, or the rule it breaks (KonfliktText) when a digit stands
    // twice in a unit.
    void ZeigeFuellstand(bool melden);
    // Restarts the history from Feld and applies its button changes; selection (4, 4).
    void StarteHistorie();
    // Records Feld and the selection after a change and applies the button changes.
    void MerkeStand();
    // Paints cell (spalte, zeile) of the grid control into `rechteck`.
    void AusgabeDrawCell(QPainter& maler, int spalte, int zeile, const QRect& rechteck);
    // What cell (spalte, zeile) shows now: the cell and the view that draws it.
    TZellInhalt AusgabeInhalt(int spalte, int zeile) const;
    // Handles one typed character before any control sees it.
    void FormKeyPress(QChar zeichen);
    // Waits strictly more than `millisekunden` while the window stays responsive: a local event
    // loop with a timer, so the processor is not kept busy.
    void Warte(std::uint32_t millisekunden);
    // The pause after a placement of the next-step command.
    std::uint32_t Wartezeit = 2000;
    // Opens the puzzle file `pfad` as the open command does after its dialog, a saved game (its
    // first line says so) as "Spielstand öffnen" does. A file that cannot be read or fits no
    // layout is reported in a message box and the puzzle stays.
    bool OeffneDatei(const QString& pfad);
    // The same for a path as the system takes it (a command-line argument), so that a name that
    // is no valid UTF-8 opens too. Only regular files are opened; a named pipe or a device is
    // refused at once. A puzzle whose digits break a rule opens with a warning naming the rule.
    bool OeffneSystempfad(const QByteArray& pfad);
    // Takes a puzzle text (the clipboard's, or one dropped on the window) as opening a file
    // does, under the name "Noname.ss"; a text that is no puzzle is reported and the puzzle
    // stays.
    bool NimmText(const QString& text);
    // The game as it stands, as a saved game holds it (sudoku_spielstand.cpp): grid, selection,
    // history, playing time, level, digit filter and options.
    TSpielstand Spielstand() const;
    // Opens the saved game `pfad` as the command "Spielstand öffnen" does after its dialog. A
    // file that cannot be read or is no saved game is reported in a message box, and the game
    // stays exactly as it was.
    bool OeffneSpielstand(const QString& pfad);
    // During a generation or a solve the window handles its events after a trial when at
    // least this many milliseconds have passed since it last did.
    std::int32_t Ereignisabstand = 30;
    // "Rätsel nach Schwierigkeit …" gives up after this many generated puzzles that rate
    // outside the chosen band (a try takes about two milliseconds).
    std::int32_t BandVersuche = 2000;
    // A generation or a solve is running (its commands are switched off meanwhile).
    bool LaeuftSuche() const { return LaufendeSuche != nullptr; }
    // The player's pause is on: the grid hides its digits and refuses changes.
    bool Pausiert() const { return Spieluhr.Pausiert(); }
    // Shows the clock's reading and keeps its one-second display timer running exactly while
    // the clock counts and the window is on the screen. Called after every change of the clock.
    void ZeigeSpielzeit();

    // ---- The player's notes and highlights (sudoku_notizen.cpp) -----------------------------
    // Toggles the note `ziffer` in the selected cell and records the grid; refused with a beep
    // in a filled cell and while a search runs.
    void SchalteNotiz(int ziffer);
    // The note a key press toggles, 1..9, or 0: Shift with a key of the digit row (its key
    // code, or the physical key where Shift gives "!" and the like), and a plain digit while
    // the notes mode is on.
    int Notiztaste(const QKeyEvent& taste) const;
    // How cell (spalte, zeile) is highlighted now (TZellAnsicht::Hervorhebung).
    int Hervorhebung(int spalte, int zeile) const;

  public slots:
    // Datei
    void NeuClick();
    void LesenClick();
    void SpeichernClick();
    void AufgabeClick();
    void ExportierenClick();
    void BeendenClick();
    void RaetselheftClick();
    void SpielstandSpeichernClick();
    void SpielstandOeffnenClick();
    // Start and the levels
    void StartClick();
    void LeichtClick();
    void StandardClick();
    void SchwierigClick();
    void ExperteClick();
    void ExtremClick();
    void GenieClick();
    void WahnsinnClick();
    void NachSchwierigkeitClick();
    // Options
    void ZeigKandidatenClick();
    void LockClick();
    void UnLockClick();
    void EindeutigClick();
    // Bearbeiten
    void LoesenClick();
    void BackClick();
    void WiderrufenClick();
    void SudokuLoesenClick();
    void KopierenClick();
    void EinfuegenClick();
    void TippClick();
    void ErklaerenClick();
    void BewertenClick();
    void PauseClick();
    void FehlerZeigenClick();
    // Hilfe
    void HinweiseClick();
    void InfoClick();
    // The check items of notes and highlighting: each toggles its own mark; the options among
    // them are remembered for the next run.
    void KomfortClick();
    // Digit filter
    void FilterClick();
    void ToolButtonZ10Click();
    // The grid's selection moved by mouse or keyboard.
    void AusgabeSelectCell(int spalte, int zeile);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    // A puzzle file dropped on the window opens, a dropped puzzle text is pasted.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Shown, hidden or minimised: the clock's display timer follows (ZeigeSpielzeit).
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The close question: true when the player agrees to end the program.
    bool FormCloseQuery();

  private:
    friend class TLauf;
    // The search of the generation or solve now running, so that Escape reaches it.
    TSuche* LaufendeSuche = nullptr;
    // The player agreed to end the program during a run: close once the run has unwound.
    bool SchliessenNachLauf = false;
    // The level whose menu item is checked; none before the first choice.
    std::optional<TSchwierigkeitsgrad> GewaehlterGrad() const;
    void WaehleGrad(TSchwierigkeitsgrad grad);
    // No level checked, its status panel empty (a saved game of a puzzle not generated here).
    void WaehleKeinenGrad();
    void SchliesseNachLauf();
    // Makes a puzzle at `grad` in `neu` (a fresh full grid, then the clue removal, checking
    // each removal for a unique solution when `eindeutig`) under the running search `suche`;
    // returns the clue removal with its report (Erfolg as it was before without a level).
    TAufgabenbau ErzeugeRaetsel(TFeld& neu,
                                std::optional<TSchwierigkeitsgrad> grad,
                                bool eindeutig,
                                TSuche& suche);
    // A generated puzzle becomes the game: its digits locked, history restarted, selection
    // (4, 4), the fill count in the status; `bewertung` is kept as its rating.
    void NimmErzeugtes(const TFeld& neu, const TLeiterBewertung& bewertung);

    // Opening's common end: the puzzle (of a collection: the one the player chooses) becomes the
    // locked givens, history restarted, caption "Sudoku   " + name; a puzzle whose digits break
    // a rule opens with a warning naming the rule.
    bool NimmGelesenes(const TLeseErgebnis& ergebnis, const QString& name);
    // The saved game `inhalt` of the file `systemname` (its name as the system has it) becomes
    // the game; one that cannot be read is reported and the game stays.
    bool NimmSpielstandtext(const std::string& inhalt, const QByteArray& systemname);
    // A saved game read from the file `name` becomes the game, everything as it was saved.
    void NimmSpielstand(const TSpielstand& stand, const QString& name);
    // The commands that follow the candidate display: the step, the hint, the undo menu item.
    void SchalteKandidatenbefehle(bool an);
    void ErzeugeBedienelemente();
    void ErzeugeBefehle();
    // Screen reader and keyboard access (sudoku_zugang.cpp).
    void RichteZugangEin();
    void NachErstemBild();
    // The "&Options" menu of the menu bar; null when there is none.
    QMenu* OptionenMenue() const;
    void ErzeugeFiltermenue();
    // The clock label, its display timer and the pause sign (sudoku_uhr.cpp).
    void ErzeugeSpieluhr();
    // A new puzzle: the clock from 0, running while the grid holds a puzzle still to solve.
    void StarteSpieluhr();
    // Turns the clock's display with the second while the clock counts ("Sekundentakt").
    QTimer* Sekundentakt = nullptr;
    // The items of notes and highlighting at the end of the options menu, with the options'
    // remembered states.
    void ErzeugeKomfortmenue();
    // After `ziffer` was placed at (spalte, zeile): its note leaves the peers when the option
    // says so.
    void BereinigeNotizen(int ziffer, int spalte, int zeile);
    void SchalteKnopf(const char* name, TSchaltung schaltung);
    void ZeigeStand();
    // True while the hint shown still belongs to Feld.
    bool TippGilt() const;
    // The text of the hint's level shown: the mistake, the step or the ladder's status.
    QString TippText() const;
    // The hint's last press: takes the ladder's step, or selects the mistaken cell.
    void FuehreTippAus();
    // Shows TippText in TippAnzeige while the hint holds, else hides it; the window's height
    // follows.
    void ZeigeTippText();
    // The window's height without TippAnzeige.
    int Grundhoehe() const;
    // Puts the hint shown, or else the step just taken, into the explanation window, or says
    // that the grid has changed since; creates the window only when `oeffnen` is set. With
    // `nurSichtbar` a window the player has closed stays closed.
    void ZeigeErklaerung(bool oeffnen, bool nurSichtbar = false);
    // Called before every paint of the grid, so after every change of Feld: once the hint or
    // the step explained no longer belongs to the grid, hides the hint's text and updates the
    // explanation window (from the event loop, not inside the paint).
    void FolgeGitter();
    bool gitterAbgleichGeplant = false;
    // True while the mistakes shown belong to Feld; FolgeFehlern, called before every paint of
    // the grid, drops them once the grid has changed, so that undoing the change does not bring
    // them back.
    bool FehlerGelten() const;
    void FolgeFehlern();
};

// Two grids show the same to the player: digits, candidates, locks. The marks of the step just
// shown and the player's notes do not count (sudoku_tipp.cpp).
bool ZeigtGitter(const TFeld& a, const TFeld& b);

// The solving ladder's rating of the puzzle given by the digits of `feld` (candidates and flags
// are not read), as "Rätsel bewerten" shows it (sudoku_bewertung.cpp).
TLeiterBewertung BewerteRaetsel(const TFeld& feld);

// The program's own pictures, painted in code (sudoku_bilder.cpp).
QIcon Befehlsbild(int index); // the 16 command pictures, 16 x 16
QIcon Filterbild(int index);  // the 10 filter pictures, 32 x 32 (0..8: digits 1..9, 9: off)
QCursor Zeiger(int nummer);   // 1 open hand, 2 pointing hand, 3 cross-hair with SELECT
QIcon Fenstersymbol();

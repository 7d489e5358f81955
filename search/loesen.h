#pragma once

// The solve command without the window: the checks, the search and what the window shows.
//
// The window wraps LoeseSudoku with the hourglass cursor and its hooks (NachVersuch processes
// pending events; BeiLoesung shows LoesungsNummer in status panel 0 and repaints it), then takes
// Feld over, records a history entry when HistorieEintrag says so, shows Meldungen in order and
// shows KonfliktText in panel 0 when Konflikt is set.

#include "core/feld.h"
#include "search/suche.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TLoesenArt
{
    SchonGeloest,   // all 81 cells filled: no search, nothing changed
    NichtsZuLoesen, // no cell filled: no search, nothing changed
    Gesucht,        // the search ran
};

enum class TMeldungsArt
{
    Warnung,
    Fehler,
};

struct TMeldung
{
    TMeldungsArt Art = TMeldungsArt::Fehler;
    std::string Text;
};

struct TLoesenErgebnis
{
    TLoesenArt Art = TLoesenArt::Gesucht;
    // The grid to show: the last solution found (digits, flags of the puzzle, every candidate
    // string "123456789"), or the puzzle with freshly computed candidates when none was found,
    // or the grid unchanged after the two warnings.
    TFeld Feld;
    std::int32_t Loesungen = 0;   // solutions found (also when the search was stopped)
    bool LoesungGefunden = false; // = a history entry for the new grid is due
    std::vector<TMeldung> Meldungen;
    // The broken rule when the givens already break one; the search then found nothing.
    std::optional<TKonflikt> Konflikt;
};

constexpr std::string_view TextSchonGeloest = "Das Rätsel ist schon gelöst!";
constexpr std::string_view TextNichtsZuLoesenSuche = "Es gibt NICHTS zu lösen!";
constexpr std::string_view TextKeineLoesung = "Keine Lösung gefunden!";

// The solve command on `feld`:
// 1. 81 filled cells: warning "Das Rätsel ist schon gelöst!" (also when the digits break a
//    rule); no cell filled: warning "Es gibt NICHTS zu lösen!". Nothing else happens.
// 2. Otherwise Loesungen = 0, LoesungGefunden = false, Abbruch = false in `suche`, the
//    candidates are recomputed and SucheLoesungen runs on the result with the hooks of `suche`
//    (the search stops only on Abbruch, which BeiLoesung or NachVersuch may set).
// 3. No solution: error "Keine Lösung gefunden!". More than one: error "Keine eindeutige
//    Lösung, N Möglichkeiten!". The counters of `suche` are left as the search left them.
TLoesenErgebnis LoeseSudoku(const TFeld& feld, TSuche& suche);

// "N-te Lösung", the running number shown in status panel 0 for each solution found.
std::string LoesungsNummer(std::int32_t n);

// "Keine eindeutige Lösung, N Möglichkeiten!"
std::string MehrdeutigText(std::int32_t n);

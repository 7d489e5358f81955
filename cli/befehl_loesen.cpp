// ziffernkunst-cli loesen DATEI [--max N]: the solve command without the window.

#include "cli/gemeinsam.h"

#include "files/ssdatei.h"
#include "search/loesen.h"

#include <iostream>
#include <limits>
#include <memory>
#include <string>

namespace
{
int Loesen(const std::string& pfad, std::int32_t hoechstens)
{
    TFeld feld;
    if (!LeseRaetsel(pfad, feld)) {
        return ExitDatei;
    }

    TSuche suche;
    if (hoechstens > 0) {
        // As if Escape were pressed the moment the count reaches the limit.
        suche.BeiLoesung = [&suche, hoechstens](const TFeld&) {
            if (suche.Loesungen >= hoechstens) {
                suche.Abbruch = true;
            }
        };
    }
    const TLoesenErgebnis ergebnis = LoeseSudoku(feld, suche);
    if (ergebnis.Art == TLoesenArt::Gesucht) {
        std::cout << ergebnis.Loesungen << '\n';
        SchreibeGitter(std::cout, ergebnis.Feld);
    }
    for (const TMeldung& m : ergebnis.Meldungen) {
        std::cout << m.Text << '\n';
    }
    if (ergebnis.Konflikt) {
        std::cout << KonfliktText(*ergebnis.Konflikt) << '\n';
    }
    std::cout << std::flush;
    return std::cout ? ExitOk : ExitDatei;
}

const TBefehlRegistrierung Registrierung(60, [](CLI::App& app) -> TBefehlAusfuehren {
    CLI::App* befehl = app.add_subcommand(
        "loesen",
        "Löst eine Sudokudatei (.ss) wie \"Sudoku lösen\": Anzahl der gefundenen Lösungen, dann "
        "das Gitter danach (die letzte Lösung), dann die Meldungen.");
    auto pfad = std::make_shared<std::string>();
    auto hoechstens = std::make_shared<std::int32_t>(0);
    DateiArgument(*befehl, *pfad);
    befehl
        ->add_option("--max",
                     *hoechstens,
                     "bricht ab, sobald N Lösungen gefunden sind, wie ESC in diesem Moment")
        ->check(CLI::Range(1, std::numeric_limits<std::int32_t>::max()));
    return [pfad, hoechstens] { return Loesen(*pfad, *hoechstens); };
});
} // namespace

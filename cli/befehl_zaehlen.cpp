// ziffernkunst-cli zaehlen DATEI: the solution count of a puzzle file as the generator sees it.
// ziffernkunst-cli zaehlen --liste DATEI: the same for a collection, one puzzle per line.

#include "cli/gemeinsam.h"

#include "core/kandidaten.h"
#include "files/eingabe.h"
#include "files/ssdatei.h"
#include "search/suche.h"

#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
int ZaehleDatei(const std::string& pfad)
{
    TFeld feld;
    if (!LeseRaetsel(pfad, feld)) {
        return ExitDatei;
    }
    TSuche suche;
    suche.Loesungen = 0;
    ZaehleLoesungen(feld, suche);
    std::cout << suche.Loesungen << '\n' << std::flush;
    return std::cout ? ExitOk : ExitDatei;
}

int ZaehleListe(const std::string& pfad)
{
    std::vector<std::string_view> raetsel;
    std::string inhalt;
    if (!LeseRaetselListe(pfad, inhalt, raetsel)) {
        return ExitDatei;
    }

    std::string ausgabe;
    ausgabe.reserve(raetsel.size() * 2);
    for (const std::string_view zeile : raetsel) {
        // Candidates are not recomputed: the count reads them only at the first empty cell,
        // where exact candidates strike nothing the digits do not already rule out.
        TSuche suche;
        ZaehleLoesungen(FeldAusText(zeile), suche);
        ausgabe += std::to_string(suche.Loesungen);
        ausgabe += '\n';
    }
    std::cout << ausgabe << std::flush;
    return std::cout ? ExitOk : ExitDatei;
}

const TBefehlRegistrierung Registrierung(50, [](CLI::App& app) -> TBefehlAusfuehren {
    CLI::App* befehl = app.add_subcommand(
        "zaehlen",
        "Zählt die Lösungen einer Sudokudatei (.ss) wie die Eindeutigkeitsprüfung des "
        "Generators: 0 keine, 1 genau eine, 2 mehrere.");
    auto pfad = std::make_shared<std::string>();
    auto liste = std::make_shared<bool>(false);
    befehl->add_flag("--liste",
                     *liste,
                     "DATEI enthält ein Rätsel je Zeile (81 Zeichen, \".\" oder \"0\" für leer; "
                     "leere Zeilen und Zeilen mit \"#\" am Anfang werden übersprungen); eine "
                     "Zahl je Rätsel");
    befehl->add_option("DATEI", *pfad, "Sudokudatei; \"-\" liest die Standardeingabe")->required();
    return [pfad, liste] { return *liste ? ZaehleListe(*pfad) : ZaehleDatei(*pfad); };
});
} // namespace

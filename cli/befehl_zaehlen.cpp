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
// Collections may be large; the limit only guards against reading an endless stream.
constexpr std::size_t MaxListenGroesse = std::size_t{1} << 30;

std::string Dateiname(const std::string& pfad)
{
    return pfad == "-" ? std::string("Die Eingabe") : "Die Datei \"" + ZeigbarerName(pfad) + "\"";
}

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

// Why a list line is no puzzle, or empty when it is one.
std::string PruefeZeile(std::string_view zeile)
{
    if (zeile.size() != 81) {
        return std::to_string(zeile.size()) + " Zeichen statt 81";
    }
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const unsigned char z = static_cast<unsigned char>(zeile[i]);
        if (z == '.' || (z >= '0' && z <= '9')) {
            continue;
        }
        std::string zeichen = z >= 0x20 && z < 0x7F
                                  ? "\"" + std::string(1, static_cast<char>(z)) + "\""
                                  : "Byte " + std::to_string(z);
        return "Zeichen " + std::to_string(i + 1) + ": " + zeichen +
               " ist kein Zellzeichen (1..9, \".\" oder \"0\")";
    }
    return {};
}

int ZaehleListe(const std::string& pfad)
{
    std::string inhalt;
    std::string fehler;
    if (!LeseEingabe(pfad, inhalt, fehler, MaxListenGroesse)) {
        std::cerr << fehler << '\n';
        return ExitDatei;
    }
    // Every line is checked before anything is counted, so a bad file prints no counts.
    std::vector<std::string_view> raetsel;
    std::size_t anfang = 0;
    for (int nummer = 1; anfang < inhalt.size(); ++nummer) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = inhalt.size();
        }
        std::string_view zeile(inhalt.data() + anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.remove_suffix(1);
        }
        if (zeile.empty() || zeile.front() == '#') {
            continue;
        }
        const std::string grund = PruefeZeile(zeile);
        if (!grund.empty()) {
            std::cerr << Dateiname(pfad) << " passt nicht: Zeile " << nummer
                      << " ist kein Rätsel: " << grund << ".\n";
            return ExitDatei;
        }
        raetsel.push_back(zeile);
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

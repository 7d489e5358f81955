// ziffernkunst-cli zaehlen DATEI: the solution count of a puzzle file as the generator sees it.
// ziffernkunst-cli zaehlen --liste DATEI: the same for a collection, one puzzle per line.

#include "cli/gemeinsam.h"

#include "search/suche.h"
#include "search/zaehler.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace
{
// Counts are written at least this often, and after every puzzle when standard output is a
// terminal, so that a long run shows its progress.
constexpr int AusgabeAlle = 4096;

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

// Counts as they are computed: memory stays flat however long the list is.
class TZaehlAusgabe
{
  public:
    TZaehlAusgabe() : Terminal(isatty(STDOUT_FILENO) != 0) { Puffer.reserve(2 * AusgabeAlle); }

    // False once writing failed: the caller stops counting.
    bool Zahl(std::int32_t n)
    {
        if (n >= 0 && n <= 9) {
            Puffer += static_cast<char>('0' + n);
        } else {
            Puffer += std::to_string(n);
        }
        Puffer += '\n';
        if (Terminal || ++Offen >= AusgabeAlle) {
            return Leere();
        }
        return true;
    }

    // Writes the counts held back, whole lines only; false once writing failed.
    bool Leere()
    {
        const bool geschrieben = Puffer.empty() || SchreibeAusgabe(Puffer);
        Puffer.clear();
        Offen = 0;
        return geschrieben && AusgabeFehlernummer() == 0;
    }

  private:
    bool Terminal;
    int Offen = 0;
    std::string Puffer;
};

int ZaehleListe(const std::string& pfad)
{
    TZaehlAusgabe ausgabe;
    std::string fehler;
    const bool gelesen = LeseRaetselListe(
        pfad,
        [&ausgabe](std::string_view zeile) {
            // The count on the digits alone is the count on the grid with exact candidates.
            std::uint8_t ziffern[81];
            for (std::size_t i = 0; i < 81; ++i) {
                ziffern[i] = zeile[i] == '.' ? 0 : static_cast<std::uint8_t>(zeile[i] - '0');
            }
            TSuche suche;
            ZaehleZiffern(ziffern, suche);
            // A count that cannot be written ends the run: no more counting for nothing.
            return ausgabe.Zahl(suche.Loesungen);
        },
        fehler);
    // Counts of the lines before a bad one go out first, so they are never lost.
    const bool geschrieben = ausgabe.Leere();
    if (!gelesen) {
        std::cerr << fehler << '\n';
        return ExitDatei;
    }
    return geschrieben ? ExitOk : ExitDatei;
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
    DateiArgument(*befehl, *pfad);
    // For timing the versions of the counting search: one pinned by name, and the one used named
    // on standard error after the counts. Not shown in the help.
    auto weg = std::make_shared<std::string>();
    auto zeigeWeg = std::make_shared<bool>(false);
    befehl->add_option("--zaehlweg", *weg, "Version der Zählsuche")->group("");
    befehl->add_flag("--zaehlweg-zeigen", *zeigeWeg, "Version der Zählsuche nennen")->group("");
    return [pfad, liste, weg, zeigeWeg] {
        if (!weg->empty()) {
            TZaehlWeg gewaehlt = TZaehlWeg::Basis;
            if (!ZaehlWegVonName(*weg, gewaehlt) || !WaehleZaehlWeg(gewaehlt)) {
                std::cerr << "Die Zählsuche \"" << *weg
                          << "\" gibt es auf diesem Prozessor nicht.\n";
                return ExitAufruf;
            }
        }
        const int ergebnis = *liste ? ZaehleListe(*pfad) : ZaehleDatei(*pfad);
        if (*zeigeWeg) {
            std::cerr << "Zählweg: " << ZaehlWegName(AktuellerZaehlWeg()) << '\n';
        }
        return ergebnis;
    };
});
} // namespace

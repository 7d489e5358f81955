// ziffernkunst-cli schritte DATEI: applies the next-step command again and again, without
// pause, and prints one line per step that took effect.

#include "cli/gemeinsam.h"

#include "core/kandidaten.h"
#include "files/ssdatei.h"
#include "stepsolver/schritt.h"

#include <iostream>
#include <memory>
#include <string>

namespace
{
constexpr std::string_view TextGeloest = "Rätsel gelöst!";

int Schritte(const std::string& pfad)
{
    TFeld feld;
    if (!LeseRaetsel(pfad, feld)) {
        return ExitDatei;
    }

    // Every step places a digit or strikes at least one candidate, so the loop ends.
    while (true) {
        const TSchritt s = NaechsterSchritt(feld);
        if (s.Art == TSchrittArt::NichtsZuLoesen || s.Art == TSchrittArt::KeinHinweis) {
            std::cout << s.Text << '\n';
            break;
        }
        std::cout << s.Auswahl.Spalte << ' ' << s.Auswahl.Zeile << ' ';
        if (s.Art == TSchrittArt::Platzierung) {
            std::cout << s.Ziffer;
        } else {
            std::cout << '-';
        }
        std::cout << ' ' << s.Text << '\n';
        if (ZaehleFelder(feld) == Groesse * Groesse) {
            std::cout << TextGeloest << '\n';
            break;
        }
    }
    std::cout << std::flush;
    return std::cout ? ExitOk : ExitDatei;
}

const TBefehlRegistrierung Registrierung(40, [](CLI::App& app) -> TBefehlAusfuehren {
    CLI::App* befehl = app.add_subcommand(
        "schritte",
        "Löst eine Sudokudatei (.ss) Schritt für Schritt wie \"nächsten Schritt lösen\" und gibt "
        "je Schritt eine Zeile aus: SPALTE ZEILE ZIFFER TEXT (Spalte und Zeile 0..8, Ziffer "
        "\"-\" bei einem Ausschluss).");
    auto pfad = std::make_shared<std::string>();
    DateiArgument(*befehl, *pfad);
    return [pfad] { return Schritte(*pfad); };
});
} // namespace

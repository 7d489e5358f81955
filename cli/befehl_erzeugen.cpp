// erzeugen --stufe NAME [--anzahl K] [--saat S] [--mehrdeutig] [--format zeile|ss]:
// a batch of fresh puzzles at one level.

#include "cli/gemeinsam.h"
#include "core/kandidaten.h"
#include "files/ssdatei.h"
#include "generator/aufgabe.h"
#include "generator/permutationen.h"
#include "generator/schwierigkeit.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct TErzeugenAufruf
{
    std::string Stufe;
    int Anzahl = 1;
    std::optional<std::uint64_t> Saat;
    bool Mehrdeutig = false;
    std::string Format = "zeile";
};

std::string AlsZeile(const TFeld& feld)
{
    return FeldAlsText(feld) + '\n';
}

// The written file form with the LF line ends of standard output, then an empty line.
std::string AlsSs(const TFeld& feld)
{
    std::ostringstream text;
    SchreibeGitter(text, feld);
    return text.str() + '\n';
}

template <typename T> T Median(std::vector<T> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

int Erzeugen(const TErzeugenAufruf& aufruf)
{
    const std::optional<TSchwierigkeitsgrad> grad = GradAusName(aufruf.Stufe);
    if (!grad) {
        return ExitAufruf; // the parser's check refuses unknown names before this
    }
    TZufall zufall = aufruf.Saat ? TZufall(*aufruf.Saat) : ZufallAusUhr();
    TGitterbau gitterbau;
    gitterbau.BauePermutationen();
    TAufgabenbau aufgabenbau;
    TSuche suche;
    const bool fortschritt = aufruf.Anzahl > 1 && isatty(STDERR_FILENO) == 1;

    std::vector<int> vorgaben;
    std::vector<double> dauer;
    for (int k = 1; k <= aufruf.Anzahl; ++k) {
        TFeld feld;
        const auto start = std::chrono::steady_clock::now();
        // A run without success (its attempts used up) is rare; start again from a new grid.
        do {
            gitterbau.ErzeugeLoesung(feld, zufall);
            aufgabenbau.ErzeugeAufgabe(feld, grad, !aufruf.Mehrdeutig, zufall, suche);
        } while (!aufgabenbau.Erfolg);
        const auto ende = std::chrono::steady_clock::now();
        dauer.push_back(std::chrono::duration<double, std::milli>(ende - start).count());
        vorgaben.push_back(ZaehleFelder(feld));
        std::cout << (aufruf.Format == "ss" ? AlsSs(feld) : AlsZeile(feld));
        if (fortschritt) {
            std::cerr << "\rRätsel " << k << " von " << aufruf.Anzahl << std::flush;
        }
    }
    std::cout << std::flush;
    if (fortschritt) {
        std::cerr << '\r' << std::string(40, ' ') << '\r';
    }
    char zusammenfassung[160];
    std::snprintf(zusammenfassung,
                  sizeof zusammenfassung,
                  "%d Rätsel (%s), Median %d Vorgaben, Median %.2f ms, langsamstes %.2f ms",
                  aufruf.Anzahl,
                  std::string(GradAngaben(*grad).Name).c_str(),
                  Median(vorgaben),
                  Median(dauer),
                  *std::max_element(dauer.begin(), dauer.end()));
    std::cerr << zusammenfassung << '\n';
    return std::cout ? ExitOk : ExitDatei;
}

const TBefehlRegistrierung registrierung(40, [](CLI::App& app) -> TBefehlAusfuehren {
    auto* befehl = app.add_subcommand(
        "erzeugen",
        "Erzeugt Rätsel eines Schwierigkeitsgrads, je eines pro Zeile (81 Zeichen, \".\" "
        "für leer); eine Zusammenfassung geht auf die Standardfehlerausgabe.");
    auto aufruf = std::make_shared<TErzeugenAufruf>();
    std::vector<std::string> namen;
    for (const TGradAngaben& angaben : Schwierigkeitsgrade) {
        namen.emplace_back(angaben.Name);
    }
    befehl->add_option("--stufe", aufruf->Stufe, "Schwierigkeitsgrad")
        ->required()
        ->check(CLI::IsMember(namen, CLI::ignore_case));
    befehl->add_option("--anzahl", aufruf->Anzahl, "Anzahl der Rätsel (Vorgabe 1)")
        ->check(CLI::Range(1, 1000000));
    befehl->add_option("--saat", aufruf->Saat, "Startwert des Zufalls (Vorgabe: die Uhr)")
        ->check(CLI::NonNegativeNumber);
    befehl->add_flag(
        "--mehrdeutig", aufruf->Mehrdeutig, "Paare ohne Prüfung auf eine einzige Lösung streichen");
    befehl->add_option("--format", aufruf->Format, "Ausgabeform: zeile (Vorgabe) oder ss")
        ->check(CLI::IsMember({"zeile", "ss"}));
    return [aufruf] { return Erzeugen(*aufruf); };
});
} // namespace

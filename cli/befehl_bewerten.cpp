// bewerten DATEI: the solving ladder's rating of one puzzle file (leiter/leiter.h), with the
// number of steps and the steps of each technique used.
// bewerten --liste DATEI: a file with one puzzle per line (81 characters, as "erzeugen" writes
// them); one line per puzzle, then the distribution over the bands on standard error.

#include "cli/gemeinsam.h"

#include "leiter/leiter.h"
#include "leiter/texte.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace
{
// The puzzles of a list are all held before the first is rated; this bounds what a list may
// bring in.
constexpr std::size_t MaxListenGroesse = std::size_t{1} << 30;

struct TBewertenAufruf
{
    std::string Pfad;
    bool Liste = false;
};

// Whether the ladder solved the puzzle with at least one step: only then it has a value.
bool HatWert(const TLeiterBewertung& b)
{
    return b.Status == TLeiterStatus::Geloest && b.Technik != TTechnik::Keine;
}

// The rating as loesungsweg ends with it: "Schwierigkeit 4,2 – XY-Flügel (XY-Wing), mittel",
// or the status alone ("mehrere Lösungen").
std::string Bewertungszeile(const TLeiterBewertung& b)
{
    const std::string_view band = b.Band();
    return b.Text() + (band.empty() ? "" : ", " + std::string(band));
}

// The rating line, then the steps and the steps of each technique in the table's order.
std::string Bericht(const TLeiterBewertung& b)
{
    std::string text = "Bewertung: " + Bewertungszeile(b) + "\n";
    if (b.Status != TLeiterStatus::Geloest) {
        return text;
    }
    text += std::to_string(b.Schritte) + (b.Schritte == 1 ? " Schritt" : " Schritte") +
            (b.Schritte == 0 ? "" : ":") + "\n";
    for (const TTechnikEintrag& e : Techniken()) {
        const int n = b.JeTechnik[static_cast<std::size_t>(e.Technik)];
        if (n > 0) {
            text += "  " + std::string(e.Name) + ": " + std::to_string(n) + "\n";
        }
    }
    return text;
}

// The puzzle's digits are all the ladder starts from; the counting search it begins with
// decides whether there is exactly one solution, so the techniques that rest on that may be
// used.
TLeiterBewertung BewerteRaetsel(const TLage& lage)
{
    return BewerteLeiter(lage, TLeiterOptionen{.Eindeutigkeit = true});
}

// "einfach, mittel, ..." from the band table.
std::string BandNamen()
{
    std::string text;
    for (const TBand& band : Baender()) {
        text += (text.empty() ? "" : ", ") + std::string(band.Name);
    }
    return text;
}

int BewerteDatei(const std::string& pfad)
{
    TFeld feld;
    if (!LeseRaetsel(pfad, feld)) {
        return ExitDatei;
    }
    std::cout << Bericht(BewerteRaetsel(LageAusText(FeldAlsText(feld)))) << std::flush;
    return std::cout ? ExitOk : ExitDatei;
}

std::string Anteil(int n, int von)
{
    char text[32];
    std::snprintf(text, sizeof text, "%5.1f %%", von == 0 ? 0.0 : 100.0 * n / von);
    return text;
}

int BewerteListe(const std::string& pfad)
{
    // Every line is checked before any puzzle is rated, so a bad list gives no results; the
    // puzzles wait here, 81 characters each, and nothing else of the file is kept.
    std::string raetsel;
    std::string fehler;
    if (!LeseRaetselListe(
            pfad,
            [&raetsel](std::string_view zeile) {
                raetsel.append(zeile);
                return true;
            },
            fehler,
            MaxListenGroesse)) {
        std::cerr << fehler << '\n';
        return ExitDatei;
    }
    // By band name, or by the status for a puzzle without a value.
    std::map<std::string, int, std::less<>> verteilung;
    int bewertet = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t anfang = 0; anfang < raetsel.size(); anfang += 81) {
        const std::string_view zeile = std::string_view(raetsel).substr(anfang, 81);
        const TLeiterBewertung b = BewerteRaetsel(LageAusText(zeile));
        const bool wert = HatWert(b);
        // Line by line as they are rated: a full disk ends the run at the first line.
        if (!SchreibeAusgabe(std::string(zeile) + ' ' + (wert ? ZehntelText(b.Zehntel) : "-") +
                             ' ' + Bewertungszeile(b) + '\n')) {
            return ExitDatei;
        }
        ++bewertet;
        ++verteilung[wert ? std::string(b.Band()) : b.Text()];
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    char dauer[64];
    std::snprintf(dauer, sizeof dauer, " in %.2f s", sekunden);
    std::cerr << bewertet << " Rätsel bewertet" << dauer << ":\n";
    const auto zeige = [&](std::string_view name) {
        const auto it = verteilung.find(name);
        if (it != verteilung.end()) {
            std::cerr << "  " << name << ": " << it->second << " (" << Anteil(it->second, bewertet)
                      << ")\n";
            verteilung.erase(it);
        }
    };
    for (const TBand& band : Baender()) {
        zeige(band.Name);
    }
    for (const std::string_view name : {"schon gelöst", "keine Lösung", "mehrere Lösungen"}) {
        zeige(name);
    }
    // What the ladder did not finish from a puzzle's digits (it should not happen).
    while (!verteilung.empty()) {
        zeige(verteilung.begin()->first);
    }
    return ExitOk;
}

const TBefehlRegistrierung registrierung(45, [](CLI::App& app) -> TBefehlAusfuehren {
    CLI::App* befehl = app.add_subcommand(
        "bewerten",
        "Bewertet ein Rätsel mit der Lösungsleiter (wie \"loesungsweg\"): die Schwierigkeit als "
        "Zahl (der Wert des schwersten Schritts), die Technik dieses Schritts, das Band (" +
            BandNamen() + "), die Zahl der Schritte und die Schritte je Technik.");
    auto aufruf = std::make_shared<TBewertenAufruf>();
    DateiOderListe(*befehl,
                   aufruf->Pfad,
                   aufruf->Liste,
                   "DATEI enthält ein Rätsel je Zeile (81 Zeichen, \".\" oder \"0\" für leer; "
                   "leere Zeilen und Zeilen mit \"#\" am Anfang werden übersprungen); "
                   "Ausgabe je Rätsel eine Zeile: RÄTSEL WERT TEXT (WERT wie 4,2, \"-\" ohne "
                   "Wert; TEXT die Bewertung wie in der ersten Zeile ohne --liste, ohne "
                   "\"Bewertung: \"), danach die Verteilung auf die Bänder auf der "
                   "Standardfehlerausgabe");
    return [aufruf] {
        return aufruf->Liste ? BewerteListe(aufruf->Pfad) : BewerteDatei(aufruf->Pfad);
    };
});
} // namespace

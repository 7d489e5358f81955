// loesungsweg DATEI: the solving ladder's whole path, one step per line
//   NR<TAB>WERT<TAB>TECHNIK<TAB>AKTION<TAB>TEXT
// and a last line with the rating. loesungsweg --liste DATEI: one line per puzzle
//   RÄTSEL<TAB>WERT<TAB>TECHNIK<TAB>BAND
// and the distribution over the bands on standard error.

#include "cli/gemeinsam.h"

#include "leiter/leiter.h"
#include "leiter/texte.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace
{
struct TWegAufruf
{
    std::string Pfad;
    bool Liste = false;
    bool OhneEindeutigkeit = false;
};

// "r4c3=8" per placement, "r4c1<>9 r4c2<>89" per cell a strike touches; rows and columns 1..9.
std::string Aktion(const TBefund& b)
{
    std::string text;
    const auto rc = [](int feld) {
        return "r" + std::to_string(ZeileVon(feld) + 1) + "c" + std::to_string(SpalteVon(feld) + 1);
    };
    for (const TKandidat& s : b.Setzungen) {
        text += (text.empty() ? "" : " ") + rc(s.Feld) + "=" + std::to_string(s.Ziffer);
    }
    for (const TStreichung& s : b.Streichungen) {
        text += (text.empty() ? "" : " ") + rc(s.Feld) + "<>";
        for (int d = 1; d <= 9; ++d) {
            if ((s.Ziffern & ZiffernBit(d)) != 0) {
                text += static_cast<char>('0' + d);
            }
        }
    }
    return text;
}

std::string Bewertungszeile(const TLeiterBewertung& b)
{
    const std::string_view band = b.Band();
    return b.Text() + (band.empty() ? "" : ", " + std::string(band));
}

int WegDatei(const TWegAufruf& aufruf)
{
    TFeld feld;
    if (!LeseRaetsel(aufruf.Pfad, feld)) {
        return ExitDatei;
    }
    const TLeiterOptionen optionen{!aufruf.OhneEindeutigkeit};
    const TLoesungsweg weg = Loesungsweg(LageAusFeld(feld), optionen, true);
    int nr = 0;
    for (const TLeiterSchritt& s : weg.Schritte) {
        std::cout << ++nr << '\t' << ZehntelText(s.Befund.Zehntel) << '\t'
                  << TechnikEintrag(s.Befund.Technik).Name << '\t' << Aktion(s.Befund) << '\t'
                  << s.Text << '\n';
    }
    std::cout << Bewertungszeile(weg.Bewertung) << '\n' << std::flush;
    return std::cout ? ExitOk : ExitDatei;
}

int WegListe(const TWegAufruf& aufruf)
{
    const TLeiterOptionen optionen{!aufruf.OhneEindeutigkeit};
    std::map<std::string, int> verteilung;
    std::size_t bewertet = 0;
    const auto start = std::chrono::steady_clock::now();
    std::string fehler;
    // Each puzzle is rated as its line comes in, and its line written whole; a line that cannot
    // be written ends the run.
    const bool gelesen = LeseRaetselListe(
        aufruf.Pfad,
        [&](std::string_view zeile) {
            const TLeiterBewertung b = BewerteLeiter(LageAusText(zeile), optionen);
            const bool geloest = b.Status == TLeiterStatus::Geloest && b.Technik != TTechnik::Keine;
            std::string text(zeile);
            text += '\t';
            text += geloest ? ZehntelText(b.Zehntel) : "-";
            text += '\t';
            text += geloest ? std::string(TechnikEintrag(b.Technik).Name) : b.Text();
            text += '\t';
            text += geloest ? std::string(b.Band()) : "-";
            text += '\n';
            ++verteilung[geloest ? std::string(b.Band()) : b.Text()];
            ++bewertet;
            return SchreibeAusgabe(text);
        },
        fehler);
    if (!gelesen) {
        std::cerr << fehler << '\n';
        return ExitDatei;
    }
    if (AusgabeFehlernummer() != 0) {
        return ExitDatei;
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char dauer[64];
    std::snprintf(dauer, sizeof dauer, " in %.2f s", sekunden);
    std::cerr << bewertet << " Rätsel bewertet" << dauer << ":\n";
    const auto zeige = [&](std::string_view name) {
        const auto it = verteilung.find(std::string(name));
        if (it != verteilung.end()) {
            std::cerr << "  " << name << ": " << it->second << '\n';
        }
    };
    for (const TBand& band : Baender()) {
        zeige(band.Name);
    }
    for (const std::string_view name : {"schon gelöst", "keine Lösung", "mehrere Lösungen"}) {
        zeige(name);
    }
    return std::cout ? ExitOk : ExitDatei;
}

const TBefehlRegistrierung registrierung(46, [](CLI::App& app) -> TBefehlAusfuehren {
    CLI::App* befehl = app.add_subcommand(
        "loesungsweg",
        "Löst ein Rätsel mit der Lösungsleiter: je Schritt die leichteste Technik, die greift. "
        "Ausgabe je Schritt eine Zeile NR, WERT, TECHNIK, AKTION und TEXT (durch Tabulatoren "
        "getrennt), zuletzt die Bewertung.");
    auto aufruf = std::make_shared<TWegAufruf>();
    DateiOderListe(*befehl,
                   aufruf->Pfad,
                   aufruf->Liste,
                   "DATEI enthält ein Rätsel je Zeile (wie bei zaehlen --liste); Ausgabe je "
                   "Rätsel eine Zeile RÄTSEL, WERT, TECHNIK und EINSTUFUNG, danach die "
                   "Verteilung auf der Standardfehlerausgabe");
    befehl->add_flag("--ohne-eindeutigkeit",
                     aufruf->OhneEindeutigkeit,
                     "keine Techniken, die auf der Eindeutigkeit der Lösung beruhen "
                     "(Eindeutigkeits-Rechtecke, BUG+1)");
    return [aufruf] { return aufruf->Liste ? WegListe(*aufruf) : WegDatei(*aufruf); };
});
} // namespace

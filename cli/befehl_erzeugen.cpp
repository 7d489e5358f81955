// erzeugen --stufe NAME [--anzahl K] [--saat S] [--mehrdeutig] [--format zeile|ss]
//          [--bewertung VON[-BIS] [--versuche N]]:
// a batch of fresh puzzles at one level; with --bewertung only puzzles whose rating by the solving
// ladder (leiter/leiter.h, values such as 4,2) lies in the range or the band, each found in at
// most N generations.

#include "cli/gemeinsam.h"
#include "core/kandidaten.h"
#include "files/ssdatei.h"
#include "generator/aufgabe.h"
#include "generator/permutationen.h"
#include "generator/schwierigkeit.h"
#include "leiter/leiter.h"
#include "leiter/texte.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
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
    std::string Bewertung; // "VON", "VON-BIS" or a band's name, empty for any rating
    int Versuche = 100;
};

// A range of rating values in tenths, both ends included.
struct TBereich
{
    int Von = 0;
    int Bis = INT_MAX;
};

// "4", "4,2", "4.2": one or two digits, then optionally a comma or point and one digit; the
// value in tenths.
std::optional<int> LiesWert(std::string_view text)
{
    const auto ziffer = [](char z) { return z >= '0' && z <= '9'; };
    std::size_t i = 0;
    int wert = 0;
    while (i < text.size() && ziffer(text[i]) && i < 2) {
        wert = wert * 10 + (text[i++] - '0');
    }
    if (i == 0) {
        return std::nullopt;
    }
    wert *= 10;
    if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
        if (i + 2 != text.size() || !ziffer(text[i + 1])) {
            return std::nullopt;
        }
        return wert + (text[i + 1] - '0');
    }
    return i == text.size() ? std::optional<int>(wert) : std::nullopt;
}

// A band's name ("mittel", any case): the band's values. "VON-BIS" ("2,6-4,0", "2.6-4.0",
// "3-4"): the values from VON to BIS, VON not above BIS. "VON" alone: VON and every value above.
std::optional<TBereich> LiesBereich(std::string_view text)
{
    int unten = 0;
    for (const TBand& band : Baender()) {
        const bool gleich = std::equal(
            text.begin(), text.end(), band.Name.begin(), band.Name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            });
        if (gleich) {
            return TBereich{unten, &band == &Baender().back() ? INT_MAX : band.BisZehntel};
        }
        unten = band.BisZehntel + 1;
    }
    const std::size_t strich = text.find('-');
    const std::optional<int> von = LiesWert(text.substr(0, strich));
    if (!von) {
        return std::nullopt;
    }
    if (strich == std::string_view::npos) {
        return TBereich{*von, INT_MAX};
    }
    const std::optional<int> bis = LiesWert(text.substr(strich + 1));
    if (!bis || *bis < *von) {
        return std::nullopt;
    }
    return TBereich{*von, *bis};
}

// Whether the ladder solves `feld` from its digits with a value in `bereich`. A puzzle with more
// than one solution, or none, has no value and lies in no range.
bool InBereich(const TFeld& feld, const TBereich& bereich)
{
    const TLeiterBewertung b =
        BewerteLeiter(LageAusText(FeldAlsText(feld)), TLeiterOptionen{.Eindeutigkeit = true});
    return b.Status == TLeiterStatus::Geloest && b.Technik != TTechnik::Keine &&
           b.Zehntel >= bereich.Von && b.Zehntel <= bereich.Bis;
}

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
    const std::optional<TBereich> bereich =
        aufruf.Bewertung.empty() ? std::optional<TBereich>{} : LiesBereich(aufruf.Bewertung);

    std::vector<int> vorgaben;
    std::vector<double> dauer;
    for (int k = 1; k <= aufruf.Anzahl; ++k) {
        TFeld feld;
        const auto start = std::chrono::steady_clock::now();
        bool gefunden = false;
        for (int versuch = 0; !gefunden && versuch < (bereich ? aufruf.Versuche : 1); ++versuch) {
            // A run without success (its attempts used up) is rare; start again from a new grid.
            do {
                gitterbau.ErzeugeLoesung(feld, zufall);
                aufgabenbau.ErzeugeAufgabe(feld, grad, !aufruf.Mehrdeutig, zufall, suche);
            } while (!aufgabenbau.Erfolg);
            gefunden = !bereich || InBereich(feld, *bereich);
        }
        if (!gefunden) {
            if (fortschritt) {
                std::cerr << '\n';
            }
            std::cerr << "Auf der Stufe " << GradAngaben(*grad).Name << " ergab sich in "
                      << aufruf.Versuche << " Versuchen kein Rätsel mit der Bewertung "
                      << aufruf.Bewertung
                      << "; eine andere Stufe, ein anderer Bereich oder mehr Versuche "
                         "(--versuche) können helfen.\n";
            return ExitDatei;
        }
        const auto ende = std::chrono::steady_clock::now();
        dauer.push_back(std::chrono::duration<double, std::milli>(ende - start).count());
        vorgaben.push_back(ZaehleFelder(feld));
        // Each puzzle goes out whole as soon as it is made: an interrupted run leaves whole
        // puzzles, and a full disk ends the run at the first puzzle that does not fit.
        if (!SchreibeAusgabe(aufruf.Format == "ss" ? AlsSs(feld) : AlsZeile(feld))) {
            if (fortschritt) {
                std::cerr << '\n';
            }
            return ExitDatei;
        }
        if (fortschritt) {
            std::cerr << "\rRätsel " << k << " von " << aufruf.Anzahl << std::flush;
        }
    }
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
    return ExitOk;
}

// "einfach (bis 2,5), mittel (2,6-3,9), ..., unmenschlich (ab 9,5)" from the band table.
std::string BandNamen()
{
    std::string text;
    int unten = 0;
    for (const TBand& band : Baender()) {
        text += (text.empty() ? "" : ", ") + std::string(band.Name) + " (";
        if (unten == 0) {
            text += "bis " + ZehntelText(band.BisZehntel);
        } else if (&band == &Baender().back()) {
            text += "ab " + ZehntelText(unten);
        } else {
            text += ZehntelText(unten) + "-" + ZehntelText(band.BisZehntel);
        }
        text += ")";
        unten = band.BisZehntel + 1;
    }
    return text;
}

const TBefehlRegistrierung registrierung(40, [](CLI::App& app) -> TBefehlAusfuehren {
    auto* befehl = app.add_subcommand(
        "erzeugen",
        "Erzeugt Rätsel eines Schwierigkeitsgrads, je eines pro Zeile (81 Zeichen, \".\" "
        "für leer); eine Zusammenfassung geht auf die Standardfehlerausgabe.");
    auto aufruf = std::make_shared<TErzeugenAufruf>();
    StufenOption(*befehl, aufruf->Stufe);
    befehl->add_option("--anzahl", aufruf->Anzahl, "Anzahl der Rätsel (Vorgabe 1)")
        ->check(CLI::Range(1, 1000000));
    SaatOption(*befehl, aufruf->Saat);
    befehl->add_flag(
        "--mehrdeutig", aufruf->Mehrdeutig, "Paare ohne Prüfung auf eine einzige Lösung streichen");
    befehl->add_option("--format", aufruf->Format, "Ausgabeform: zeile (Vorgabe) oder ss")
        ->check(CLI::IsMember({"zeile", "ss"}));
    auto* bewertung =
        befehl
            ->add_option("--bewertung",
                         aufruf->Bewertung,
                         "Nur Rätsel, deren Bewertung durch die Lösungsleiter (siehe \"bewerten\") "
                         "in VON-BIS liegt, etwa 2,6-4,0 oder 2.6-4.0 (eine Nachkommastelle); "
                         "VON allein: ab VON aufwärts; oder der Name eines Bands (" +
                             BandNamen() + ")")
            ->check(CLI::Validator(
                [](std::string& text) {
                    return LiesBereich(text)
                               ? std::string()
                               : std::string("erwartet VON-BIS oder VON mit Werten wie 4,2 "
                                             "(höchstens eine Nachkommastelle), VON nicht "
                                             "größer als BIS, oder den Namen eines Bands");
                },
                "VON[-BIS]"));
    befehl
        ->add_option("--versuche",
                     aufruf->Versuche,
                     "Höchstzahl der Erzeugungen je Rätsel mit --bewertung (Vorgabe 100)")
        ->check(CLI::Range(1, 100000))
        ->needs(bewertung);
    return [aufruf] { return Erzeugen(*aufruf); };
});
} // namespace

// Differential fuzz target for the production searches: ZaehleLoesungen, SucheLoesungen,
// SucheKonflikt and the solve command LoeseSudoku, each held against a plain search written here
// from the documented rules alone (first empty cell in row order, digits ascending, no
// deduction). Counts, solutions and their order, the conflict found, the trial count under
// Abbruch and the solve command's messages must agree; every version of the counting search the
// processor can run must give the same count.
//
// Input layout (missing bytes read as 0):
//   byte 0        flags: bit 0 the grid follows as 81 text characters ('1'..'9' a digit,
//                 0xFF/0xFE the out-of-range values 10/255, anything else empty), otherwise as
//                 a solution grid with a mask of givens (below); bit 1 the first empty cell
//                 loses the digits of a mask; bit 2 the count starts just below its maximum;
//                 bit 3 a hook sets Abbruch after N trials; bits 4..7 K - 1, the number of
//                 solutions after which the solve searches are stopped (1..16).
//   grid form     8 bytes digit permutation, 1 byte band order and transpose, 3 bytes row order
//                 in each band, 1 byte stack order, 3 bytes column order in each stack, 11 bytes
//                 mask of givens (81 bits), 1 byte number of changes (0..7), then per change a
//                 cell byte and a value byte (value % 10, 0 clears the cell).
//   then          2 bytes mask of digits struck from the first empty cell, 2 bytes N, 1 byte
//                 spread of the Gesperrt and Markiert flags.

#include "core/kandidaten.h"
#include "fuzz/fuzzgitter.h"
#include "search/loesen.h"
#include "search/suche.h"
#include "search/zaehler.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace
{
TGitter LiesGitterForm(TLeser& leser)
{
    TGitter g = LiesLoesungsgitter(leser);
    std::uint8_t maske[11];
    for (auto& m : maske) {
        m = leser.Byte();
    }
    for (int i = 0; i < 81; ++i) {
        if ((maske[i / 8] >> (i % 8) & 1) == 0) {
            g[static_cast<std::size_t>(i)] = 0;
        }
    }
    const int aenderungen = leser.Byte() % 8;
    for (int k = 0; k < aenderungen; ++k) {
        const int zelle = leser.Byte() % 81;
        g[static_cast<std::size_t>(zelle)] = static_cast<std::uint8_t>(leser.Byte() % 10);
    }
    return g;
}

TGitter LiesTextForm(TLeser& leser)
{
    TGitter g{};
    for (auto& w : g) {
        const std::uint8_t b = leser.Byte();
        w = b >= '1' && b <= '9' ? static_cast<std::uint8_t>(b - '0')
            : b == 0xFF          ? std::uint8_t{10}
            : b == 0xFE          ? std::uint8_t{255}
                                 : std::uint8_t{0};
    }
    return g;
}

bool Gueltig(const TGitter& g)
{
    return std::all_of(g.begin(), g.end(), [](std::uint8_t w) { return w <= 9; });
}

int ErsteLeere(const TGitter& g)
{
    for (int i = 0; i < 81; ++i) {
        if (g[static_cast<std::size_t>(i)] == 0) {
            return i;
        }
    }
    return -1;
}

int Box(int i)
{
    return i / 27 * 3 + i % 9 / 3;
}

// The first broken rule: rows, then columns, then boxes; within a unit the smallest digit.
std::optional<TKonflikt> ReferenzKonflikt(const TGitter& g)
{
    for (TEinheit art : {TEinheit::Zeile, TEinheit::Spalte, TEinheit::Block}) {
        for (int u = 0; u < 9; ++u) {
            int anzahl[10] = {};
            for (int i = 0; i < 81; ++i) {
                const int einheit = art == TEinheit::Zeile    ? i / 9
                                    : art == TEinheit::Spalte ? i % 9
                                                              : Box(i);
                const int w = g[static_cast<std::size_t>(i)];
                if (einheit == u && w >= 1 && w <= 9) {
                    ++anzahl[w];
                }
            }
            for (int w = 1; w <= 9; ++w) {
                if (anzahl[w] > 1) {
                    return TKonflikt{w, art, u};
                }
            }
        }
    }
    return std::nullopt;
}

// The plain search: branches on the first empty cell in row order, tries the digits that fit
// in ascending order, and prunes only a grid with an empty cell where no digit fits or a unit
// where a missing digit fits nowhere. Solutions
// therefore come in the order of the grid read row by row. Gives up after `Budget` nodes.
struct TReferenz
{
    static constexpr long Budget = 30000;
    TGitter G{};
    unsigned Zeile[9] = {}, Spalte[9] = {}, Block[9] = {}; // digits used (bit d - 1)
    int Erste = -1;                                        // the first empty cell of the puzzle
    unsigned ErsteMaske = 0;                               // digits allowed there
    std::size_t Grenze = 1;                                // stop after this many solutions
    long Knoten = 0;
    bool Aufgegeben = false;
    std::vector<TGitter> Loesungen;

    unsigned Passend(int i) const
    {
        const unsigned frei = 0x1FF & ~(Zeile[i / 9] | Spalte[i % 9] | Block[Box(i)]);
        return i == Erste ? frei & ErsteMaske : frei;
    }

    void Setze(int i, int d, bool an)
    {
        const unsigned bit = 1u << (d - 1);
        for (unsigned* m : {&Zeile[i / 9], &Spalte[i % 9], &Block[Box(i)]}) {
            *m = an ? *m | bit : *m & ~bit;
        }
        G[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(an ? d : 0);
    }

    void Ab()
    {
        if (++Knoten > Budget) {
            Aufgegeben = true;
            return;
        }
        const int i = ErsteLeere(G);
        if (i < 0) {
            Loesungen.push_back(G);
            return;
        }
        unsigned inZeile[9] = {}, inSpalte[9] = {}, inBlock[9] = {};
        for (int k = i; k < 81; ++k) {
            if (G[static_cast<std::size_t>(k)] == 0) {
                const unsigned p = Passend(k);
                if (p == 0) {
                    return;
                }
                inZeile[k / 9] |= p;
                inSpalte[k % 9] |= p;
                inBlock[Box(k)] |= p;
            }
        }
        for (int u = 0; u < 9; ++u) {
            if ((inZeile[u] | Zeile[u]) != 0x1FF || (inSpalte[u] | Spalte[u]) != 0x1FF ||
                (inBlock[u] | Block[u]) != 0x1FF) {
                return;
            }
        }
        const unsigned frei = Passend(i);
        for (int d = 1; d <= 9 && !Aufgegeben && Loesungen.size() < Grenze; ++d) {
            if (frei >> (d - 1) & 1) {
                Setze(i, d, true);
                Ab();
                Setze(i, d, false);
            }
        }
    }
};

// Solutions of `g` (none for a full grid, one with an out-of-range value or with a broken rule),
// at most `grenze` of them; nullopt when the plain search gave up.
std::optional<std::vector<TGitter>>
Referenz(const TGitter& g, unsigned ersteMaske, std::size_t grenze)
{
    TReferenz r;
    r.G = g;
    r.Erste = ErsteLeere(g);
    r.ErsteMaske = ersteMaske;
    r.Grenze = grenze;
    if (r.Erste < 0 || !Gueltig(g) || ReferenzKonflikt(g)) {
        return std::vector<TGitter>{};
    }
    for (int i = 0; i < 81; ++i) {
        if (g[static_cast<std::size_t>(i)] != 0) {
            r.Setze(i, g[static_cast<std::size_t>(i)], true);
        }
    }
    r.Ab();
    if (r.Aufgegeben) {
        return std::nullopt;
    }
    return r.Loesungen;
}

TGitter Ziffern(const TFeld& feld)
{
    TGitter g{};
    for (int i = 0; i < 81; ++i) {
        g[static_cast<std::size_t>(i)] = feld[i % 9][i / 9].Wert;
    }
    return g;
}

// A solution handed out by SucheLoesungen: a full grid breaking no rule that keeps every digit
// of the puzzle, whose first empty cell took an allowed digit, with the puzzle's flags and full
// candidate strings.
void PruefeLoesung(
    const TFeld& loesung, const TFeld& raetsel, const TGitter& g, int erste, unsigned ersteMaske)
{
    const TGitter l = Ziffern(loesung);
    Pruefe(erste >= 0, "Loesung eines vollen Gitters");
    Pruefe(ErsteLeere(l) < 0 && Gueltig(l) && !ReferenzKonflikt(l), "Loesung kein volles Gitter");
    for (int i = 0; i < 81; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Pruefe(g[k] == 0 || l[k] == g[k], "Loesung aendert eine Vorgabe");
        const TZelle& z = loesung[i % 9][i / 9];
        const TZelle& v = raetsel[i % 9][i / 9];
        Pruefe(z.Kandidaten == TKandidaten{}, "Loesung ohne volle Kandidaten");
        Pruefe(z.Gesperrt == v.Gesperrt && z.Markiert == v.Markiert, "Loesung aendert Flags");
    }
    Pruefe((ersteMaske >> (l[static_cast<std::size_t>(erste)] - 1) & 1) != 0,
           "Loesung nutzt gestrichene Ziffer");
}

std::int32_t Zuwachs(std::int32_t start, std::size_t n)
{
    const auto summe = static_cast<std::int64_t>(start) + static_cast<std::int64_t>(n);
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(summe, std::numeric_limits<std::int32_t>::max()));
}

// The solve search branches in row order, which on some grids with no solution means a very
// long search; like a user tired of waiting, the hook stops it after this many trials.
constexpr long Geduld = 20000;

struct TLauf
{
    std::vector<TFeld> Loesungen;
    std::size_t VorAbbruch = 0; // solutions handed out before Abbruch was set
    bool Gestoppt = false;      // Abbruch was set by a hook
    long Versuche = 0;
    std::int32_t Zaehler = 0;
    bool Gefunden = false;
};

// SucheLoesungen, stopped after `k` solutions and after `n` trials (Geduld when n < 0).
TLauf Suche(const TFeld& feld, std::size_t k, long n, std::int32_t start)
{
    if (n < 0) {
        n = Geduld;
    }
    TLauf lauf;
    TSuche suche;
    suche.Loesungen = start;
    suche.BeiLoesung = [&](const TFeld& loesung) {
        lauf.Loesungen.push_back(loesung);
        if (!suche.Abbruch) {
            lauf.VorAbbruch = lauf.Loesungen.size();
        }
        if (lauf.Loesungen.size() >= k) {
            lauf.Gestoppt = suche.Abbruch = true;
        }
    };
    suche.NachVersuch = [&] {
        ++lauf.Versuche;
        if (lauf.Versuche >= n) {
            lauf.Gestoppt = suche.Abbruch = true;
        }
    };
    SucheLoesungen(feld, suche);
    lauf.Zaehler = suche.Loesungen;
    lauf.Gefunden = suche.LoesungGefunden;
    return lauf;
}

// ZaehleLoesungen without a hook (n < -1), with a hook that only counts (n == -1), with
// Abbruch set before the call (n == 0) or after n trials.
TLauf Zaehle(const TFeld& feld, long n, std::int32_t start)
{
    TLauf lauf;
    TSuche suche;
    suche.Loesungen = start;
    if (n >= -1) {
        suche.NachVersuch = [&] {
            ++lauf.Versuche;
            if (n > 0 && lauf.Versuche >= n) {
                suche.Abbruch = true;
            }
        };
    }
    suche.Abbruch = n == 0;
    ZaehleLoesungen(feld, suche);
    lauf.Zaehler = suche.Loesungen;
    return lauf;
}

void PruefeReihe(
    const TLauf& lauf, const TFeld& feld, const TGitter& g, int erste, unsigned ersteMaske)
{
    for (std::size_t i = 0; i < lauf.Loesungen.size(); ++i) {
        PruefeLoesung(lauf.Loesungen[i], feld, g, erste, ersteMaske);
        Pruefe(i == 0 || Ziffern(lauf.Loesungen[i - 1]) < Ziffern(lauf.Loesungen[i]),
               "Loesungen nicht in Zeilenfolge");
    }
    Pruefe(lauf.Gefunden == !lauf.Loesungen.empty(), "LoesungGefunden falsch");
}

// `erwartet`: the plain search's first solutions, at most k. Until Abbruch the search under test
// must have handed out exactly these; not stopped by a hook, all of them. Each solution the
// wind-down adds is one of the puzzle's, so when there are fewer than k it is among them.
void PruefeVergleich(const TLauf& lauf, const std::vector<TGitter>& erwartet, std::size_t k)
{
    Pruefe(lauf.VorAbbruch <= erwartet.size(), "Suche findet zu viel");
    for (std::size_t i = 0; i < lauf.VorAbbruch; ++i) {
        Pruefe(Ziffern(lauf.Loesungen[i]) == erwartet[i], "andere Loesung als die Referenz");
    }
    Pruefe(lauf.Gestoppt || lauf.Loesungen.size() == erwartet.size(), "Suche findet nicht alle");
    if (erwartet.size() < k) {
        for (const TFeld& loesung : lauf.Loesungen) {
            Pruefe(std::find(erwartet.begin(), erwartet.end(), Ziffern(loesung)) != erwartet.end(),
                   "Suche erfindet eine Loesung");
        }
    }
}

using TReferenzLoesungen = std::optional<std::vector<TGitter>>;

// The first `n` of the solutions found by the plain search.
TReferenzLoesungen Anfang(const TReferenzLoesungen& alle, std::size_t n)
{
    if (!alle) {
        return std::nullopt;
    }
    return std::vector<TGitter>(
        alle->begin(), alle->begin() + static_cast<std::ptrdiff_t>(std::min(n, alle->size())));
}

// `referenz`: the plain search's first k solutions with every digit allowed in every cell.
void PruefeLoeseSudoku(const TFeld& feld,
                       const TGitter& g,
                       std::size_t k,
                       const TReferenzLoesungen& referenz)
{
    TSuche suche;
    suche.Loesungen = 12345; // the command starts from zero itself
    suche.Abbruch = true;
    TLauf lauf;
    suche.BeiLoesung = [&](const TFeld& loesung) {
        lauf.Loesungen.push_back(loesung);
        if (!suche.Abbruch) {
            lauf.VorAbbruch = lauf.Loesungen.size();
        }
        if (lauf.Loesungen.size() >= k) {
            lauf.Gestoppt = suche.Abbruch = true;
        }
    };
    suche.NachVersuch = [&] {
        if (++lauf.Versuche >= Geduld) {
            lauf.Gestoppt = suche.Abbruch = true;
        }
    };
    const std::vector<TFeld>& gemeldet = lauf.Loesungen;
    const TLoesenErgebnis e = LoeseSudoku(feld, suche);
    Pruefe(static_cast<bool>(suche.BeiLoesung), "Haken nicht zurueckgegeben");
    const int gefuellt =
        static_cast<int>(std::count_if(g.begin(), g.end(), [](auto w) { return w != 0; }));
    if (gefuellt == 81 || gefuellt == 0) {
        Pruefe(e.Art == (gefuellt == 81 ? TLoesenArt::SchonGeloest : TLoesenArt::NichtsZuLoesen),
               "falsche Art ohne Suche");
        Pruefe(e.Feld == feld && gemeldet.empty() && e.Loesungen == 0, "Suche ohne Anlass");
        Pruefe(e.Meldungen.size() == 1 && e.Meldungen[0].Art == TMeldungsArt::Warnung &&
                   e.Meldungen[0].Text ==
                       (gefuellt == 81 ? TextSchonGeloest : TextNichtsZuLoesenSuche),
               "falsche Warnung");
        return;
    }
    Pruefe(e.Art == TLoesenArt::Gesucht, "keine Suche");
    Pruefe(e.Konflikt == ReferenzKonflikt(g), "falscher Konflikt im Loesen");
    Pruefe(e.Loesungen == static_cast<std::int32_t>(gemeldet.size()) &&
               e.LoesungGefunden == !gemeldet.empty(),
           "Loesen zaehlt falsch");
    if (referenz) {
        PruefeVergleich(lauf, *referenz, k);
    }
    if (gemeldet.empty()) {
        Pruefe(Ziffern(e.Feld) == g, "Loesen ohne Loesung aendert Ziffern");
        if (Gueltig(g)) {
            for (int i = 0; i < 81; ++i) {
                if (g[static_cast<std::size_t>(i)] != 0) {
                    continue;
                }
                unsigned frei = 0x1FF;
                for (int j = 0; j < 81; ++j) {
                    const int w = g[static_cast<std::size_t>(j)];
                    if (w != 0 && (j / 9 == i / 9 || j % 9 == i % 9 || Box(j) == Box(i))) {
                        frei &= ~(1u << (w - 1));
                    }
                }
                for (int d = 1; d <= 9; ++d) {
                    const char z = e.Feld[i % 9][i / 9].Kandidaten[d - 1];
                    Pruefe(z == ((frei >> (d - 1) & 1) ? static_cast<char>('0' + d) : Gestrichen),
                           "Loesen: Kandidaten nicht neu berechnet");
                }
            }
        }
        Pruefe(e.Meldungen.size() == 1 && e.Meldungen[0].Art == TMeldungsArt::Fehler &&
                   e.Meldungen[0].Text == TextKeineLoesung,
               "Loesen: Meldung ohne Loesung");
    } else {
        Pruefe(e.Feld == gemeldet.back(), "Loesen zeigt nicht die letzte Loesung");
        if (gemeldet.size() == 1) {
            Pruefe(e.Meldungen.empty(), "Loesen: Meldung bei eindeutiger Loesung");
        } else {
            Pruefe(e.Meldungen.size() == 1 && e.Meldungen[0].Art == TMeldungsArt::Fehler &&
                       e.Meldungen[0].Text ==
                           MehrdeutigText(static_cast<std::int32_t>(gemeldet.size())),
                   "Loesen: Meldung bei mehreren Loesungen");
        }
    }
}
// One input, decoded (layout at the top of the file).
struct TFall
{
    TGitter G;
    TFeld Feld;          // G as the searches get it: flags spread, the first empty cell struck
    unsigned ErsteMaske; // the digits (bit d - 1) left in the first empty cell's candidates
    int Erste;           // the first empty cell in row order, or -1
    std::int32_t Start;  // where the count starts
    std::size_t K;       // solutions after which the solve searches are stopped
    bool MitAbbruch;     // a hook sets Abbruch after N trials
    long N;
};

TFall LiesFall(const std::uint8_t* daten, std::size_t groesse)
{
    TLeser leser{daten, groesse};
    const std::uint8_t flags = leser.Byte();
    TFall f{};
    f.G = (flags & 1) != 0 ? LiesTextForm(leser) : LiesGitterForm(leser);
    const unsigned streichen = leser.Wort() & 0x1FF;
    f.N = static_cast<long>(leser.Wort() % 400);
    const std::uint8_t verteilung = leser.Byte();
    f.ErsteMaske = (flags & 2) != 0 ? 0x1FF & ~streichen : 0x1FF;
    f.Start = (flags & 4) != 0 ? std::numeric_limits<std::int32_t>::max() - 1 : 0;
    f.K = static_cast<std::size_t>(flags >> 4) + 1;
    f.MitAbbruch = (flags & 8) != 0;

    for (int i = 0; i < 81; ++i) {
        TZelle& z = f.Feld[i % 9][i / 9];
        z.Wert = f.G[static_cast<std::size_t>(i)];
        z.Gesperrt = z.Wert != 0 && (verteilung >> (i % 8) & 1) != 0;
        z.Markiert = (verteilung >> ((i + 3) % 8) & 1) != 0;
    }
    if (Gueltig(f.G)) {
        BerechneKandidaten(f.Feld);
    }
    f.Erste = ErsteLeere(f.G);
    if (f.Erste >= 0) {
        for (int d = 1; d <= 9; ++d) {
            if ((f.ErsteMaske >> (d - 1) & 1) == 0) {
                f.Feld[f.Erste % 9][f.Erste / 9].Kandidaten[d - 1] = Gestrichen;
            }
        }
    }
    return f;
}

// Counting: up to two solutions, with and without a hook, on every version of the count, and
// stopped after N trials.
void PruefeZaehlen(const TFall& f, const TReferenzLoesungen& alle)
{
    const TReferenzLoesungen zwei = Anfang(alle, 2);
    const TLauf ohneHaken = Zaehle(f.Feld, -2, f.Start);
    const TLauf mitHaken = Zaehle(f.Feld, -1, f.Start);
    Pruefe(mitHaken.Zaehler == ohneHaken.Zaehler, "Zaehlen mit Haken weicht ab");
    Pruefe(ohneHaken.Zaehler >= f.Start && ohneHaken.Zaehler <= Zuwachs(f.Start, 2),
           "Zaehlen ausserhalb 0..2");
    if (zwei) {
        Pruefe(ohneHaken.Zaehler == Zuwachs(f.Start, zwei->size()), "Zaehlen weicht ab");
    }
    // Every version of the count this processor can run gives the same count.
    static const std::vector<TZaehlWeg> wege = VerfuegbareZaehlWege();
    const TZaehlWeg gewaehlt = AktuellerZaehlWeg();
    for (TZaehlWeg weg : wege) {
        WaehleZaehlWeg(weg);
        const TLauf mitWeg = Zaehle(f.Feld, -2, f.Start);
        WaehleZaehlWeg(gewaehlt);
        Pruefe(mitWeg.Zaehler == ohneHaken.Zaehler, "Zaehlen weicht zwischen den Versionen ab");
    }
    if (f.MitAbbruch) {
        const TLauf gestoppt = Zaehle(f.Feld, f.N, f.Start);
        const long erwartet = std::min(std::max(f.N, 1L), mitHaken.Versuche);
        Pruefe(gestoppt.Versuche == erwartet, "Zaehlen stoppt nicht nach dem Versuch");
        Pruefe(gestoppt.Zaehler <= ohneHaken.Zaehler, "gestopptes Zaehlen zaehlt mehr");
        if (f.N >= mitHaken.Versuche) {
            Pruefe(gestoppt.Zaehler == ohneHaken.Zaehler, "Zaehlen ohne Halt weicht ab");
        }
    }
}

// Solving: the first K solutions in row order, then the wind-down's extra ones; stopped after
// N trials, a prefix of them.
void PruefeSuchen(const TFall& f, const TReferenzLoesungen& alle)
{
    const TReferenzLoesungen ersteK = Anfang(alle, f.K);
    const TLauf loesen = Suche(f.Feld, f.K, -1, f.Start);
    PruefeReihe(loesen, f.Feld, f.G, f.Erste, f.ErsteMaske);
    Pruefe(loesen.Zaehler == Zuwachs(f.Start, loesen.Loesungen.size()),
           "Loesungen falsch gezaehlt");
    if (ersteK) {
        // Before the search was stopped it must have found exactly the plain search's first
        // solutions; run to its end it must have found all of them.
        PruefeVergleich(loesen, *ersteK, f.K);
    }
    if (f.MitAbbruch) {
        const TLauf gestoppt = Suche(f.Feld, f.K, f.N, f.Start);
        PruefeReihe(gestoppt, f.Feld, f.G, f.Erste, f.ErsteMaske);
        Pruefe(gestoppt.VorAbbruch <= loesen.Loesungen.size(), "gestoppte Suche findet mehr");
        for (std::size_t i = 0; i < gestoppt.VorAbbruch; ++i) {
            Pruefe(Ziffern(gestoppt.Loesungen[i]) == Ziffern(loesen.Loesungen[i]),
                   "gestoppte Suche weicht ab");
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const TFall f = LiesFall(daten, groesse);
    Pruefe(SucheKonflikt(f.Feld) == ReferenzKonflikt(f.G), "SucheKonflikt weicht ab");
    const TReferenzLoesungen alle = Referenz(f.G, f.ErsteMaske, std::max<std::size_t>(f.K, 2));
    PruefeZaehlen(f, alle);
    PruefeSuchen(f, alle);
    // The solve command is only ever given digits 0..9.
    if (Gueltig(f.G)) {
        PruefeLoeseSudoku(f.Feld,
                          f.G,
                          f.K,
                          f.ErsteMaske == 0x1FF ? Anfang(alle, f.K) : Referenz(f.G, 0x1FF, f.K));
    }
    return 0;
}

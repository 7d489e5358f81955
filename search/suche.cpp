#include "search/suche.h"

#include "search/brett.h"
#include "search/zaehler.h"

#include <bit>
#include <limits>

namespace
{
// Loads the digits of `feld` into a fresh board. Returns the first empty cell in row order
// (-1 for a full grid), or -2 when a digit cannot stand where it is (a rule is broken).
// The first empty cell loses the digits its candidate string has struck.
int LadeBrett(const TFeld& feld, TBrett& brett)
{
    std::uint8_t ziffern[81];
    int erstes = -1;
    for (int zelle = 0; zelle < 81; ++zelle) {
        const std::uint8_t w = feld[zelle % 9][zelle / 9].Wert;
        if (w > 9) {
            return -2;
        }
        if (w == 0 && erstes < 0) {
            erstes = zelle;
        }
        ziffern[zelle] = w;
    }
    if (!LadeZiffern(brett, ziffern)) {
        return -2;
    }
    if (erstes >= 0) {
        const TKandidaten& kandidaten = feld[erstes % 9][erstes / 9].Kandidaten;
        for (int d = 0; d < 9; ++d) {
            if (!kandidaten.Enthaelt(d + 1)) {
                StreicheZiffer(brett, d, erstes);
            }
        }
    }
    return erstes;
}

void ZaehleEins(TSuche& suche)
{
    if (suche.Loesungen < std::numeric_limits<std::int32_t>::max()) {
        ++suche.Loesungen;
    }
}

struct TLoesen
{
    TSuche& Suche;
    TFeld Vorlage; // the grid given, all candidate strings full: each solution is written into it
};

void MeldeLoesung(const TBrett& brett, TLoesen& l)
{
    ZaehleEins(l.Suche);
    l.Suche.LoesungGefunden = true;
    if (l.Suche.BeiLoesung) {
        TFeld loesung = l.Vorlage;
        SchreibeLoesung(brett, loesung);
        l.Suche.BeiLoesung(loesung);
    }
}

// Branches on the first open cell in row order, digits ascending: solutions come out in the
// lexicographic order of the grid read row by row. Propagation only removes digits that lead to
// no solution, so it changes neither the order nor the set of solutions.
void LoeseAb(const TBrett& brett, TLoesen& l)
{
    const int zelle = ErstesOffenesFeld(brett);
    unsigned ziffern = ZiffernVon(brett, zelle);
    while (ziffern != 0) {
        const int d = std::countr_zero(ziffern);
        ziffern &= ziffern - 1;
        TBrett versuch = brett;
        bool weiter = SetzeZiffer(versuch, d, zelle) && Propagiere(versuch);
        if (weiter && IstVoll(versuch)) {
            MeldeLoesung(versuch, l);
            weiter = false;
        }
        if (l.Suche.NachVersuch) {
            l.Suche.NachVersuch();
        }
        if (l.Suche.Abbruch) {
            return;
        }
        if (weiter) {
            // After a deeper level stopped on Abbruch, the loop makes one more trial with the
            // next digit, if any, and then returns through the test above.
            LoeseAb(versuch, l);
        }
    }
}
} // namespace

namespace
{
// The count on the digits; `gestrichen` (bit d for digit d + 1) are not tried in the first empty
// cell.
void ZaehleAb(const std::uint8_t (&ziffern)[81], unsigned gestrichen, TSuche& suche)
{
    // All 81 cells at once, without a branch per cell; the first empty one is near the start.
    bool gut = true;
    for (const std::uint8_t ziffer : ziffern) {
        gut &= ziffer <= 9;
    }
    int erstes = 0;
    while (erstes < 81 && ziffern[erstes] != 0) {
        ++erstes;
    }
    if (!gut || erstes == 81) {
        return;
    }
    TZaehlAuftrag auftrag;
    auftrag.Ziffern = ziffern;
    auftrag.ErstesFeld = erstes;
    auftrag.Gestrichen = gestrichen;
    auftrag.Loesungen = &suche.Loesungen;
    auftrag.Abbruch = &suche.Abbruch;
    if (suche.NachVersuch) {
        auftrag.NachVersuch = [](void* haken) { (*static_cast<std::function<void()>*>(haken))(); };
        auftrag.Kontext = &suche.NachVersuch;
    }
    ZaehleMitWeg(auftrag);
}
} // namespace

void ZaehleLoesungen(TFeld feld, TSuche& suche)
{
    std::uint8_t ziffern[81];
    int erstes = -1;
    for (int zelle = 0; zelle < 81; ++zelle) {
        ziffern[zelle] = feld[zelle % 9][zelle / 9].Wert;
        if (ziffern[zelle] == 0 && erstes < 0) {
            erstes = zelle;
        }
    }
    unsigned gestrichen = 0;
    if (erstes >= 0) {
        const TKandidaten& kandidaten = feld[erstes % 9][erstes / 9].Kandidaten;
        for (int d = 0; d < 9; ++d) {
            if (!kandidaten.Enthaelt(d + 1)) {
                gestrichen |= 1u << d;
            }
        }
    }
    ZaehleAb(ziffern, gestrichen, suche);
}

void ZaehleZiffern(const std::uint8_t (&ziffern)[81], TSuche& suche)
{
    ZaehleAb(ziffern, 0, suche);
}

void SucheLoesungen(TFeld feld, TSuche& suche)
{
    TBrett brett;
    if (LadeBrett(feld, brett) < 0 || !Propagiere(brett)) {
        return;
    }
    TLoesen l{suche, feld};
    for (auto& spalte : l.Vorlage.Zellen) {
        for (auto& zelle : spalte) {
            zelle.Kandidaten.Voll();
        }
    }
    if (IstVoll(brett)) {
        MeldeLoesung(brett, l);
        return;
    }
    LoeseAb(brett, l);
}

std::optional<TKonflikt> SucheKonflikt(const TFeld& feld)
{
    // Unit u of kind k: its nine cells as (column, row).
    auto zelleVon = [](TEinheit k, int u, int i) {
        switch (k) {
        case TEinheit::Zeile:
            return std::pair{i, u};
        case TEinheit::Spalte:
            return std::pair{u, i};
        case TEinheit::Block:
            break;
        }
        return std::pair{u % 3 * 3 + i % 3, u / 3 * 3 + i / 3};
    };
    for (TEinheit k : {TEinheit::Zeile, TEinheit::Spalte, TEinheit::Block}) {
        for (int u = 0; u < 9; ++u) {
            int anzahl[10] = {};
            for (int i = 0; i < 9; ++i) {
                const auto [c, r] = zelleVon(k, u, i);
                const int w = feld[c][r].Wert;
                if (w >= 1 && w <= 9) {
                    ++anzahl[w];
                }
            }
            for (int w = 1; w <= 9; ++w) {
                if (anzahl[w] > 1) {
                    return TKonflikt{w, k, u};
                }
            }
        }
    }
    return std::nullopt;
}

std::string KonfliktText(const TKonflikt& konflikt)
{
    const char* einheit = konflikt.Einheit == TEinheit::Zeile    ? "Zeile"
                          : konflikt.Einheit == TEinheit::Spalte ? "Spalte"
                                                                 : "Block";
    return "Die Ziffer " + std::to_string(konflikt.Ziffer) + " steht zweimal in " + einheit + " " +
           std::to_string(konflikt.Index + 1) + ".";
}

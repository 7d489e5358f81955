// Fuzz target for the solving ladder on partial grids of a valid solution grid, with some
// candidates struck. A plain search written here counts the solutions of the givens. With one
// solution the ladder walks the grid to its end, and every step must be sound: a placement is
// the solution's digit, a strike never removes it, and every step changes the grid; a struck
// candidate of the solution must be named instead. With several solutions no step may be taken.
//
// Input layout (missing bytes read as 0):
//   byte 0        flags: bit 0 the uniqueness techniques may be used
//   8 bytes       digit permutation, 1 byte band order and transpose, 3 bytes row order in each
//                 band, 1 byte stack order, 3 bytes column order in each stack: the solution grid
//   11 bytes      mask of givens (81 bits)
//   1 byte        number of strikes (0..15), then per strike a cell byte and a digit byte

#include "fuzz/fuzzgitter.h"
#include "leiter/leiter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
bool Sehen(int a, int b)
{
    return a != b &&
           (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

// Plain search: first empty cell, digits ascending, counting up to 2 within a node budget.
// Returns the count, or -1 when the budget ran out.
struct TZaehler
{
    long Knoten = 0;
    int Loesungen = 0;

    bool Suche(TGitter& g)
    {
        if (++Knoten > 200000) {
            return false;
        }
        int leer = -1;
        for (int i = 0; i < 81 && leer < 0; ++i) {
            leer = g[static_cast<std::size_t>(i)] == 0 ? i : -1;
        }
        if (leer < 0) {
            return ++Loesungen < 2;
        }
        for (int d = 1; d <= 9; ++d) {
            bool passt = true;
            for (int p = 0; p < 81 && passt; ++p) {
                passt = !(Sehen(leer, p) && g[static_cast<std::size_t>(p)] == d);
            }
            if (!passt) {
                continue;
            }
            g[static_cast<std::size_t>(leer)] = static_cast<std::uint8_t>(d);
            const bool weiter = Suche(g);
            g[static_cast<std::size_t>(leer)] = 0;
            if (!weiter) {
                return false;
            }
        }
        return true;
    }
};

int ZaehleBis2(TGitter g)
{
    TZaehler z;
    const bool fertig = z.Suche(g);
    if (!fertig && z.Loesungen < 2) {
        return -1;
    }
    return z.Loesungen;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    TLeser leser{daten, groesse};
    const TLeiterOptionen optionen{(leser.Byte() & 1) != 0};
    const TGitter loesung = LiesLoesungsgitter(leser);
    TGitter raetsel{};
    for (int i = 0; i < 88; i += 8) {
        const std::uint8_t maske = leser.Byte();
        for (int k = 0; k < 8 && i + k < 81; ++k) {
            if ((maske >> k & 1) != 0) {
                raetsel[static_cast<std::size_t>(i + k)] = loesung[static_cast<std::size_t>(i + k)];
            }
        }
    }
    std::string text(81, '.');
    for (int i = 0; i < 81; ++i) {
        if (raetsel[static_cast<std::size_t>(i)] != 0) {
            text[static_cast<std::size_t>(i)] =
                static_cast<char>('0' + raetsel[static_cast<std::size_t>(i)]);
        }
    }
    TLage lage = LageAusText(text);
    bool loesungGestrichen = false;
    const int streichungen = leser.Byte() % 16;
    for (int k = 0; k < streichungen; ++k) {
        const int feld = leser.Byte() % 81;
        const int ziffer = leser.Byte() % 9 + 1;
        if (lage.WertBei(feld) != 0 || !lage.Hat(feld, ziffer) ||
            AnzahlBits(lage.KandBei(feld)) < 2) {
            continue;
        }
        lage.Kand[static_cast<std::size_t>(feld)] &= static_cast<TZiffern>(~ZiffernBit(ziffer));
        loesungGestrichen = loesungGestrichen || loesung[static_cast<std::size_t>(feld)] == ziffer;
    }

    const int anzahl = ZaehleBis2(raetsel);
    if (anzahl < 0) {
        return 0;
    }
    const TLeiterSchritt erster = NaechsterLeiterSchritt(lage, optionen);
    if (lage.AnzahlLeer() == 0) {
        Pruefe(erster.Status == TLeiterStatus::Geloest, "full grid");
        return 0;
    }
    if (anzahl >= 2) {
        Pruefe(erster.Status == TLeiterStatus::MehrereLoesungen, "several solutions not named");
        Pruefe(erster.Befund.Setzungen.empty() && erster.Befund.Streichungen.empty(),
               "a step on a grid with several solutions");
        return 0;
    }
    if (loesungGestrichen) {
        Pruefe(erster.Status == TLeiterStatus::LoesungGestrichen, "struck solution not named");
        return 0;
    }
    Pruefe(erster.Status == TLeiterStatus::Schritt, "no step on a grid with one solution");

    // The walk, without the solution: no step is steered by it.
    while (lage.AnzahlLeer() > 0) {
        const TBefund b = FindeLeiterSchritt(lage, optionen, nullptr);
        Pruefe(b.Gewirkt(), "the ladder found no step");
        Pruefe(!b.Setzungen.empty() || !b.Streichungen.empty(), "a step that changes nothing");
        for (const TKandidat& s : b.Setzungen) {
            Pruefe(s.Ziffer == loesung[static_cast<std::size_t>(s.Feld)], "wrong placement");
        }
        for (const TStreichung& s : b.Streichungen) {
            Pruefe((s.Ziffern & ZiffernBit(loesung[static_cast<std::size_t>(s.Feld)])) == 0,
                   "the solution's digit struck");
            Pruefe((s.Ziffern & ~lage.KandBei(s.Feld)) == 0, "a strike of no candidate");
        }
        Pruefe(!ErklaereBefund(lage, b).empty(), "no explanation");
        WendeBefundAn(lage, b);
    }
    for (int i = 0; i < 81; ++i) {
        Pruefe(lage.WertBei(i) == loesung[static_cast<std::size_t>(i)], "not the solution");
    }
    return 0;
}

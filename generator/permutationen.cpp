#include "generator/permutationen.h"

#include <algorithm>
#include <bit>
#include <cassert>

bool SpaltePasst(const TPermutation& p, int k, const TFeld& feld)
{
    assert(k >= 1 && k <= 8);
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < Groesse; ++j) {
            if (feld[i][j].Wert == p[static_cast<std::size_t>(j)]) {
                return false;
            }
        }
    }
    if (k % 3 == 0) {
        return true;
    }
    auto wert = [&feld](int i, int zeile) { return feld[i][zeile].Wert; };
    auto ziffer = [&p](int zeile) { return p[static_cast<std::size_t>(zeile)]; };
    for (int i = k - 1; i >= k / 3 * 3; --i) {
        for (int b = 0; b < 3; ++b) {
            const int z = 3 * b;
            if (wert(i, z + 1) == ziffer(z) || wert(i, z + 2) == ziffer(z) ||
                wert(i, z) == ziffer(z + 1) || wert(i, z + 2) == ziffer(z + 1) ||
                wert(i, z + 1) == ziffer(z + 2) || wert(i, z) == ziffer(z + 2)) {
                return false;
            }
        }
    }
    return true;
}

void TGitterbau::BauePermutationen()
{
    // The arrangement as the digits for rows 0..7 in the bytes of one word (row j in byte j,
    // in the table's byte order) and the digit for row 8 on its own, so that rotating a prefix
    // is a shift and a mask instead of moving up to nine bytes one by one.
    static_assert(sizeof(TPermutation) == 9);
    // The bytes of rows 0..k-1, k = 2..8. Shifting a 64-bit word by 64 is undefined, so the
    // mask of all eight bytes is set on its own.
    std::array<std::uint64_t, Groesse> masken{};
    for (int k = 2; k < 8; ++k) {
        masken[static_cast<std::size_t>(k)] = (std::uint64_t{1} << (8 * k)) - 1;
    }
    masken[8] = ~std::uint64_t{0};
    std::uint64_t wort = 0;
    for (int j = 7; j >= 0; --j) {
        wort = (wort << 8) | static_cast<std::uint64_t>(j + 1);
    }
    std::uint64_t letzte = 9;
    const auto schreibe = [&](TPermutation& p) {
        for (std::size_t j = 0; j < 8; ++j) {
            p[j] = static_cast<std::uint8_t>(wort >> (8 * j));
        }
        p[8] = static_cast<std::uint8_t>(letzte);
    };

    Permutationen.assign(PermGesamt + 1, TPermutation{});
    std::size_t anzahl = 1;
    schreibe(Permutationen[anzahl]);
    int k = 9;
    while (k >= 2) {
        const std::uint64_t erste = wort & 0xFF;
        if (k == 9) {
            wort = (wort >> 8) | (letzte << 56);
            letzte = erste;
        } else {
            const std::uint64_t m = masken[static_cast<std::size_t>(k)];
            wort = (wort & ~m) | ((wort & m) >> 8) | (erste << (8 * (k - 1)));
        }
        if (erste == static_cast<std::uint64_t>(k)) {
            --k;
        } else {
            schreibe(Permutationen[++anzahl]);
            k = 9;
        }
    }
    assert(anzahl == PermGesamt);
    PermAnzahl = static_cast<std::int32_t>(anzahl);
    PermBenutzt.assign(static_cast<std::size_t>(PermAnzahl) + 1, false);
    // The search index is built by the first search that needs it, not here: the table is
    // built while the window starts, the index only matters once a grid is made.
    ZiffernBits.clear();
    Woerter = 0;
}

void TGitterbau::BaueZiffernBits()
{
    const std::size_t n = static_cast<std::size_t>(PermAnzahl) + 1;
    Woerter = (n + 63) / 64;
    ZiffernBits.assign(Woerter * Groesse * Groesse, 0);
    // Gather one word of 64 entries for all 81 (row, digit) pairs at a time, then store it.
    std::array<std::uint64_t, Groesse * Groesse> wort{};
    for (std::size_t w = 0; w < Woerter; ++w) {
        wort.fill(0);
        const std::size_t ende = std::min(n, (w + 1) * 64);
        for (std::size_t i = std::max<std::size_t>(w * 64, 1); i < ende; ++i) {
            const TPermutation& p = Permutationen[i];
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            for (std::size_t j = 0; j < Groesse; ++j) {
                wort[j * Groesse + p[j] - 1] |= bit;
            }
        }
        for (std::size_t f = 0; f < wort.size(); ++f) {
            ZiffernBits[f * Woerter + w] = wort[f];
        }
    }
}

// The search tries the entries that pass SpaltePasst in table order, exactly as a plain scan of
// the table would, but finds them through ZiffernBits: the fit test is "for every row j the
// entry's digit is not in the set of digits j must avoid" (the row's digits in columns 0..k-1,
// plus the digits of the row's box in the columns of the same stack to the left), and the set
// of entries passing it is an intersection of per-row unions of (row, digit) bit sets.
void TGitterbau::FuelleSpalten(TFeld& feld, int k)
{
    assert(k >= 1 && k <= 8 && PermAnzahl > 0);
    if (ZiffernBits.empty()) {
        BaueZiffernBits();
    }
    std::array<unsigned, Groesse> verboten{};
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < Groesse; ++j) {
            verboten[static_cast<std::size_t>(j)] |= 1U << feld[i][j].Wert;
        }
    }
    for (int i = k / 3 * 3; i < k; ++i) {
        for (int j = 0; j < Groesse; ++j) {
            for (int z = j / 3 * 3; z < j / 3 * 3 + 3; ++z) {
                verboten[static_cast<std::size_t>(j)] |= 1U << feld[i][z].Wert;
            }
        }
    }

    // Per row: the digit sets to OR together, either the allowed digits or (when shorter) the
    // forbidden ones with the union inverted. Rows with the fewest allowed digits come first,
    // so that most words drop out after a row or two.
    struct TZeilenTest
    {
        std::array<const std::uint64_t*, Groesse> Bits{};
        int Anzahl = 0;
        bool Umgekehrt = false;
        int Erlaubt = 0;
    };
    std::array<TZeilenTest, Groesse> tests{};
    for (int j = 0; j < Groesse; ++j) {
        TZeilenTest& t = tests[static_cast<std::size_t>(j)];
        const unsigned erlaubt = ~verboten[static_cast<std::size_t>(j)] & 0x3FEU;
        t.Erlaubt = std::popcount(erlaubt);
        if (t.Erlaubt == 0) {
            return; // no entry fits at all
        }
        t.Umgekehrt = t.Erlaubt > 4;
        const unsigned menge = t.Umgekehrt ? (~erlaubt & 0x3FEU) : erlaubt;
        for (int d = 1; d <= Groesse; ++d) {
            if ((menge >> d) & 1U) {
                const std::size_t f = static_cast<std::size_t>(j * Groesse + d - 1);
                t.Bits[static_cast<std::size_t>(t.Anzahl++)] = &ZiffernBits[f * Woerter];
            }
        }
    }
    std::sort(tests.begin(), tests.end(), [](const TZeilenTest& a, const TZeilenTest& b) {
        return a.Erlaubt < b.Erlaubt;
    });

    const std::size_t n = static_cast<std::size_t>(PermAnzahl) + 1;
    for (std::size_t w = 0; w < Woerter; ++w) {
        std::uint64_t passt = ~std::uint64_t{0};
        if (w == 0) {
            passt &= ~std::uint64_t{1}; // no entry 0
        }
        if ((w + 1) * 64 > n) {
            passt &= (std::uint64_t{1} << (n % 64)) - 1;
        }
        for (const TZeilenTest& t : tests) {
            std::uint64_t vereinigt = 0;
            for (int f = 0; f < t.Anzahl; ++f) {
                vereinigt |= t.Bits[static_cast<std::size_t>(f)][w];
            }
            passt &= t.Umgekehrt ? ~vereinigt : vereinigt;
            if (passt == 0) {
                break;
            }
        }
        while (passt != 0) {
            const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(passt));
            passt &= passt - 1;
            if (PermBenutzt[i]) {
                continue;
            }
            const TPermutation& p = Permutationen[i];
            assert(SpaltePasst(p, k, feld));
            // Only column k changes at this level (deeper levels undo their own columns), so
            // keeping column k is enough to put the grid back after a failed branch.
            const auto spalte = feld[k];
            PermBenutzt[i] = true;
            for (int j = 0; j < Groesse; ++j) {
                feld[k][j].Wert = p[static_cast<std::size_t>(j)];
            }
            if (k >= 8) {
                Fertig = true;
            } else {
                FuelleSpalten(feld, k + 1);
            }
            if (Fertig) {
                return;
            }
            feld[k] = spalte;
            PermBenutzt[i] = false;
        }
    }
}

void TGitterbau::ErzeugeLoesung(TFeld& feld, TZufall& zufall)
{
    assert(PermAnzahl > 0);
    ErzeugeLoesung(feld, 1 + Zufallszahl(zufall, PermAnzahl));
}

void TGitterbau::ErzeugeLoesung(TFeld& feld, std::int32_t eintrag)
{
    assert(eintrag >= 1 && eintrag <= PermAnzahl);
    for (auto& spalte : feld.Zellen) {
        for (TZelle& zelle : spalte) {
            zelle.Wert = 0;
            zelle.Kandidaten.Leer();
            zelle.Gesperrt = false;
            zelle.Markiert = false;
        }
    }
    std::fill(PermBenutzt.begin(), PermBenutzt.end(), false);
    Fertig = false;
    const TPermutation& p = Permutationen[static_cast<std::size_t>(eintrag)];
    for (int j = 0; j < Groesse; ++j) {
        feld[0][j].Wert = p[static_cast<std::size_t>(j)];
    }
    PermBenutzt[static_cast<std::size_t>(eintrag)] = true;
    FuelleSpalten(feld, 1);
}

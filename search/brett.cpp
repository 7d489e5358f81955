#include "search/brett.h"

#include <array>
#include <bit>

namespace
{
constexpr std::uint32_t AlleZellen = (1u << 27) - 1;

// A 3 x 3 matrix as 9 bits, bit i * 3 + j for row i, column j. Returns the union of the
// permutation matrices that fit inside it: the entries that take part in some way of giving each
// row a different column. 0 when there is no such way.
constexpr std::array<std::uint16_t, 512> BaueZuordnungen()
{
    std::array<std::uint16_t, 512> t{};
    constexpr int perm[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (unsigned m = 0; m < 512; ++m) {
        unsigned erlaubt = 0;
        for (const auto& p : perm) {
            const unsigned bits = (1u << p[0]) | (1u << (3 + p[1])) | (1u << (6 + p[2]));
            if ((bits & m) == bits) {
                erlaubt |= bits;
            }
        }
        t[m] = static_cast<std::uint16_t>(erlaubt);
    }
    return t;
}
constexpr auto Zuordnungen = BaueZuordnungen();

// Row (9 bits) -> which of its three boxes hold a bit (3 bits).
constexpr std::array<std::uint8_t, 512> BaueZeilenBloecke()
{
    std::array<std::uint8_t, 512> t{};
    for (unsigned z = 0; z < 512; ++z) {
        t[z] = static_cast<std::uint8_t>(((z & 7u) ? 1u : 0u) | ((z & 070u) ? 2u : 0u) |
                                         ((z & 0700u) ? 4u : 0u));
    }
    return t;
}
constexpr auto ZeilenBloecke = BaueZeilenBloecke();

// Row/box segments of a band (9 bits, bit row * 3 + box) -> the 27-bit mask of the segments
// that take part in some assignment of different boxes to the three rows.
constexpr std::array<std::uint32_t, 512> BaueBandMasken()
{
    std::array<std::uint32_t, 512> t{};
    for (unsigned m = 0; m < 512; ++m) {
        const unsigned erlaubt = Zuordnungen[m];
        std::uint32_t maske = 0;
        for (unsigned i = 0; i < 3; ++i) {
            for (unsigned j = 0; j < 3; ++j) {
                if (erlaubt & (1u << (i * 3 + j))) {
                    maske |= 7u << (i * 9 + j * 3);
                }
            }
        }
        t[m] = maske;
    }
    return t;
}
constexpr auto BandMasken = BaueBandMasken();

// Peers of a cell inside its own band (row, box, column), the cell itself excluded.
constexpr std::array<std::uint32_t, 27> BaueBandNachbarn()
{
    std::array<std::uint32_t, 27> t{};
    for (unsigned q = 0; q < 27; ++q) {
        const unsigned zeile = q / 9;
        const unsigned spalte = q % 9;
        std::uint32_t m = 0x1FFu << (zeile * 9);
        for (unsigned i = 0; i < 3; ++i) {
            m |= 7u << (i * 9 + spalte / 3 * 3);
            m |= 1u << (i * 9 + spalte);
        }
        t[q] = m & ~(1u << q);
    }
    return t;
}
constexpr auto BandNachbarn = BaueBandNachbarn();

constexpr std::uint32_t SpaltenImBand(std::uint32_t spalten9)
{
    return spalten9 | (spalten9 << 9) | (spalten9 << 18);
}

constexpr std::uint32_t Segmente(std::uint32_t w)
{
    return ZeilenBloecke[w & 0x1FF] | (ZeilenBloecke[(w >> 9) & 0x1FF] << 3) |
           (ZeilenBloecke[w >> 18] << 6);
}

constexpr std::uint32_t Spalten(std::uint32_t w)
{
    return (w | (w >> 9) | (w >> 18)) & 0x1FF;
}

// Band and stack rules for digit d to a fixpoint, then its hidden singles of rows.
bool PruefeZiffer(TBrett& brett, int d)
{
    std::uint32_t* k = &brett.Kand[d * 3];
    for (;;) {
        const std::uint32_t a0 = k[0];
        const std::uint32_t a1 = k[1];
        const std::uint32_t a2 = k[2];
        std::uint32_t w0 = a0 & BandMasken[Segmente(a0)];
        std::uint32_t w1 = a1 & BandMasken[Segmente(a1)];
        std::uint32_t w2 = a2 & BandMasken[Segmente(a2)];
        if (w0 == 0 || w1 == 0 || w2 == 0) {
            return false;
        }
        const std::uint32_t s0 = Spalten(w0);
        const std::uint32_t s1 = Spalten(w1);
        const std::uint32_t s2 = Spalten(w2);
        std::uint32_t e0 = 0;
        std::uint32_t e1 = 0;
        std::uint32_t e2 = 0;
        for (unsigned st = 0; st < 9; st += 3) {
            const unsigned m =
                ((s0 >> st) & 7u) | (((s1 >> st) & 7u) << 3) | (((s2 >> st) & 7u) << 6);
            const unsigned erlaubt = Zuordnungen[m];
            if (erlaubt == 0) {
                return false;
            }
            e0 |= (erlaubt & 7u) << st;
            e1 |= ((erlaubt >> 3) & 7u) << st;
            e2 |= ((erlaubt >> 6) & 7u) << st;
        }
        w0 &= SpaltenImBand(e0);
        w1 &= SpaltenImBand(e1);
        w2 &= SpaltenImBand(e2);
        k[0] = w0;
        k[1] = w1;
        k[2] = w2;
        if (w0 == a0 && w1 == a1 && w2 == a2) {
            break;
        }
    }
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t zeile = (k[b] >> (i * 9)) & 0x1FF;
            const std::uint32_t offen = (brett.Offen[b] >> (i * 9)) & zeile;
            if (offen != 0 && (zeile & (zeile - 1)) == 0) {
                const int zelle = (b * 3 + i) * 9 + std::countr_zero(zeile);
                if (!SetzeZiffer(brett, d, zelle)) {
                    return false;
                }
            }
        }
    }
    return true;
}
} // namespace

void LeeresBrett(TBrett& brett)
{
    for (auto& w : brett.Kand) {
        w = AlleZellen;
    }
    for (auto& w : brett.Offen) {
        w = AlleZellen;
    }
    brett.Unruhig = 0;
}

bool SetzeZiffer(TBrett& brett, int d, int zelle)
{
    const int zeile = zelle / 9;
    const int spalte = zelle % 9;
    const int b = zeile / 3;
    const int q = (zeile % 3) * 9 + spalte;
    const std::uint32_t bit = 1u << q;
    if ((brett.Kand[d * 3 + b] & bit) == 0) {
        return false;
    }
    if ((brett.Offen[b] & bit) == 0) {
        return true;
    }
    for (int e = 0; e < 9; ++e) {
        std::uint32_t& w = brett.Kand[e * 3 + b];
        if (e != d && (w & bit) != 0) {
            w &= ~bit;
            brett.Unruhig |= 1u << e;
        }
    }
    const std::uint32_t spalte3 = SpaltenImBand(1u << spalte);
    brett.Kand[d * 3 + b] &= ~BandNachbarn[static_cast<std::size_t>(q)];
    brett.Kand[d * 3 + (b + 1) % 3] &= ~spalte3;
    brett.Kand[d * 3 + (b + 2) % 3] &= ~spalte3;
    brett.Offen[b] &= ~bit;
    brett.Unruhig |= 1u << d;
    return true;
}

void StreicheZiffer(TBrett& brett, int d, int zelle)
{
    const int zeile = zelle / 9;
    const int b = zeile / 3;
    const std::uint32_t bit = 1u << ((zeile % 3) * 9 + zelle % 9);
    if ((brett.Offen[b] & bit) != 0 && (brett.Kand[d * 3 + b] & bit) != 0) {
        brett.Kand[d * 3 + b] &= ~bit;
        brett.Unruhig |= 1u << d;
    }
}

bool Propagiere(TBrett& brett)
{
    for (;;) {
        while (brett.Unruhig != 0) {
            const int d = std::countr_zero(brett.Unruhig);
            brett.Unruhig &= brett.Unruhig - 1;
            if (!PruefeZiffer(brett, d)) {
                return false;
            }
        }
        bool gesetzt = false;
        for (int b = 0; b < 3; ++b) {
            std::uint32_t einmal = 0;
            std::uint32_t zweimal = 0;
            for (int d = 0; d < 9; ++d) {
                const std::uint32_t w = brett.Kand[d * 3 + b];
                zweimal |= einmal & w;
                einmal |= w;
            }
            const std::uint32_t offen = brett.Offen[b];
            if ((offen & ~einmal) != 0) {
                return false;
            }
            std::uint32_t einzeln = offen & ~zweimal;
            while (einzeln != 0) {
                const int q = std::countr_zero(einzeln);
                einzeln &= einzeln - 1;
                const std::uint32_t bit = 1u << q;
                int d = 0;
                while (d < 9 && (brett.Kand[d * 3 + b] & bit) == 0) {
                    ++d;
                }
                // An earlier single of this batch may have taken the last digit of this cell.
                if (d == 9 || !SetzeZiffer(brett, d, (b * 3 + q / 9) * 9 + q % 9)) {
                    return false;
                }
                gesetzt = true;
            }
        }
        if (!gesetzt) {
            return true;
        }
    }
}

unsigned ZiffernVon(const TBrett& brett, int zelle)
{
    const int zeile = zelle / 9;
    const int b = zeile / 3;
    const std::uint32_t bit = 1u << ((zeile % 3) * 9 + zelle % 9);
    unsigned z = 0;
    for (int d = 0; d < 9; ++d) {
        if ((brett.Kand[d * 3 + b] & bit) != 0) {
            z |= 1u << d;
        }
    }
    return z;
}

int ErstesOffenesFeld(const TBrett& brett)
{
    for (int b = 0; b < 3; ++b) {
        if (brett.Offen[b] != 0) {
            const int q = std::countr_zero(brett.Offen[b]);
            return (b * 3 + q / 9) * 9 + q % 9;
        }
    }
    return -1;
}

int EngstesOffenesFeld(const TBrett& brett)
{
    for (int b = 0; b < 3; ++b) {
        std::uint32_t einmal = 0;
        std::uint32_t zweimal = 0;
        std::uint32_t dreimal = 0;
        for (int d = 0; d < 9; ++d) {
            const std::uint32_t w = brett.Kand[d * 3 + b];
            dreimal |= zweimal & w;
            zweimal |= einmal & w;
            einmal |= w;
        }
        const std::uint32_t paare = brett.Offen[b] & zweimal & ~dreimal;
        if (paare != 0) {
            const int q = std::countr_zero(paare);
            return (b * 3 + q / 9) * 9 + q % 9;
        }
    }
    int beste = -1;
    int wenigste = 10;
    for (int zelle = 0; zelle < 81; ++zelle) {
        const int zeile = zelle / 9;
        if ((brett.Offen[zeile / 3] & (1u << ((zeile % 3) * 9 + zelle % 9))) == 0) {
            continue;
        }
        const int n = std::popcount(ZiffernVon(brett, zelle));
        if (n < wenigste) {
            wenigste = n;
            beste = zelle;
        }
    }
    return beste;
}

void SchreibeLoesung(const TBrett& brett, TFeld& feld)
{
    for (int zelle = 0; zelle < 81; ++zelle) {
        const unsigned z = ZiffernVon(brett, zelle);
        feld[zelle % 9][zelle / 9].Wert = static_cast<std::uint8_t>(std::countr_zero(z) + 1);
    }
}

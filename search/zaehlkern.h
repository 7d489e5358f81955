#pragma once

// The counting search on a vector board, compiled for AVX-512 in zaehlkern_avx512.cpp and for
// AVX2 in zaehlkern_avx2.cpp. Everything here has internal linkage and uses compiler built-ins
// and the instruction set's intrinsics (which are never compiled out of line) only, no inline
// library code: an inline function compiled for AVX2 or AVX-512 in those units must never be
// the copy the linker keeps for the rest of the program, which runs on any x86-64 processor.
//
// Layout. Band b (rows 3b..3b+2) is one vector of sixteen 32-bit lanes; lane d (0..8) holds the
// cells of the band where digit d + 1 may still stand, 27 bits row by row as in TBrett:
//
//     bit  0 ..  8   row 3b     columns 0..8
//     bit  9 .. 17   row 3b + 1 columns 0..8
//     bit 18 .. 26   row 3b + 2 columns 0..8
//
// Lanes 9..15 stay 0. One vector instruction thus works on a band for all nine digits: 16 lanes
// are one AVX-512 register. Built for AVX2, a band is an eight-lane register for the digits 1..8
// and a plain word for the digit 9 (sixteen lanes in two AVX2 registers left too few registers
// and ran slower than the scalar board); the rules below are written once for both. Fest[b]
// holds, per digit, the cells already settled for it: their peers have lost the digit, the cell
// the other digits.
//
// Propagation repeats, until a round changes nothing:
// - band rule, per digit and band: the three rows take the digit in three different boxes. The
//   row/box segments that hold the digit form a 3 x 3 matrix; a segment survives when the other
//   two rows can take the other two boxes (a 2 x 2 matching), computed with shifts that rotate
//   rows and boxes, not with tables;
// - stack rule, per digit and stack: the three bands take the digit in three different columns,
//   the same matching on the columns each band still offers;
// - singles: a cell left with one digit (naked single) or the only cell of a row left for a digit
//   (hidden single; the two rules turn hidden singles of boxes and columns into those of rows)
//   is settled: the other digits leave the cell, the digit leaves the cell's row, box and column.
// Contradictions: a digit without a cell in a band, a cell without a digit, two digits settled
// in one cell, one digit settled twice in a row, box or column. At the fixpoint without
// contradiction a board whose cells all hold one digit is a solution.

#include "search/zaehler.h"

#include <cstdint>
#include <immintrin.h>

namespace
{
constexpr std::uint32_t AlleFelder = (1u << 27) - 1;
constexpr std::uint32_t SegmentBits = 01111111111u; // the lowest cell of every row/box segment
constexpr std::uint32_t Zeile = 0x1FFu;
constexpr std::uint32_t Kasten0 = 07u | (07u << 9) | (07u << 18); // box 0 of a band
constexpr std::uint32_t MaxLoesungen = 0x7FFFFFFFu;

using TVek8 = std::uint32_t __attribute__((vector_size(32)));
using TVek4 = std::uint32_t __attribute__((vector_size(16)));

inline TVek4 Unten(TVek8 v)
{
    return __builtin_shufflevector(v, v, 0, 1, 2, 3);
}
inline TVek4 Oben(TVek8 v)
{
    return __builtin_shufflevector(v, v, 4, 5, 6, 7);
}

#ifdef __AVX512F__
// One band is one vector of sixteen lanes; lanes 9..15 stay 0.
using TVek = std::uint32_t __attribute__((vector_size(64)));

constexpr TVek LanenNummer = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr TVek LanenBit = {1, 2, 4, 8, 16, 32, 64, 128, 256, 0, 0, 0, 0, 0, 0, 0};
constexpr TVek ZiffernLanen = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, 0, 0, 0, 0, 0, 0, 0};

inline TVek Alle(std::uint32_t x)
{
    return TVek{} + x;
}

// All ones in the lanes that are 0, else 0; and the reverse.
inline TVek IstNull(TVek v)
{
    return (TVek)(v == 0);
}
inline TVek NichtNull(TVek v)
{
    return (TVek)(v != 0);
}

// All ones in the digit lanes other than d.
inline TVek AndereLanen(unsigned d)
{
    return (TVek)(LanenNummer != d) & ZiffernLanen;
}

// All ones in the digit lanes whose bit (bit d for lane d) is set in `ziffern`.
inline TVek LanenVon(unsigned ziffern)
{
    return (TVek)((Alle(ziffern) & LanenBit) != 0);
}

// Lanes 0..15 from memory.
inline TVek LadeLanen(const std::uint32_t (&lanen)[16])
{
    TVek v;
    __builtin_memcpy(&v, lanen, sizeof v);
    return v;
}

// Halves of a vector; reductions over the lanes fold halves.
inline TVek8 Unten(TVek v)
{
    return __builtin_shufflevector(v, v, 0, 1, 2, 3, 4, 5, 6, 7);
}
inline TVek8 Oben(TVek v)
{
    return __builtin_shufflevector(v, v, 8, 9, 10, 11, 12, 13, 14, 15);
}

inline std::uint32_t OderUeberLanen(TVek v)
{
    const TVek8 h = Unten(v) | Oben(v);
    const TVek4 q = Unten(h) | Oben(h);
    return q[0] | q[1] | q[2] | q[3];
}

// Whether any lane is not 0.
inline bool IrgendEins(TVek v)
{
    const __m512i x = reinterpret_cast<__m512i>(v);
    return _mm512_test_epi32_mask(x, x) != 0;
}

// Lanes (bit i for lane i) whose value has bit `bit`.
inline unsigned LanenMit(TVek v, unsigned bit)
{
    return _mm512_test_epi32_mask(reinterpret_cast<__m512i>(v),
                                  reinterpret_cast<__m512i>(Alle(1u << bit)));
}

// Cells held by at least one and by at least two of the lanes. Each step joins two disjoint
// groups of lanes, so "twice" is twice in the union.
inline void ZaehleLanen(TVek v, std::uint32_t& einmal, std::uint32_t& zweimal)
{
    const TVek8 e8 = Unten(v) | Oben(v);
    const TVek8 z8 = Unten(v) & Oben(v);
    const TVek4 e4 = Unten(e8) | Oben(e8);
    const TVek4 z4 = Unten(z8) | Oben(z8) | (Unten(e8) & Oben(e8));
    const std::uint32_t ea = e4[0] | e4[1];
    const std::uint32_t eb = e4[2] | e4[3];
    const std::uint32_t za = z4[0] | z4[1] | (e4[0] & e4[1]);
    const std::uint32_t zb = z4[2] | z4[3] | (e4[2] & e4[3]);
    einmal = ea | eb;
    zweimal = za | zb | (ea & eb);
}

// As above, also the cells held by at least three lanes.
inline void
ZaehleLanen3(TVek v, std::uint32_t& einmal, std::uint32_t& zweimal, std::uint32_t& dreimal)
{
    const TVek8 e8 = Unten(v) | Oben(v);
    const TVek8 z8 = Unten(v) & Oben(v);
    const TVek4 e4 = Unten(e8) | Oben(e8);
    const TVek4 z4 = Unten(z8) | Oben(z8) | (Unten(e8) & Oben(e8));
    const TVek4 d4 = (Unten(z8) & Oben(e8)) | (Unten(e8) & Oben(z8)) | (Unten(z8) & Oben(z8));
    std::uint32_t e = 0;
    std::uint32_t z = 0;
    std::uint32_t d = 0;
    for (int i = 0; i < 4; ++i) {
        d = d | d4[i] | (z & e4[i]) | (e & z4[i]);
        z = z | z4[i] | (e & e4[i]);
        e |= e4[i];
    }
    einmal = e;
    zweimal = z;
    dreimal = d;
}
#else
// One band is a vector of eight lanes for the digits 1..8 and a word for the digit 9: every
// operation works on both, so the rules below read the same as on sixteen lanes.
struct TVek
{
    TVek8 V;
    std::uint32_t S;
};

inline TVek operator&(TVek a, TVek b)
{
    return {a.V & b.V, a.S & b.S};
}
inline TVek operator|(TVek a, TVek b)
{
    return {a.V | b.V, a.S | b.S};
}
inline TVek operator^(TVek a, TVek b)
{
    return {a.V ^ b.V, a.S ^ b.S};
}
inline TVek operator~(TVek a)
{
    return {~a.V, ~a.S};
}
inline TVek operator&(TVek a, std::uint32_t b)
{
    return {a.V & b, a.S & b};
}
inline TVek operator|(TVek a, std::uint32_t b)
{
    return {a.V | b, a.S | b};
}
inline TVek operator-(TVek a, std::uint32_t b)
{
    return {a.V - b, a.S - b};
}
inline TVek operator>>(TVek a, int n)
{
    return {a.V >> n, a.S >> n};
}
inline TVek operator<<(TVek a, int n)
{
    return {a.V << n, a.S << n};
}
inline TVek& operator&=(TVek& a, TVek b)
{
    a = a & b;
    return a;
}
inline TVek& operator|=(TVek& a, TVek b)
{
    a = a | b;
    return a;
}

constexpr TVek8 LanenNummer8 = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr TVek ZiffernLanen = {{~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u}, ~0u};

inline TVek Alle(std::uint32_t x)
{
    return {TVek8{} + x, x};
}

inline TVek IstNull(TVek v)
{
    return {(TVek8)(v.V == 0), v.S == 0 ? ~0u : 0u};
}
inline TVek NichtNull(TVek v)
{
    return {(TVek8)(v.V != 0), v.S != 0 ? ~0u : 0u};
}

inline TVek AndereLanen(unsigned d)
{
    return {(TVek8)(LanenNummer8 != d), d != 8 ? ~0u : 0u};
}

inline TVek LanenVon(unsigned ziffern)
{
    constexpr TVek8 bit = {1, 2, 4, 8, 16, 32, 64, 128};
    return {(TVek8)(((TVek8{} + ziffern) & bit) != 0), (ziffern & 0x100u) != 0 ? ~0u : 0u};
}

inline TVek LadeLanen(const std::uint32_t (&lanen)[16])
{
    TVek v;
    __builtin_memcpy(&v.V, lanen, sizeof v.V);
    v.S = lanen[8];
    return v;
}

// Eight lanes folded to two, in the low lanes of a vector of four.
inline TVek4 Falte(TVek4 v)
{
    return __builtin_shufflevector(v, v, 2, 3, 0, 1);
}

inline std::uint32_t OderUeberLanen(TVek v)
{
    TVek4 q = Unten(v.V) | Oben(v.V);
    q |= Falte(q);
    return q[0] | q[1] | v.S;
}

inline bool IrgendEins(TVek v)
{
    const __m256i x = reinterpret_cast<__m256i>(v.V);
    return _mm256_testz_si256(x, x) == 0 || v.S != 0;
}

inline unsigned LanenMit(TVek v, unsigned bit)
{
    const TVek8 oben = v.V << (31 - bit);
    return static_cast<unsigned>(_mm256_movemask_ps(reinterpret_cast<__m256>(oben))) |
           (((v.S >> bit) & 1u) << 8);
}

inline void ZaehleLanen(TVek v, std::uint32_t& einmal, std::uint32_t& zweimal)
{
    TVek4 e = Unten(v.V) | Oben(v.V);
    TVek4 z = Unten(v.V) & Oben(v.V);
    const TVek4 e2 = Falte(e);
    z = z | Falte(z) | (e & e2);
    e |= e2;
    std::uint32_t e1 = e[0] | e[1];
    std::uint32_t z1 = z[0] | z[1] | (e[0] & e[1]);
    z1 |= e1 & v.S;
    e1 |= v.S;
    einmal = e1;
    zweimal = z1;
}

inline void
ZaehleLanen3(TVek v, std::uint32_t& einmal, std::uint32_t& zweimal, std::uint32_t& dreimal)
{
    const TVek4 a = Unten(v.V);
    const TVek4 b = Oben(v.V);
    const TVek4 e4 = a | b;
    const TVek4 z4 = a & b;
    std::uint32_t e = v.S;
    std::uint32_t z = 0;
    std::uint32_t d = 0;
    for (int i = 0; i < 4; ++i) {
        d = d | (z & e4[i]) | (e & z4[i]);
        z = z | z4[i] | (e & e4[i]);
        e |= e4[i];
    }
    einmal = e;
    zweimal = z;
    dreimal = d;
}
#endif

// Band rule for all digits of one band.
inline TVek BandRegel(TVek w)
{
    const TVek s = (w | (w >> 1) | (w >> 2)) & SegmentBits;
    // Boxes rotated inside each row: box j takes box j + 1 (k1) or box j + 2 (k2).
    const TVek k1 = ((s >> 3) & 0011011011u) | ((s << 6) & 0100100100u);
    const TVek k2 = ((s << 3) & 0110110110u) | ((s >> 6) & 0001001001u);
    // Rows rotated inside the band: row i takes row i + 1 (z1) or row i + 2 (z2).
    auto z1 = [](TVek x) { return ((x >> 9) | (x << 18)) & AlleFelder; };
    auto z2 = [](TVek x) { return ((x << 9) | (x >> 18)) & AlleFelder; };
    const TVek a = s & ((z1(k1) & z2(k2)) | (z1(k2) & z2(k1)));
    return w & (a | (a << 1) | (a << 2));
}

// Stack rule for all digits across the three bands.
inline void StapelRegel(TVek& w0, TVek& w1, TVek& w2)
{
    auto spalten = [](TVek w) { return (w | (w >> 9) | (w >> 18)) & Zeile; };
    // Columns rotated inside each stack: column j takes j + 1 (r1) or j + 2 (r2).
    auto r1 = [](TVek x) { return ((x >> 1) & 0333u) | ((x << 2) & 0444u); };
    auto r2 = [](TVek x) { return ((x << 1) & 0666u) | ((x >> 2) & 0111u); };
    auto paar = [&](TVek x, TVek y) { return (r1(x) & r2(y)) | (r2(x) & r1(y)); };
    auto band = [](TVek x) { return x | (x << 9) | (x << 18); };
    const TVek c0 = spalten(w0);
    const TVek c1 = spalten(w1);
    const TVek c2 = spalten(w2);
    w0 &= band(c0 & paar(c1, c2));
    w1 &= band(c1 & paar(c0, c2));
    w2 &= band(c2 & paar(c0, c1));
}

struct TVBrett
{
    TVek W[3];
    TVek Fest[3];
};

// Naked and hidden singles of band b, settled. `mehrfach` gets the band's cells with two or more
// digits as they were before. False on a contradiction.
inline bool Einzelne(TVBrett& br, int b, std::uint32_t& mehrfach)
{
    TVek w = br.W[b];
    std::uint32_t einmal = 0;
    std::uint32_t zweimal = 0;
    ZaehleLanen(w, einmal, zweimal);
    mehrfach = zweimal;
    if (einmal != AlleFelder) {
        return false;
    }
    const TVek x0 = w & Zeile;
    const TVek x1 = (w >> 9) & Zeile;
    const TVek x2 = w >> 18;
    const TVek versteckt = (x0 & IstNull(x0 & (x0 - 1u))) | ((x1 & IstNull(x1 & (x1 - 1u))) << 9) |
                           ((x2 & IstNull(x2 & (x2 - 1u))) << 18);
    const TVek f = ((w & (einmal & ~zweimal)) | versteckt) & ~br.Fest[b];
    if (!IrgendEins(f)) {
        return true;
    }
    std::uint32_t fEinmal = 0;
    std::uint32_t fZweimal = 0;
    ZaehleLanen(f, fEinmal, fZweimal);
    if (fZweimal != 0) {
        return false; // two digits settled in one cell
    }
    const TVek r0 = f & Zeile;
    const TVek r1 = f & (Zeile << 9);
    const TVek r2 = f & (Zeile << 18);
    const TVek k0 = f & Kasten0;
    const TVek k1 = f & (Kasten0 << 3);
    const TVek k2 = f & (Kasten0 << 6);
    const TVek doppelt = (r0 & (r0 - 1)) | (r1 & (r1 - 1)) | (r2 & (r2 - 1)) | (k0 & (k0 - 1)) |
                         (k1 & (k1 - 1)) | (k2 & (k2 - 1));
    if (IrgendEins(doppelt)) {
        return false; // one digit settled twice in a row or box
    }
    const TVek nachbarn =
        (NichtNull(r0) & Zeile) | (NichtNull(r1) & (Zeile << 9)) |
        (NichtNull(r2) & (Zeile << 18)) | (NichtNull(k0) & Kasten0) |
        (NichtNull(k1) & (Kasten0 << 3)) | (NichtNull(k2) & (Kasten0 << 6));
    w &= (Alle(~fEinmal) | f) & ~(nachbarn & ~f);
    br.W[b] = w;
    TVek sp = (f | (f >> 9) | (f >> 18)) & Zeile;
    sp = sp | (sp << 9) | (sp << 18);
    br.W[(b + 1) % 3] &= ~sp;
    br.W[(b + 2) % 3] &= ~sp;
    br.Fest[b] |= f;
    return true;
}

// The rules to their fixpoint. False on a contradiction; otherwise `voll` tells whether the
// board is a solution.
inline bool PropagiereV(TVBrett& br, bool& voll)
{
    for (;;) {
        const TVek a0 = br.W[0];
        const TVek a1 = br.W[1];
        const TVek a2 = br.W[2];
        TVek w0 = BandRegel(a0);
        TVek w1 = BandRegel(a1);
        TVek w2 = BandRegel(a2);
        StapelRegel(w0, w1, w2);
        const TVek leer = (IstNull(w0) | IstNull(w1) | IstNull(w2)) & ZiffernLanen;
        if (IrgendEins(leer)) {
            return false;
        }
        br.W[0] = w0;
        br.W[1] = w1;
        br.W[2] = w2;
        std::uint32_t m0 = 0;
        std::uint32_t m1 = 0;
        std::uint32_t m2 = 0;
        if (!Einzelne(br, 0, m0) || !Einzelne(br, 1, m1) || !Einzelne(br, 2, m2)) {
            return false;
        }
        if (!IrgendEins((br.W[0] ^ a0) | (br.W[1] ^ a1) | (br.W[2] ^ a2))) {
            voll = (m0 | m1 | m2) == 0;
            return true;
        }
    }
}

// Digits (bit d) still possible in cell q of band b.
inline unsigned ZiffernDort(const TVBrett& br, int b, int q)
{
    return LanenMit(br.W[b], static_cast<unsigned>(q));
}

// Peers of each cell q of a band inside the band (row, box, column), the cell itself excluded.
struct TBandNachbarn
{
    std::uint32_t Von[27];
};
constexpr TBandNachbarn BaueBandNachbarn()
{
    TBandNachbarn t{};
    for (unsigned q = 0; q < 27; ++q) {
        std::uint32_t m = Zeile << (q / 9 * 9);
        for (unsigned i = 0; i < 3; ++i) {
            m |= 7u << (i * 9 + q % 9 / 3 * 3);
        }
        t.Von[q] = m & ~(1u << q);
    }
    return t;
}
constexpr TBandNachbarn BandNachbarn = BaueBandNachbarn();

// The branching cell: among the open cells with two digits one with the most open peers (the
// first in row order of those; of more than 16 such cells simply the first), else the first
// with the fewest digits. Returns its digits and
// sets band and bit.
inline unsigned WaehleFeld(const TVBrett& br, int& band, int& stelle)
{
    std::uint32_t einmal[3];
    std::uint32_t offen[3];
    std::uint32_t paare[3];
    for (int b = 0; b < 3; ++b) {
        std::uint32_t dreimal = 0;
        ZaehleLanen3(br.W[b], einmal[b], offen[b], dreimal);
        paare[b] = offen[b] & ~dreimal;
    }
    int meiste = -1;
    // With many such cells the board is wide open: any will do, and weighing them costs more
    // than a better choice saves.
    if (__builtin_popcount(paare[0]) + __builtin_popcount(paare[1]) +
            __builtin_popcount(paare[2]) >
        16) {
        for (int b = 0; b < 3; ++b) {
            if (paare[b] != 0) {
                band = b;
                stelle = __builtin_ctz(paare[b]);
                return ZiffernDort(br, band, stelle);
            }
        }
    }
    for (int b = 0; b < 3; ++b) {
        std::uint32_t p = paare[b];
        if (p == 0) {
            continue;
        }
        const std::uint32_t hier = offen[b];
        // The columns of the other two bands, side by side: they never meet after a shift by one.
        const std::uint32_t n1 = offen[b == 2 ? 0 : b + 1];
        const std::uint32_t n2 = offen[b == 0 ? 2 : b - 1];
        do {
            const int q = __builtin_ctz(p);
            p &= p - 1;
            const std::uint32_t spalte = 01001001u << (q % 9);
            const int n = __builtin_popcount(hier & BandNachbarn.Von[q]) +
                          __builtin_popcount((n1 & spalte) | ((n2 & spalte) << 1));
            if (n > meiste) {
                meiste = n;
                band = b;
                stelle = q;
            }
        } while (p != 0);
    }
    if (meiste >= 0) {
        return ZiffernDort(br, band, stelle);
    }
    int besteZahl = 10;
    for (int b = 0; b < 3; ++b) {
        std::uint32_t o = offen[b];
        while (o != 0 && besteZahl > 3) {
            const int q = __builtin_ctz(o);
            o &= o - 1;
            const int n = __builtin_popcount(ZiffernDort(br, b, q));
            if (n < besteZahl) {
                besteZahl = n;
                band = b;
                stelle = q;
            }
        }
    }
    return ZiffernDort(br, band, stelle);
}

struct TZaehlLauf
{
    const TZaehlAuftrag& Auftrag;
    int Gefunden;
    bool Halt;
};

void ZaehleAbV(const TVBrett& brett, TZaehlLauf& z)
{
    int band = 0;
    int stelle = 0;
    unsigned ziffern = WaehleFeld(brett, band, stelle);
    while (ziffern != 0) {
        const int d = __builtin_ctz(ziffern);
        ziffern &= ziffern - 1;
        TVBrett versuch = brett;
        versuch.W[band] &= ~(Alle(1u << stelle) & AndereLanen(static_cast<unsigned>(d)));
        bool voll = false;
        bool weiter = PropagiereV(versuch, voll);
        if (weiter && voll) {
            ++z.Gefunden;
            if (static_cast<std::uint32_t>(*z.Auftrag.Loesungen) < MaxLoesungen) {
                ++*z.Auftrag.Loesungen;
            }
            weiter = false;
        }
        if (z.Auftrag.NachVersuch != nullptr) {
            z.Auftrag.NachVersuch(z.Auftrag.Kontext);
        }
        if (z.Gefunden > 1 || *z.Auftrag.Abbruch) {
            z.Halt = true;
            return;
        }
        if (weiter) {
            ZaehleAbV(versuch, z);
            if (z.Halt) {
                return;
            }
        }
    }
}

void ZaehleKern(const TZaehlAuftrag& auftrag)
{
    // Per band the given cells, and per digit the cells given with it: digit d keeps the cells
    // not given and its own.
    std::uint32_t eigene[3][16] = {};
    std::uint32_t belegt[3] = {};
    for (int b = 0; b < 3; ++b) {
        for (int q = 0; q < 27; ++q) {
            const unsigned w = auftrag.Ziffern[b * 27 + q];
            if (w != 0) {
                eigene[b][w - 1] |= 1u << q;
                belegt[b] |= 1u << q;
            }
        }
    }
    TVBrett brett;
    for (int b = 0; b < 3; ++b) {
        brett.W[b] = (ZiffernLanen & Alle(AlleFelder & ~belegt[b])) | LadeLanen(eigene[b]);
        brett.Fest[b] = TVek{};
    }
    const int erstes = auftrag.ErstesFeld;
    brett.W[erstes / 27] &=
        ~(Alle(1u << (erstes % 27)) & LanenVon(auftrag.Gestrichen));
    bool voll = false;
    if (!PropagiereV(brett, voll)) {
        return;
    }
    if (voll) {
        if (static_cast<std::uint32_t>(*auftrag.Loesungen) < MaxLoesungen) {
            ++*auftrag.Loesungen;
        }
        return;
    }
    TZaehlLauf lauf{auftrag, 0, false};
    ZaehleAbV(brett, lauf);
}
} // namespace

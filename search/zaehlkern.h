#pragma once

// The counting search on a vector board: the rules and the search, written once for a vector
// policy V (vektor_avx2.h, vektor_avx512vl.h, vektor_avx512.h) that says how a band is held in
// registers. Each zaehlkern_*.cpp includes one policy and this header and is compiled for that
// instruction set.
// Everything here has internal linkage and uses compiler built-ins and the policy only, no inline
// library code: an inline function compiled for AVX2 or AVX-512 in those units must never be the
// copy the linker keeps for the rest of the program, which runs on any x86-64 processor.
//
// Layout. Band b (rows 3b..3b+2) is one vector V::TVek of lanes; lane d (0..8) holds the cells of
// the band where digit d + 1 may still stand, 27 bits row by row as in TBrett:
//
//     bit  0 ..  8   row 3b     columns 0..8
//     bit  9 .. 17   row 3b + 1 columns 0..8
//     bit 18 .. 26   row 3b + 2 columns 0..8
//
// Other lanes a policy has stay 0. One vector operation thus works on a band for all nine digits.
// Fest[b] holds the cells of band b already settled: the cell has lost the other digits, its
// peers its digit. A word, not a vector, so that a trial's copy of the board stays small.
//
// The policy gives the type TVek with the operators & | ^ ~ &= |= (also with a word for every
// lane), + and - (also with a word) and the shifts, the constants ZiffernLanen (all ones in the
// digit lanes) and OhneSprung (settle every band's singles without a branch), and Alle, IstNull,
// MitEinheit, Allein, LanenVon, NichtNull27, ZiffernZellen, IrgendEins, LanenMit, Erste,
// OderLanen, ZaehleLanen and ZaehleLanen3 as described in the policies.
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
//   The digit a trial places is settled the same way before the first round.
// Contradictions: a digit without a cell in a band, a cell without a digit, a settled cell that
// still holds two digits (two hidden singles of one round in one cell, both settled). At the
// fixpoint without contradiction a board whose cells all hold one digit is a solution unless a
// digit stands twice in a row or box; that is checked there only, for one digit settled twice in a
// row or box by the same round leaves a board without a solution to count, and looking for it at
// every settling cost more than the rounds it would save.

#include "search/zaehler.h"

#include <cstdint>

namespace
{
constexpr std::uint32_t AlleFelder = (1u << 27) - 1;
constexpr std::uint32_t SegmentBits = 01111111111u; // the lowest cell of every row/box segment
constexpr std::uint32_t Zeile = 0x1FFu;
constexpr std::uint32_t Kasten0 = 07u | (07u << 9) | (07u << 18); // box 0 of a band
// The count saturates here, as ZaehleEinsDazu in zaehler.cpp does. Not shared through a header:
// every instruction set compiles this file anew, and an inline function common to them could be
// linked in from a build for a newer processor than the one running.
constexpr std::uint32_t MaxLoesungen = 0x7FFFFFFFu;

// Peers of each cell q of a band inside the band (row, box, column), the cell itself excluded.
struct TBandNachbarn
{
    std::uint32_t Von[27];
    std::uint32_t Spalte[27]; // the column of q in the band's three rows, q included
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
        t.Spalte[q] = 01001001u << (q % 9);
    }
    return t;
}
constexpr TBandNachbarn BandNachbarn = BaueBandNachbarn();

template <class V> class TZaehlKern
{
  public:
    // One count as ZaehleMitWeg describes it.
    static void Zaehle(const TZaehlAuftrag& auftrag)
    {
        // Per band the given cells and per digit the cells given with it, each found by one
        // comparison of the band's 27 cells at a time: no branch or store per given.
        std::uint8_t ziffern[96] = {};
        __builtin_memcpy(ziffern, auftrag.Ziffern, 81);
        std::uint32_t belegt[3];
        TVek eigene[3];
        for (int b = 0; b < 3; ++b) {
            belegt[b] = V::NichtNull27(ziffern + b * 27);
            eigene[b] = V::ZiffernZellen(ziffern + b * 27);
        }
        // The givens are settled at once.
        TVBrett brett;
        for (int b = 0; b < 3; ++b) {
            brett.W[b] = V::ZiffernLanen & V::Alle(AlleFelder);
            brett.Fest[b] = 0;
        }
        for (int b = 0; b < 3; ++b) {
            const TVek gegeben = eigene[b];
            if (V::IrgendEins(Doppelt(gegeben))) {
                return;
            }
            Setze(brett, b, gegeben, V::Alle(belegt[b]));
        }
        const int erstes = auftrag.ErstesFeld;
        brett.W[erstes / 27] &= ~(V::Alle(1u << (erstes % 27)) & V::LanenVon(auftrag.Gestrichen));
        bool voll = false;
        if (!Propagiere(brett, voll)) {
            return;
        }
        if (voll) {
            if (static_cast<std::uint32_t>(*auftrag.Loesungen) < MaxLoesungen) {
                ++*auftrag.Loesungen;
            }
            return;
        }
        TLauf lauf{auftrag, 0, false};
        ZaehleAb(brett, lauf);
    }

  private:
    using TVek = typename V::TVek;

    struct TVBrett
    {
        TVek W[3];
        std::uint32_t Fest[3];
    };

    struct TLauf
    {
        const TZaehlAuftrag& Auftrag;
        int Gefunden;
        bool Halt;
    };

    // Band rule for all digits of one band.
    static TVek BandRegel(TVek w)
    {
        // A mark on the top cell of every row/box segment that holds the digit: 3 added to the
        // two lower cells of a segment carries into the top one when either is set, and stays
        // inside the segment.
        constexpr std::uint32_t SegmentOben = SegmentBits << 2;
        constexpr std::uint32_t SegmentUnten = SegmentBits * 3;
        const TVek s = (((w & SegmentUnten) + SegmentUnten) | w) & SegmentOben;
        // Boxes rotated inside each row: box j takes box j + 1 (k1) or box j + 2 (k2).
        const TVek k1 = ((s >> 3) & (0011011011u << 2)) | ((s << 6) & (0100100100u << 2));
        const TVek k2 = ((s << 3) & (0110110110u << 2)) | ((s >> 6) & (0001001001u << 2));
        // Rows rotated inside the band: row i takes row i + 1. What lands above the band's 27
        // cells is cleared by the & with a word of the band that follows each use.
        auto z1 = [](TVek x) { return (x >> 9) | (x << 18); };
        // A segment survives when the next row can take one of the other two boxes and the row
        // after it the third: (k1 & z1(k2)) | (k2 & z1(k1)) pairs each row with the next, z1
        // of it pairs the next two rows.
        const TVek a = s & z1((k1 & z1(k2)) | (k2 & z1(k1)));
        // The mark spread over its segment: a - (a >> 2) sets the two lower cells.
        return w & (a | (a - (a >> 2)));
    }

    // The columns (bits 0..8) in which w has a cell, and columns (bits 0..8) over the band's
    // three rows.
    static TVek Spalten(TVek w) { return (w | (w >> 9) | (w >> 18)) & Zeile; }
    static TVek UeberBand(TVek spalten) { return spalten | (spalten << 9) | (spalten << 18); }

    // Stack rule for all digits across the three bands.
    static void StapelRegel(TVek& w0, TVek& w1, TVek& w2)
    {
        // Columns rotated inside each stack: column j takes j + 1 (r1) or j + 2 (r2).
        auto r1 = [](TVek x) { return ((x >> 1) & 0333u) | ((x << 2) & 0444u); };
        auto r2 = [](TVek x) { return ((x + x) & 0666u) | ((x >> 2) & 0111u); };
        auto paar = [&](TVek x, TVek y) { return (r1(x) & r2(y)) | (r2(x) & r1(y)); };
        const TVek c0 = Spalten(w0);
        const TVek c1 = Spalten(w1);
        const TVek c2 = Spalten(w2);
        w0 &= UeberBand(c0 & paar(c1, c2));
        w1 &= UeberBand(c1 & paar(c0, c2));
        w2 &= UeberBand(c2 & paar(c0, c1));
    }

    // Cells of f (lane d: cells of digit d + 1) that share a row or box of the band with another
    // cell of f for the same digit; 0 in every lane when there are none.
    static TVek Doppelt(TVek f)
    {
        const TVek r0 = f & Zeile;
        const TVek r1 = f & (Zeile << 9);
        const TVek r2 = f & (Zeile << 18);
        const TVek k0 = f & Kasten0;
        const TVek k1 = f & (Kasten0 << 3);
        const TVek k2 = f & (Kasten0 << 6);
        return (r0 & (r0 - 1)) | (r1 & (r1 - 1)) | (r2 & (r2 - 1)) | (k0 & (k0 - 1)) |
               (k1 & (k1 - 1)) | (k2 & (k2 - 1));
    }

    // Settles the cells of f in band b (lane d: the cells that take digit d + 1; `zellen`: all of
    // them, in every lane; f may be empty): the other digits leave them, their digits leave their
    // rows, boxes and columns, and they count as settled in Fest. A cell of f with two digits
    // keeps both, and ZweiInEinem finds it. Two cells of f with one digit in a row or box are
    // not looked for here: both keep the digit, so the board can never pass as a solution
    // (Propagiere checks the full board), and a board with them has none to count.
    static void Setze(TVBrett& br, int b, TVek f, TVek zellen)
    {
        const TVek zeilen = V::MitEinheit(
            V::MitEinheit(V::MitEinheit(TVek{}, f, Zeile), f, Zeile << 9), f, Zeile << 18);
        const TVek kaesten = V::MitEinheit(
            V::MitEinheit(V::MitEinheit(TVek{}, f, Kasten0), f, Kasten0 << 3), f, Kasten0 << 6);
        const TVek nachbarn = zeilen | kaesten;
        br.W[b] &= (~zellen | f) & ~(nachbarn & ~f);
        const TVek sp = UeberBand(Spalten(f));
        br.W[(b + 1) % 3] &= ~sp;
        br.W[(b + 2) % 3] &= ~sp;
        br.Fest[b] |= V::Erste(zellen);
    }

    // Setze for one cell q of band b and its digit d + 1, with the peers from the table.
    static void SetzeEine(TVBrett& br, int b, int q, int d)
    {
        const TVek ziffer = V::LanenVon(1u << d);
        const TVek zelle = V::Alle(1u << q);
        br.W[b] &= ~((zelle & ~ziffer) | (V::Alle(BandNachbarn.Von[q]) & ziffer));
        const TVek spalte = V::Alle(BandNachbarn.Spalte[q]) & ziffer;
        br.W[(b + 1) % 3] &= ~spalte;
        br.W[(b + 2) % 3] &= ~spalte;
        br.Fest[b] |= 1u << q;
    }

    // Naked and hidden singles of band b not settled yet, in f (lane d: the cells found for digit
    // d + 1), and in `mehrfach` the cells that still hold two digits or more. False on a
    // contradiction: a cell of the band without a digit.
    static bool Einzelne(const TVBrett& br, int b, TVek& f, std::uint32_t& mehrfach)
    {
        const TVek w = br.W[b];
        TVek einmal;
        TVek zweimal;
        V::ZaehleLanen(w, einmal, zweimal);
        // Each row in its place, as a word of its own: a row with one cell for a digit is a
        // hidden single.
        const TVek x0 = w & Zeile;
        const TVek x1 = w & (Zeile << 9);
        const TVek x2 = w & (Zeile << 18);
        const TVek versteckt = V::Allein(x0) | V::Allein(x1) | V::Allein(x2);
        f = ((w & einmal & ~zweimal) | versteckt) & ~V::Alle(br.Fest[b]);
        mehrfach = V::Erste(zweimal);
        return V::Erste(einmal) == AlleFelder;
    }

    // Whether a settled cell still holds two digits or more: two hidden singles of one round (two
    // digits whose row has no other cell for them) were found in it. Settling keeps a cell's
    // found digits and takes every other, and the givens and a trial's digit settle one digit a
    // cell, so nothing else leaves a settled cell with two. z are the cells with two digits or
    // more of the board the test is made on.
    static bool ZweiInEinem(const TVBrett& br, std::uint32_t z0, std::uint32_t z1, std::uint32_t z2)
    {
        return ((br.Fest[0] & z0) | (br.Fest[1] & z1) | (br.Fest[2] & z2)) != 0;
    }

    // The rules to their fixpoint. False on a contradiction; otherwise `voll` tells whether the
    // board is a solution.
    static bool Propagiere(TVBrett& br, bool& voll)
    {
        for (;;) {
            const TVek a0 = br.W[0];
            const TVek a1 = br.W[1];
            const TVek a2 = br.W[2];
            const TVek b0 = BandRegel(a0);
            const TVek b1 = BandRegel(a1);
            const TVek b2 = BandRegel(a2);
            TVek w0 = b0;
            TVek w1 = b1;
            TVek w2 = b2;
            StapelRegel(w0, w1, w2);
            const TVek leer = (V::IstNull(w0) | V::IstNull(w1) | V::IstNull(w2)) & V::ZiffernLanen;
            if (V::IrgendEins(leer)) {
                return false;
            }
            br.W[0] = w0;
            br.W[1] = w1;
            br.W[2] = w2;
            // The singles of the three bands are found on one board, independently of each
            // other, and then settled: what one band settles leaves the columns of the others,
            // and those removals commute. Two bands settling one digit in one column leave a
            // cell without a digit, which the next round finds (the board has changed).
            TVek f0;
            TVek f1;
            TVek f2;
            std::uint32_t z0;
            std::uint32_t z1;
            std::uint32_t z2;
            const bool gut0 = Einzelne(br, 0, f0, z0);
            const bool gut1 = Einzelne(br, 1, f1, z1);
            const bool gut2 = Einzelne(br, 2, f2, z2);
            if (!(gut0 & gut1 & gut2) || ZweiInEinem(br, z0, z1, z2)) {
                return false;
            }
            const bool neu0 = V::IrgendEins(f0);
            const bool neu1 = V::IrgendEins(f1);
            const bool neu2 = V::IrgendEins(f2);
            const bool neu = neu0 | neu1 | neu2;
            // Two singles found for one cell are settled both and found by ZweiInEinem in the next
            // round or at the fixpoint below, or, should the column of a digit settled in another
            // band take one of them first, the row has lost its only cell for that digit and the
            // next band rule empties the digit's lane: either way before this board is taken for
            // anything. Looking for them here would cost a second count of the lanes.
            // Whether a band has singles in a round follows no pattern a processor could
            // predict. Where settling is cheap against a mispredicted branch (V::OhneSprung),
            // every band settles its singles, none settling nothing; elsewhere only the bands
            // that have some.
            if (V::OhneSprung || neu0) {
                Setze(br, 0, f0, V::OderLanen(f0));
            }
            if (V::OhneSprung || neu1) {
                Setze(br, 1, f1, V::OderLanen(f1));
            }
            if (V::OhneSprung || neu2) {
                Setze(br, 2, f2, V::OderLanen(f2));
            }
            // Each rule removes only what no solution needs, so applying it again changes
            // nothing: the band rule keeps every row/box segment that one way of placing the
            // digit in the band's three boxes uses, and those ways stay; the stack rule likewise
            // on columns. With no new single and nothing taken by the stack rule, the next round
            // would change nothing either: the board is at the fixpoint already.
            const bool gleich = !V::IrgendEins((br.W[0] ^ a0) | (br.W[1] ^ a1) | (br.W[2] ^ a2));
            const bool stapelGleich = !V::IrgendEins((w0 ^ b0) | (w1 ^ b1) | (w2 ^ b2));
            if (gleich | (!neu & stapelGleich)) {
                // The settling of this round has changed no cell, so z still describes the
                // board. Every cell holds a digit, and every cell with one digit is settled (one
                // not settled before was a naked single of this round). The board is solved when
                // no cell holds two and no digit stands twice in a row or box (a column of three
                // bands cannot hold a digit twice: settling a cell takes its digit from the
                // column in the other bands).
                if (ZweiInEinem(br, z0, z1, z2)) {
                    return false;
                }
                voll = (z0 | z1 | z2) == 0;
                return !voll ||
                       !V::IrgendEins(Doppelt(br.W[0]) | Doppelt(br.W[1]) | Doppelt(br.W[2]));
            }
        }
    }

    // Digits (bit d) still possible in cell q of band b.
    static unsigned ZiffernDort(const TVBrett& br, int b, int q)
    {
        return V::LanenMit(br.W[b], static_cast<unsigned>(q));
    }

    // The branching cell: among the open cells with two digits one with the most open peers (the
    // first in row order of those; of more than 16 such cells simply the first), else the first
    // with the fewest digits. Returns its digits and sets band and bit.
    static unsigned WaehleFeld(const TVBrett& br, int& band, int& stelle)
    {
        std::uint32_t einmal[3];
        std::uint32_t offen[3];
        std::uint32_t paare[3];
        for (int b = 0; b < 3; ++b) {
            std::uint32_t dreimal = 0;
            V::ZaehleLanen3(br.W[b], einmal[b], offen[b], dreimal);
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
        // Each cell weighed as (open peers) * 128 + 127 - (its place 0..80 in row order): the
        // largest weight is the first of the cells with the most open peers. Taking the larger
        // of two numbers needs no branch, which a processor could not predict here.
        for (int b = 0; b < 3; ++b) {
            std::uint32_t p = paare[b];
            if (p == 0) {
                continue;
            }
            const std::uint32_t hier = offen[b];
            // The columns of the other two bands, side by side: they never meet after a shift by
            // one.
            const std::uint32_t n1 = offen[b == 2 ? 0 : b + 1];
            const std::uint32_t n2 = offen[b == 0 ? 2 : b - 1];
            do {
                const int q = __builtin_ctz(p);
                p &= p - 1;
                const std::uint32_t spalte = BandNachbarn.Spalte[q];
                const int n = __builtin_popcount(hier & BandNachbarn.Von[q]) +
                              __builtin_popcount((n1 & spalte) | ((n2 & spalte) << 1));
                const int gewicht = n * 128 + 127 - (b * 27 + q);
                meiste = gewicht > meiste ? gewicht : meiste;
            } while (p != 0);
        }
        if (meiste >= 0) {
            const int platz = 127 - (meiste & 127);
            band = platz / 27;
            stelle = platz % 27;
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

    static void ZaehleAb(const TVBrett& brett, TLauf& z)
    {
        int band = 0;
        int stelle = 0;
        unsigned ziffern = WaehleFeld(brett, band, stelle);
        while (ziffern != 0) {
            const int d = __builtin_ctz(ziffern);
            ziffern &= ziffern - 1;
            TVBrett versuch = brett;
            // The digit is settled at once, so that its peers lose it before the first round.
            SetzeEine(versuch, band, stelle, d);
            bool voll = false;
            bool weiter = Propagiere(versuch, voll);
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
                ZaehleAb(versuch, z);
                if (z.Halt) {
                    return;
                }
            }
        }
    }
};
} // namespace

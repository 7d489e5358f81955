#pragma once

// The vector board's operations in AVX-512 (F, VL, BW, DQ): one band of the board is one vector of
// sixteen 32-bit lanes, lane d for the digit d + 1, lanes 9..15 always 0. Only for
// zaehlkern_avx512.cpp, which the build compiles for that instruction set.

#ifndef __AVX512F__
#error "vektor_avx512.h needs a unit built for AVX-512"
#endif

#include "search/vektor_basis.h"

#include <cstdint>
#include <immintrin.h>

namespace
{
struct TVektorAvx512
{
    using TVek = std::uint32_t __attribute__((vector_size(64)));

    static constexpr TVek LanenBit = {1, 2, 4, 8, 16, 32, 64, 128, 256, 0, 0, 0, 0, 0, 0, 0};
    // Settling a band is a few operations on one register: cheaper than the branch around it
    // would cost when mispredicted (measured on all five public sets).
    static constexpr bool OhneSprung = true;

    // All ones in the digit lanes.
    static constexpr TVek ZiffernLanen = {
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, 0, 0, 0, 0, 0, 0, 0};

    // x in every lane.
    static TVek Alle(std::uint32_t x) { return TVek{} + x; }

    // All ones in the lanes that are 0, else 0.
    static TVek IstNull(TVek v) { return (TVek)(v == 0); }

    // n with the bits of m added in the lanes where f has one of them: a lane test giving a mask
    // and one masked operation.
    static TVek MitEinheit(TVek n, TVek f, std::uint32_t m)
    {
        const __m512i mm = _mm512_set1_epi32(static_cast<int>(m));
        const __m512i nn = reinterpret_cast<__m512i>(n);
        const __mmask16 k = _mm512_test_epi32_mask(reinterpret_cast<__m512i>(f), mm);
        return reinterpret_cast<TVek>(_mm512_mask_or_epi32(nn, k, nn, mm));
    }

    // x in the lanes where it has at most one bit, else 0 (x - 1 clears the lowest bit of x and
    // sets only bits below it).
    static TVek Allein(TVek x)
    {
        const __m512i xx = reinterpret_cast<__m512i>(x);
        const __mmask16 k = _mm512_testn_epi32_mask(xx, reinterpret_cast<__m512i>(x - 1u));
        return reinterpret_cast<TVek>(_mm512_maskz_mov_epi32(k, xx));
    }

    // All ones in the digit lanes whose bit (bit d for lane d) is set in `ziffern`.
    static TVek LanenVon(unsigned ziffern) { return (TVek)((Alle(ziffern) & LanenBit) != 0); }

    // Lanes 0..15 from memory.
    static TVek LadeLanen(const std::uint32_t (&lanen)[16])
    {
        TVek v;
        __builtin_memcpy(&v, lanen, sizeof v);
        return v;
    }

    // Bit q for each of the bytes p[0..26] that is not 0; p[27..31] must be readable.
    static std::uint32_t NichtNull27(const std::uint8_t* p)
    {
        __m256i x;
        __builtin_memcpy(&x, p, sizeof x);
        return _mm256_test_epi8_mask(x, x) & ((1u << 27) - 1);
    }

    // Lane d: bit q for each of the bytes p[0..26] that is d + 1; p[27..31] must be readable.
    static TVek ZiffernZellen(const std::uint8_t* p)
    {
        std::uint32_t lanen[16] = {};
        ZiffernMasken(p, lanen);
        return LadeLanen(lanen);
    }

    // Whether any lane is not 0.
    static bool IrgendEins(TVek v)
    {
        const __m512i x = reinterpret_cast<__m512i>(v);
        return _mm512_test_epi32_mask(x, x) != 0;
    }

    // Lanes (bit i for lane i) whose value has bit `bit`.
    static unsigned LanenMit(TVek v, unsigned bit)
    {
        return _mm512_test_epi32_mask(reinterpret_cast<__m512i>(v),
                                      reinterpret_cast<__m512i>(Alle(1u << bit)));
    }

    // Cells held by at least one and by at least two of the digit lanes, in every digit lane (lanes
    // 9..15 stay 0). Two steps of three: each digit lane is joined with the lanes 3 and 6 places on
    // (of the nine, round), which leaves in every lane the join of its third of the digits, then
    // with the lanes 1 and 2 places on, which hold the other two thirds. Four lane exchanges where
    // halving the lanes would take seven, and "at least two of three" is one operation.
    static void ZaehleLanen(TVek v, TVek& einmal, TVek& zweimal)
    {
        const TVek a = Weiter<3>(v);
        const TVek b = Weiter<6>(v);
        const TVek e3 = v | a | b;
        const TVek z3 = (v & a) | (v & b) | (a & b);
        const TVek ea = Weiter<1>(e3);
        const TVek eb = Weiter<2>(e3);
        einmal = e3 | ea | eb;
        zweimal = z3 | Weiter<1>(z3) | Weiter<2>(z3) | (e3 & ea) | (e3 & eb) | (ea & eb);
    }

    // The cells held by any digit lane, in every digit lane (lanes 9..15 stay 0).
    static TVek OderLanen(TVek v)
    {
        const TVek e3 = v | Weiter<3>(v) | Weiter<6>(v);
        return e3 | Weiter<1>(e3) | Weiter<2>(e3);
    }

    // Lane 0.
    static std::uint32_t Erste(TVek v) { return v[0]; }

    // As above, also the cells held by at least three lanes.
    static void
    ZaehleLanen3(TVek v, std::uint32_t& einmal, std::uint32_t& zweimal, std::uint32_t& dreimal)
    {
        // Thirds as in ZaehleLanen, each with at least one, two and three of its lanes; then
        // the three thirds, which lanes 0, 1 and 2 hold, joined in lane 0.
        const TVek a = Weiter<3>(v);
        const TVek b = Weiter<6>(v);
        const TVek e3 = v | a | b;
        const TVek z3 = (v & a) | (v & b) | (a & b);
        const TVek d3 = v & a & b;
        const TVek ea = Weiter<1>(e3);
        const TVek eb = Weiter<2>(e3);
        const TVek za = Weiter<1>(z3);
        const TVek zb = Weiter<2>(z3);
        einmal = (e3 | ea | eb)[0];
        zweimal = (z3 | za | zb | (e3 & ea) | (e3 & eb) | (ea & eb))[0];
        dreimal = (d3 | Weiter<1>(d3) | Weiter<2>(d3) | (z3 & (ea | eb)) | (za & (e3 | eb)) |
                   (zb & (e3 | ea)) | (e3 & ea & eb))[0];
    }

  private:
    // Every digit lane i takes lane (i + n) mod 9; lanes 9..15 keep theirs.
    template <int n> static TVek Weiter(TVek v)
    {
        return __builtin_shufflevector(v,
                                       v,
                                       (0 + n) % 9,
                                       (1 + n) % 9,
                                       (2 + n) % 9,
                                       (3 + n) % 9,
                                       (4 + n) % 9,
                                       (5 + n) % 9,
                                       (6 + n) % 9,
                                       (7 + n) % 9,
                                       (8 + n) % 9,
                                       9,
                                       10,
                                       11,
                                       12,
                                       13,
                                       14,
                                       15);
    }
};
} // namespace

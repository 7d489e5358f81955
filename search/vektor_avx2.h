#pragma once

// The vector board's operations in AVX2: one band of the board is an eight-lane register for the
// digits 1..8 and a plain word for the digit 9 (sixteen lanes in two AVX2 registers left too few
// registers and ran slower than the scalar board). Every operation works on both parts, so the
// rules of zaehlkern.h read the same as on sixteen lanes. Only for zaehlkern_avx2.cpp, which the
// build compiles for that instruction set.

#ifndef __AVX2__
#error "vektor_avx2.h needs a unit built for AVX2"
#endif

#include "search/vektor_basis.h"

#include <cstdint>
#include <immintrin.h>

namespace
{
// One band: lanes 0..7 of the digits 1..8, and the digit 9.
struct TVekAvx2
{
    TVek8 V;
    std::uint32_t S;
};

inline TVekAvx2 operator&(TVekAvx2 a, TVekAvx2 b)
{
    return {a.V & b.V, a.S & b.S};
}
inline TVekAvx2 operator|(TVekAvx2 a, TVekAvx2 b)
{
    return {a.V | b.V, a.S | b.S};
}
inline TVekAvx2 operator^(TVekAvx2 a, TVekAvx2 b)
{
    return {a.V ^ b.V, a.S ^ b.S};
}
inline TVekAvx2 operator~(TVekAvx2 a)
{
    return {~a.V, ~a.S};
}
inline TVekAvx2 operator&(TVekAvx2 a, std::uint32_t b)
{
    return {a.V & b, a.S & b};
}
inline TVekAvx2 operator|(TVekAvx2 a, std::uint32_t b)
{
    return {a.V | b, a.S | b};
}
inline TVekAvx2 operator+(TVekAvx2 a, TVekAvx2 b)
{
    return {a.V + b.V, a.S + b.S};
}
inline TVekAvx2 operator-(TVekAvx2 a, TVekAvx2 b)
{
    return {a.V - b.V, a.S - b.S};
}
inline TVekAvx2 operator+(TVekAvx2 a, std::uint32_t b)
{
    return {a.V + b, a.S + b};
}
inline TVekAvx2 operator-(TVekAvx2 a, std::uint32_t b)
{
    return {a.V - b, a.S - b};
}
inline TVekAvx2 operator>>(TVekAvx2 a, int n)
{
    return {a.V >> n, a.S >> n};
}
inline TVekAvx2 operator<<(TVekAvx2 a, int n)
{
    return {a.V << n, a.S << n};
}
inline TVekAvx2& operator&=(TVekAvx2& a, TVekAvx2 b)
{
    a = a & b;
    return a;
}
inline TVekAvx2& operator|=(TVekAvx2& a, TVekAvx2 b)
{
    a = a | b;
    return a;
}

struct TVektorAvx2
{
    using TVek = TVekAvx2;

    // Settling a band costs two registers' work here: only the bands with singles settle
    // (measured on all five public sets, also for vektor_avx512vl.h).
    static constexpr bool OhneSprung = false;

    // All ones in the digit lanes.
    static constexpr TVek ZiffernLanen = {{~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u}, ~0u};

    // x in every lane.
    static TVek Alle(std::uint32_t x) { return {TVek8{} + x, x}; }

    // All ones in the lanes that are 0, else 0; and the reverse.
    static TVek IstNull(TVek v) { return {(TVek8)(v.V == 0), v.S == 0 ? ~0u : 0u}; }
    static TVek NichtNull(TVek v) { return {(TVek8)(v.V != 0), v.S != 0 ? ~0u : 0u}; }

    // n with the bits of m added in the lanes where f has one of them.
    static TVek MitEinheit(TVek n, TVek f, std::uint32_t m) { return n | (NichtNull(f & m) & m); }

    // x in the lanes where it has at most one bit, else 0 (x - 1 clears the lowest bit of x and
    // sets only bits below it).
    static TVek Allein(TVek x) { return x & IstNull(x & (x - 1u)); }

    // All ones in the digit lanes whose bit (bit d for lane d) is set in `ziffern`.
    static TVek LanenVon(unsigned ziffern)
    {
        constexpr TVek8 bit = {1, 2, 4, 8, 16, 32, 64, 128};
        return {(TVek8)(((TVek8{} + ziffern) & bit) != 0), (ziffern & 0x100u) != 0 ? ~0u : 0u};
    }

    // Lanes 0..8 from memory.
    static TVek LadeLanen(const std::uint32_t (&lanen)[16])
    {
        TVek v;
        __builtin_memcpy(&v.V, lanen, sizeof v.V);
        v.S = lanen[8];
        return v;
    }

    // Bit q for each of the bytes p[0..26] that is not 0; p[27..31] must be readable.
    static std::uint32_t NichtNull27(const std::uint8_t* p)
    {
        __m256i x;
        __builtin_memcpy(&x, p, sizeof x);
        const auto null = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(x, _mm256_setzero_si256())));
        return ~null & ((1u << 27) - 1);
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
        const __m256i x = reinterpret_cast<__m256i>(v.V);
        return (_mm256_testz_si256(x, x) == 0) | (v.S != 0);
    }

    // Lanes (bit i for lane i) whose value has bit `bit`.
    static unsigned LanenMit(TVek v, unsigned bit)
    {
        const TVek8 oben = v.V << (31 - bit);
        return static_cast<unsigned>(_mm256_movemask_ps(reinterpret_cast<__m256>(oben))) |
               (((v.S >> bit) & 1u) << 8);
    }

    // Cells held by at least one and by at least two of the lanes, in every lane.
    static void ZaehleLanen(TVek v, TVek& einmal, TVek& zweimal)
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
        einmal = Alle(e1);
        zweimal = Alle(z1);
    }

    // The cells held by any lane, in every lane.
    static TVek OderLanen(TVek v)
    {
        TVek4 e = Unten(v.V) | Oben(v.V);
        e |= Falte(e);
        return Alle(e[0] | e[1] | v.S);
    }

    // Lane 0.
    static std::uint32_t Erste(TVek v) { return v.S; }

    // As above, also the cells held by at least three lanes.
    static void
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

  private:
    // Four lanes folded to two, in the low lanes.
    static TVek4 Falte(TVek4 v) { return __builtin_shufflevector(v, v, 2, 3, 0, 1); }
};
} // namespace

#pragma once

// The vector board of vektor_avx2.h (a band in an eight-lane register and a word) in AVX-512 on
// 256-bit registers (F, VL, BW, DQ): the compiler joins logic into three-input operations, and
// lane tests give masks. Where both run, the program counts with the sixteen-lane board of
// vektor_avx512.h, which needs far fewer operations a round; this one is kept to be pinned and
// compared with it (set by set the two stay within about ten per cent of each other on the
// processors measured). Only for zaehlkern_avx512vl.cpp, which the build compiles for that
// instruction set.

#ifndef __AVX512VL__
#error "vektor_avx512vl.h needs a unit built for AVX-512 VL"
#endif

#include "search/vektor_avx2.h"

#include <cstdint>
#include <immintrin.h>

namespace
{
struct TVektorAvx512Vl : TVektorAvx2
{
    // As in TVektorAvx2, with a lane test giving a mask and one masked operation.
    static TVek MitEinheit(TVek n, TVek f, std::uint32_t m)
    {
        const __m256i mm = _mm256_set1_epi32(static_cast<int>(m));
        const __m256i nn = reinterpret_cast<__m256i>(n.V);
        const __mmask8 k = _mm256_test_epi32_mask(reinterpret_cast<__m256i>(f.V), mm);
        return {reinterpret_cast<TVek8>(_mm256_mask_or_epi32(nn, k, nn, mm)),
                n.S | ((f.S & m) != 0 ? m : 0u)};
    }
    static TVek Allein(TVek x)
    {
        const __m256i xx = reinterpret_cast<__m256i>(x.V);
        const __mmask8 k = _mm256_testn_epi32_mask(xx, reinterpret_cast<__m256i>(x.V - 1u));
        return {reinterpret_cast<TVek8>(_mm256_maskz_mov_epi32(k, xx)),
                (x.S & (x.S - 1u)) == 0 ? x.S : 0u};
    }

    // Cells held by at least one and by at least two of the lanes, in every lane: the eight lanes
    // are joined in the register (each with the lane 4, 2, 1 places away), then the word.
    static void ZaehleLanen(TVek v, TVek& einmal, TVek& zweimal)
    {
        TVek8 t = Tausche<4>(v.V);
        TVek8 z = v.V & t;
        TVek8 e = v.V | t;
        Verbinde<2>(e, z);
        Verbinde<1>(e, z);
        z |= e & v.S;
        e |= v.S;
        einmal = {e, e[0]};
        zweimal = {z, z[0]};
    }

  private:
    // Every lane i takes lane i ^ n.
    template <int n> static TVek8 Tausche(TVek8 v)
    {
        return __builtin_shufflevector(
            v, v, 0 ^ n, 1 ^ n, 2 ^ n, 3 ^ n, 4 ^ n, 5 ^ n, 6 ^ n, 7 ^ n);
    }
    // One step of ZaehleLanen.
    template <int n> static void Verbinde(TVek8& e, TVek8& z)
    {
        const TVek8 te = Tausche<n>(e);
        const TVek8 tz = Tausche<n>(z);
        z = z | tz | (e & te);
        e |= te;
    }
};
} // namespace

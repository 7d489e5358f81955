#pragma once

// What the vector versions of the counting search share: vectors of 32-bit lanes as the compiler
// builds them (GCC's vector extension), their halves, and the digits of a band's cells as masks.
// Included only by the units that are built for one instruction set each (zaehlkern_*.cpp), after
// their own vector header; everything has internal linkage, so no copy compiled for a wider
// instruction set can reach the rest of the program (see zaehlkern.h).

#include <cstdint>
#include <immintrin.h>

namespace
{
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

// lanen[d] for d = 0..8: bit q for each of the bytes p[0..26] that is d + 1; p[27..31] must be
// readable.
inline void ZiffernMasken(const std::uint8_t* p, std::uint32_t (&lanen)[16])
{
    __m256i x;
    __builtin_memcpy(&x, p, sizeof x);
    for (int d = 0; d < 9; ++d) {
        const __m256i gleich = _mm256_cmpeq_epi8(x, _mm256_set1_epi8(static_cast<char>(d + 1)));
        lanen[d] = static_cast<std::uint32_t>(_mm256_movemask_epi8(gleich)) & ((1u << 27) - 1);
    }
}
} // namespace

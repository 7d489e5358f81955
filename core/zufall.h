#pragma once

// The program's one pseudo-random source. The window owns one, seeded once from the clock;
// tests and the command line seed their own. Engine functions take it by reference.

#include <cstdint>
#include <random>

using TZufall = std::mt19937_64;

// Uniform integer in 0..n-1 (n > 0). Written out rather than std::uniform_int_distribution so
// that a seed gives the same sequence with every standard library.
inline int Zufallszahl(TZufall& zufall, int n)
{
    const std::uint64_t grenze = static_cast<std::uint64_t>(n);
    const std::uint64_t schranke = (UINT64_MAX / grenze) * grenze;
    std::uint64_t x = zufall();
    while (x >= schranke) {
        x = zufall();
    }
    return static_cast<int>(x % grenze);
}

TZufall ZufallAusUhr();

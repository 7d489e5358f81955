#pragma once

// The one reference search of the tests: plain depth-first search over digits on a puzzle text,
// written without any code of the engine, so the engine's searches and the generator can be
// checked against it.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <vector>

namespace referenz
{
// Rows 0..8, columns 9..17, boxes 18..26 of cell i (row by row).
inline std::array<std::size_t, 3> Einheiten(std::size_t i)
{
    const std::size_t r = i / 9;
    const std::size_t c = i % 9;
    return {r, 9 + c, 18 + r / 3 * 3 + c / 3};
}

// Branches on the empty cell with the fewest fitting digits, trying them in ascending order.
inline void Suche(std::string& g,
                  std::array<unsigned, 27>& belegt,
                  std::vector<std::string>& loesungen,
                  std::size_t grenze)
{
    std::size_t beste = g.size();
    unsigned besteFrei = 0;
    int wenigste = 10;
    for (std::size_t i = 0; i < g.size() && wenigste > 0; ++i) {
        if (g[i] != '.') {
            continue;
        }
        const auto e = Einheiten(i);
        const unsigned frei = ~(belegt[e[0]] | belegt[e[1]] | belegt[e[2]]) & 0x3FEu;
        const int n = std::popcount(frei);
        if (n < wenigste) {
            wenigste = n;
            beste = i;
            besteFrei = frei;
        }
    }
    if (beste == g.size()) {
        loesungen.push_back(g);
        return;
    }
    const auto e = Einheiten(beste);
    for (int d = 1; d <= 9 && loesungen.size() < grenze; ++d) {
        const unsigned bit = 1u << d;
        if ((besteFrei & bit) == 0) {
            continue;
        }
        for (const std::size_t x : e) {
            belegt[x] |= bit;
        }
        g[beste] = static_cast<char>('0' + d);
        Suche(g, belegt, loesungen, grenze);
        g[beste] = '.';
        for (const std::size_t x : e) {
            belegt[x] &= ~bit;
        }
    }
}
} // namespace referenz

// The solutions of an 81-character puzzle (row by row; '1'..'9' given, anything else empty), at
// most `grenze` of them, sorted in the order of the grid read row by row. Givens that clash give
// none. When the search stops at `grenze`, which solutions it kept is not fixed.
inline std::vector<std::string> ReferenzLoesungen(const std::string& text, std::size_t grenze)
{
    std::string g(81, '.');
    std::array<unsigned, 27> belegt{};
    for (std::size_t i = 0; i < 81 && i < text.size(); ++i) {
        const char z = text[i];
        if (z < '1' || z > '9') {
            continue;
        }
        const unsigned bit = 1u << (z - '0');
        for (const std::size_t e : referenz::Einheiten(i)) {
            if ((belegt[e] & bit) != 0) {
                return {};
            }
            belegt[e] |= bit;
        }
        g[i] = z;
    }
    std::vector<std::string> loesungen;
    referenz::Suche(g, belegt, loesungen, grenze);
    std::sort(loesungen.begin(), loesungen.end());
    return loesungen;
}

// The number of solutions, counted up to `grenze`.
inline int ReferenzAnzahl(const std::string& text, int grenze = 2)
{
    return static_cast<int>(ReferenzLoesungen(text, static_cast<std::size_t>(grenze)).size());
}

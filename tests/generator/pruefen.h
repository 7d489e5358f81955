#pragma once

// Checks of generated puzzles that do not rely on the engine's own search.

#include "core/feld.h"

#include <array>
#include <string>

namespace pruefen
{
// Solutions of an 81-character puzzle (row by row, '.' empty), counted up to `grenze` by plain
// backtracking over the first empty cell. A puzzle whose givens clash counts 0.
inline int ZaehleLoesungenBis(const std::string& text, int grenze = 2)
{
    std::array<int, 81> w{};
    std::array<unsigned, 27> belegt{}; // rows, columns, boxes
    auto einheiten = [](int i) {
        const int r = i / 9;
        const int c = i % 9;
        return std::array<int, 3>{r, 9 + c, 18 + r / 3 * 3 + c / 3};
    };
    for (int i = 0; i < 81; ++i) {
        const char z = text[static_cast<std::size_t>(i)];
        if (z < '1' || z > '9') {
            continue;
        }
        w[static_cast<std::size_t>(i)] = z - '0';
        const unsigned bit = 1U << (z - '0');
        for (int e : einheiten(i)) {
            if (belegt[static_cast<std::size_t>(e)] & bit) {
                return 0;
            }
            belegt[static_cast<std::size_t>(e)] |= bit;
        }
    }
    int anzahl = 0;
    auto suche = [&](auto& selbst, int ab) -> void {
        int i = ab;
        while (i < 81 && w[static_cast<std::size_t>(i)] != 0) {
            ++i;
        }
        if (i == 81) {
            ++anzahl;
            return;
        }
        const auto e = einheiten(i);
        for (int d = 1; d <= 9 && anzahl < grenze; ++d) {
            const unsigned bit = 1U << d;
            if ((belegt[static_cast<std::size_t>(e[0])] | belegt[static_cast<std::size_t>(e[1])] |
                 belegt[static_cast<std::size_t>(e[2])]) &
                bit) {
                continue;
            }
            for (int x : e) {
                belegt[static_cast<std::size_t>(x)] |= bit;
            }
            w[static_cast<std::size_t>(i)] = d;
            selbst(selbst, i + 1);
            w[static_cast<std::size_t>(i)] = 0;
            for (int x : e) {
                belegt[static_cast<std::size_t>(x)] &= ~bit;
            }
        }
    };
    suche(suche, 0);
    return anzahl;
}

// Empty cells are symmetric under (c, r) -> (8 - c, 8 - r).
inline bool IstPunktsymmetrisch(const std::string& text)
{
    for (int i = 0; i < 81; ++i) {
        const bool leer = text[static_cast<std::size_t>(i)] == '.';
        if (leer != (text[static_cast<std::size_t>(80 - i)] == '.')) {
            return false;
        }
    }
    return true;
}

// Every given of `raetsel` stands in `loesung` at the same place.
inline bool PasstZu(const std::string& raetsel, const std::string& loesung)
{
    for (std::size_t i = 0; i < 81; ++i) {
        if (raetsel[i] != '.' && raetsel[i] != loesung[i]) {
            return false;
        }
    }
    return true;
}
} // namespace pruefen

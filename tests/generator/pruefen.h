#pragma once

// Checks of generated puzzles that do not rely on the engine's own search; their solutions are
// counted with the tests' reference search (tests/hilfen/referenz.h).

#include "tests/hilfen/referenz.h"

#include <string>

namespace pruefen
{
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

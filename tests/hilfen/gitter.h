#pragma once

// Small grid helpers shared by the engine and window tests. Puzzle texts are 81 characters, row
// by row, '.' for an empty cell; cell i of a text is column i % 9 of row i / 9.

#include "core/feld.h"
#include "core/kandidaten.h"

#include <initializer_list>
#include <string>
#include <string_view>

// A complete, valid grid, row by row.
inline constexpr std::string_view Loesung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// `text` with the cells of the given indexes emptied.
inline std::string MitLeeren(std::string text, std::initializer_list<int> zellen)
{
    for (const int z : zellen) {
        text[static_cast<std::size_t>(z)] = '.';
    }
    return text;
}

// The grid of a puzzle text with the candidates computed from its digits.
inline TFeld MitKandidaten(std::string_view text)
{
    TFeld feld = FeldAusText(text);
    BerechneKandidaten(feld);
    return feld;
}

// No digit twice in any row, column or box (checked here, not with the engine's own test).
inline bool OhneKonflikt(const TFeld& feld)
{
    for (int i = 0; i < 9; ++i) {
        bool zeile[10]{};
        bool spalte[10]{};
        bool block[10]{};
        for (int k = 0; k < 9; ++k) {
            const int a = feld[k][i].Wert;
            const int b = feld[i][k].Wert;
            const int c = feld[i / 3 * 3 + k / 3][i % 3 * 3 + k % 3].Wert;
            if ((a != 0 && zeile[a]) || (b != 0 && spalte[b]) || (c != 0 && block[c])) {
                return false;
            }
            zeile[a] = spalte[b] = block[c] = true;
        }
    }
    return true;
}

// Every cell filled and no rule broken.
inline bool IstGueltigGeloest(const TFeld& feld)
{
    return ZaehleFelder(feld) == 81 && OhneKonflikt(feld);
}

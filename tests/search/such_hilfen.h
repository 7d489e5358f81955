#pragma once

// Helpers shared by the search tests: puzzle sets and a plain reference search.

#include "core/feld.h"
#include "core/kandidaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

inline std::string PuzzleOrdner()
{
    return SUDOKU_PUZZLES;
}

// Every `schritt`-th puzzle line of a set, at most `hoechstens` of them.
inline std::vector<std::string>
LiesPuzzles(const std::string& name, int schritt = 1, int hoechstens = 1 << 30)
{
    std::ifstream datei(PuzzleOrdner() + "/" + name);
    if (!datei) {
        ADD_FAILURE() << "puzzle set missing: " << PuzzleOrdner() << "/" << name;
    }
    std::vector<std::string> puzzles;
    std::string zeile;
    for (int i = 0; std::getline(datei, zeile) && static_cast<int>(puzzles.size()) < hoechstens;
         ++i) {
        if (zeile.size() >= 81 && i % schritt == 0) {
            puzzles.push_back(zeile.substr(0, 81));
        }
    }
    return puzzles;
}

inline TFeld RaetselMitKandidaten(const std::string& text81)
{
    TFeld feld = FeldAusText(text81);
    BerechneKandidaten(feld);
    return feld;
}

// Plain depth-first search on digits only, no deduction beyond branching on the empty cell with
// the fewest fitting digits: up to `grenze` solutions (81 characters each), sorted in the order
// of the grid read row by row. Independent of the code under test.
inline void ReferenzAb(std::string& g, std::vector<std::string>& loesungen, std::size_t grenze)
{
    auto passt = [&g](int r, int c, char z) {
        for (int k = 0; k < 9; ++k) {
            const int br = r / 3 * 3 + k / 3;
            const int bc = c / 3 * 3 + k % 3;
            if (g[static_cast<std::size_t>(r * 9 + k)] == z ||
                g[static_cast<std::size_t>(k * 9 + c)] == z ||
                g[static_cast<std::size_t>(br * 9 + bc)] == z) {
                return false;
            }
        }
        return true;
    };
    int beste = -1;
    int wenigste = 10;
    for (int i = 0; i < 81 && wenigste > 0; ++i) {
        if (g[static_cast<std::size_t>(i)] != '.') {
            continue;
        }
        int n = 0;
        for (char z = '1'; z <= '9'; ++z) {
            n += passt(i / 9, i % 9, z) ? 1 : 0;
        }
        if (n < wenigste) {
            wenigste = n;
            beste = i;
        }
    }
    if (beste < 0) {
        loesungen.push_back(g);
        return;
    }
    for (char z = '1'; z <= '9' && loesungen.size() < grenze; ++z) {
        if (passt(beste / 9, beste % 9, z)) {
            g[static_cast<std::size_t>(beste)] = z;
            ReferenzAb(g, loesungen, grenze);
            g[static_cast<std::size_t>(beste)] = '.';
        }
    }
}

inline std::vector<std::string> ReferenzLoesungen(const std::string& text81, std::size_t grenze)
{
    std::string g = FeldAlsText(FeldAusText(text81));
    std::vector<std::string> loesungen;
    ReferenzAb(g, loesungen, grenze);
    std::sort(loesungen.begin(), loesungen.end());
    return loesungen;
}

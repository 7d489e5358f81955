#pragma once

// The public puzzle sets the benchmarks run on, read where the tests read them.

#include "core/feld.h"
#include "core/kandidaten.h"

#include <fstream>
#include <string>
#include <vector>

// The puzzles of the set `name`, one line of 81 characters or more each; other lines are
// skipped. Empty when the set is not found.
inline std::vector<std::string> SatzZeilen(const std::string& name)
{
    std::ifstream datei(std::string(SUDOKU_PUZZLES) + "/" + name);
    std::vector<std::string> zeilen;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.size() >= 81) {
            zeilen.push_back(zeile);
        }
    }
    return zeilen;
}

// The puzzles of the set `name` as grids with fresh candidates.
inline std::vector<TFeld> SatzFelder(const std::string& name)
{
    std::vector<TFeld> felder;
    for (const std::string& zeile : SatzZeilen(name)) {
        TFeld feld = FeldAusText(zeile);
        BerechneKandidaten(feld);
        felder.push_back(feld);
    }
    return felder;
}

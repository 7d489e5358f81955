#pragma once

// The seven difficulty levels and the running number of the puzzle name in the window caption.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TSchwierigkeitsgrad
{
    Leicht,
    Standard,
    Schwierig,
    Experte,
    Extrem,
    Genie,
    Wahnsinn
};

struct TGradAngaben
{
    TSchwierigkeitsgrad Grad;
    std::string_view Name;         // status bar panel 1, and the name part of the caption
    std::string_view Menuetext;    // the menu item's caption with its underlined letter
    std::string_view Titel;        // the caption the level's menu item sets
    std::int32_t Streichungen = 0; // target number of symmetric clue pairs to remove
};

// "Sudoku" and three blanks: every caption that names a puzzle starts with it.
constexpr std::string_view TitelVorsatz = "Sudoku   ";

// clang-format off
// In menu order; a grid holds 81 - 2 * Streichungen givens, one more when the centre was drawn.
inline constexpr std::array<TGradAngaben, 7> Schwierigkeitsgrade{{
    {TSchwierigkeitsgrad::Leicht,    "Leicht",    "&Leicht",    "Sudoku   Leicht000.ss",    21},
    {TSchwierigkeitsgrad::Standard,  "Standard",  "&Standard",  "Sudoku   Standard000.ss",  23},
    {TSchwierigkeitsgrad::Schwierig, "Schwierig", "Sch&wierig", "Sudoku   Schwierig000.ss", 25},
    {TSchwierigkeitsgrad::Experte,   "Experte",   "&Experte",   "Sudoku   Experte000.ss",   27},
    {TSchwierigkeitsgrad::Extrem,    "Extrem",    "E&xtrem",    "Sudoku   Extrem000.ss",    29},
    {TSchwierigkeitsgrad::Genie,     "Genie",     "&Genie",     "Sudoku   Genie000.ss",     31},
    {TSchwierigkeitsgrad::Wahnsinn,  "Wahnsinn",  "&Wahnsinn",  "Sudoku   Wahnsinn000.ss",  33},
}};
// clang-format on

constexpr const TGradAngaben& GradAngaben(TSchwierigkeitsgrad grad)
{
    return Schwierigkeitsgrade[static_cast<std::size_t>(grad)];
}

// The level whose Name matches `name` ignoring ASCII case ("wahnsinn", "EXPERTE"); none else.
std::optional<TSchwierigkeitsgrad> GradAusName(std::string_view name);

// The caption for the next generated puzzle, derived from the current caption `titel`:
// - three digits in front of the first ".ss": the number plus one, three digits wide (999 is
//   followed by 000), and everything behind that ".ss" dropped. A "." further in front (a file
//   name such as "a.b001.ss") does not matter: such a name is numbered on in the same way.
// - no ".ss", or no three digits in front of it: the checked level's first name,
//   "Sudoku   <Name>001.ss"; without a checked level the caption stays as it is.
std::string NummeriereTitel(std::string_view titel, std::optional<TSchwierigkeitsgrad> grad);

#pragma once

// The grid model shared by every part of the program.
//
// Indexing: a grid is indexed [Spalte][Zeile], column 0..8 from the left, row 0..8 from the
// top. The box of (c, r) spans columns c / 3 * 3 .. +2 and rows r / 3 * 3 .. +2. Every access
// in the engine keeps this order; scan orders are stated where they matter.
//
// Candidate invariant: Kandidaten holds exactly nine characters. Position d - 1 holds the digit
// character of d while d is a candidate, or a blank once d has been struck. A digit is never
// removed by shortening the string, so "is d a candidate" is a search for d's character in it.
// After BerechneKandidaten an empty cell holds exactly the digits no peer holds and a filled
// cell holds "123456789". Nine blanks in an empty cell means the cell has no candidate left.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int Groesse = 9;
constexpr char Gestrichen = ' ';

// Fixed nine-character candidate string with the blank-for-struck convention above.
struct TKandidaten
{
    std::array<char, Groesse> Zeichen{'1', '2', '3', '4', '5', '6', '7', '8', '9'};

    // The substring test of the program: does d's character stand anywhere in the string?
    bool Enthaelt(int d) const
    {
        const char z = static_cast<char>('0' + d);
        for (char c : Zeichen) {
            if (c == z) {
                return true;
            }
        }
        return false;
    }
    void Voll() { *this = TKandidaten{}; }
    void Leer() { Zeichen.fill(Gestrichen); }
    // The candidates with every blank left out, e.g. "36".
    std::string Kompakt() const;
    std::string_view Text() const { return {Zeichen.data(), Zeichen.size()}; }
    char& operator[](int i) { return Zeichen[static_cast<std::size_t>(i)]; }
    char operator[](int i) const { return Zeichen[static_cast<std::size_t>(i)]; }
    bool operator==(const TKandidaten&) const = default;
};

struct TZelle
{
    std::uint8_t Wert = 0; // 0 = empty, 1..9 = the placed digit
    TKandidaten Kandidaten;
    bool Gesperrt = false; // a locked given: the keyboard may neither overwrite nor clear it
    bool Markiert = false; // touched by the step just shown (a candidate was struck)
    // The player's own notes, a layer apart from the candidates: bit d - 1 is set while the
    // player has noted d. Nothing the engine computes reads or changes them. They travel with
    // every copy of the grid (so the history brings them back) but are not part of the puzzle:
    // equality leaves them out, and no puzzle format writes them (a saved game does).
    std::uint16_t Notizen = 0;

    bool HatNotiz(int d) const { return (Notizen >> (d - 1) & 1U) != 0; }
    void SchalteNotiz(int d) { Notizen = static_cast<std::uint16_t>(Notizen ^ (1U << (d - 1))); }
    // Equal as puzzles: digit, candidates and flags alike, whatever the notes.
    bool operator==(const TZelle& andere) const
    {
        return Wert == andere.Wert && Kandidaten == andere.Kandidaten &&
               Gesperrt == andere.Gesperrt && Markiert == andere.Markiert;
    }
};

// A grid is a value: copying it copies all 81 cells with their candidates and flags.
struct TFeld
{
    std::array<std::array<TZelle, Groesse>, Groesse> Zellen{};

    std::array<TZelle, Groesse>& operator[](int spalte)
    {
        return Zellen[static_cast<std::size_t>(spalte)];
    }
    const std::array<TZelle, Groesse>& operator[](int spalte) const
    {
        return Zellen[static_cast<std::size_t>(spalte)];
    }
    bool operator==(const TFeld&) const = default;
};

// One history entry: the grid and the selection when it was recorded.
struct TStand
{
    TFeld Feld;
    std::int32_t Spalte = 0;
    std::int32_t Zeile = 0;
};

// Strikes the note `ziffer` (1..9) from the peers of (spalte, zeile): the other cells of its
// row, column and box. The cell's own notes stay. Returns how many notes were struck.
int StreicheNotiz(TFeld& feld, int ziffer, int spalte, int zeile);
// Clears every note of the grid.
void LoescheNotizen(TFeld& feld);

// Grid from 81 characters read row by row ('1'..'9' a digit; '.', '0' or anything else empty).
// Candidates stay "123456789"; callers run BerechneKandidaten. Meant for tests and tools.
TFeld FeldAusText(std::string_view text81);
// The digits row by row, '.' for an empty cell: 81 characters.
std::string FeldAlsText(const TFeld& feld);

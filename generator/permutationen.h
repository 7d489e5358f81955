#pragma once

// Permutation table and complete grids.
//
// The table lists all 9! arrangements of the digits 1..9 in the order of prefix rotations (see
// BauePermutationen). A complete grid is built by writing one entry into column 0 and then
// filling columns 1..8 by a depth-first search that tries the entries strictly in table order,
// so a given first column always yields the same grid: the first complete grid in that order.
//
// An entry is written into one column: its digit at position j goes to row j.

#include "core/feld.h"
#include "core/zufall.h"
#include "generator/grosseseiten.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr std::int32_t PermGesamt = 362880; // 9!

// One table entry, the digit for row 0 first.
using TPermutation = std::array<std::uint8_t, Groesse>;
// The size of the table's memory (see HalteGrosseSeitenBereit).
constexpr std::size_t PermTafelBytes = (PermGesamt + 1) * sizeof(TPermutation);

// Fit test: true if `p` can stand in column k (1..8) of `feld` without breaking a row rule or
// a box rule against columns 0..k-1, which must be complete. Reads those columns only. Row test
// against every placed column first; for k mod 3 = 1 or 2 then the box test against column k-1
// and (k mod 3 = 2) column k-2, box by box from the top. Stops at the first conflict. The column
// rule needs no test, since an entry holds each digit once.
bool SpaltePasst(const TPermutation& p, int k, const TFeld& feld);

// The table and the working state of one grid construction. The window owns one of these for
// the whole run; it costs about 7 MB (the table and a per-row digit index over it).
class TGitterbau
{
  public:
    // Entry i (1..PermAnzahl) is Permutationen[i]; element 0 is unused and all zero.
    std::vector<TPermutation, TGrosseSeiten<TPermutation>> Permutationen;
    // Parallel to Permutationen: entry i is placed as a column of the grid under construction.
    std::vector<bool> PermBenutzt;
    std::int32_t PermAnzahl = 0;
    // The last column has been placed; ends the search.
    bool Fertig = false;

    // Fills Permutationen and PermAnzahl (362880 afterwards) and clears PermBenutzt. Prefix
    // rotations from 123456789: rotate a1..ak one place to the left; if ak is now the digit k,
    // go down to k-1, otherwise store the arrangement and start again at k = 9. Call once.
    void BauePermutationen();

    // Places columns k..8 (k = 1..8) of `feld` by the table-order depth-first search; columns
    // 0..k-1 must be complete. Success only through Fertig; then `feld` holds the complete grid
    // and the used entries stay flagged. Without success `feld` and PermBenutzt are as before.
    void FuelleSpalten(TFeld& feld, int k);

    // Clears `feld` (every Wert 0, every candidate string nine blanks, flags cleared), clears
    // PermBenutzt and Fertig, draws entry 1 + Zufallszahl(zufall, PermAnzahl) for column 0 and
    // completes the grid. Afterwards Fertig is true and exactly 9 entries are flagged. The
    // caller recomputes the candidates. Needs the table.
    void ErzeugeLoesung(TFeld& feld, TZufall& zufall);
    // The same with the entry for column 0 given (1..PermAnzahl) instead of drawn.
    void ErzeugeLoesung(TFeld& feld, std::int32_t eintrag);

  private:
    // Built by the first FuelleSpalten after BauePermutationen.
    // Per row j and digit d: a bit set over the entries (bit i for entry i) of those whose
    // digit for row j is d. Lets the search skip 64 entries at once that fail the fit test;
    // it still visits the fitting entries in table order. Words of (j, d) start at
    // ((j * 9 + d - 1) * Woerter).
    std::vector<std::uint64_t, TGrosseSeiten<std::uint64_t>> ZiffernBits;
    std::size_t Woerter = 0;

    void BaueZiffernBits();
};

#pragma once

// The puzzles of a puzzle booklet: each with its solution for the answer key, the level it was
// generated at and its rating by the solving ladder (leiter/leiter.h). Drawing the pages is the
// front ends' business.

#include "core/feld.h"
#include "core/zufall.h"
#include "generator/aufgabe.h"
#include "generator/permutationen.h"
#include "generator/schwierigkeit.h"
#include "leiter/leiter.h"
#include "search/suche.h"

#include <optional>
#include <string>

struct THeftRaetsel
{
    TFeld Aufgabe; // the givens, locked
    TFeld Loesung; // the solution (valid only with HatLoesung)
    bool HatLoesung = false;
    std::string Stufe;     // the level's name; empty for a puzzle that was not generated here
    std::string Bewertung; // HeftBewertung of the puzzle; empty when none is known
};

// How the grids of a booklet page stand: `ProSeite` grids of one size in `Zeilen` rows of
// `Spalten`, filled row by row.
struct THeftRaster
{
    int ProSeite;
    int Spalten;
    int Zeilen;
};

// The layouts a booklet offers for its puzzle pages, by ascending count. The window's choice,
// the command line's check and help text and the drawing of a page all read this table; a new
// count is one new row here.
// clang-format off
inline constexpr THeftRaster HeftRaster[] = {
    {1, 1, 1},
    {2, 1, 2},
    {4, 2, 2},
    {6, 2, 3},
};
// clang-format on

// The answer key's pages: twelve small solutions each.
inline constexpr THeftRaster HeftLoesungsRaster = {12, 3, 4};
inline constexpr int HeftLoesungenProSeite = HeftLoesungsRaster.ProSeite;

// Whether every place of `raster` holds a grid and no place is left over.
constexpr bool RasterGeht(const THeftRaster& raster)
{
    return raster.Spalten > 0 && raster.Zeilen > 0 &&
           raster.ProSeite == raster.Spalten * raster.Zeilen;
}

constexpr bool HeftRasterGehen()
{
    int vorige = 0;
    for (const THeftRaster& raster : HeftRaster) {
        // The drawing tells the answer key's pages from puzzle pages by their count.
        if (!RasterGeht(raster) || raster.ProSeite <= vorige ||
            raster.ProSeite == HeftLoesungenProSeite) {
            return false;
        }
        vorige = raster.ProSeite;
    }
    return RasterGeht(HeftLoesungsRaster);
}
static_assert(HeftRasterGehen(),
              "each booklet layout fills its rows and columns exactly, counts ascend, and none "
              "has the answer key's count");

// The layout of a page with `proSeite` grids: a row of HeftRaster, or HeftLoesungsRaster for
// HeftLoesungenProSeite; none for any other count.
constexpr std::optional<THeftRaster> HeftRasterFuer(int proSeite)
{
    if (proSeite == HeftLoesungsRaster.ProSeite) {
        return HeftLoesungsRaster;
    }
    for (const THeftRaster& raster : HeftRaster) {
        if (raster.ProSeite == proSeite) {
            return raster;
        }
    }
    return std::nullopt;
}

// Whether a booklet can be laid out with `proSeite` puzzles per page (a row of HeftRaster).
constexpr bool HeftProSeiteErlaubt(int proSeite)
{
    return proSeite != HeftLoesungenProSeite && HeftRasterFuer(proSeite).has_value();
}

// The rating a booklet prints: the ladder's value and band, "Schwierigkeit 4,2 (mittel)", never
// the technique of the hardest step, which would give the way away; for a puzzle without a value
// the ladder's word for it ("schon gelöst", "keine Lösung", "mehrere Lösungen").
std::string HeftBewertung(const TFeld& feld);
// The same words for a rating already made (the window's status names a generated puzzle's
// rating so).
std::string HeftBewertung(const TLeiterBewertung& bewertung);

// One puzzle at `grad` as the generate command makes it (uniquely solvable), with the complete
// grid it was cut from as its solution. A run without success (attempts used up) starts again
// from a new grid; a run stopped through suche.Abbruch returns false and leaves `raetsel` alone.
// `gitterbau` must have built its permutation table.
bool ErzeugeHeftRaetsel(TGitterbau& gitterbau,
                        TSchwierigkeitsgrad grad,
                        TZufall& zufall,
                        TSuche& suche,
                        THeftRaetsel& raetsel);

// A given puzzle for the booklet: its digits as locked givens and its first solution in the
// solve command's order (none when it has none, or when suche.Abbruch stops the search).
THeftRaetsel HeftRaetselAus(const TFeld& feld, TSuche& suche);

// Whether `loesung` is full, breaks no rule and keeps every digit of `aufgabe`.
bool LoestAufgabe(const TFeld& aufgabe, const TFeld& loesung);

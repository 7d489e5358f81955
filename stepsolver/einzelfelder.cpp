// Single placements: stages 1 and 2.
//
// What they prove. SichtbaresEinzelfeld: an empty cell with exactly one candidate must take that
// digit. VerstecktesEinzelfeld: a digit that exactly one empty cell of a box still holds must go
// there. Hidden singles are sought in boxes only, never in rows or columns.
//
// Scan order that breaks ties. Stage 1: the whole grid, rows 0..8, within a row columns 0..8;
// the first empty cell whose compacted candidates have length 1 wins. A cell with no candidate
// left is passed over. Stage 2: boxes in box order (bx outer, by inner), within a box digits
// 1..9; the first box that has such a digit wins, and within it the smallest digit.
//
// What they change. Wert of the one cell, then StreicheKandidat for the digit at that cell
// (the empty peers lose it); the placed cell keeps its own candidate string. No Markiert flag is
// set, none is cleared. The selected cell is the placed cell.

#include "core/kandidaten.h"
#include "stepsolver/einheiten.h"

#include <bit>

namespace
{
TStufenErgebnis Platziere(TFeld& feld, TOrt ort, int ziffer, TStufe stufe, TEinheitsOrt einheit)
{
    ZelleBei(feld, ort).Wert = static_cast<std::uint8_t>(ziffer);
    StreicheKandidat(feld, ziffer, ort.Spalte, ort.Zeile);
    TStufenErgebnis ergebnis;
    ergebnis.Stufe = stufe;
    ergebnis.Auswahl = ort;
    ergebnis.Ziffer = ziffer;
    ergebnis.Einheit = einheit;
    ergebnis.Muster.Anhaengen(ort);
    ergebnis.MusterZiffern = static_cast<TZiffernMenge>(1u << ziffer);
    return ergebnis;
}
} // namespace

TStufenErgebnis SichtbaresEinzelfeld(TFeld& feld, TMarkierung)
{
    for (int r = 0; r < Groesse; ++r) {
        for (int c = 0; c < Groesse; ++c) {
            const TZelle& zelle = feld[c][r];
            if (zelle.Wert != 0 || AnzahlKandidaten(zelle) != 1) {
                continue;
            }
            for (const char z : zelle.Kandidaten.Zeichen) {
                if (z >= '1' && z <= '9') {
                    return Platziere(feld,
                                     {c, r},
                                     z - '0',
                                     TStufe::SichtbaresEinzelfeld,
                                     {TEinheitsArt::Zeile, r});
                }
            }
        }
    }
    return {};
}

TStufenErgebnis VerstecktesEinzelfeld(TFeld& feld, TMarkierung)
{
    for (int bx = 0; bx < 3; ++bx) {
        for (int by = 0; by < 3; ++by) {
            const TVorkommen v = BaueVorkommen(feld, ZellenDesBlocks(bx, by));
            if (const unsigned einzeln = v.GenauEinmal(); einzeln != 0) {
                const int d = std::countr_zero(einzeln); // the smallest such digit
                const TOrt ort = v.Ort(d, 0);
                return Platziere(feld, ort, d, TStufe::VerstecktesEinzelfeld, BlockVon(ort));
            }
        }
    }
    return {};
}

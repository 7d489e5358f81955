// Locked candidates, box to line: stage 3.
//
// What it proves. When digit d can go in exactly two cells A and B of a box and both lie in one
// row (column), d must go in one of them, so no other cell of that row (column) can hold it.
// Only this direction and only digits with exactly two places in the box are used.
//
// Scan order that breaks ties. Boxes in box order (bx outer, by inner); within a box digits
// 1..9; for each digit the row test before the column test (at most one can apply). A is the
// first of the two cells in the box's column-major order: the left one of a row pair, the upper
// one of a column pair. A pair takes effect only if more than two empty cells of its row
// (column) hold d; then it always strikes something, since only A and B hold d inside the box.
//
// What it changes. Strikes d from every empty cell of the row (column) outside the columns
// (rows) of A and B, marking each cell struck. Selected cell: A. The announcement clears the
// marks of all nine cells of the row (column).

#include "stepsolver/einheiten.h"

#include <bit>

namespace
{
// Empty cells of the unit that hold d.
int ZaehleHalter(const TFeld& feld, const TEinheit& einheit, int ziffer)
{
    int n = 0;
    for (const TOrt ort : einheit) {
        const TZelle& zelle = ZelleBei(feld, ort);
        n += (zelle.Wert == 0 && HaeltZiffer(zelle, ziffer)) ? 1 : 0;
    }
    return n;
}

// Strikes d from the empty cells of the line other than A and B (which lie in it).
TStufenErgebnis StreicheInLinie(
    TFeld& feld, const TEinheit& linie, int ziffer, TOrt a, TOrt b, TMarkierung markierung)
{
    TStufenErgebnis ergebnis;
    for (const TOrt ort : linie) {
        if (ort == a || ort == b || ZelleBei(feld, ort).Wert != 0) {
            continue;
        }
        StreicheUndMarkiere(feld, ort, ziffer, markierung, ergebnis);
    }
    ergebnis.Stufe = TStufe::BlockierteMoeglichkeiten;
    ergebnis.Auswahl = a;
    ergebnis.Entmarkieren = AlsListe(linie);
    ergebnis.Einheit = BlockVon(a);
    ergebnis.Muster.Anhaengen(a);
    ergebnis.Muster.Anhaengen(b);
    ergebnis.MusterZiffern = static_cast<TZiffernMenge>(1u << ziffer);
    return ergebnis;
}
} // namespace

TStufenErgebnis BlockierteMoeglichkeiten(TFeld& feld, TMarkierung markierung)
{
    for (int bx = 0; bx < 3; ++bx) {
        for (int by = 0; by < 3; ++by) {
            const TVorkommen v = BaueVorkommen(feld, ZellenDesBlocks(bx, by));
            for (unsigned zweimal = v.GenauZweimal(); zweimal != 0; zweimal &= zweimal - 1) {
                const int d = std::countr_zero(zweimal); // digits ascending
                const TOrt a = v.Ort(d, 0);
                const TOrt b = v.Ort(d, 1);
                if (a.Zeile == b.Zeile) {
                    const TEinheit zeile = ZellenDerZeile(a.Zeile);
                    if (ZaehleHalter(feld, zeile, d) > 2) {
                        return StreicheInLinie(feld, zeile, d, a, b, markierung);
                    }
                }
                if (a.Spalte == b.Spalte) {
                    const TEinheit spalte = ZellenDerSpalte(a.Spalte);
                    if (ZaehleHalter(feld, spalte, d) > 2) {
                        return StreicheInLinie(feld, spalte, d, a, b, markierung);
                    }
                }
            }
        }
    }
    return {};
}

// Pair eliminations: stages 4 to 8.
//
// What they prove. Naked pair (stages 4 rows, 5 columns): two cells of a line whose candidates
// are the same two digits and nothing else take those two digits between them, so no other cell
// of the line can hold either. Hidden pair (stages 6 rows, 7 columns, 8 boxes): two digits that
// within a unit can each go only into the same two cells fill those cells, so every other
// candidate of the two cells goes. Each stage takes effect only when it strikes something; a
// pair that would strike nothing is passed over and the scan goes on with the next unit.
//
// Scan order that breaks ties. Rows 0..8 (cells left to right), columns 0..8 (cells top down),
// boxes in box order (cells column-major). A unit is used only when it shows exactly one
// candidate pair: stages 4 and 5 need exactly two bi-value cells (empty, two candidates) in the
// line, holding the same two digits; stages 6 to 8 need exactly two digits with exactly two
// places in the unit. P is the first pair cell in the unit's order, Q the second.
//
// What they change, and which cell is selected.
// - Stages 4, 5: strike the pair's two digits (the smaller first) from every other empty cell of
//   the line, marking each cell struck. Select P; the announcement clears the marks of the line.
// - Stages 6, 7: strip every other candidate from P, then from Q, marking each cell stripped.
//   The strip marker, 0 at the start, takes the column (stage 6) or row (stage 7) of each cell
//   stripped. Select P when the marker equals Q's column (row) or is 0, else Q: so P when Q lost
//   a candidate, Q when only P did, but P again when only P did and P stands in column (row) 0.
//   The announcement clears the marks of the line.
// - Stage 8: the pair's cells are the two empty cells of the box holding both digits (exactly
//   two required). Strip P, then Q. After each cell, if anything was struck so far in this box
//   the cell is marked: P when P lost something, Q whenever the stage takes effect. Select P;
//   the announcement clears the marks of P and Q only.
//
// The box naked pair sometimes described between stages 5 and 6 is not a stage here.

#include "stepsolver/einheiten.h"

#include <bit>
#include <optional>

namespace
{
// The two candidate characters of a bi-value cell, or nothing when the cell is filled or does
// not have exactly two candidates.
std::optional<std::array<char, 2>> PaarZeichen(const TZelle& zelle)
{
    if (zelle.Wert != 0 || AnzahlKandidaten(zelle) != 2) {
        return std::nullopt;
    }
    std::array<char, 2> paar{};
    std::size_t i = 0;
    for (const char z : zelle.Kandidaten.Zeichen) {
        if (z != Gestrichen) {
            paar[i++] = z;
        }
    }
    return paar;
}

TStufenErgebnis SichtbaresPaerchen(
    TFeld& feld, const TEinheit& linie, TEinheitsOrt einheit, TStufe stufe, TMarkierung markierung)
{
    TOrtListe zweier;
    std::array<std::array<char, 2>, Groesse> paare{};
    for (const TOrt ort : linie) {
        if (const auto paar = PaarZeichen(ZelleBei(feld, ort))) {
            paare[static_cast<std::size_t>(zweier.Anzahl)] = *paar;
            zweier.Anhaengen(ort);
        }
    }
    if (zweier.Anzahl != 2 || paare[0] != paare[1]) {
        return {};
    }
    const TOrt p = zweier[0];
    const TOrt q = zweier[1];
    TStufenErgebnis ergebnis;
    for (const TOrt ort : linie) {
        if (ort == p || ort == q || ZelleBei(feld, ort).Wert != 0) {
            continue;
        }
        for (const char z : paare[0]) {
            if (z >= '1' && z <= '9') {
                StreicheUndMarkiere(feld, ort, z - '0', markierung, ergebnis);
            }
        }
    }
    if (ergebnis.AnzahlGestrichen == 0) {
        return {};
    }
    ergebnis.Stufe = stufe;
    ergebnis.Auswahl = p;
    ergebnis.Entmarkieren = AlsListe(linie);
    ergebnis.Einheit = einheit;
    ergebnis.Muster.Anhaengen(p);
    ergebnis.Muster.Anhaengen(q);
    for (const char z : paare[0]) {
        ergebnis.MusterZiffern |= static_cast<TZiffernMenge>(1u << (z - '0'));
    }
    return ergebnis;
}

// The two digits with exactly two places in the unit, ascending, or nothing unless there are
// exactly two such digits.
std::optional<std::array<int, 2>> ZweiZweier(const TVorkommen& v)
{
    const unsigned zweimal = v.GenauZweimal();
    if (std::popcount(zweimal) != 2) {
        return std::nullopt;
    }
    const int d1 = std::countr_zero(zweimal);
    const int d2 = std::countr_zero(zweimal & (zweimal - 1));
    return std::array<int, 2>{d1, d2};
}

// Blanks every candidate of the cell at `ort` other than the two digits; counts and records
// what was struck and returns that count.
int StreicheAusserPaar(TFeld& feld,
                       TOrt ort,
                       const std::array<int, 2>& paar,
                       TStufenErgebnis& ergebnis)
{
    const char z1 = static_cast<char>('0' + paar[0]);
    const char z2 = static_cast<char>('0' + paar[1]);
    int n = 0;
    for (char& z : ZelleBei(feld, ort).Kandidaten.Zeichen) {
        if (z != Gestrichen && z != z1 && z != z2) {
            if (z >= '1' && z <= '9') {
                ergebnis.Streichungen.Hinzu(ort, z - '0');
            }
            z = Gestrichen;
            ++n;
        }
    }
    ergebnis.AnzahlGestrichen += n;
    return n;
}

void SetzePaarMuster(
    TStufenErgebnis& ergebnis, TEinheitsOrt einheit, TOrt p, TOrt q, const std::array<int, 2>& paar)
{
    ergebnis.Einheit = einheit;
    ergebnis.Muster.Anhaengen(p);
    ergebnis.Muster.Anhaengen(q);
    ergebnis.MusterZiffern = static_cast<TZiffernMenge>((1u << paar[0]) | (1u << paar[1]));
}

// Stages 6 and 7. `koordinate` gives the strip-marker value of a cell: its column in a row, its
// row in a column.
template <typename TKoordinate>
TStufenErgebnis UnsichtbaresPaerchen(TFeld& feld,
                                     const TEinheit& linie,
                                     TEinheitsOrt einheit,
                                     TStufe stufe,
                                     TKoordinate koordinate,
                                     TMarkierung markierung)
{
    const TVorkommen v = BaueVorkommen(feld, linie);
    const auto paar = ZweiZweier(v);
    if (!paar) {
        return {};
    }
    const TOrt p = v.Ort((*paar)[0], 0);
    const TOrt q = v.Ort((*paar)[0], 1);
    if (v.Ort((*paar)[1], 0) != p || v.Ort((*paar)[1], 1) != q) {
        return {};
    }
    TStufenErgebnis ergebnis;
    int streifMarke = 0;
    for (const TOrt ort : {p, q}) {
        if (StreicheAusserPaar(feld, ort, *paar, ergebnis) > 0) {
            Markiere(feld, ort, markierung, ergebnis);
            streifMarke = koordinate(ort);
        }
    }
    if (ergebnis.AnzahlGestrichen == 0) {
        return {};
    }
    ergebnis.Stufe = stufe;
    ergebnis.Auswahl = (streifMarke == koordinate(q) || streifMarke == 0) ? p : q;
    ergebnis.Entmarkieren = AlsListe(linie);
    SetzePaarMuster(ergebnis, einheit, p, q, *paar);
    return ergebnis;
}

TStufenErgebnis
UnsichtbaresPaerchenImBlock(TFeld& feld, const TEinheit& block, TMarkierung markierung)
{
    const TVorkommen v = BaueVorkommen(feld, block);
    const auto paar = ZweiZweier(v);
    if (!paar) {
        return {};
    }
    TOrtListe halter;
    for (const TOrt ort : block) {
        const TZelle& zelle = ZelleBei(feld, ort);
        if (zelle.Wert == 0 && HaeltZiffer(zelle, (*paar)[0]) && HaeltZiffer(zelle, (*paar)[1])) {
            halter.Anhaengen(ort);
        }
    }
    if (halter.Anzahl != 2) {
        return {};
    }
    TStufenErgebnis ergebnis;
    for (const TOrt ort : halter) {
        StreicheAusserPaar(feld, ort, *paar, ergebnis);
        if (ergebnis.AnzahlGestrichen > 0) {
            Markiere(feld, ort, markierung, ergebnis);
        }
    }
    if (ergebnis.AnzahlGestrichen == 0) {
        return {};
    }
    ergebnis.Stufe = TStufe::UnsichtbarePaerchenBloecke;
    ergebnis.Auswahl = halter[0];
    ergebnis.Entmarkieren.Anhaengen(halter[0]);
    ergebnis.Entmarkieren.Anhaengen(halter[1]);
    SetzePaarMuster(ergebnis, BlockVon(halter[0]), halter[0], halter[1], *paar);
    return ergebnis;
}

int SpalteVon(TOrt ort)
{
    return ort.Spalte;
}
int ZeileVon(TOrt ort)
{
    return ort.Zeile;
}
} // namespace

TStufenErgebnis SichtbarePaerchenZeilen(TFeld& feld, TMarkierung markierung)
{
    for (int r = 0; r < Groesse; ++r) {
        const TStufenErgebnis e = SichtbaresPaerchen(feld,
                                                     ZellenDerZeile(r),
                                                     {TEinheitsArt::Zeile, r},
                                                     TStufe::SichtbarePaerchenZeilen,
                                                     markierung);
        if (e.Gewirkt()) {
            return e;
        }
    }
    return {};
}

TStufenErgebnis SichtbarePaerchenSpalten(TFeld& feld, TMarkierung markierung)
{
    for (int c = 0; c < Groesse; ++c) {
        const TStufenErgebnis e = SichtbaresPaerchen(feld,
                                                     ZellenDerSpalte(c),
                                                     {TEinheitsArt::Spalte, c},
                                                     TStufe::SichtbarePaerchenSpalten,
                                                     markierung);
        if (e.Gewirkt()) {
            return e;
        }
    }
    return {};
}

TStufenErgebnis UnsichtbaresPaerchenZeilen(TFeld& feld, TMarkierung markierung)
{
    for (int r = 0; r < Groesse; ++r) {
        const TStufenErgebnis e = UnsichtbaresPaerchen(feld,
                                                       ZellenDerZeile(r),
                                                       {TEinheitsArt::Zeile, r},
                                                       TStufe::UnsichtbaresPaerchenZeilen,
                                                       SpalteVon,
                                                       markierung);
        if (e.Gewirkt()) {
            return e;
        }
    }
    return {};
}

TStufenErgebnis UnsichtbaresPaerchenSpalten(TFeld& feld, TMarkierung markierung)
{
    for (int c = 0; c < Groesse; ++c) {
        const TStufenErgebnis e = UnsichtbaresPaerchen(feld,
                                                       ZellenDerSpalte(c),
                                                       {TEinheitsArt::Spalte, c},
                                                       TStufe::UnsichtbaresPaerchenSpalten,
                                                       ZeileVon,
                                                       markierung);
        if (e.Gewirkt()) {
            return e;
        }
    }
    return {};
}

TStufenErgebnis UnsichtbarePaerchenBloecke(TFeld& feld, TMarkierung markierung)
{
    for (int bx = 0; bx < 3; ++bx) {
        for (int by = 0; by < 3; ++by) {
            const TStufenErgebnis e =
                UnsichtbaresPaerchenImBlock(feld, ZellenDesBlocks(bx, by), markierung);
            if (e.Gewirkt()) {
                return e;
            }
        }
    }
    return {};
}

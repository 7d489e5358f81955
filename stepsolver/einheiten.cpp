#include "stepsolver/einheiten.h"

#include <cassert>

TEinheit ZellenDerZeile(int zeile)
{
    TEinheit e{};
    for (int c = 0; c < Groesse; ++c) {
        e[static_cast<std::size_t>(c)] = {c, zeile};
    }
    return e;
}

TEinheit ZellenDerSpalte(int spalte)
{
    TEinheit e{};
    for (int r = 0; r < Groesse; ++r) {
        e[static_cast<std::size_t>(r)] = {spalte, r};
    }
    return e;
}

TEinheit ZellenDesBlocks(int bx, int by)
{
    TEinheit e{};
    std::size_t i = 0;
    for (int c = bx * 3; c < bx * 3 + 3; ++c) {
        for (int r = by * 3; r < by * 3 + 3; ++r) {
            e[i++] = {c, r};
        }
    }
    return e;
}

namespace
{
// Bit d for the character of digit d, 0 for a blank or any other character.
constexpr std::array<std::uint16_t, 256> ZiffernBit = [] {
    std::array<std::uint16_t, 256> t{};
    for (int d = 1; d <= Groesse; ++d) {
        t['0' + d] = static_cast<std::uint16_t>(1u << d);
    }
    return t;
}();
} // namespace

TVorkommen BaueVorkommen(const TFeld& feld, const TEinheit& einheit)
{
    TVorkommen v;
    v.Zellen = einheit;
    for (std::size_t i = 0; i < einheit.size(); ++i) {
        const TZelle& zelle = ZelleBei(feld, einheit[i]);
        if (zelle.Wert != 0) {
            continue;
        }
        // A string that broke the invariant and held a digit twice still counts the cell once.
        unsigned ziffern = 0;
        for (const char z : zelle.Kandidaten.Zeichen) {
            ziffern |= ZiffernBit[static_cast<unsigned char>(z)];
        }
        v.Ziffern[i] = static_cast<std::uint16_t>(ziffern);
        v.Dreimal = static_cast<std::uint16_t>(v.Dreimal | (v.Zweimal & ziffern));
        v.Zweimal = static_cast<std::uint16_t>(v.Zweimal | (v.Einmal & ziffern));
        v.Einmal = static_cast<std::uint16_t>(v.Einmal | ziffern);
    }
    return v;
}

TOrt TVorkommen::Ort(int ziffer, int n) const
{
    const unsigned bit = 1u << ziffer;
    for (std::size_t i = 0; i < Zellen.size(); ++i) {
        if ((Ziffern[i] & bit) != 0 && n-- == 0) {
            return Zellen[i];
        }
    }
    assert(false && "digit has fewer places than asked for");
    return {};
}

int AnzahlKandidaten(const TZelle& zelle)
{
    int n = 0;
    for (const char z : zelle.Kandidaten.Zeichen) {
        n += z != Gestrichen ? 1 : 0;
    }
    return n;
}

bool StreicheZiffer(TZelle& zelle, int ziffer)
{
    const char z = static_cast<char>('0' + ziffer);
    for (char& c : zelle.Kandidaten.Zeichen) {
        if (c == z) {
            c = Gestrichen;
            return true;
        }
    }
    return false;
}

void Markiere(TFeld& feld, TOrt ort, TMarkierung markierung, TStufenErgebnis& ergebnis)
{
    if (!ergebnis.Markierte.Enthaelt(ort)) {
        ergebnis.Markierte.Anhaengen(ort);
    }
    if (markierung == TMarkierung::An) {
        ZelleBei(feld, ort).Markiert = true;
    }
}

bool StreicheUndMarkiere(
    TFeld& feld, TOrt ort, int ziffer, TMarkierung markierung, TStufenErgebnis& ergebnis)
{
    if (!StreicheZiffer(ZelleBei(feld, ort), ziffer)) {
        return false;
    }
    ++ergebnis.AnzahlGestrichen;
    ergebnis.Streichungen.Hinzu(ort, ziffer);
    Markiere(feld, ort, markierung, ergebnis);
    return true;
}

TEinheitsOrt BlockVon(TOrt ort)
{
    return {TEinheitsArt::Block, ort.Zeile / 3 * 3 + ort.Spalte / 3};
}

TOrtListe AlsListe(const TEinheit& einheit)
{
    TOrtListe liste;
    for (const TOrt ort : einheit) {
        liste.Anhaengen(ort);
    }
    return liste;
}

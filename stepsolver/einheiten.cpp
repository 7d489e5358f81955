#include "stepsolver/einheiten.h"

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

TVorkommen BaueVorkommen(const TFeld& feld, const TEinheit& einheit)
{
    TVorkommen v;
    for (const TOrt ort : einheit) {
        const TZelle& zelle = ZelleBei(feld, ort);
        if (zelle.Wert != 0) {
            continue;
        }
        for (const char z : zelle.Kandidaten.Zeichen) {
            if (z < '1' || z > '9') {
                continue;
            }
            TVorkommenEintrag& eintrag = v.Ziffern[static_cast<std::size_t>(z - '0')];
            eintrag.Orte[static_cast<std::size_t>(eintrag.Anzahl++)] = ort;
        }
    }
    return v;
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
    Markiere(feld, ort, markierung, ergebnis);
    return true;
}

TOrtListe AlsListe(const TEinheit& einheit)
{
    TOrtListe liste;
    for (const TOrt ort : einheit) {
        liste.Anhaengen(ort);
    }
    return liste;
}

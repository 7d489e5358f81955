#include "core/feld.h"

#include <cassert>

std::string TKandidaten::Kompakt() const
{
    std::string s;
    for (char c : Zeichen) {
        if (c != Gestrichen) {
            s.push_back(c);
        }
    }
    return s;
}

int StreicheNotiz(TFeld& feld, int ziffer, int spalte, int zeile)
{
    assert(ziffer >= 1 && ziffer <= Groesse);
    const int c0 = spalte / 3 * 3;
    const int r0 = zeile / 3 * 3;
    int gestrichen = 0;
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            const bool nachbar =
                (c == spalte || r == zeile || (c / 3 * 3 == c0 && r / 3 * 3 == r0)) &&
                (c != spalte || r != zeile);
            TZelle& zelle = feld[c][r];
            if (nachbar && zelle.HatNotiz(ziffer)) {
                zelle.SchalteNotiz(ziffer);
                ++gestrichen;
            }
        }
    }
    return gestrichen;
}

void LoescheNotizen(TFeld& feld)
{
    for (auto& spalte : feld.Zellen) {
        for (TZelle& zelle : spalte) {
            zelle.Notizen = 0;
        }
    }
}

TFeld FeldAusText(std::string_view text81)
{
    assert(text81.size() >= 81);
    TFeld feld;
    for (int r = 0; r < Groesse; ++r) {
        for (int c = 0; c < Groesse; ++c) {
            const char z = text81[static_cast<std::size_t>(r * Groesse + c)];
            feld[c][r].Wert = (z >= '1' && z <= '9') ? static_cast<std::uint8_t>(z - '0') : 0;
        }
    }
    return feld;
}

std::string FeldAlsText(const TFeld& feld)
{
    std::string s;
    s.reserve(81);
    for (int r = 0; r < Groesse; ++r) {
        for (int c = 0; c < Groesse; ++c) {
            const int w = feld[c][r].Wert;
            s.push_back(w == 0 ? '.' : static_cast<char>('0' + w));
        }
    }
    return s;
}

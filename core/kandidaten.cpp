#include "core/kandidaten.h"

void BerechneKandidaten(TFeld& feld)
{
    for (auto& spalte : feld.Zellen) {
        for (auto& zelle : spalte) {
            zelle.Kandidaten.Voll();
        }
    }
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            TZelle& zelle = feld[c][r];
            if (zelle.Wert != 0) {
                continue;
            }
            // Address the position directly by the peer's digit; blanking twice is harmless.
            auto streiche = [&zelle](std::uint8_t w) {
                if (w != 0) {
                    zelle.Kandidaten[w - 1] = Gestrichen;
                }
            };
            for (int k = 0; k < Groesse; ++k) {
                streiche(feld[k][r].Wert);
                streiche(feld[c][k].Wert);
            }
            const int c0 = c / 3 * 3;
            const int r0 = r / 3 * 3;
            for (int a = c0; a < c0 + 3; ++a) {
                for (int b = r0; b < r0 + 3; ++b) {
                    streiche(feld[a][b].Wert);
                }
            }
        }
    }
}

namespace
{
void StreicheInZelle(TZelle& zelle, int ziffer)
{
    if (zelle.Wert != 0) {
        return;
    }
    const char z = static_cast<char>('0' + ziffer);
    for (char& c : zelle.Kandidaten.Zeichen) {
        if (c == z) {
            c = Gestrichen;
            return;
        }
    }
}
} // namespace

void StreicheKandidat(TFeld& feld, int ziffer, int spalte, int zeile)
{
    for (int k = 0; k < Groesse; ++k) {
        StreicheInZelle(feld[k][zeile], ziffer);
        StreicheInZelle(feld[spalte][k], ziffer);
    }
    const int c0 = spalte / 3 * 3;
    const int r0 = zeile / 3 * 3;
    for (int a = c0; a < c0 + 3; ++a) {
        for (int b = r0; b < r0 + 3; ++b) {
            StreicheInZelle(feld[a][b], ziffer);
        }
    }
}

int ZaehleFelder(const TFeld& feld)
{
    int n = 0;
    for (const auto& spalte : feld.Zellen) {
        for (const auto& zelle : spalte) {
            n += zelle.Wert != 0 ? 1 : 0;
        }
    }
    return n;
}

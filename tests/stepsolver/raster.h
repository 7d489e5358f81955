#pragma once

// Grid fixtures for the solver tests. A fixture starts from an "inert" grid: every cell empty
// with no candidate left, so no stage can use it; a test then sets only the cells it is about,
// with their candidates given compactly ("36" means the digits 3 and 6).

#include "core/feld.h"
#include "stepsolver/stufen.h"
#include "tests/hilfen/gitter.h"

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

struct TZellAngabe
{
    int Spalte = 0;
    int Zeile = 0;
    std::string_view Kandidaten; // compact, e.g. "36"
    int Wert = 0;                // a filled cell keeps these candidates as well
};

// The nine-character string with each listed digit at its own position.
inline TKandidaten AusKompakt(std::string_view kompakt)
{
    TKandidaten k;
    k.Leer();
    for (const char z : kompakt) {
        k[z - '1'] = z;
    }
    return k;
}

inline void Setze(TFeld& feld, const TZellAngabe& angabe)
{
    TZelle& zelle = feld[angabe.Spalte][angabe.Zeile];
    zelle.Kandidaten = AusKompakt(angabe.Kandidaten);
    zelle.Wert = static_cast<std::uint8_t>(angabe.Wert);
}

inline TFeld InertesRaster()
{
    TFeld feld;
    for (auto& spalte : feld.Zellen) {
        for (auto& zelle : spalte) {
            zelle.Kandidaten.Leer();
        }
    }
    return feld;
}

inline TFeld Raster(const std::vector<TZellAngabe>& zellen)
{
    TFeld feld = InertesRaster();
    for (const auto& z : zellen) {
        Setze(feld, z);
    }
    return feld;
}

// Rows become columns: cell (c, r) moves to (r, c).
inline TFeld Gespiegelt(const TFeld& feld)
{
    TFeld g;
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            g[r][c] = feld[c][r];
        }
    }
    return g;
}
inline TOrt Gespiegelt(TOrt ort)
{
    return {ort.Zeile, ort.Spalte};
}

// Readable cell-by-cell differences of two grids; empty when they are equal.
inline std::string Unterschiede(const TFeld& ist, const TFeld& soll)
{
    std::ostringstream s;
    for (int r = 0; r < Groesse; ++r) {
        for (int c = 0; c < Groesse; ++c) {
            const TZelle& a = ist[c][r];
            const TZelle& b = soll[c][r];
            if (a == b) {
                continue;
            }
            s << "(" << c << "," << r << "): Wert " << int(a.Wert) << "/" << int(b.Wert) << " \""
              << a.Kandidaten.Text() << "\"/\"" << b.Kandidaten.Text() << "\" Markiert "
              << a.Markiert << "/" << b.Markiert << " Gesperrt " << a.Gesperrt << "/" << b.Gesperrt
              << "; ";
        }
    }
    return s.str();
}

inline std::vector<TOrt> AlsVektor(const TOrtListe& liste)
{
    return {liste.begin(), liste.end()};
}

inline std::vector<TOrt> ZeileOrte(int zeile)
{
    std::vector<TOrt> v;
    for (int c = 0; c < Groesse; ++c) {
        v.push_back({c, zeile});
    }
    return v;
}
inline std::vector<TOrt> SpalteOrte(int spalte)
{
    std::vector<TOrt> v;
    for (int r = 0; r < Groesse; ++r) {
        v.push_back({spalte, r});
    }
    return v;
}

inline std::ostream& operator<<(std::ostream& s, const TOrt& ort)
{
    return s << "(" << ort.Spalte << "," << ort.Zeile << ")";
}

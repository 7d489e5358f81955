#include "search/folgere.h"

#include "core/kandidaten.h"

namespace
{
constexpr int AlleFelder = Groesse * Groesse;

// First empty cell in row order (rows top to bottom, columns left to right); false if none.
bool ErstesLeeresFeld(const TFeld& feld, int& spalte, int& zeile)
{
    for (int r = 0; r < Groesse; ++r) {
        for (int c = 0; c < Groesse; ++c) {
            if (feld[c][r].Wert == 0) {
                spalte = c;
                zeile = r;
                return true;
            }
        }
    }
    return false;
}

enum class TZiel : std::uint8_t
{
    Zaehlen, // stop once the count passes 1
    Suchen,  // every solution, reported through BeiLoesung
};

// Both searches share their shape; they differ in what a completed trial does and in the stop.
void Durchsuche(TFeld feld, TSuche& suche, TZiel ziel)
{
    int spalte = 0;
    int zeile = 0;
    if (!ErstesLeeresFeld(feld, spalte, zeile)) {
        return;
    }
    // The digits to try are read once: every trial starts from the same saved grid.
    const std::string ziffern = feld[spalte][zeile].Kandidaten.Kompakt();
    for (const char z : ziffern) {
        if (z < '1' || z > '9') {
            continue;
        }
        const TFeld gesichert = feld;
        feld[spalte][zeile].Wert = static_cast<std::uint8_t>(z - '0');
        BerechneKandidaten(feld);
        FolgereBisFest(feld);
        if (IstGeloest(feld)) {
            ++suche.Loesungen;
            if (ziel == TZiel::Suchen) {
                suche.LoesungGefunden = true;
                if (suche.BeiLoesung) {
                    suche.BeiLoesung(feld);
                }
            }
        }
        if (suche.NachVersuch) {
            suche.NachVersuch();
        }
        if (suche.Abbruch || (ziel == TZiel::Zaehlen && suche.Loesungen > 1)) {
            return;
        }
        Durchsuche(feld, suche, ziel);
        feld = gesichert;
    }
}
} // namespace

TStufe Folgere(TFeld& feld)
{
    return WendeErsteStufeAn(feld, TMarkierung::Aus).Stufe;
}

int FolgereBisFest(TFeld& feld)
{
    int aufrufe = 0;
    int ohnePlatzierung = 0;
    while (true) {
        const int vorher = ZaehleFelder(feld);
        const TStufe stufe = Folgere(feld);
        ++aufrufe;
        const int nachher = ZaehleFelder(feld);
        if (nachher == AlleFelder || stufe == TStufe::Keine) {
            return aufrufe;
        }
        ohnePlatzierung = nachher != vorher ? 0 : ohnePlatzierung + 1;
        if (ohnePlatzierung == AlleFelder) {
            return aufrufe;
        }
    }
}

bool IstGeloest(const TFeld& feld)
{
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            if (feld[c][r].Wert == 0) {
                return false;
            }
        }
    }
    return true;
}

void ZaehleLoesungenMitFolgere(TFeld feld, TSuche& suche)
{
    Durchsuche(std::move(feld), suche, TZiel::Zaehlen);
}

void SucheLoesungenMitFolgere(TFeld feld, TSuche& suche)
{
    Durchsuche(std::move(feld), suche, TZiel::Suchen);
}

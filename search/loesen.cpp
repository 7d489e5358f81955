#include "search/loesen.h"

#include "core/kandidaten.h"

#include <utility>

TLoesenErgebnis LoeseSudoku(const TFeld& feld, TSuche& suche)
{
    TLoesenErgebnis ergebnis;
    ergebnis.Feld = feld;
    const int gefuellt = ZaehleFelder(feld);
    if (gefuellt == 81) {
        ergebnis.Art = TLoesenArt::SchonGeloest;
        ergebnis.Meldungen.push_back({TMeldungsArt::Warnung, std::string(TextSchonGeloest)});
        return ergebnis;
    }
    if (gefuellt == 0) {
        ergebnis.Art = TLoesenArt::NichtsZuLoesen;
        ergebnis.Meldungen.push_back({TMeldungsArt::Warnung, std::string(TextNichtsZuLoesenSuche)});
        return ergebnis;
    }

    suche.Loesungen = 0;
    suche.LoesungGefunden = false;
    suche.Abbruch = false;
    BerechneKandidaten(ergebnis.Feld);
    ergebnis.Konflikt = SucheKonflikt(ergebnis.Feld);

    // Every solution goes into the grid as it is found; the caller's hook sees it afterwards.
    auto beiLoesung = std::move(suche.BeiLoesung);
    suche.BeiLoesung = [&ergebnis, &beiLoesung](const TFeld& loesung) {
        ergebnis.Feld = loesung;
        if (beiLoesung) {
            beiLoesung(loesung);
        }
    };
    SucheLoesungen(ergebnis.Feld, suche);
    suche.BeiLoesung = std::move(beiLoesung);

    ergebnis.Loesungen = suche.Loesungen;
    ergebnis.LoesungGefunden = suche.LoesungGefunden;
    if (!ergebnis.LoesungGefunden) {
        ergebnis.Meldungen.push_back({TMeldungsArt::Fehler, std::string(TextKeineLoesung)});
    }
    if (ergebnis.Loesungen > 1) {
        ergebnis.Meldungen.push_back({TMeldungsArt::Fehler, MehrdeutigText(ergebnis.Loesungen)});
    }
    return ergebnis;
}

std::string LoesungsNummer(std::int32_t n)
{
    return std::to_string(n) + "-te Lösung";
}

std::string MehrdeutigText(std::int32_t n)
{
    return "Keine eindeutige Lösung, " + std::to_string(n) + " Möglichkeiten!";
}

#include "search/bewertung.h"

#include "core/kandidaten.h"
#include "search/suche.h"
#include "stepsolver/erklaerung.h"

namespace
{
constexpr int AlleFelder = Groesse * Groesse;

int Nummer(TStufe stufe)
{
    return static_cast<int>(stufe);
}

// Applies stages until none applies or the grid is full; counts the steps into `bewertung`
// when it is given.
void StufenBisFest(TFeld& feld, TBewertung* bewertung)
{
    while (ZaehleFelder(feld) < AlleFelder) {
        const TStufenErgebnis e = WendeErsteStufeAn(feld, TMarkierung::Aus);
        if (!e.Gewirkt()) {
            return;
        }
        if (bewertung != nullptr) {
            ++bewertung->Schritte[static_cast<std::size_t>(Nummer(e.Stufe))];
            if (Nummer(e.Stufe) > Nummer(bewertung->SchwersteStufe)) {
                bewertung->SchwersteStufe = e.Stufe;
            }
        }
    }
}

// Depth-first search from a grid at the stages' fixpoint; counts every trial. Returns whether
// a solution was reached. Every placement (trial or stage) strikes its digit from the peers,
// so a full grid holds no digit twice and is a solution.
bool Probiere(const TFeld& feld, int& zweige)
{
    int beste = -1;
    int wenigste = Groesse + 1;
    for (int i = 0; i < AlleFelder; ++i) {
        const TZelle& zelle = feld[i % Groesse][i / Groesse];
        if (zelle.Wert != 0) {
            continue;
        }
        const int n = static_cast<int>(zelle.Kandidaten.Kompakt().size());
        if (n < wenigste) {
            wenigste = n;
            beste = i;
        }
    }
    if (beste < 0) {
        return true;
    }
    const int spalte = beste % Groesse;
    const int zeile = beste / Groesse;
    for (int d = 1; d <= Groesse; ++d) {
        if (!feld[spalte][zeile].Kandidaten.Enthaelt(d)) {
            continue;
        }
        ++zweige;
        TFeld versuch = feld;
        versuch[spalte][zeile].Wert = static_cast<std::uint8_t>(d);
        StreicheKandidat(versuch, d, spalte, zeile);
        StufenBisFest(versuch, nullptr);
        if (Probiere(versuch, zweige)) {
            return true;
        }
    }
    return false;
}

std::string Zweige(int n)
{
    return std::to_string(n) + (n == 1 ? " Probierzweig" : " Probierzweige");
}
} // namespace

int TBewertung::SchritteGesamt() const
{
    int n = 0;
    for (const int s : Schritte) {
        n += s;
    }
    return n;
}

int TBewertung::Zahl() const
{
    return Urteil == TUrteil::OhneProbieren ? Nummer(SchwersteStufe) : BewertungProbieren;
}

std::string TBewertung::Text() const
{
    switch (Urteil) {
    case TUrteil::OhneProbieren:
        if (SchwersteStufe == TStufe::Keine) {
            return "schon gelöst";
        }
        return "ohne Probieren lösbar, schwerste Stufe: " +
               std::string(StufenKurzname(SchwersteStufe)) + " (" +
               std::to_string(Nummer(SchwersteStufe)) + " von 8)";
    case TUrteil::BrauchtProbieren:
        return "braucht Probieren (" + Zweige(Probierzweige) + ")";
    case TUrteil::MehrereLoesungen:
        return "nicht eindeutig: mehrere Lösungen, braucht Probieren (" + Zweige(Probierzweige) +
               " bis zur ersten)";
    case TUrteil::KeineLoesung:
        return "keine Lösung";
    }
    return {};
}

std::string TBewertung::Kurztext() const
{
    switch (Urteil) {
    case TUrteil::OhneProbieren:
        return SchwersteStufe == TStufe::Keine ? std::string("schon gelöst")
                                               : std::string(StufenKurzname(SchwersteStufe));
    case TUrteil::BrauchtProbieren:
        return "braucht Probieren";
    case TUrteil::MehrereLoesungen:
        return "mehrere Lösungen";
    case TUrteil::KeineLoesung:
        return "keine Lösung";
    }
    return {};
}

std::string TBewertung::Bericht() const
{
    std::string text = "Bewertung: " + Text() + "\n";
    if (Urteil == TUrteil::KeineLoesung) {
        return text;
    }
    const int gesamt = SchritteGesamt();
    text += std::to_string(gesamt) + (gesamt == 1 ? " Schritt" : " Schritte") +
            (Urteil == TUrteil::OhneProbieren ? "" : " bis die Stufen nicht weiterkommen") +
            (gesamt == 0 ? "" : ":") + "\n";
    for (int i = 1; i <= 8; ++i) {
        const int n = Schritte[static_cast<std::size_t>(i)];
        if (n > 0) {
            text += "  " + std::string(StufenKurzname(static_cast<TStufe>(i))) + ": " +
                    std::to_string(n) + "\n";
        }
    }
    return text;
}

TBewertung Bewerte(const TFeld& feld)
{
    TBewertung bewertung;
    TFeld raster = feld;
    for (auto& spalte : raster.Zellen) {
        for (auto& zelle : spalte) {
            zelle.Markiert = false;
        }
    }
    BerechneKandidaten(raster);
    TSuche suche;
    ZaehleLoesungen(raster, suche);
    if (ZaehleFelder(raster) < AlleFelder && suche.Loesungen == 0) {
        bewertung.Urteil = TUrteil::KeineLoesung;
        return bewertung;
    }
    if (ZaehleFelder(raster) == AlleFelder && SucheKonflikt(raster)) {
        bewertung.Urteil = TUrteil::KeineLoesung;
        return bewertung;
    }
    StufenBisFest(raster, &bewertung);
    if (ZaehleFelder(raster) == AlleFelder) {
        return bewertung;
    }
    bewertung.Urteil = suche.Loesungen > 1 ? TUrteil::MehrereLoesungen : TUrteil::BrauchtProbieren;
    Probiere(raster, bewertung.Probierzweige);
    return bewertung;
}

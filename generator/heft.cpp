#include "generator/heft.h"

#include "core/kandidaten.h"
#include "leiter/texte.h"

std::string HeftBewertung(const TFeld& feld)
{
    // The ladder counts the solutions first; the techniques that rest on one are then sound.
    return HeftBewertung(
        BewerteLeiter(LageAusText(FeldAlsText(feld)), TLeiterOptionen{.Eindeutigkeit = true}));
}

std::string HeftBewertung(const TLeiterBewertung& bewertung)
{
    if (bewertung.Band().empty()) {
        return bewertung.Text();
    }
    return "Schwierigkeit " + ZehntelText(bewertung.Zehntel) + " (" +
           std::string(bewertung.Band()) + ")";
}

bool ErzeugeHeftRaetsel(TGitterbau& gitterbau,
                        TSchwierigkeitsgrad grad,
                        TZufall& zufall,
                        TSuche& suche,
                        THeftRaetsel& raetsel)
{
    TAufgabenbau aufgabenbau;
    for (;;) {
        TFeld feld;
        gitterbau.ErzeugeLoesung(feld, zufall);
        const TFeld voll = feld;
        aufgabenbau.ErzeugeAufgabe(feld, grad, true, zufall, suche);
        if (aufgabenbau.Erfolg) {
            for (auto& spalte : feld.Zellen) {
                for (TZelle& zelle : spalte) {
                    zelle.Gesperrt = zelle.Wert != 0;
                    zelle.Markiert = false;
                }
            }
            raetsel.Aufgabe = feld;
            raetsel.Loesung = voll;
            raetsel.HatLoesung = true;
            raetsel.Stufe = std::string(GradAngaben(grad).Name);
            raetsel.Bewertung = HeftBewertung(feld);
            return true;
        }
        if (suche.Abbruch) {
            return false;
        }
    }
}

THeftRaetsel HeftRaetselAus(const TFeld& feld, TSuche& suche)
{
    THeftRaetsel raetsel;
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            TZelle& zelle = raetsel.Aufgabe[c][r];
            zelle.Wert = feld[c][r].Wert;
            zelle.Gesperrt = zelle.Wert != 0;
        }
    }
    BerechneKandidaten(raetsel.Aufgabe);
    raetsel.Bewertung = HeftBewertung(raetsel.Aufgabe);
    if (ZaehleFelder(raetsel.Aufgabe) == Groesse * Groesse) {
        raetsel.Loesung = raetsel.Aufgabe;
        raetsel.HatLoesung = !SucheKonflikt(raetsel.Aufgabe);
        return raetsel;
    }
    // The first solution is enough: the search winds down as soon as it is known.
    auto beiLoesung = suche.BeiLoesung;
    suche.Loesungen = 0;
    suche.LoesungGefunden = false;
    suche.BeiLoesung = [&](const TFeld& loesung) {
        if (!raetsel.HatLoesung) {
            raetsel.Loesung = loesung;
            raetsel.HatLoesung = true;
        }
        suche.Abbruch = true;
    };
    SucheLoesungen(raetsel.Aufgabe, suche);
    suche.BeiLoesung = beiLoesung;
    suche.Abbruch = false;
    return raetsel;
}

bool LoestAufgabe(const TFeld& aufgabe, const TFeld& loesung)
{
    if (ZaehleFelder(loesung) != Groesse * Groesse || SucheKonflikt(loesung)) {
        return false;
    }
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            if (aufgabe[c][r].Wert != 0 && aufgabe[c][r].Wert != loesung[c][r].Wert) {
                return false;
            }
        }
    }
    return true;
}

/*
 * Performs one solving step directly on the caller's grid and packs the stage's finding into a
 * report with status text, selection and marks.
 */
#include "stepsolver/schritt.h"

#include "core/kandidaten.h"
#include "stepsolver/einheiten.h"

TSchritt NaechsterSchritt(TFeld& feld)
{
    TSchritt schritt;
    // Counts filled cells without checking their digits, so a full grid with mistakes ends here
    // too.
    if (ZaehleFelder(feld) == Groesse * Groesse) {
        schritt.Art = TSchrittArt::NichtsZuLoesen;
        schritt.Text = TextNichtsZuLoesen;
        return schritt;
    }
    const TStufenErgebnis ergebnis = WendeErsteStufeAn(feld, TMarkierung::An);
    if (!ergebnis.Gewirkt()) {
        schritt.Art = TSchrittArt::KeinHinweis;
        schritt.Text = TextKeinHinweis;
        return schritt;
    }
    schritt.Art = ergebnis.IstPlatzierung() ? TSchrittArt::Platzierung : TSchrittArt::Ausschluss;
    schritt.Stufe = ergebnis.Stufe;
    schritt.Text = StufenText(ergebnis.Stufe);
    schritt.Auswahl = ergebnis.Auswahl;
    schritt.Ziffer = ergebnis.Ziffer;
    schritt.Befund = ergebnis;
    if (!ergebnis.IstPlatzierung()) {
        schritt.Markierte = ergebnis.Markierte;
        schritt.Entmarkiert = ergebnis.Entmarkieren;
        // The stage has already set its marks, so clearing must come last; Markierte still lists
        // cells unmarked here.
        for (const TOrt ort : ergebnis.Entmarkieren) {
            ZelleBei(feld, ort).Markiert = false;
        }
    }
    return schritt;
}

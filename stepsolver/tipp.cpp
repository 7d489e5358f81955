/*
 * Runs the solving step once on a copy of the grid, then words the stored finding and picks the
 * cells to highlight without solving again.
 */
#include "stepsolver/tipp.h"

#include "stepsolver/einheiten.h"
#include "stepsolver/erklaerung.h"

#include <algorithm>

TTipp SucheTipp(const TFeld& feld)
{
    TTipp tipp;
    tipp.Vorher = feld;
    TFeld kopie = feld;
    tipp.Schritt = NaechsterSchritt(kopie);
    return tipp;
}

std::string TippText(const TTipp& tipp, int stufe)
{
    if (!tipp.HatSchritt()) {
        return std::string(tipp.Schritt.Text);
    }
    const TStufenErgebnis& b = tipp.Schritt.Befund;
    std::string text =
        "Tipp: " + std::string(TechnikName(b.Stufe)) + " " + InEinheitText(b.Einheit) + ".";
    if (stufe >= 2) {
        text += " Kästchen: " + OrteText(b.Muster) + ".";
    }
    if (stufe >= 3) {
        // A single has one pattern cell and one digit; locked candidates have two cells but still
        // one digit, so the cell count alone would wrongly give the plural.
        text +=
            (b.Muster.Anzahl == 1 || b.Stufe == TStufe::BlockierteMoeglichkeiten ? " Ziffer: "
                                                                                 : " Ziffern: ") +
            ZiffernText(b.MusterZiffern) + ".";
    }
    return text;
}

std::vector<TOrt> TippFelder(const TTipp& tipp, int stufe)
{
    if (!tipp.HatSchritt()) {
        return {};
    }
    const TStufenErgebnis& b = tipp.Schritt.Befund;
    if (stufe >= 2) {
        return {b.Muster.begin(), b.Muster.end()};
    }
    const TEinheitsOrt e = b.Einheit;
    // A box index is by * 3 + bx, so 5 splits into column band 2 and row band 1, the right box of
    // the middle row.
    const TEinheit zellen = e.Art == TEinheitsArt::Zeile ? ZellenDerZeile(e.Index)
                            : e.Art == TEinheitsArt::Spalte
                                ? ZellenDerSpalte(e.Index)
                                : ZellenDesBlocks(e.Index % 3, e.Index / 3);
    return {zellen.begin(), zellen.end()};
}

// Arbitrary bytes into the puzzle file reader: every input ends in a grid (or a collection of
// grids) or in an error with a message, and a grid read survives being written and read again
// unchanged.

#include "files/ssdatei.h"
#include "fuzz/pruefe.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const TLeseErgebnis ergebnis = LeseSudokuText(bytes);
    if (!ergebnis.Gelesen()) {
        Pruefe(!LeseFehlerText(ergebnis).empty(), "Fehler ohne Meldung");
        for (auto z : ergebnis.Ziffern) {
            Pruefe(z == 0, "Ziffern trotz Fehler");
        }
        Pruefe(ergebnis.Sammlung.empty() && AnzahlRaetsel(ergebnis) == 0, "Raetsel trotz Fehler");
        return 0;
    }
    for (auto z : ergebnis.Ziffern) {
        Pruefe(z <= 9, "Ziffer ueber 9");
    }
    Pruefe(LeseFehlerText(ergebnis).empty(), "Meldung trotz Raetsel");
    // A collection holds at least two puzzles, each on a later line than the one before.
    const std::size_t anzahl = AnzahlRaetsel(ergebnis);
    Pruefe((ergebnis.Form == TDateiForm::Sammlung) == (anzahl >= 2),
           "Sammlung mit weniger als zwei Raetseln");
    for (std::size_t i = 0; i < ergebnis.Sammlung.size(); ++i) {
        Pruefe(ergebnis.Sammlung[i].Zeile > (i == 0 ? 0 : ergebnis.Sammlung[i - 1].Zeile),
               "Raetsel der Sammlung nicht in Zeilenfolge");
        for (auto z : ergebnis.Sammlung[i].Ziffern) {
            Pruefe(z <= 9, "Ziffer ueber 9 in der Sammlung");
        }
    }
    if (anzahl >= 2) {
        Pruefe(ergebnis.Ziffern == ergebnis.Sammlung.front().Ziffern,
               "Ziffern nicht die des ersten Raetsels");
    }

    // The last puzzle is taken over and written: the written form reads back the same digits.
    TFeld feld;
    UebernimmGelesenes(ergebnis, feld, anzahl - 1);
    const std::string text = SchreibeSudokuText(feld);
    Pruefe(text.size() == GeschriebeneGroesse, "geschriebene Datei mit falscher Groesse");
    const TLeseErgebnis nochmal = LeseSudokuText(text);
    Pruefe(nochmal.Gelesen(), "geschriebene Datei nicht lesbar");
    Pruefe(nochmal.Form == TDateiForm::Einfach, "geschriebene Datei keine einfache Datei");
    Pruefe(nochmal.Ziffern == RaetselZiffern(ergebnis, anzahl - 1),
           "andere Ziffern nach dem Schreiben");
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            Pruefe(feld[c][r].Gesperrt == (feld[c][r].Wert != 0), "Vorgabe nicht gesperrt");
        }
    }
    return 0;
}

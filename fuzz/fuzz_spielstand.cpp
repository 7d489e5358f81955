// Arbitrary bytes into the saved-game reader: every input ends in a game or in a message naming
// a line, and a game read is written back to a text that reads as the same game and is written
// the same way again.

#include "files/spielstand.h"
#include "fuzz/pruefe.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const TSpielstandErgebnis ergebnis = LeseSpielstand(bytes);
    if (!ergebnis.Gelesen) {
        Pruefe(ergebnis.Fehler.rfind("Zeile ", 0) == 0, "Meldung ohne Zeile");
        Pruefe(GleicherSpielstand(ergebnis.Stand, TSpielstand{}), "Stand trotz Fehler");
        return 0;
    }
    Pruefe(ergebnis.Fehler.empty(), "Meldung trotz Stand");
    const THistorie& historie = ergebnis.Stand.Historie;
    Pruefe(historie.HistPos >= 0 && historie.HistPos <= historie.Neueste &&
               historie.Neueste <= HistMax,
           "Historie ausserhalb der Grenzen");

    const std::string text = SchreibeSpielstand(ergebnis.Stand);
    const TSpielstandErgebnis nochmal = LeseSpielstand(text);
    Pruefe(nochmal.Gelesen, "geschriebener Stand nicht lesbar");
    Pruefe(GleicherSpielstand(nochmal.Stand, ergebnis.Stand), "anderer Stand nach dem Schreiben");
    Pruefe(SchreibeSpielstand(nochmal.Stand) == text, "anderer Text beim zweiten Schreiben");
    return 0;
}

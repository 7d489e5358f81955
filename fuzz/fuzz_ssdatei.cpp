// Arbitrary bytes into the puzzle file reader: every input ends in a grid or in an error with a
// message, and a grid read survives being written and read again unchanged.

#include "files/ssdatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
void Pruefe(bool bedingung)
{
    if (!bedingung) {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const TLeseErgebnis ergebnis = LeseSudokuText(bytes);
    if (!ergebnis.Gelesen()) {
        Pruefe(!LeseFehlerText(ergebnis).empty());
        for (auto z : ergebnis.Ziffern) {
            Pruefe(z == 0);
        }
        return 0;
    }
    for (auto z : ergebnis.Ziffern) {
        Pruefe(z <= 9);
    }
    Pruefe(LeseFehlerText(ergebnis).empty());

    TFeld feld;
    UebernimmGelesenes(ergebnis, feld);
    const std::string text = SchreibeSudokuText(feld);
    Pruefe(text.size() == GeschriebeneGroesse);
    const TLeseErgebnis nochmal = LeseSudokuText(text);
    Pruefe(nochmal.Gelesen());
    Pruefe(nochmal.Form == TDateiForm::Einfach);
    Pruefe(nochmal.Ziffern == ergebnis.Ziffern);
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            Pruefe(feld[c][r].Gesperrt == (feld[c][r].Wert != 0));
        }
    }
    return 0;
}

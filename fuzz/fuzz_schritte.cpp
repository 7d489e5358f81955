// Fuzz target for the step solver and the deduction sweep on arbitrary grids: any digits, any
// candidate strings (also ones no program path produces, e.g. a digit twice or out of place).
// Stepping and sweeping must end, never crash, never change a filled cell, only ever fill an
// empty cell with a digit, and leave no mark behind after a step.

#include "fuzz/pruefe.h"
#include "search/folgere.h"
#include "stepsolver/schritt.h"

#include <cstddef>
#include <cstdint>

namespace
{
// Byte i of the input, cycling; 0 when there is none.
std::uint8_t Byte(const std::uint8_t* daten, std::size_t groesse, std::size_t i)
{
    return groesse == 0 ? 0 : daten[i % groesse];
}

TFeld BaueFeld(const std::uint8_t* daten, std::size_t groesse)
{
    constexpr char Zeichen[] = " 123456789";
    TFeld feld;
    std::size_t i = 0;
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            TZelle& zelle = feld[c][r];
            const std::uint8_t b = Byte(daten, groesse, i++);
            zelle.Wert = static_cast<std::uint8_t>(b % 3 == 0 ? b / 3 % 10 : 0);
            for (int k = 0; k < Groesse; ++k) {
                zelle.Kandidaten[k] = Zeichen[Byte(daten, groesse, i++) % 10];
            }
        }
    }
    return feld;
}

void PruefeFortschritt(const TFeld& vorher, const TFeld& nachher)
{
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            const TZelle& a = vorher[c][r];
            const TZelle& b = nachher[c][r];
            if (a.Wert != 0) {
                Pruefe(b.Wert == a.Wert && b.Kandidaten == a.Kandidaten, "volle Zelle geaendert");
            } else {
                Pruefe(b.Wert <= 9, "Ziffer ueber 9");
            }
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const TFeld start = BaueFeld(daten, groesse);

    TFeld feld = start;
    for (int n = 0; n < 2000; ++n) {
        const TFeld vorher = feld;
        const TSchritt s = NaechsterSchritt(feld);
        PruefeFortschritt(vorher, feld);
        for (int c = 0; c < Groesse; ++c) {
            for (int r = 0; r < Groesse; ++r) {
                Pruefe(!feld[c][r].Markiert, "Markierung nach einem Schritt");
            }
        }
        if (s.Art == TSchrittArt::NichtsZuLoesen || s.Art == TSchrittArt::KeinHinweis) {
            break;
        }
        // Every step places a digit or strikes a candidate, so this ends.
        Pruefe(n < 1999, "Schritte enden nicht");
    }

    TFeld sweep = start;
    FolgereBisFest(sweep);
    PruefeFortschritt(start, sweep);
    return 0;
}

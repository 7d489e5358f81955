// The ordered stage list: the one place that fixes which stage is tried when.

#include "stepsolver/stufen.h"

namespace
{
using TStufenRoutine = TStufenErgebnis (*)(TFeld&, TMarkierung);

// Exactly these eight, in this order; the first that takes effect ends the search for a step.
constexpr std::array<TStufenRoutine, 8> Reihenfolge{
    SichtbaresEinzelfeld,
    VerstecktesEinzelfeld,
    BlockierteMoeglichkeiten,
    SichtbarePaerchenZeilen,
    SichtbarePaerchenSpalten,
    UnsichtbaresPaerchenZeilen,
    UnsichtbaresPaerchenSpalten,
    UnsichtbarePaerchenBloecke,
};
} // namespace

TStufenErgebnis WendeErsteStufeAn(TFeld& feld, TMarkierung markierung)
{
    for (const TStufenRoutine stufe : Reihenfolge) {
        TStufenErgebnis ergebnis = stufe(feld, markierung);
        if (ergebnis.Gewirkt()) {
            return ergebnis;
        }
    }
    return {};
}

std::string_view StufenText(TStufe stufe)
{
    switch (stufe) {
    case TStufe::Keine:
        return {};
    case TStufe::SichtbaresEinzelfeld:
        return "sichtbares Einzelfeld (Naked Single)";
    case TStufe::VerstecktesEinzelfeld:
        return "verstecktes Einzelfeld (Hidden Single)";
    case TStufe::BlockierteMoeglichkeiten:
        return "Ausschluss möglich: blockierte Möglichkeiten1 (Locked Candidates 1)";
    case TStufe::SichtbarePaerchenZeilen:
    case TStufe::SichtbarePaerchenSpalten:
        return "Ausschluss möglich: sichtbare Pärchen (Naked Pairs)";
    case TStufe::UnsichtbaresPaerchenZeilen:
    case TStufe::UnsichtbaresPaerchenSpalten:
        return "Ausschluss möglich: unsichtbares Pärchen (Hidden Pair)";
    case TStufe::UnsichtbarePaerchenBloecke:
        return "Ausschluss möglich: unsichtbare Pärchen (Hidden Pairs)";
    }
    return {};
}

// vollgitter I: the complete grid built from table entry I in column 0.

#include "cli/gemeinsam.h"
#include "generator/permutationen.h"

#include <iostream>
#include <memory>

namespace
{
const TBefehlRegistrierung registrierung(30, [](CLI::App& app) -> TBefehlAusfuehren {
    auto* befehl = app.add_subcommand(
        "vollgitter",
        "Gibt das vollständige Gitter aus, das aus Tabelleneintrag I in Spalte 0 entsteht.");
    auto eintrag = std::make_shared<std::int32_t>(0);
    befehl->add_option("I", *eintrag, "Eintrag der Permutationstabelle (1..362880)")
        ->required()
        ->check(CLI::Range(1, PermGesamt));
    return [eintrag] {
        TGitterbau bau;
        bau.BauePermutationen();
        TFeld feld;
        bau.ErzeugeLoesung(feld, *eintrag);
        SchreibeGitter(std::cout, feld);
        return ExitOk;
    };
});
} // namespace

// ziffernkunst-cli zeigen DATEI: reads a puzzle file and prints its grid in the written form.

#include "cli/gemeinsam.h"

#include "files/ssdatei.h"

#include <iostream>
#include <memory>
#include <string>

namespace
{
int Zeigen(const std::string& pfad)
{
    TFeld feld;
    if (!LeseRaetsel(pfad, feld)) {
        return ExitDatei;
    }
    SchreibeGitter(std::cout, feld);
    std::cout << std::flush;
    return std::cout ? ExitOk : ExitDatei;
}

const TBefehlRegistrierung Registrierung(20, [](CLI::App& app) -> TBefehlAusfuehren {
    CLI::App* befehl = app.add_subcommand("zeigen",
                                          "Liest eine Sudokudatei (.ss) und gibt ihr Gitter aus: 9 "
                                          "Zeilen zu 9 Zeichen, Ziffer oder \".\" für leer.");
    auto pfad = std::make_shared<std::string>();
    DateiArgument(*befehl, *pfad);
    return [pfad] { return Zeigen(*pfad); };
});
} // namespace

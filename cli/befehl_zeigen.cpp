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
    std::string inhalt;
    std::string fehler;
    if (!LeseEingabe(pfad, inhalt, fehler, MaxDateiGroesse)) {
        std::cerr << fehler << '\n';
        return ExitDatei;
    }
    const TLeseErgebnis ergebnis = LeseSudokuText(inhalt);
    if (!ergebnis.Gelesen()) {
        std::cerr << LeseFehlerText(ergebnis, pfad == "-" ? std::string() : pfad) << '\n';
        return ExitDatei;
    }
    TFeld feld;
    UebernimmGelesenes(ergebnis, feld);
    // The written form, with the LF line ends of standard output instead of CR LF.
    std::string text;
    for (char z : SchreibeSudokuText(feld)) {
        if (z != '\r') {
            text.push_back(z);
        }
    }
    std::cout << text << std::flush;
    return std::cout ? ExitOk : ExitDatei;
}

const TBefehlRegistrierung Registrierung(20, [](CLI::App& app) -> TBefehlAusfuehren {
    CLI::App* befehl = app.add_subcommand("zeigen",
                                          "Liest eine Sudokudatei (.ss) und gibt ihr Gitter aus: 9 "
                                          "Zeilen zu 9 Zeichen, Ziffer oder \".\" für leer.");
    auto pfad = std::make_shared<std::string>();
    befehl->add_option("DATEI", *pfad, "Sudokudatei; \"-\" liest die Standardeingabe")->required();
    return [pfad] { return Zeigen(*pfad); };
});
} // namespace

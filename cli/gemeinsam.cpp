#include "cli/gemeinsam.h"

#include "files/ssdatei.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

std::vector<TBefehlEintrag>& Befehle()
{
    static std::vector<TBefehlEintrag> liste;
    return liste;
}

TBefehlRegistrierung::TBefehlRegistrierung(int reihenfolge, TBefehlAnmelden anmelden)
{
    Befehle().push_back({reihenfolge, std::move(anmelden)});
}

bool LeseEingabe(const std::string& pfad,
                 std::string& inhalt,
                 std::string& fehler,
                 std::size_t grenze)
{
    std::istream* ein = &std::cin;
    std::ifstream datei;
    if (pfad != "-") {
        datei.open(pfad, std::ios::binary);
        if (!datei) {
            fehler = "Die Datei \"" + pfad + "\" kann nicht gelesen werden.";
            return false;
        }
        ein = &datei;
    }
    inhalt.clear();
    char puffer[4096];
    while (ein->read(puffer, sizeof puffer) || ein->gcount() > 0) {
        inhalt.append(puffer, static_cast<std::size_t>(ein->gcount()));
        if (inhalt.size() > grenze) {
            fehler = "Die Datei \"" + pfad + "\" ist zu groß (mehr als " +
                     std::to_string(grenze / 1024) + " KiB).";
            return false;
        }
    }
    if (ein->bad()) {
        fehler = "Die Datei \"" + pfad + "\" kann nicht gelesen werden.";
        return false;
    }
    return true;
}

bool LeseRaetsel(const std::string& pfad, TFeld& feld)
{
    std::string inhalt;
    std::string fehler;
    // The reader itself refuses what is too large for its layout.
    if (!LeseEingabe(pfad, inhalt, fehler, MaxSammlungGroesse)) {
        std::cerr << fehler << '\n';
        return false;
    }
    const TLeseErgebnis ergebnis = LeseSudokuText(inhalt);
    if (!ergebnis.Gelesen()) {
        std::cerr << LeseFehlerText(ergebnis, pfad == "-" ? std::string() : pfad) << '\n';
        return false;
    }
    UebernimmGelesenes(ergebnis, feld);
    return true;
}

void SchreibeGitter(std::ostream& aus, const TFeld& feld)
{
    const std::string text = FeldAlsText(feld);
    for (int r = 0; r < Groesse; ++r) {
        aus << std::string_view(text).substr(static_cast<std::size_t>(r * Groesse), Groesse)
            << '\n';
    }
}

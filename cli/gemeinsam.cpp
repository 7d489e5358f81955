#include "cli/gemeinsam.h"

#include "files/eingabe.h"
#include "files/ssdatei.h"

#include <unistd.h>

#include <iostream>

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
    TEingabe eingabe = pfad == "-" ? LeseEingabeStrom(STDIN_FILENO, grenze)
                                   : LeseEingabeDatei(pfad, grenze, false);
    if (!eingabe.Gelesen()) {
        fehler = EingabeFehlerText(eingabe, pfad == "-" ? std::string_view() : pfad, grenze);
        return false;
    }
    inhalt = std::move(eingabe.Inhalt);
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
    // Standard input is read like a ".ss" file, as it always was.
    const TLeseErgebnis ergebnis =
        LeseSudokuText(inhalt, pfad == "-" ? TLeseArt::SsDatei : LeseArtFuer(pfad));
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

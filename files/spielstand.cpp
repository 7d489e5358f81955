#include "files/spielstand.h"

#include <array>
#include <optional>
#include <vector>

namespace
{
constexpr std::size_t ZellBreite = 14;
constexpr int Zellen = Groesse * Groesse;

// The keys that must appear exactly once, in the order they are written.
enum TSchluessel
{
    Uhr,
    Stufe,
    Filter,
    Kandidaten,
    Eindeutig,
    NotizModus,
    Auswahl,
    FeldZeile,
    HistPos,
    Neueste,
    AnzahlSchluessel
};
constexpr std::array<std::string_view, AnzahlSchluessel> SchluesselNamen{"uhr",
                                                                         "stufe",
                                                                         "filter",
                                                                         "kandidaten",
                                                                         "eindeutig",
                                                                         "notizmodus",
                                                                         "auswahl",
                                                                         "feld",
                                                                         "histpos",
                                                                         "neueste"};

const char* AnAus(bool an)
{
    return an ? "an" : "aus";
}

void SchreibeZellen(std::string& text, const TFeld& feld)
{
    static constexpr char Hex[] = "0123456789abcdef";
    for (int r = 0; r < Groesse; ++r) {
        for (int c = 0; c < Groesse; ++c) {
            const TZelle& z = feld[c][r];
            if (r != 0 || c != 0) {
                text += ' ';
            }
            text += (z.Wert >= 1 && z.Wert <= 9) ? static_cast<char>('0' + z.Wert)
                    : z.Wert == 0                ? '.'
                                                 : '?';
            text += static_cast<char>('0' + (z.Gesperrt ? 1 : 0) + (z.Markiert ? 2 : 0));
            for (char k : z.Kandidaten.Zeichen) {
                text += k == Gestrichen ? '-' : k;
            }
            text += Hex[z.Notizen >> 8 & 0xF];
            text += Hex[z.Notizen >> 4 & 0xF];
            text += Hex[z.Notizen & 0xF];
        }
    }
}

std::string ZeilenFehler(int zeile, const std::string& grund)
{
    return "Zeile " + std::to_string(zeile) + ": " + grund;
}

// A number of at most `stellen` decimal digits, nothing else.
std::optional<std::int64_t> Zahl(std::string_view text, std::size_t stellen = 9)
{
    if (text.empty() || text.size() > stellen) {
        return std::nullopt;
    }
    std::int64_t wert = 0;
    for (char z : text) {
        if (z < '0' || z > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (z - '0');
    }
    return wert;
}

std::optional<bool> Schalter(std::string_view text)
{
    if (text == "an") {
        return true;
    }
    if (text == "aus") {
        return false;
    }
    return std::nullopt;
}

std::vector<std::string_view> Woerter(std::string_view text)
{
    std::vector<std::string_view> woerter;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t ende = std::min(text.find(' ', pos), text.size());
        woerter.push_back(text.substr(pos, ende - pos));
        pos = ende + 1;
    }
    return woerter;
}

int HexWert(char z)
{
    if (z >= '0' && z <= '9') {
        return z - '0';
    }
    if (z >= 'a' && z <= 'f') {
        return z - 'a' + 10;
    }
    return -1;
}

// One cell token; the reason it is refused, or empty.
std::string LeseZelle(std::string_view token, TZelle& zelle)
{
    if (token.size() != ZellBreite) {
        return "hat " + std::to_string(token.size()) + " statt 14 Zeichen";
    }
    if (token[0] == '.') {
        zelle.Wert = 0;
    } else if (token[0] >= '1' && token[0] <= '9') {
        zelle.Wert = static_cast<std::uint8_t>(token[0] - '0');
    } else {
        return "hat keine Ziffer 1 bis 9 oder \".\"";
    }
    if (token[1] < '0' || token[1] > '3') {
        return "hat keine Kennzeichnung 0 bis 3";
    }
    zelle.Gesperrt = ((token[1] - '0') & 1) != 0;
    zelle.Markiert = ((token[1] - '0') & 2) != 0;
    for (int i = 0; i < Groesse; ++i) {
        const char k = token[static_cast<std::size_t>(2 + i)];
        if (k == '-') {
            zelle.Kandidaten[i] = Gestrichen;
        } else if (k == static_cast<char>('1' + i)) {
            zelle.Kandidaten[i] = k;
        } else {
            return "hat an Kandidatenstelle " + std::to_string(i + 1) + " weder " +
                   std::to_string(i + 1) + " noch \"-\"";
        }
    }
    int notizen = 0;
    for (std::size_t i = 11; i < ZellBreite; ++i) {
        const int h = HexWert(token[i]);
        if (h < 0) {
            return "hat keine Notizen in Hexadezimalziffern";
        }
        notizen = notizen * 16 + h;
    }
    if (notizen > 0x1FF) {
        return "hat Notizen außerhalb 000 bis 1ff";
    }
    zelle.Notizen = static_cast<std::uint16_t>(notizen);
    return {};
}

// The 81 cells of a grid line; `wer` names the line in the message ("Das Feld", "Stand 3").
std::string LeseZellen(const std::vector<std::string_view>& woerter,
                       std::size_t ab,
                       TFeld& feld,
                       const std::string& wer)
{
    const std::size_t anzahl = woerter.size() - ab;
    if (anzahl != static_cast<std::size_t>(Zellen)) {
        return wer + " hat " + std::to_string(anzahl) + " statt 81 Kästchen.";
    }
    for (int i = 0; i < Zellen; ++i) {
        TZelle& zelle = feld[i % Groesse][i / Groesse];
        const std::string grund = LeseZelle(woerter[ab + static_cast<std::size_t>(i)], zelle);
        if (!grund.empty()) {
            return wer + ": Kästchen " + std::to_string(i + 1) + " (Spalte " +
                   std::to_string(i % Groesse + 1) + ", Zeile " + std::to_string(i / Groesse + 1) +
                   ") " + grund + ".";
        }
    }
    return {};
}

std::optional<std::int32_t> Position(std::string_view text)
{
    const auto wert = Zahl(text, 1);
    if (!wert || *wert > 8) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*wert);
}

// The whole read; returns the message of a refusal, or empty.
std::string Lese(std::string_view text, TSpielstand& stand)
{
    if (text.size() > MaxSpielstandGroesse) {
        return ZeilenFehler(1, "Die Datei ist größer als 1 MiB.");
    }
    std::array<int, AnzahlSchluessel> gesehen{};
    int staende = 0;
    int zeile = 0;
    int letzteZeile = 0;
    std::size_t pos = 0;
    bool kopf = false;
    while (pos < text.size()) {
        std::size_t ende = text.find('\n', pos);
        if (ende == std::string_view::npos) {
            ende = text.size();
        }
        std::string_view inhalt = text.substr(pos, ende - pos);
        pos = ende + 1;
        ++zeile;
        letzteZeile = zeile;
        if (!inhalt.empty() && inhalt.back() == '\r') {
            inhalt.remove_suffix(1);
        }
        if (inhalt.size() > MaxSpielstandZeile) {
            return ZeilenFehler(zeile, "Die Zeile ist länger als 4096 Zeichen.");
        }
        if (!kopf) {
            const std::string erwartet = std::string(SpielstandKennung) + ' ';
            if (inhalt.substr(0, erwartet.size()) != erwartet) {
                return ZeilenFehler(zeile, "Das ist kein Ziffernkunst-Spielstand.");
            }
            const std::string_view version = inhalt.substr(erwartet.size());
            const auto nummer = Zahl(version);
            if (!nummer) {
                return ZeilenFehler(zeile, "Die Version fehlt.");
            }
            if (*nummer != SpielstandVersion) {
                return ZeilenFehler(zeile,
                                    "Version " + std::to_string(*nummer) +
                                        " kann dieses Programm nicht lesen.");
            }
            kopf = true;
            continue;
        }
        if (inhalt.empty()) {
            continue;
        }
        for (char z : inhalt) {
            if (static_cast<unsigned char>(z) < 0x20 || z == 0x7F) {
                return ZeilenFehler(zeile, "Die Zeile enthält ein Steuerzeichen.");
            }
        }
        const std::size_t doppelpunkt = inhalt.find(':');
        if (doppelpunkt == std::string_view::npos) {
            return ZeilenFehler(zeile, "Der Doppelpunkt nach dem Schlüssel fehlt.");
        }
        const std::string_view schluessel = inhalt.substr(0, doppelpunkt);
        std::string_view wert = inhalt.substr(doppelpunkt + 1);
        if (!wert.empty()) {
            if (wert.front() != ' ') {
                return ZeilenFehler(zeile, "Nach dem Doppelpunkt fehlt das Leerzeichen.");
            }
            wert.remove_prefix(1);
        }
        const std::vector<std::string_view> woerter = Woerter(wert);

        if (schluessel.substr(0, 6) == "stand ") {
            const auto nummer = Zahl(schluessel.substr(6));
            if (!nummer) {
                return ZeilenFehler(zeile, "Die Nummer des Stands fehlt.");
            }
            if (*nummer > HistMax) {
                return ZeilenFehler(zeile,
                                    "Mehr als " + std::to_string(HistMax + 1) + " Stände (Stand " +
                                        std::to_string(*nummer) + ").");
            }
            if (*nummer != staende) {
                return ZeilenFehler(zeile,
                                    "Stand " + std::to_string(*nummer) + " statt Stand " +
                                        std::to_string(staende) + ".");
            }
            const std::string wer = "Stand " + std::to_string(staende);
            TStand& eintrag = stand.Historie[staende];
            const auto spalte = woerter.size() > 0 ? Position(woerter[0]) : std::nullopt;
            const auto zeileAuswahl = woerter.size() > 1 ? Position(woerter[1]) : std::nullopt;
            if (!spalte || !zeileAuswahl) {
                return ZeilenFehler(zeile, wer + " beginnt nicht mit Spalte und Zeile 0 bis 8.");
            }
            eintrag.Spalte = *spalte;
            eintrag.Zeile = *zeileAuswahl;
            const std::string grund = LeseZellen(woerter, 2, eintrag.Feld, wer);
            if (!grund.empty()) {
                return ZeilenFehler(zeile, grund);
            }
            ++staende;
            continue;
        }

        int welcher = AnzahlSchluessel;
        for (int i = 0; i < AnzahlSchluessel; ++i) {
            if (schluessel == SchluesselNamen[static_cast<std::size_t>(i)]) {
                welcher = i;
            }
        }
        if (welcher == AnzahlSchluessel) {
            return ZeilenFehler(zeile,
                                "Unbekannter Schlüssel \"" + std::string(schluessel) + "\".");
        }
        const std::string name(schluessel);
        if (gesehen[static_cast<std::size_t>(welcher)] != 0) {
            return ZeilenFehler(zeile,
                                "\"" + name + "\" steht schon in Zeile " +
                                    std::to_string(gesehen[static_cast<std::size_t>(welcher)]) +
                                    ".");
        }
        gesehen[static_cast<std::size_t>(welcher)] = zeile;
        const std::string ungueltig = "Ungültiger Wert für \"" + name + "\".";
        switch (welcher) {
        case Uhr: {
            const auto ms = Zahl(wert, 15);
            if (!ms) {
                return ZeilenFehler(zeile, ungueltig);
            }
            stand.Millisekunden = *ms;
            break;
        }
        case Stufe:
            if (wert.size() > MaxStufenName) {
                return ZeilenFehler(zeile, "Der Name der Stufe ist länger als 100 Zeichen.");
            }
            stand.Stufe = std::string(wert);
            break;
        case Filter: {
            const auto an = woerter.size() == 2 ? Schalter(woerter[0]) : std::nullopt;
            const auto ziffer = woerter.size() == 2 ? Zahl(woerter[1], 1) : std::nullopt;
            if (!an || !ziffer) {
                return ZeilenFehler(zeile, ungueltig);
            }
            if (*an && *ziffer == 0) {
                return ZeilenFehler(zeile, "Der eingeschaltete Filter hat keine Ziffer 1 bis 9.");
            }
            stand.FilterAktiv = *an;
            stand.Filterziffer = static_cast<std::int32_t>(*ziffer);
            break;
        }
        case Kandidaten:
        case Eindeutig:
        case NotizModus: {
            const auto an = Schalter(wert);
            if (!an) {
                return ZeilenFehler(zeile, ungueltig);
            }
            (welcher == Kandidaten  ? stand.KandidatenZeigen
             : welcher == Eindeutig ? stand.Eindeutig
                                    : stand.NotizModus) = *an;
            break;
        }
        case Auswahl: {
            const auto spalte = woerter.size() == 2 ? Position(woerter[0]) : std::nullopt;
            const auto zeileAuswahl = woerter.size() == 2 ? Position(woerter[1]) : std::nullopt;
            if (!spalte || !zeileAuswahl) {
                return ZeilenFehler(zeile, "Die Auswahl ist nicht Spalte und Zeile 0 bis 8.");
            }
            stand.Spalte = *spalte;
            stand.Zeile = *zeileAuswahl;
            break;
        }
        case FeldZeile: {
            const std::string grund = LeseZellen(woerter, 0, stand.Feld, "Das Feld");
            if (!grund.empty()) {
                return ZeilenFehler(zeile, grund);
            }
            break;
        }
        case HistPos:
        case Neueste: {
            const auto n = Zahl(wert, 3);
            if (!n || *n > HistMax) {
                return ZeilenFehler(zeile,
                                    "\"" + name + "\" liegt nicht zwischen 0 und " +
                                        std::to_string(HistMax) + ".");
            }
            (welcher == HistPos ? stand.Historie.HistPos : stand.Historie.Neueste) =
                static_cast<std::int32_t>(*n);
            break;
        }
        default:
            break;
        }
    }
    if (!kopf) {
        return ZeilenFehler(1, "Die Datei ist leer.");
    }
    const int schluss = letzteZeile + 1;
    for (int i = 0; i < AnzahlSchluessel; ++i) {
        if (gesehen[static_cast<std::size_t>(i)] == 0) {
            return ZeilenFehler(schluss,
                                "\"" + std::string(SchluesselNamen[static_cast<std::size_t>(i)]) +
                                    "\" fehlt.");
        }
    }
    if (stand.Historie.HistPos > stand.Historie.Neueste) {
        return ZeilenFehler(gesehen[HistPos],
                            "\"histpos\" " + std::to_string(stand.Historie.HistPos) +
                                " liegt über \"neueste\" " +
                                std::to_string(stand.Historie.Neueste) + ".");
    }
    if (staende != stand.Historie.Neueste + 1) {
        return ZeilenFehler(schluss,
                            "Es stehen " + std::to_string(staende) + " statt " +
                                std::to_string(stand.Historie.Neueste + 1) +
                                " Stände in der Datei.");
    }
    return {};
}

bool GleichesFeld(const TFeld& a, const TFeld& b)
{
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            if (!(a[c][r] == b[c][r]) || a[c][r].Notizen != b[c][r].Notizen) {
                return false;
            }
        }
    }
    return true;
}
} // namespace

std::string SchreibeSpielstand(const TSpielstand& stand)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(stand.Historie.Neueste + 2) * 1250 + 256);
    text += std::string(SpielstandKennung) + ' ' + std::to_string(SpielstandVersion) + '\n';
    text += "uhr: " + std::to_string(stand.Millisekunden) + '\n';
    text += "stufe: " + stand.Stufe + '\n';
    text += std::string("filter: ") + AnAus(stand.FilterAktiv) + ' ' +
            std::to_string(stand.Filterziffer) + '\n';
    text += std::string("kandidaten: ") + AnAus(stand.KandidatenZeigen) + '\n';
    text += std::string("eindeutig: ") + AnAus(stand.Eindeutig) + '\n';
    text += std::string("notizmodus: ") + AnAus(stand.NotizModus) + '\n';
    text += "auswahl: " + std::to_string(stand.Spalte) + ' ' + std::to_string(stand.Zeile) + '\n';
    text += "feld: ";
    SchreibeZellen(text, stand.Feld);
    text += '\n';
    text += "histpos: " + std::to_string(stand.Historie.HistPos) + '\n';
    text += "neueste: " + std::to_string(stand.Historie.Neueste) + '\n';
    for (int i = 0; i <= stand.Historie.Neueste && i <= HistMax; ++i) {
        const TStand& eintrag = stand.Historie[i];
        text += "stand " + std::to_string(i) + ": " + std::to_string(eintrag.Spalte) + ' ' +
                std::to_string(eintrag.Zeile) + ' ';
        SchreibeZellen(text, eintrag.Feld);
        text += '\n';
    }
    return text;
}

TSpielstandErgebnis LeseSpielstand(std::string_view text)
{
    TSpielstandErgebnis ergebnis;
    ergebnis.Fehler = Lese(text, ergebnis.Stand);
    ergebnis.Gelesen = ergebnis.Fehler.empty();
    if (!ergebnis.Gelesen) {
        ergebnis.Stand = TSpielstand{};
    }
    return ergebnis;
}

bool GleicherSpielstand(const TSpielstand& a, const TSpielstand& b)
{
    if (!GleichesFeld(a.Feld, b.Feld) || a.Spalte != b.Spalte || a.Zeile != b.Zeile ||
        a.Millisekunden != b.Millisekunden || a.Stufe != b.Stufe ||
        a.FilterAktiv != b.FilterAktiv || a.Filterziffer != b.Filterziffer ||
        a.KandidatenZeigen != b.KandidatenZeigen || a.Eindeutig != b.Eindeutig ||
        a.NotizModus != b.NotizModus || a.Historie.HistPos != b.Historie.HistPos ||
        a.Historie.Neueste != b.Historie.Neueste) {
        return false;
    }
    for (int i = 0; i <= a.Historie.Neueste && i <= HistMax; ++i) {
        const TStand& x = a.Historie[i];
        const TStand& y = b.Historie[i];
        if (x.Spalte != y.Spalte || x.Zeile != y.Zeile || !GleichesFeld(x.Feld, y.Feld)) {
            return false;
        }
    }
    return true;
}

#include "files/ssdatei.h"

#include "core/kandidaten.h"
#include "files/eingabe.h"

#include <cassert>
#include <cstdio>
#include <vector>

namespace
{
// One line of the working list: its text, its number in the file (from 1) and where its first
// character stands in that file line (0, except for the pieces of a one-line file).
struct TZeile
{
    std::string_view Text;
    int Nummer = 0;
    int Versatz = 0;
};

bool IstLeer(char z)
{
    return z == '.' || z == '0' || z == 'X';
}

bool IstTrenner(char z)
{
    return z == '|' || z == ' ';
}

// Bytes that no text file holds. Tab, the line ends and the old end-of-file mark Ctrl-Z are let
// through, so that they are reported as what they are where they stand.
bool IstSteuerzeichen(unsigned char b)
{
    return (b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != 0x1A) || b == 0x7F;
}

// Splits at CR LF, LF or CR, up to the first NUL. A line end at the very end opens no new line.
std::vector<TZeile> TeileInZeilen(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    const std::string_view text = bytes.substr(0, nul);
    std::vector<TZeile> zeilen;
    std::size_t anfang = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char z = text[i];
        if (z != '\r' && z != '\n') {
            ++i;
            continue;
        }
        zeilen.push_back({text.substr(anfang, i - anfang), static_cast<int>(zeilen.size()) + 1, 0});
        ++i;
        if (z == '\r' && i < text.size() && text[i] == '\n') {
            ++i;
        }
        anfang = i;
    }
    if (anfang < text.size()) {
        zeilen.push_back({text.substr(anfang), static_cast<int>(zeilen.size()) + 1, 0});
    }
    return zeilen;
}

// The first control byte of the file (NUL included) with its line and character, counted the
// way TeileInZeilen counts. False when there is none.
bool FindeSteuerzeichen(std::string_view bytes, TLeseErgebnis& ergebnis)
{
    int zeile = 1;
    int zeichen = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (IstSteuerzeichen(b)) {
            ergebnis.Status = TLeseStatus::KeinText;
            ergebnis.Zeile = zeile;
            ergebnis.Zeichen = zeichen;
            ergebnis.Byte = b;
            return true;
        }
        if (b == '\r' || b == '\n') {
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            ++zeile;
            zeichen = 1;
        } else {
            ++zeichen;
        }
    }
    return false;
}

bool Enthaelt(const TZeile& zeile, char z)
{
    return zeile.Text.find(z) != std::string_view::npos;
}

// Reads the nine cells of one row line into ziffern[0..8]. Returns false with the status set
// when the line does not hold nine cells.
bool LeseReihe(const TZeile& zeile, bool einzeilig, std::uint8_t* ziffern, TLeseErgebnis& ergebnis)
{
    std::size_t zellen = 0;
    for (std::size_t p = 0; p < zeile.Text.size() && zellen < Groesse; ++p) {
        const char z = zeile.Text[p];
        const bool ziffer = z >= '1' && z <= '9';
        // A one-line file is cut before separators are dropped, so a separator there always
        // leaves its piece short; naming the separator says more than naming the short piece.
        if (IstTrenner(z) && !einzeilig) {
            continue;
        }
        if (!ziffer && !IstLeer(z)) {
            ergebnis.Status = TLeseStatus::FalschesZeichen;
            ergebnis.Zeile = zeile.Nummer;
            ergebnis.Zeichen = zeile.Versatz + static_cast<int>(p) + 1;
            ergebnis.Byte = static_cast<unsigned char>(z);
            return false;
        }
        ziffern[zellen++] = ziffer ? static_cast<std::uint8_t>(z - '0') : 0;
    }
    if (zellen < Groesse) {
        ergebnis.Status = TLeseStatus::ZuWenigZellen;
        ergebnis.Zeile = zeile.Nummer;
        ergebnis.Anzahl = zellen;
        return false;
    }
    return true;
}

// Applies the layout rules and reads the rows; on failure sets the status and returns false.
bool LeseZeilen(std::vector<TZeile> zeilen, TLeseErgebnis& ergebnis)
{
    const std::size_t zeilenInDatei = zeilen.size();
    auto fehlt = [&] {
        ergebnis.Status = TLeseStatus::ZeileFehlt;
        ergebnis.Zeile = static_cast<int>(zeilenInDatei) + 1;
        ergebnis.Anzahl = zeilenInDatei;
        return false;
    };
    if (zeilen.size() > 2 && Enthaelt(zeilen[0], '*')) {
        ergebnis.Form = TDateiForm::Gerahmt;
        if (zeilen.size() < 13) {
            return fehlt();
        }
        zeilen.erase(zeilen.begin() + 12);
        zeilen.erase(zeilen.begin());
    }
    if (zeilen.size() > 3 && Enthaelt(zeilen[3], '-')) {
        if (ergebnis.Form != TDateiForm::Gerahmt) {
            ergebnis.Form = TDateiForm::Trennlinien;
        }
        if (zeilen.size() < 11) {
            return fehlt();
        }
        zeilen.erase(zeilen.begin() + 7);
        zeilen.erase(zeilen.begin() + 3);
    }
    const bool einzeilig = zeilen.size() == 1;
    if (einzeilig) {
        ergebnis.Form = TDateiForm::Einzeilig;
        const TZeile ganz = zeilen[0];
        if (ganz.Text.size() < 81) {
            // Report a stray separator or character before the missing length.
            for (std::size_t p = 0; p < ganz.Text.size(); ++p) {
                const char z = ganz.Text[p];
                if (!(z >= '1' && z <= '9') && !IstLeer(z)) {
                    ergebnis.Status = TLeseStatus::FalschesZeichen;
                    ergebnis.Zeile = 1;
                    ergebnis.Zeichen = static_cast<int>(p) + 1;
                    ergebnis.Byte = static_cast<unsigned char>(z);
                    return false;
                }
            }
            ergebnis.Status = TLeseStatus::ZuWenigZellen;
            ergebnis.Zeile = 1;
            ergebnis.Anzahl = ganz.Text.size();
            return false;
        }
        zeilen.clear();
        for (int r = 0; r < Groesse; ++r) {
            zeilen.push_back({ganz.Text.substr(static_cast<std::size_t>(r) * 9, 9), 1, r * 9});
        }
    }
    if (zeilen.size() < Groesse) {
        return fehlt();
    }
    for (int r = 0; r < Groesse; ++r) {
        if (!LeseReihe(zeilen[static_cast<std::size_t>(r)],
                       einzeilig,
                       ergebnis.Ziffern.data() + r * Groesse,
                       ergebnis)) {
            return false;
        }
    }
    return true;
}

std::string Zahl(std::size_t n)
{
    return std::to_string(n);
}

// How a byte is named in a message: printable ones in quotes, the others by name or code.
std::string ZeichenName(unsigned char b)
{
    if (b == ' ') {
        return "ein Leerzeichen";
    }
    if (b == '\t') {
        return "ein Tabulator";
    }
    if (b == 0) {
        return "ein Nullbyte";
    }
    if (b > 0x20 && b < 0x7F) {
        return std::string("\"") + static_cast<char>(b) + "\"";
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(b));
    return std::string(b < 0x20 || b == 0x7F ? "das Steuerzeichen " : "das Byte ") + hex;
}
} // namespace

TLeseErgebnis LeseSudokuText(std::string_view bytes)
{
    TLeseErgebnis ergebnis;
    if (bytes.empty()) {
        ergebnis.Status = TLeseStatus::Leer;
        return ergebnis;
    }
    if (bytes.size() > MaxDateiGroesse) {
        ergebnis.Status = TLeseStatus::ZuGross;
        ergebnis.Anzahl = bytes.size();
        return ergebnis;
    }
    if (LeseZeilen(TeileInZeilen(bytes), ergebnis)) {
        ergebnis.Status = TLeseStatus::Gelesen;
        return ergebnis;
    }
    // A refused file gives back no digits, and one holding binary bytes is called what it is.
    ergebnis.Ziffern.fill(0);
    FindeSteuerzeichen(bytes, ergebnis);
    return ergebnis;
}

std::string LeseFehlerText(const TLeseErgebnis& e, std::string_view dateiname)
{
    const std::string datei =
        dateiname.empty() ? "Die Datei" : "Die Datei \"" + ZeigbarerName(dateiname) + "\"";
    const std::string zeile = "Zeile " + std::to_string(e.Zeile);
    const std::string stelle = zeile + ", Zeichen " + std::to_string(e.Zeichen);
    const std::string passt = datei + " passt nicht: ";
    switch (e.Status) {
    case TLeseStatus::Gelesen:
        return {};
    case TLeseStatus::Leer:
        return datei + " ist leer.";
    case TLeseStatus::ZuGross:
        return datei + " ist zu groß (" + Zahl(e.Anzahl) + " Bytes, höchstens " +
               Zahl(MaxDateiGroesse / 1024) + " KiB).";
    case TLeseStatus::KeinText:
        return passt + stelle + ": " + ZeichenName(e.Byte) + " - das ist keine Textdatei.";
    case TLeseStatus::ZeileFehlt:
        switch (e.Form) {
        case TDateiForm::Gerahmt:
            return passt + zeile + " fehlt. Zeile 1 enthält \"*\", also ist die Datei " +
                   "eingerahmt und braucht 13 Zeilen; sie hat nur " + Zahl(e.Anzahl) + ".";
        case TDateiForm::Trennlinien:
            return passt + zeile + " fehlt. Zeile 4 enthält \"-\", also hat die Datei " +
                   "Trennlinien und braucht 11 Zeilen; sie hat nur " + Zahl(e.Anzahl) + ".";
        default:
            return passt + zeile + " fehlt. Ein Sudoku braucht 9 Zeilen mit je 9 Zellen; " +
                   "die Datei hat nur " + Zahl(e.Anzahl) + ".";
        }
    case TLeseStatus::ZuWenigZellen:
        if (e.Form == TDateiForm::Einzeilig) {
            return passt + "Zeile 1 hat nur " + Zahl(e.Anzahl) +
                   " Zeichen; eine Datei aus einer Zeile braucht 81 Zellen.";
        }
        if (e.Anzahl == 0) {
            return passt + zeile + " enthält keine Zelle; jede Zeile des Sudokus braucht 9.";
        }
        return passt + zeile + " hat nur " + Zahl(e.Anzahl) +
               " Zellen; jede Zeile des Sudokus braucht 9.";
    case TLeseStatus::FalschesZeichen:
        if (e.Form == TDateiForm::Einzeilig && IstTrenner(static_cast<char>(e.Byte))) {
            return passt + stelle + ": " + ZeichenName(e.Byte) +
                   " - eine Datei aus einer Zeile enthält ihre 81 Zellen ohne Trennzeichen.";
        }
        return passt + stelle + ": " + ZeichenName(e.Byte) +
               " ist kein Zellzeichen (erlaubt sind 1 bis 9 und für eine leere Zelle \".\", " +
               "\"0\" oder \"X\"" + (e.Byte == 'x' ? ", nur großes X" : "") + ").";
    }
    return {};
}

void UebernimmGelesenes(const TLeseErgebnis& ergebnis, TFeld& feld)
{
    if (!ergebnis.Gelesen()) {
        return;
    }
    for (int r = 0; r < Groesse; ++r) {
        for (int c = 0; c < Groesse; ++c) {
            TZelle& zelle = feld[c][r];
            zelle.Wert = ergebnis.Ziffern[static_cast<std::size_t>(r * Groesse + c)];
            zelle.Gesperrt = zelle.Wert != 0;
        }
    }
    BerechneKandidaten(feld);
}

std::string SchreibeSudokuText(const TFeld& feld)
{
    std::string text;
    text.reserve(GeschriebeneGroesse);
    for (int r = 0; r < Groesse; ++r) {
        for (int c = 0; c < Groesse; ++c) {
            const int w = feld[c][r].Wert;
            assert(w >= 0 && w <= 9);
            text.push_back(w == 0 ? '.' : static_cast<char>('0' + w));
        }
        text += "\r\n";
    }
    return text;
}
